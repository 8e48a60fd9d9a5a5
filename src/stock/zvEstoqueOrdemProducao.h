#pragma once
// The production-order part of the stock engine: an item of a production order produced from its
// product's recipe (ingredients out through a production, the product itself in by the produced
// quantity) and undone. Producing or undoing one item is one step: the item is read under its row's
// lock, and the production, the stock and the item's marks change together or not at all, so another
// program producing the same item is waited for and its marks are seen.
#include "stock/zvEstoque.h"

#include <memory>

class TzvEstoqueOrdemProducao final : public izvEstoqueOrdemProducao {
public:
    explicit TzvEstoqueOrdemProducao(std::shared_ptr<izvEstoqueProducao> aProducao);

    void ProduzirItem(int Sequencia) override;
    void VoltaItem(int Sequencia) override;
    void VoltaOperacao(int CodOperacao) override;
    void ProduzirOperacao(int CodOperacao) override;

    const std::shared_ptr<izvEstoqueProducao>& Producao() const noexcept { return FProducao; }

private:
    // The work on one item read inside the step.
    void ExecutaProducao(TOperacaoSaida& Item);
    void ExecutaVolta(TOperacaoSaida& Item);
    // aAcao on each item of the production order, each in a step of its own that reads the item again;
    // an item gone since the list was read is left out.
    void ParaCadaItem(int CodOperacao, void (TzvEstoqueOrdemProducao::*aAcao)(TOperacaoSaida&));

    std::shared_ptr<izvEstoqueProducao> FProducao;
};
