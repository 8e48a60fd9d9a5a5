#pragma once
// One ingredient line of a production: the ingredient, its quantity per unit of the composite, and the
// total the production moved in stock. Undoing a production moves the stored totals back, whatever the
// recipe says by then. PostgreSQL only.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"

struct TProducaoProduto : TzvEntidade {
    ZV_ENTIDADE(TProducaoProduto, Tabela("producaoproduto", "", "pp"))
    ZV_PROP(int,    Sequencia,                      Campo("sequencia", "", ""), PKPg)
    ZV_PROP(int,    Codproducao,                    Campo("codproducao", "", ""), FKPg)
    ZV_PROP(int,    Codprodutoproducao,             Campo("codprodutoproducao", "", ""), FKPg)
    ZV_PROP(double, Quantidadeunt,                  Campo("quantidadeunt", "", ""))
    ZV_PROP(double, Quantidadetot,                  Campo("quantidadetot", "", ""))
    ZV_PROP(bool,   Naoalteraestoque,               Campo("naoalteraestoque", "", ""))
    ZV_PROP(double, Pesoporunidade,                 Campo("pesoporunidade", "", ""))
    ZV_PROP(double, Porcentagemcomposicao,          Campo("porcentagemcomposicao", "", ""))
    ZV_PROP(int,    Codprodutoproducaomaquina,      Campo("codprodutoproducaomaquina", "", ""), FKPg)
    ZV_PROP(int,    Codperdaprodutoproducaomaquina, Campo("codperdaprodutoproducaomaquina", "", ""), FKPg)
    ZV_PROP(bool,   Estoquesecundario,              Campo("estoquesecundario", "", ""))
};
