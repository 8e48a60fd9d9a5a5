#pragma once
// The issuer: the company itself (legal and trade names, tax number, contact data, city, the family's
// app modules it has enabled). On PostgreSQL emitente joined with its city; on MySQL empresas joined
// with config_notas. The cloud-only flags (Somentebanco, Quorvaneonline, Status, the dashboard and
// e-commerce switches, tokenapp, Logo, the default fiscal operations) have no PostgreSQL column and
// stay False, 0 or empty on a record read here. tokenapp is a secret: never logged or shown.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"

#include <QString>

enum TPerfilExportacao { peNenhum, peApp, peEcommerce, peAmbos };

struct TEmitente : TzvEntidade {
    ZV_ENTIDADE(TEmitente, Tabela("emitente", "empresas", "e"),
                RelacionamentoPg(" inner join cidade cid on cid.codcidade = e.codcidade "),
                RelacionamentoMy(" left join config_notas c on c.empresa_id = e.id "))
    ZV_PROP(int,     CodEmitente,                              Campo("codemitente", "id", "e"), PKPg | PKMy)
    ZV_PROP(QString, Razaosocial,                              Campo("razaosocial", "nome", "e"), FormatField(60, 0))
    ZV_PROP(QString, Nomefantasia,                             Campo("nomefantasia", "nome_fantasia", "e", "c"), CampoJoinMy, FormatField(41, 0))
    ZV_PROP(QString, Cnpjcpf,                                  Campo("cnpjcpf", "cnpj", "e"), FormatField(18, 0))
    ZV_PROP(bool,    App_rep,                                  Campo("app_rep", "app_rep", "e"))
    ZV_PROP(bool,    App_pix,                                  Campo("app_pix", "app_pix", "e"))
    ZV_PROP(bool,    App_pedido,                               Campo("app_pedido", "app_pedido", "e"))
    ZV_PROP(bool,    App_restaurante,                          Campo("app_restaurante", "app_restaurante", "e"))
    ZV_PROP(bool,    App_cliente,                              Campo("app_cliente", "app_cliente", "e"))
    ZV_PROP(bool,    App_consultaproduto,                      Campo("app_consultaproduto", "app_consultaproduto", "e"))
    ZV_PROP(bool,    App_solicitacaoproduto,                   Campo("app_solicitacaoproduto", "app_solicitacaoproduto", "e"))
    ZV_PROP(bool,    App_coleta,                               Campo("app_coleta", "app_coleta", "e"))
    ZV_PROP(bool,    App_conferenciaentrada,                   Campo("app_conferenciaentrada", "app_conferenciaentrada", "e"))
    ZV_PROP(bool,    App_pdv,                                  Campo("app_pdv", "app_pdv", "e"))
    ZV_PROP(bool,    App_ficha,                                Campo("app_ficha", "app_ficha", "e"))
    ZV_PROP(bool,    App_ingresso,                             Campo("app_ingresso", "app_ingresso", "e"))
    ZV_PROP(bool,    Somentebanco,                             Campo("somentebanco", "somentebanco", "e"), IgnorePg)
    ZV_PROP(bool,    Quorvaneonline,                           Campo("quorvaneonline", "quorvaneonline", "e"), IgnorePg)
    ZV_PROP(bool,    Status,                                   Campo("status", "status", "e"), IgnorePg)
    ZV_PROP(QString, Telefone,                                 Campo("telefone", "telefone", "e"), FormatField(14, 0))
    ZV_PROP(QString, Email,                                    Campo("email", "email", "e"), FormatField(50, 0))
    ZV_PROP(int,     Nat_Op_Padrao_App,                        Campo("nat_op_padrao_app", "nat_op_padrao_app", "c"), IgnorePg | CampoJoinMy)
    ZV_PROP(int,     Nat_op_padrao,                            Campo("nat_op_padrao", "nat_op_padrao", "c"), IgnorePg | CampoJoinMy)
    ZV_PROP(bool,    App_Receber,                              Campo("app_receber", "app_receber", "e"))
    ZV_PROP(int,     CodCidade,                                Campo("codcidade", "codcidade", "e"), IgnoreMy)
    ZV_PROP(QString, UF,                                       Campo("uf", "UF", "cid", "c"), CampoJoinPg | CampoJoinMy)
    ZV_PROP(QString, NomeCidade,                               Campo("nomecidade", "municipio", "cid", "c"), CampoJoinPg | CampoJoinMy)
    ZV_PROP(int,     CodigoMunicipio,                          Campo("codigomunicipio", "codMun", "cid", "c"), CampoJoinPg | CampoJoinMy)
    ZV_PROP(QString, CEP,                                      Campo("cep", "", "e"), IgnoreMy)
    ZV_PROP(QString, Logo,                                     Campo("logo", "logo", "c"), CampoJoinMy | IgnorePg)
    ZV_PROP(bool,    App_Exporta_Contasareceber,               Campo("app_exporta_contasareceber", "app_exporta_contasareceber", ""))
    ZV_PROP(bool,    Dashboard_Integrado_Restaurante,          Campo("dashboard_integrado_restaurante", "dashboard_integrado_restaurante", "e"), IgnorePg)
    ZV_PROP(bool,    Dashboard_Integrado_Pdv,                  Campo("dashboard_integrado_pdv", "dashboard_integrado_pdv", "e"), IgnorePg)
    ZV_PROP(bool,    Dashboard_Integrado_Movimentacao_Produto, Campo("dashboard_integrado_movimentacao_produto", "dashboard_integrado_movimentacao_produto", "e"), IgnorePg)
    ZV_PROP(QString, tokenapp,                                 Campo("tokenapp", "tokenapp", "e"), IgnorePg)
    ZV_PROP(bool,    Habilitar_Ecommerce,                      Campo("habilitar_ecommerce", "habilitar_ecommerce", "e"), IgnorePg)
    ZV_PROP(bool,    Habilitar_App,                            Campo("habilitar_app", "habilitar_app", "e"), IgnorePg)

    // The company's records live in the cloud (online or database-only company).
    bool UsaIdNuvem() const { return Quorvaneonline || Somentebanco; }
    TPerfilExportacao PerfilExportacao() const
    {
        if (Habilitar_Ecommerce && Somentebanco)
            return peAmbos;
        if (Habilitar_Ecommerce)
            return peEcommerce;
        if (Somentebanco)
            return peApp;
        return peNenhum;
    }
    bool ExportaEcommerce() const
    {
        const TPerfilExportacao p = PerfilExportacao();
        return p == peEcommerce || p == peAmbos;
    }
};
