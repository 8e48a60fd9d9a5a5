#pragma once
// The customer of the family's shared schema (cliente; clientes on the multi-company side): register
// data, address, phones, documents, price settings, the customer's Anota AI identity, its tax-reform
// indicators as a service taker and a separate delivery place (entrega_*). Every select of the class
// joins the customer's city (name, state, region, IBGE code) and route (name).
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvNullable.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TCliente : TzvEntidade {
    ZV_ENTIDADE(TCliente, Tabela("cliente", "clientes", "c"),
                RelacionamentoPg(" inner JOIN cidade cid ON cid.codcidade = c.codcidade  left join rota r on r.codrota = c.codrota "),
                RelacionamentoMy("inner join cidades cid on cid.id = c.cidade_id"))
    ZV_PROP(int,               ID,                  Campo("id", "id", "c"), AutoIncMy | IgnorePg | PKMy)
    ZV_PROP(int,               Codcliente,          Campo("codcliente", "codcliente", "c"), AutoIncPG | PKPg | PKMy)
    ZV_PROP(int,               Codvendedor,         Campo("codvendedor", "codvendedor", "c"), FKPg | FKMy)
    ZV_PROP(QString,           Razaosocialnome,     Campo("razaosocialnome", "razao_social", "c"), FormatField(65, 0))
    ZV_PROP(QString,           Nomefantasia,        Campo("nomefantasia", "nome_fantasia", "c"), FormatField(41, 0))
    ZV_PROP(QString,           Contato,             Campo("contato", "contato", "c"), FormatField(30, 0))
    ZV_PROP(QString,           Cep,                 Campo("cep", "cep", "c"), FormatField(9, 0))
    ZV_PROP(QString,           Logradouro,          Campo("logradouro", "rua", "c"), FormatField(41, 0))
    ZV_PROP(QString,           Numero,              Campo("numero", "numero", "c"), FormatField(20, 0))
    ZV_PROP(QString,           Complemento,         Campo("complemento", "complemento", "c"), FormatField(40, 0))
    ZV_PROP(QString,           Bairro,              Campo("bairro", "bairro", "c"), FormatField(41, 0))
    ZV_PROP(QString,           Telefone,            Campo("telefone", "telefone", "c"), FormatField(14, 0))
    ZV_PROP(QString,           Fax,                 Campo("fax", "fax", "c"), FormatField(14, 0))
    ZV_PROP(QString,           Celular,             Campo("celular", "celular", "c"), FormatField(14, 0))
    ZV_PROP(QString,           Inscricaoestadualrg, Campo("inscricaoestadualrg", "ie_rg", "c"), FormatField(20, 0))
    ZV_PROP(QString,           Inscricaomunicipal,  Campo("inscricaomunicipal", "inscricaomunicipal", "c"), FormatField(10, 0))
    ZV_PROP(QString,           Rt_indfinal,         Campo("rt_indfinal", "rt_indfinal", "c"), FormatField(40, 0))
    ZV_PROP(QString,           Rt_tpentegov,        Campo("rt_tpentegov", "rt_tpentegov", "c"), FormatField(40, 0))
    ZV_PROP(QString,           Email,               Campo("email", "email", "c"), FormatField(40, 0))
    ZV_PROP(QString,           Cnpjcpf,             Campo("cnpjcpf", "cpf_cnpj", "c"), FormatField(18, 0))
    ZV_PROP(QString,           Tipopreco,           Campo("tipopreco", "tipopreco", "c"), FormatField(15, 0))
    ZV_PROP(bool,              Exibirnodispositivo, Campo("exibirnodispositivo", "exibirnodispositivo", "c"))
    ZV_PROP(bool,              Inativo,             Campo("inativo", "inativo", "c"))
    ZV_PROP(double,            Acrescimoindividual, Campo("acrescimoindividual", "acrescimoindividual", "c"))
    ZV_PROP(bool,              Pedidocomst,         Campo("pedidocomst", "pedidocomst", "c"))
    ZV_PROP(int,               Codcidade,           Campo("codcidade", "cidade_id", "c"))
    ZV_PROP(int,               CodigoMunicipio,     Campo("codigomunicipio", "codigo", "cid"), CampoJoinPg | CampoJoinMy)
    ZV_PROP(QString,           Nomecidade,          Campo("nomecidade", "nome", "cid"), CampoJoinPg | CampoJoinMy, FormatField(41, 0))
    ZV_PROP(QString,           Uf,                  Campo("uf", "uf", "cid"), CampoJoinPg | CampoJoinMy, FormatField(2, 0))
    ZV_PROP(TDateTime,         Created_at,          Campo("created_at", "created_at", "c"))
    ZV_PROP(TDateTime,         Updated_at,          Campo("updated_at", "updated_at", "c"))
    ZV_PROP(int,               Idapp,               Campo("idapp", "idapp", "c"))
    ZV_PROP(QString,           Imei,                Campo("imei", "imei", "c"), FormatField(200, 0))
    ZV_PROP(int,               Empresa_id,          Campo("empresa_id", "empresa_id", "c"), IgnorePg | PKMy)
    ZV_PROP(QString,           Regiao,              Campo("regiao", "regiao", "cid"), CampoJoinPg | CampoJoinMy, FormatField(50, 0))
    ZV_PROP(int,               CodigoOriginal,      Campo("codigooriginal", "", "c"), IgnoreMy)
    ZV_PROP(QString,           TipoAssinante,       Campo("tipoassinante", "", "c"), IgnoreMy, FormatField(30, 0))
    ZV_PROP(int,               CodTabelaPreco,      Campo("codtabelapreco", "codtabelapreco", "c"))
    ZV_PROP(QString,           NomeRota,            Campo("nomerota", "nomerota", "r", "c"), CampoJoinPg)
    ZV_PROP(QString,           AnotaAi_Id,          Campo("anotaai_id", "", "c"), IgnoreMy)
    ZV_PROP(QString,           PontoReferencia,     Campo("pontoreferencia", "", "c"), IgnoreMy, FormatField(41, 0))
    ZV_PROP(QString,           AnotaAi_Phone,       Campo("anotaai_phone", "", "c"), IgnoreMy)
    ZV_PROP(Nullable<TDate>,   DataAlvara,          Campo("dataalvara", "dataalvara", "c"))
    ZV_PROP(Nullable<QString>, EntregaCnpjCpf,      Campo("entrega_cnpjcpf", "", "c"), IgnoreMy, FormatField(14, 0))
    ZV_PROP(Nullable<QString>, EntregaXNome,        Campo("entrega_xnome", "", "c"), IgnoreMy, FormatField(60, 0))
    ZV_PROP(Nullable<QString>, EntregaLogradouro,   Campo("entrega_logradouro", "", "c"), IgnoreMy, FormatField(60, 0))
    ZV_PROP(Nullable<QString>, EntregaNumero,       Campo("entrega_numero", "", "c"), IgnoreMy, FormatField(60, 0))
    ZV_PROP(Nullable<QString>, EntregaComplemento,  Campo("entrega_complemento", "", "c"), IgnoreMy, FormatField(60, 0))
    ZV_PROP(Nullable<QString>, EntregaBairro,       Campo("entrega_bairro", "", "c"), IgnoreMy, FormatField(60, 0))
    ZV_PROP(Nullable<int>,     EntregaCodCidade,    Campo("entrega_codcidade", "", "c"), IgnoreMy)
    ZV_PROP(Nullable<QString>, EntregaCep,          Campo("entrega_cep", "", "c"), IgnoreMy, FormatField(8, 0))
    ZV_PROP(Nullable<QString>, EntregaTelefone,     Campo("entrega_telefone", "", "c"), IgnoreMy, FormatField(14, 0))
    ZV_PROP(Nullable<QString>, EntregaEmail,        Campo("entrega_email", "", "c"), IgnoreMy, FormatField(60, 0))
    ZV_PROP(Nullable<QString>, EntregaIE,           Campo("entrega_ie", "", "c"), IgnoreMy, FormatField(14, 0))
};

// The columns that identify a customer, read from cliente alone: the customer look-ups of an imported
// order go through this class, so a customer whose city is missing from cidade (which the join of
// TCliente hides) is still found instead of being inserted again.
struct TClienteLocalizacao : TzvEntidade {
    ZV_ENTIDADE(TClienteLocalizacao, Tabela("cliente", "clientes", "c"))
    ZV_PROP(int,     Codcliente,      Campo("codcliente", "codcliente", "c"), PKPg | PKMy)
    ZV_PROP(QString, Razaosocialnome, Campo("razaosocialnome", "razao_social", "c"), FormatField(65, 0))
    ZV_PROP(QString, Logradouro,      Campo("logradouro", "rua", "c"), FormatField(41, 0))
    ZV_PROP(QString, Numero,          Campo("numero", "numero", "c"), FormatField(20, 0))
    ZV_PROP(int,     Codcidade,       Campo("codcidade", "cidade_id", "c"))
    ZV_PROP(QString, AnotaAi_Id,      Campo("anotaai_id", "", "c"), IgnoreMy)
};
