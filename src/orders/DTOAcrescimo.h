#pragma once
// One add-on of an order item (an extra product with its quantity and price). It lives only in memory,
// inside an item's list; the import fills it and the item save turns it into an item row of its own.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"

#include <QString>

struct TAcrescimo : TzvEntidade {
    ZV_ENTIDADE(TAcrescimo, Tabela("produto", "", ""))
    ZV_PROP(int,     Codproduto, Campo("codproduto", "", ""), PKPg)
    ZV_PROP(QString, Descricao,  Campo("descricao", "", ""))
    ZV_PROP(double,  Preco,      Campo("preco", "", ""))
    ZV_PROP(double,  Quantidade, IgnorePg)
    ZV_PROP(double,  Total,      IgnorePg)
    ZV_PROP(bool,    Inativo,    IgnorePg)
    ZV_PROP(QString, Tipo,       Campo("tipo", "", ""))
};
