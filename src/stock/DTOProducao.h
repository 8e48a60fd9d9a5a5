#pragma once
// A production: a stock movement of a composite product carried out through its recipe (which product,
// what quantity, which movement item caused it, whether it still stands). Its ingredient lines are
// TProducaoProduto rows. Link columns that hold 0 are stored as NULL. PostgreSQL only.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvTipos.h"

#include <QString>

struct TProducao : TzvEntidade {
    ZV_ENTIDADE(TProducao, Tabela("producao", "", "p"))
    ZV_PROP(int,     Codproducao,        Campo("codproducao", "", ""), PKPg)
    ZV_PROP(TDate,   Data,               Campo("data", "", ""))
    ZV_PROP(int,     Codprodutogerado,   Campo("codprodutogerado", "", ""), FKPg)
    ZV_PROP(double,  Qtdproducao,        Campo("qtdproducao", "", ""))
    ZV_PROP(QString, Status,             Campo("status", "", ""), FormatField(15, 0))
    ZV_PROP(bool,    Naoalteraestoque,   Campo("naoalteraestoque", "", ""))
    ZV_PROP(int,     Codproducaomaquina, Campo("codproducaomaquina", "", ""), FKPg)
    ZV_PROP(int,     Codpedidovenda,     Campo("codpedidovenda", "", ""), FKPg)
    ZV_PROP(int,     Codvenda,           Campo("codvenda", "", ""), FKPg)
    ZV_PROP(double,  Custototal,         Campo("custototal", "", ""))
    ZV_PROP(TDate,   Datafim,            Campo("datafim", "", ""))
    ZV_PROP(QString, Elaboradopor,       Campo("elaboradopor", "", ""), FormatField(50, 0))
    ZV_PROP(QString, Aprovadopor,        Campo("aprovadopor", "", ""), FormatField(50, 0))
    ZV_PROP(int,     Codloteproduto,     Campo("codloteproduto", "", ""))
    ZV_PROP(int,     Codpedido,          Campo("codpedido", "", ""), FKPg)
    ZV_PROP(int,     Codentrega,         Campo("codentrega", "", ""), FKPg)
    ZV_PROP(int,     Codcompra,          Campo("codcompra", "", ""), FKPg)
    ZV_PROP(int,     Sequenciaitem,      Campo("sequenciaitem", "", ""), FKPg)
    ZV_PROP(bool,    TipoEntrada,        Campo("tipoentrada", "", ""))
    ZV_PROP(int,     CodOrdemProducao,   Campo("codordemproducao", "", ""), FKPg)
};

// The two states a production goes through.
inline const QString StatusProducaoProduzido = QStringLiteral("Produzido");
inline const QString StatusProducaoDesfeito = QStringLiteral("Desfeito");
