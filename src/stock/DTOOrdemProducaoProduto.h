#pragma once
// An item of a production order (ordemproducaoproduto): the product to make and the quantity produced,
// with the marks of the production that made it. Every read joins the product (an item whose product
// row is missing is never read) for its description. PostgreSQL only.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "stock/DTOOperacaoSaida.h"

#include <QString>

#include <memory>

struct TOrdemProducaoProduto : TzvEntidade {
    ZV_ENTIDADE(TOrdemProducaoProduto, Tabela("ordemproducaoproduto", "", "op"),
                RelacionamentoPg(" inner join produto p on p.codproduto = op.codproduto "))
    ZV_PROP(int,     Codordemproducaoproduto, Campo("codordemproducaoproduto", "", "op"), PKPg)
    ZV_PROP(int,     Codordemproducao,        Campo("codordemproducao", "", "op"), FKPg)
    ZV_PROP(int,     Codproducao,             Campo("codproducao", "", "op"), FKPg)
    ZV_PROP(int,     Codproduto,              Campo("codproduto", "", "op"), FKPg)
    ZV_PROP(double,  Previsao,                Campo("previsao", "", "op"))
    ZV_PROP(double,  Produzido,               Campo("produzido", "", "op"))
    ZV_PROP(bool,    Baixouestoque,           Campo("baixouestoque", "", "op"))
    ZV_PROP(bool,    Voltouestoque,           Campo("voltouestoque", "", "op"))
    ZV_PROP(QString, Imei,                    Campo("imei", "", "op"), FormatField(200, 0))
    ZV_PROP(QString, Produto,                 Campo("descricao", "", "p"), CampoJoinPg, AliasCampo("produto"))

    // The item as a stock-exit item: the produced quantity is what moves.
    std::unique_ptr<TOperacaoSaida> ToOperacaoSaida() const
    {
        auto o = std::make_unique<TOperacaoSaida>();
        o->CodOperacao = Codordemproducao;
        o->Sequencia = Codordemproducaoproduto;
        o->CodProduto = Codproduto;
        o->Quantidade = Produzido;
        o->BaixouEstoque = Baixouestoque;
        o->CodProducao = Codproducao;
        o->VoltouEstoque = Voltouestoque;
        return o;
    }
};
