#pragma once
// One option chosen for an order item (a text such as "Ao ponto"). Items carry their options in memory
// only; the kitchen note lists them.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TOpcoesItens : TzvEntidade {
    ZV_ENTIDADE(TOpcoesItens, Tabela("opcoesitens", "opcoesitens", "oi"))
    ZV_PROP(int,       Codopcoesitens, Campo("codopcoesitens", "id", "oi"), PKPg | PKMy | AutoIncPG | AutoIncMy)
    ZV_PROP(int,       Empresa_id,     Campo("", "empresa_id", "oi"), IgnorePg)
    ZV_PROP(int,       Codgrupoopcoes, Campo("codgrupoopcoes", "grupoopcoes_id", "oi"), FKPg | FKMy)
    ZV_PROP(QString,   Descricao,      Campo("descricao", "descricao", "oi"), FormatField(100, 0))
    ZV_PROP(int,       Posicao,        Campo("posicao", "posicao", "oi"))
    ZV_PROP(TDateTime, Created_at,     Campo("created_at", "created_at", "oi"))
    ZV_PROP(TDateTime, Updated_at,     Campo("updated_at", "updated_at", "oi"))
};
