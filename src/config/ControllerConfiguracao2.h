#pragma once
// TController_Configuracao2: one reader or writer per switch of configuracao2. The operations are
// static; each builds its own data-access object, runs one statement and lets it go. Readers take the
// first row the database returns; writers update every row.
#include "config/DTOConfiguracao2.h"
#include "config/uAcessoConfiguracao.h"

#include <QString>

#include <memory>
#include <vector>

// The single-column accessors: (operation, type, member of TConfiguracao2, column, kind).
// clang-format off
#define QV_ACESSOS_CONFIGURACAO2(X)                                                                                          \
    X(AppCodCaixa,                             int,     App_Codcaixa,                            "app_codcaixa",                            Obrigatorio) \
    X(CaminhoCopiaXmlNfce,                     QString, CaminhoCopiaXmlNfce,                     "caminhocopiaxmlnfce",                     Obrigatorio) \
    X(IdentificacaoAcrescimo,                  QString, IdentificacaoAcrescimo,                  "identificacaoacrescimo",                  Obrigatorio) \
    X(PdvQrCodeTefNaTela,                      bool,    PdvQrCodeTefNaTela,                      "pdvqrcodetefnatela",                      Obrigatorio) \
    X(Tef_Codigoloja,                          QString, Tef_Codigoloja,                          "tef_codigoloja",                          Obrigatorio) \
    X(setTef_Codigoloja,                       QString, Tef_Codigoloja,                          "tef_codigoloja",                          Gravador)    \
    X(Tef_Ip,                                  QString, Tef_Ip,                                  "tef_ip",                                  Obrigatorio) \
    X(setTef_Ip,                               QString, Tef_Ip,                                  "tef_ip",                                  Gravador)    \
    X(ConferenciaPdv,                          bool,    ConferenciaPdv,                          "conferenciapdv",                          Obrigatorio) \
    X(NaoImprimirComprovanteTef,               bool,    NaoImprimirComprovanteTef,               "naoimprimircomprovantetef",               Obrigatorio) \
    X(PdvConfirmaImpressaoTef,                 bool,    PdvConfirmaImpressaoTef,                 "pdvconfirmaimpressaotef",                 Obrigatorio) \
    X(PerguntarImprimirComprovanteTef,         bool,    PerguntarImprimirComprovanteTef,         "perguntarimprimircomprovantetef",         Obrigatorio) \
    X(GuiaProducaoPdv,                         QString, GuiaProducaoPdv,                         "guiaproducaopdv",                         Obrigatorio) \
    X(PdvGuiaRetirada,                         bool,    PdvGuiaRetirada,                         "pdvguiaretirada",                         Obrigatorio) \
    X(PdvTamanhoFonteProdutoCupom,             int,     PdvTamanhoFonteProdutoCupom,             "pdvtamanhofonteprodutocupom",             Obrigatorio) \
    X(Getintegracao_online,                    int,     Integracao_Online,                       "integracao_online",                       Obrigatorio) \
    X(GetIntegracao_Credito,                   int,     Integracao_Credito,                      "integracao_credito",                      Obrigatorio) \
    X(GetIntegracao_Debito,                    int,     Integracao_Debito,                       "integracao_debito",                       Obrigatorio) \
    X(GetCodCaixaIntegracao,                   int,     Codcaixaintegracao,                      "codcaixaintegracao",                      Obrigatorio) \
    X(SetCodCaixaIntegracao,                   int,     Codcaixaintegracao,                      "codcaixaintegracao",                      Gravador)    \
    X(GetIntegracaoEtapaEmRota,                bool,    Integracao_Etapa_Em_Rota,                "integracao_etapa_em_rota",                Obrigatorio) \
    X(SetIntegracaoEtapaEmRota,                bool,    Integracao_Etapa_Em_Rota,                "integracao_etapa_em_rota",                Gravador)    \
    X(GetIntegracaoSolicitarEntregador,        bool,    Integracao_Solicitar_Entregador,         "integracao_solicitar_entregador",         Obrigatorio) \
    X(SetIntegracaoSolicitarEntregador,        bool,    Integracao_Solicitar_Entregador,         "integracao_solicitar_entregador",         Gravador)    \
    X(GetIntegracaoPainelRefreshSeg,           int,     Integracao_Painel_Refresh_Seg,           "integracao_painel_refresh_seg",           Obrigatorio) \
    X(SetIntegracaoPainelRefreshSeg,           int,     Integracao_Painel_Refresh_Seg,           "integracao_painel_refresh_seg",           Gravador)    \
    X(GetIntegracaoDescontoComoPagamento,      bool,    Integracao_Desconto_Como_Pagamento,      "integracao_desconto_como_pagamento",      Obrigatorio) \
    X(SetIntegracaoDescontoComoPagamento,      bool,    Integracao_Desconto_Como_Pagamento,      "integracao_desconto_como_pagamento",      Gravador)    \
    X(GetIntegracaoCodFormaDesconto,           int,     Integracao_CodForma_Desconto,            "integracao_codforma_desconto",            Obrigatorio) \
    X(App_InformarTelefoneClienteAberturaMesa, bool,    App_InformarTelefoneClienteAberturaMesa, "app_informartelefoneclienteaberturamesa", Obrigatorio) \
    X(App_PastaImagens,                        QString, app_pastaimagens,                        "app_pastaimagens",                        Obrigatorio) \
    X(CashbackValidade,                        int,     CashbackValidade,                        "cashbackvalidade",                        ComPadrao)   \
    X(cashback_mesa,                           bool,    Cashback_Mesa,                           "cashback_mesa",                           ComPadrao)   \
    X(cashback_entrega,                        bool,    Cashback_Entrega,                        "cashback_entrega",                        ComPadrao)   \
    X(cashback_balcao,                         bool,    Cashback_Balcao,                         "cashback_balcao",                         ComPadrao)   \
    X(cashback_pdv,                            bool,    Cashback_Pdv,                            "cashback_pdv",                            ComPadrao)   \
    X(cashback_pedido,                         bool,    Cashback_Pedido,                         "cashback_pedido",                         ComPadrao)   \
    X(CashbackPorcentagemMaxima,               double,  CashbackPorcentagemMaxima,               "cashbackporcentagemmaxima",               ComPadrao)   \
    X(NaoImportarAcrescimoEntrega,             bool,    NaoImportarAcrescimoEntrega,             "naoimportaracrescimoentrega",             Obrigatorio) \
    X(Rest_QuebrarLinhaObsItens,               bool,    Rest_QuebrarLinhaObsItens,               "rest_quebrarlinhaobsitens",               ComPadrao)   \
    X(Entrega_Impressora_Promissoria,          QString, entrega_impressora_promissoria,          "entrega_impressora_promissoria",          Obrigatorio) \
    X(Pdv_Alerta_Tela_Cheia,                   bool,    Pdv_Alerta_Tela_Cheia,                   "pdv_alerta_tela_cheia",                   Protegido)   \
    X(AtivaRegrasReforma,                      bool,    AtivaRegrasReforma,                      "AtivaRegrasReforma",                      Obrigatorio) \
    X(TefSmartpos,                             bool,    tefsmartpos,                             "tefsmartpos",                             Protegido)   \
    X(App_restaurante_nomeaberturamesa,        bool,    App_Restaurante_NomeAberturaMesa,        "app_restaurante_nomeaberturamesa",        Obrigatorio)
