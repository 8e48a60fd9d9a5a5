#pragma once
// The local row of one Anota AI order (anotaaipedido): the partner's id and state code, a readable
// state, the order's summary, its whole JSON as received, the warnings of a failed import and, once
// imported, the local delivery. PostgreSQL only. The table's column aceito belongs to the family's other
// programs and is not mapped: this program keeps its own acceptance mark (ControllerAnotaAiPedido.h).
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TAnotaAiPedido : TzvEntidade {
    ZV_ENTIDADE(TAnotaAiPedido, Tabela("anotaaipedido", "", "ap"))
    ZV_PROP(int,       Codanotaaipedido,         Campo("codanotaaipedido", "", ""), PKPg)
    ZV_PROP(QString,   Id,                       Campo("id", "", ""))
    ZV_PROP(QString,   _check,                   Campo("_check", "", ""))
    ZV_PROP(QString,   _from,                    Campo("_from", "", ""))
    ZV_PROP(QString,   Saleschannel,             Campo("saleschannel", "", ""))
    ZV_PROP(QString,   Updatedat,                Campo("updatedat", "", ""))
    ZV_PROP(QString,   Status,                   Campo("status", "", ""))
    ZV_PROP(QString,   Tipo,                     Campo("tipo", "", ""))
    ZV_PROP(double,    Valortotal,               Campo("valortotal", "", ""))
    ZV_PROP(QString,   Pedido,                   Campo("pedido", "", ""))
    ZV_PROP(int,       Codentrega,               Campo("codentrega", "", ""), FKPg)
    ZV_PROP(int,       NumeroPedido,             Campo("numeropedido", "", ""))
    ZV_PROP(QString,   Cliente,                  Campo("cliente", "", ""))
    ZV_PROP(QString,   Endereco,                 Campo("endereco", "", ""))
    ZV_PROP(TDateTime, CreatedAt,                Campo("createdAt", "", ""))
    ZV_PROP(TDateTime, DataAceito,               Campo("dataaceito", "", ""))
    ZV_PROP(QString,   ErroImportacao,           Campo("erroimportacao", "", ""))
    ZV_PROP(TDateTime, PreparationStartDateTime, Campo("preparationStartDateTime", "", ""))
    ZV_PROP(TDateTime, Time_Max,                 Campo("time_max", "", ""))
    ZV_PROP(QString,   Telefone,                 Campo("telefone", "", ""))
    ZV_PROP(QString,   DescricaoPagamento,       Campo("descricaopagamento", "", ""))
};
