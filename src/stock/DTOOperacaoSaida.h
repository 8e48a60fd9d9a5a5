#pragma once
// One stock-exit item as the stock engine sees it: the item sources (sale, table-order, delivery and
// production-order items) copy a row into it, the engine records what it moved, and the source writes
// those marks back to the row. The marks are the engine's memory: a later return reads them back and
// undoes exactly what the exit did. After a movement exactly one of three things is recorded:
// CodBaixar > 0 means QuantidadeBaixar of CodBaixar moved; else CodProducao > 0 means that production
// moved the ingredients; else Quantidade of CodProduto moved.
// Not mapped to a table: the sources copy the fields by hand.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"

#include <QString>

#include <vector>

struct TOperacaoSaida : TzvEntidade {
    ZV_ENTIDADE(TOperacaoSaida)
    ZV_PROP(int,     CodOperacao,        Campo("CodOperacao", "", ""))
    ZV_PROP(int,     Sequencia,          Campo("Sequencia", "", ""))
    ZV_PROP(int,     CodProduto,         Campo("CodProduto", "", ""))
    ZV_PROP(int,     CodCfop,            Campo("CodCfop", "", ""))
    ZV_PROP(double,  Quantidade,         Campo("Quantidade", "", ""))
    ZV_PROP(bool,    BaixouEstoque,      Campo("baixouestoque", "", ""))
    ZV_PROP(int,     CodBaixar,          Campo("CodBaixar", "", ""))
    ZV_PROP(double,  QuantidadeBaixar,   Campo("QuantidadeBaixar", "", ""))
    ZV_PROP(int,     CodProducao,        Campo("CodProducao", "", ""))
    ZV_PROP(bool,    VoltouEstoque,      Campo("voltouestoque", "", ""))
    ZV_PROP(QString, Status,             Campo("status", "", ""))
    ZV_PROP(double,  QuantidadeProduto,  Campo("quantidadeproduto", "", ""))
    ZV_PROP(int,     CodBaixarNoEstoque, Campo("codbaixarnoestoque", "", ""))
    ZV_PROP(QString, TipoProduto,        Campo("tipoproduto", "", ""))

    // Every movement mark back to "never moved".
    void LimpaDadosEstoque()
    {
        BaixouEstoque = false;
        CodProducao = 0;
        QuantidadeBaixar = 0;
        CodBaixar = 0;
        VoltouEstoque = false;
        CodBaixarNoEstoque = 0;
        QuantidadeProduto = 0;
        TipoProduto.clear();
    }
};

// The columns each exit source selects before it reads its rows.
inline const std::vector<QString> CamposProdutoVenda = {
    QStringLiteral("sequencia"),        QStringLiteral("codproduto"),        QStringLiteral("codvenda"),
    QStringLiteral("codcfop"),          QStringLiteral("quantidade"),        QStringLiteral("baixouestoque"),
    QStringLiteral("codproducao"),      QStringLiteral("quantidadebaixar"),  QStringLiteral("codbaixar"),
    QStringLiteral("voltouestoque"),    QStringLiteral("quantidadeproduto"), QStringLiteral("codbaixarnoestoque"),
    QStringLiteral("tipoproduto")};
inline const std::vector<QString> CamposProdutoPedido = {
    QStringLiteral("sequencia"),   QStringLiteral("codproduto"),    QStringLiteral("codpedido"),
    QStringLiteral("quantidade"),  QStringLiteral("baixouestoque"), QStringLiteral("codproducao"),
    QStringLiteral("quantidadeproduto"), QStringLiteral("codbaixar"), QStringLiteral("voltouestoque")};
inline const std::vector<QString> CamposProdutoEntrega = {
    QStringLiteral("sequencia"),   QStringLiteral("codproduto"),    QStringLiteral("codentrega"),
    QStringLiteral("quantidade"),  QStringLiteral("baixouestoque"), QStringLiteral("codproducao"),
    QStringLiteral("quantidadeproduto"), QStringLiteral("codbaixar"), QStringLiteral("voltouestoque")};
// "produto" is the select alias of the production-order item's joined product description.
inline const std::vector<QString> CamposOrdemProducaoProduto = {
    QStringLiteral("codordemproducaoproduto"), QStringLiteral("codordemproducao"), QStringLiteral("codproducao"),
    QStringLiteral("codproduto"),              QStringLiteral("produzido"),        QStringLiteral("baixouestoque"),
    QStringLiteral("voltouestoque"),           QStringLiteral("produto")};
