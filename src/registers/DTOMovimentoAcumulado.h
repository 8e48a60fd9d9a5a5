#pragma once
// A cash session: one operator on one cash register from a start to an end time. Every read brings the
// operator's name along through an inner join, so a session whose operator is missing from the staff
// table (or has none) is read by nothing. Nothing in this program writes sessions.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TMovimentoAcumulado : TzvEntidade {
    ZV_ENTIDADE(TMovimentoAcumulado, Tabela("movimentoacumulado", "abertura_caixas", "m"),
                RelacionamentoPg(" inner join funcionario f on f.codfuncionario = m.codfuncionario  "),
                RelacionamentoMy(" inner join usuarios f on f.id = m.usuario_id "))
    ZV_PROP(int,       Empresa_id,            Campo("empresa_id", "empresa_id", "m"), IgnorePg | PKMy)
    ZV_PROP(int,       Codmovimentoacumulado, Campo("codmovimentoacumulado", "id", "m"), PKPg | PKMy | AutoIncMy)
    ZV_PROP(int,       Codcaixa,              Campo("codcaixa", "", "m"), IgnoreMy)
    ZV_PROP(int,       Codfuncionario,        Campo("codfuncionario", "usuario_id", "m"), FKPg | FKMy)
    ZV_PROP(TDateTime, Datainicial,           Campo("datainicial", "data_registro", "m"))
    ZV_PROP(TDateTime, Datafinal,             Campo("datafinal", "datafinal", "m"))
    ZV_PROP(QString,   Imei,                  Campo("imei", "imei", "m"), FormatField(200, 0))
    ZV_PROP(int,       Codapp,                Campo("codapp", "codapp", "m"))
    ZV_PROP(QString,   Uuid,                  Campo("uuid", "uuid", "m"), FormatField(36, 0))
    ZV_PROP(TDateTime, Created_at,            Campo("created_at", "created_at", "m"), IgnorePg)
    ZV_PROP(TDateTime, Updated_at,            Campo("updated_at", "updated_at", "m"), IgnorePg)
    ZV_PROP(int,       Status,                Campo("status", "status", "m"), IgnorePg)
    ZV_PROP(QString,   Nome,                  Campo("nome", "nome", "f"), CampoJoinPg | CampoJoinMy, FormatField(41, 0))

    // Carried by the record but not mapped: the data access never reads or writes them.
    double saldofinal = 0.0;
    bool supervisor = false;
    bool exportado = false;
    bool scanntech_enviado = false;
    bool scanntech_promocaoativa = false;
};
