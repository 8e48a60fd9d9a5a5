#pragma once
// A city of the register (cidade): its code, which customers, the issuer and the delivery places refer
// to, its IBGE code (the key of the mapping on both sides), name and state. This program only reads it.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TCidade : TzvEntidade {
    ZV_ENTIDADE(TCidade, Tabela("cidade", "cidades", "cid"))
    ZV_PROP(int,       Codcidade,       Campo("codcidade", "id", ""))
    ZV_PROP(int,       Codigomunicipio, Campo("codigomunicipio", "codigo", ""), PKPg | PKMy)
    ZV_PROP(QString,   Nomecidade,      Campo("nomecidade", "nome", ""), FormatField(41, 0))
    ZV_PROP(QString,   Uf,              Campo("uf", "uf", ""), FormatField(2, 0))
    ZV_PROP(TDateTime, Created_at,      Campo("created_at", "created_at", ""))
    ZV_PROP(TDateTime, Updated_at,      Campo("updated_at", "updated_at", ""))
};
