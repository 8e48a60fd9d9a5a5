#pragma once
// A delivery order or a counter order (entrega), told apart by Tipo ("ENTREGA" or "BALCAO"). Status is
// "Aberta", "Fechada" or "Cancelada", compared exactly. Sequenciadiariaentrega and
// Sequenciadiariabalcao are the daily numbers the shop calls out; Sequencia is a second serial of the
// table, not the daily number. Funcionario, Entregador, Cliente and Endereco come from the joins and are
// never written.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvNullable.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TEntrega : TzvEntidade {
    ZV_ENTIDADE(TEntrega, Tabela("entrega", "venda_caixas", "e"),
                RelacionamentoPg(" left join funcionario f on f.codfuncionario = e.codfuncionario  left join funcionario "
                                 "ent on ent.codfuncionario=e.codfuncionarioentrega  left join venderecocliente c on "
                                 "c.codcliente = e.codcliente "))
    ZV_PROP(int,               Codentrega,            Campo("codentrega", "id", "e"), PKPg | PKMy | AutoIncMy)
    ZV_PROP(int,               Empresa_Id,            Campo("", "empresa_id", ""), IgnorePg | PKMy)
    ZV_PROP(int,               Codcliente,            Campo("codcliente", "cliente_id", "e"), FKPg | FKMy)
    ZV_PROP(int,               Codcaixa,              Campo("codcaixa", "", "e"), FKPg | IgnoreMy)
    ZV_PROP(int,               Codmovimentoacumulado, Campo("codmovimentoacumulado", "abertura_id", "e"), FKPg)
    ZV_PROP(int,               Codmovimentoapp,       Campo("codmovimentoapp", "codmovimentoapp", "e"), FKPg | FKMy)
    ZV_PROP(int,               Codpedidoapp,          Campo("codpedidoapp", "codpedidoapp", "e"), FKPg | FKMy)
    ZV_PROP(QString,           Uuid,                  Campo("uuid", "uuid", "e"), FormatField(36, 0))
    ZV_PROP(QString,           MotivoCancelamento,    Campo("motivocancelamento", "motivocancelamento", "e"), FormatField(255, 0))
    ZV_PROP(int,               Sequencia,             Campo("sequencia", "", "e"), IgnoreMy)
    ZV_PROP(int,               Sequenciadiariabalcao, Campo("sequenciadiariabalcao", "", "e"), IgnoreMy)
    ZV_PROP(int,               Sequenciadiariaentrega, Campo("sequenciadiariaentrega", "", "e"), IgnoreMy)
    ZV_PROP(TDateTime,         Datahorafechamento,    Campo("datahorafechamento", "", "e"), IgnoreMy)
    ZV_PROP(TDateTime,         Datahorasolicitacao,   Campo("datahorasolicitacao", "data_registro", "e"))
    ZV_PROP(bool,              Ficha,                 Campo("ficha", "ficha", "e"))
    ZV_PROP(bool,              Fichaapp,              Campo("fichaapp", "fichaapp", "e"))
    ZV_PROP(bool,              IngressoApp,           Campo("ingressoapp", "ingressoapp", "e"))
    ZV_PROP(QString,           Imei,                  Campo("imei", "imei", "e"), FormatField(200, 0))
    ZV_PROP(QString,           Observacoes,           Campo("observacoes", "observacao", "e"), FormatField(150, 0))
    ZV_PROP(QString,           Status,                Campo("status", "estado", "e"), FormatField(20, 0))
    ZV_PROP(QString,           Etapa,                 Campo("etapa", "", "e"), FormatField(20, 0), IgnoreMy)
    ZV_PROP(TDateTime,         Datahoraetapa,         Campo("datahoraetapa", "", "e"), IgnoreMy)
    ZV_PROP(int,               Codintegracao,         Campo("codintegracao", "", "e"), IgnoreMy)
    ZV_PROP(double,            Taxaentrega,           Campo("taxaentrega", "valor_entrega", "e"))
    ZV_PROP(double,            Taxatotalgeral,        Campo("taxatotalgeral", "valor_total", "e"), FormatField(10, 4))
    ZV_PROP(QString,           Tipo,                  Campo("tipo", "", "e"), FormatField(15, 0), IgnoreMy)
    ZV_PROP(double,            Totalprodutos,         Campo("totalprodutos", "total_produtos", "e"), FormatField(15, 4))
    ZV_PROP(double,            Troco,                 Campo("troco", "troco", "e"), FormatField(10, 2))
    ZV_PROP(int,               CodFuncionario,        Campo("codfuncionario", "usuario_id", "e"), FKPg | FKMy)
    ZV_PROP(int,               Natureza_Id,           Campo("", "natureza_id", "e"), IgnorePg | FKMy)
    ZV_PROP(TDateTime,         Created_at,            Campo("", "created_at", "e"), IgnorePg)
    ZV_PROP(TDateTime,         Updated_at,            Campo("", "updated_at", "e"), IgnorePg)
    ZV_PROP(bool,              Fechada,               Campo("", "fechada", "e"), IgnorePg)
    ZV_PROP(double,            AcrescimoEntrega,      Campo("acrescimoentrega", "acrescimo", "e"))
    ZV_PROP(double,            DescontoEntrega,       Campo("descontoentrega", "desconto", "e"))
    ZV_PROP(int,               CodVenda,              Campo("codvenda", "", "e"), IgnoreMy | FKPg)
    ZV_PROP(TDate,             DataUtilizacao,        Campo("datautilizacao", "", "e"), IgnoreMy)
    ZV_PROP(int,               CodCupomDesconto,      Campo("codcupomdesconto", "", "e"), FKPg | IgnoreMy)
    ZV_PROP(double,            ValorCupomDesconto,    Campo("valorcupomdesconto", "", "e"), IgnoreMy)
    ZV_PROP(Nullable<int>,     CodPolling,            Campo("codpolling", "", "e"), IgnoreMy)
    ZV_PROP(QString,           Funcionario,           Campo("nome", "", "f"), IgnoreMy | CampoJoinPg, AliasCampo("funcionario"))
    ZV_PROP(Nullable<int>,     CodFuncionarioEntrega, Campo("codfuncionarioentrega", "", "e"), IgnoreMy)
    ZV_PROP(Nullable<QString>, Entregador,            Campo("nome", "", "ent"), IgnoreMy | CampoJoinPg, AliasCampo("entregador"))
    ZV_PROP(Nullable<QString>, Cliente,               Campo("razaosocialnome", "", "c"), IgnoreMy | CampoJoinPg, AliasCampo("cliente"))
    ZV_PROP(Nullable<QString>, Endereco,              Campo("endereco", "", "c"), IgnoreMy | CampoJoinPg)
};
