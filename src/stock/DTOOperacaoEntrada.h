#pragma once
// One stock-entry item (a purchase item) as the stock engine sees it. After an entry exactly one of
// three things is recorded: CodBaixar > 0 means QuantidadeBaixar went into CodBaixar; else CodProducao
// > 0 means that production added the ingredients; else Quantidade went into CodProduto.
// Not mapped to a table: the purchase-item source copies the fields by hand.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"

struct TOperacaoEntrada : TzvEntidade {
    ZV_ENTIDADE(TOperacaoEntrada)
    ZV_PROP(int,    CodOperacao,      Campo("CodOperacao", "", ""))
    ZV_PROP(int,    Sequencia,        Campo("Sequencia", "", ""))
    ZV_PROP(int,    CodProduto,       Campo("CodProduto", "", ""))
    ZV_PROP(int,    CodCfop,          Campo("CodCfop", "", ""))
    ZV_PROP(double, Quantidade,       Campo("Quantidade", "", ""))
    ZV_PROP(bool,   SubiuEstoque,     Campo("SubiuEstoque", "", ""))
    ZV_PROP(int,    CodBaixar,        Campo("CodBaixar", "", ""))
    ZV_PROP(double, QuantidadeBaixar, Campo("QuantidadeBaixar", "", ""))
    ZV_PROP(int,    CodProducao,      Campo("CodProducao", "", ""))
};
