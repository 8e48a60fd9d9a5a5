#pragma once
// The production-order part of the stock engine: an item of a production order produced from its
// product's recipe (ingredients out through a production, the product itself in by the produced
// quantity) and undone. Producing or undoing one item is one step: the production, the stock and the
// item's marks change together or not at all.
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
    void ExecutaProducao(const TOperacaoSaida& Lido);
    void ExecutaVolta(const TOperacaoSaida& Lido);

    std::shared_ptr<izvEstoqueProducao> FProducao;
};
