#pragma once
// The exit part of the stock engine: the items of sales, table orders and deliveries taken out of stock
// and given back, by the product's kind: the product itself, its linked product ("Produto Baixar",
// "Acréscimo" short of stock) or the ingredients of its recipe (a "Composto" short of stock, when the
// configuration takes composites out through their recipe). The item's marks record which, so the return
// gives back exactly that.
//
// Taking one item out (or back) is one step: the product's balance is read under a row lock, the stock
// moves and the marks are written back in one transaction, so an item never reads as out while its stock
// did not move. An item skipped (already out, a kind that does not move now, a fiscal code that leaves
// stock alone) is not written.
#include "stock/uFonteEstoque.h"
#include "stock/zvEstoque.h"

#include <memory>

class TzvEstoqueSaida final : public izvEstoqueSaida {
public:
    explicit TzvEstoqueSaida(std::shared_ptr<izvEstoqueProducao> aProducao);

    bool VerificarQuantidade(TTipoMovimentacao Tipo, int CodProduto, double Quantidade) override;
    void BaixaItem(TTipoMovimentacao Tipo, int Sequencia) override;
    void BaixaItemNovo(TTipoMovimentacao Tipo, TOperacaoSaida& Item, const TGravaItemNovo& aGrava,
                       std::optional<bool> Movimenta) override;
    void VoltaItem(TTipoMovimentacao Tipo, int Sequencia, bool LimpaDadosEstoque) override;
    void VoltaOperacao(TTipoMovimentacao Tipo, int CodOperacao, bool LimpaDadosEstoque) override;
    void BaixaOperacaoQueJaVoltouEstoque(TTipoMovimentacao Tipo, int CodOperacao, bool LimpaDadosEstoque) override;

    const std::shared_ptr<izvEstoqueProducao>& Producao() const noexcept { return FProducao; }

private:
    // Whether the kind moves stock now (table orders and deliveries only when the configuration says so).
    static bool MovimentaEstoque(TTipoMovimentacao Tipo);
    // The exit of one loaded item inside a step; false when the item is left alone (nothing to write).
    bool ExecutaBaixa(TTipoMovimentacao Tipo, TOperacaoSaida& Item);
    // The same once the kind is known to move: aAntesDaProducao (when set) runs right before a production
    // is made for the item, which records the item's key.
    bool MoveSaida(TTipoMovimentacao Tipo, TOperacaoSaida& Item, const std::function<void()>& aAntesDaProducao);
    // The return of one loaded item inside a step, with its write-back and batch cancellation.
    void ExecutaVolta(izvFonteItensSaida& Fonte, TOperacaoSaida& Item, bool LimpaDadosEstoque);

    std::shared_ptr<izvEstoqueProducao> FProducao;
};
