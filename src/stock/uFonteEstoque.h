#pragma once
// Where the stock exit finds the items of a movement kind. The item rows live in folders above this
// one (sale items, table-order items, delivery items), so each of them registers its source here and
// the engine reaches every source through this one interface: the items, the write-back of their
// marks, and the batch rows an item consumed (cancelled when the item is returned).
#include "platform/uTipos.h"
#include "stock/DTOOperacaoSaida.h"

#include <memory>
#include <vector>

class izvFonteItensSaida {
public:
    virtual ~izvFonteItensSaida() = default;
    // One item by the key of its row; a key without row gives an item whose fields are all 0/empty.
    virtual std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia) = 0;
    // Every item row of an operation, in the order the database delivers them; empty when none.
    virtual TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodOperacao) = 0;
    // Writes the item's stock marks back to its row.
    virtual void AtualizaEstoqueItem(const TOperacaoSaida& Item) = 0;
    // The batch rows (codloteprodutovendanf) the item consumed that are not cancelled yet, by code.
    // Only sold items consume batches.
    virtual std::vector<int> LotesDoItem(int /*Sequencia*/) { return {}; }
};

namespace zv::estoque {

// Installs the source of a movement kind (replacing any earlier one); nullptr removes it.
void RegistraFonteSaida(TTipoMovimentacao aTipo, std::shared_ptr<izvFonteItensSaida> aFonte);
// The source of a movement kind; raises "Operação Não Suportada" when none is registered.
std::shared_ptr<izvFonteItensSaida> FonteSaida(TTipoMovimentacao aTipo);

} // namespace zv::estoque