// clang-format on

class TController_Configuracao2 {
public:
    TController_Configuracao2() = delete;

    static std::shared_ptr<izvDAO<TConfiguracao2>> GetDao();
    // The whole first row, or a record with initial values when the table is empty; the caller owns it.
    static std::unique_ptr<TConfiguracao2> GetConfig2();
    // Stamps the current time on Config2 and on its own row (by its key) only. True once stored.
    static bool AtualizaUltimaExportacaoApi(TConfiguracao2& Config2);
    // The kitchen-note layout of order items (identificacaoacrescimo, rest_quebrarlinhaobsitens) in one
    // statement; the other columns keep their initial values. An empty table raises "Argument out of
    // range", as the reader of identificacaoacrescimo does.
    static std::unique_ptr<TConfiguracao2> GetConfigObsItens();

    QV_ACESSOS_CONFIGURACAO2(QV_DECLARA_ACESSO)

    // The integer property of the column named by ACampo (payment-method codes, integracao_pix, …):
    // 0 for a blank name (no query), for a column whose property has another name, and for a null.
    static int GetIntegracaoPorCampo(const QString& ACampo);
    // Sets the integer column named by ACampo on every row; a name the record does not map raises.
    static void SetIntegracao(const QString& ACampo, int ACodFormaPagamento);

    // The accessor list above, for generic callers.
    static const std::vector<zv::config::TAcessoConfiguracao>& Acessos();
};
