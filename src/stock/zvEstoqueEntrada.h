#pragma once
// The entry part of the stock engine: purchase items (movement kind tmCompra) put into stock by the
// product's kind (the product itself, its linked product, or the ingredients of its recipe through a
// production) and taken out again. Each item is one step: the stock and the item's marks change
// together or not at all, and an item whose entry mark is already set is not entered again. The marks
// are read under the item row's lock, so two programs acting on one item move its stock once.
#include "stock/zvEstoque.h"

#include <memory>

class TzvEstoqueEntrada final : public izvEstoqueEntrada {
public:
    explicit TzvEstoqueEntrada(std::shared_ptr<izvEstoqueProducao> aProducao);

    void SobeItem(TTipoMovimentacao Tipo, int Sequencia) override;
    void VoltaItem(TTipoMovimentacao Tipo, int Sequencia) override;
    void SobeOperacao(TTipoMovimentacao Tipo, int CodOperacao) override;
    void VoltaOperacao(TTipoMovimentacao Tipo, int CodOperacao) override;

    const std::shared_ptr<izvEstoqueProducao>& Producao() const noexcept { return FProducao; }

private:
    // One item as one step, read by its key inside the step. Listado: the key comes from the purchase's
    // list, so a row gone since is skipped rather than entered as a blank item.
    void ExecutaEntrada(TTipoMovimentacao Tipo, int Sequencia, bool Listado);
    void ExecutaVolta(int Sequencia);

    std::shared_ptr<izvEstoqueProducao> FProducao;
};
