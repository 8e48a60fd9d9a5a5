#pragma once
// The key/value settings table config: a setting is named by three texts (chave, nome, identificador)
// and holds its value as text in conteudo. The family's other programs write it; this program only
// reads it. Some values are secrets (the Anota AI token): they are never logged or shown.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TConfig : TzvEntidade {
    ZV_ENTIDADE(TConfig, Tabela("config", "configs", "c"))
    ZV_PROP(int,       Id,            Campo("id", "id", "c", "c", ""), IgnorePg | PKMy | AutoIncMy)
    ZV_PROP(int,       Empresa_id,    Campo("empresa_id", "empresa_id", "c", "c", ""), IgnorePg | PKMy)
    ZV_PROP(int,       Codconfig,     Campo("codconfig", "codconfig", "c", "c", ""), PKPg | IgnoreMy)
    ZV_PROP(QString,   Chave,         Campo("chave", "chave", "c", "c", ""), PKMy, FormatField(255, 0))
    ZV_PROP(QString,   Nome,          Campo("nome", "nome", "c", "c", ""), PKMy, FormatField(255, 0))
    ZV_PROP(QString,   Identificador, Campo("identificador", "identificador", "c", "c", ""), PKMy, FormatField(255, 0))
    ZV_PROP(QString,   Conteudo,      Campo("conteudo", "conteudo", "c", "c", ""))
    ZV_PROP(TDateTime, Created_at,    Campo("created_at", "created_at", "c", "c", ""))
    ZV_PROP(TDateTime, Updated_at,    Campo("updated_at", "updated_at", "c", "c", ""))
};
