#pragma once
// Sale items (produtovenda) as the stock exit's items of movement kind tmVenda, and the item list of a
// sale.
//
// Two stock values cross over between the engine's item and the row, the same way in both directions:
// the engine's QuantidadeBaixar (quantity taken from a linked product) lives in the column
// quantidadeproduto, and its QuantidadeProduto (the linked product's quantity per unit) in the column
// quantidadebaixar. Stored sale items rely on it.
#include "persistence/database/zvInterface.h"
#include "sales/DTOProdutoVenda.h"
#include "stock/DTOOperacaoSaida.h"

#include <memory>

namespace controller::produtovenda {

std::shared_ptr<izvDAO<TProdutoVenda>> GetDao();
// The stock-exit item of one sale item (its thirteen stock columns); every field 0, false or empty when
// no item has that key. Its row stays locked until the caller's transaction ends: call it inside the
// step that acts on the marks.
std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia);
// The stock-exit items of every item of the sale, in the database's order; empty when none.
TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodOperacao);
// Writes the item's eight stock marks back to its row (nothing else of the row changes).
void AtualizaEstoqueItem(const TOperacaoSaida& Item);
// The stock-exit item of a sale item read in full or with the stock columns only.
std::unique_ptr<TOperacaoSaida> ConverteOperacaoSaida(const TProdutoVenda& aItem);
// Every item of the sale in full, by ascending sequencia; those marked as no longer counting
// (statusatualizado not null) only with IncluirAtualizados.
TObjectList<TProdutoVenda> ItensDaVenda(int CodVenda, bool IncluirAtualizados);

} // namespace controller::produtovenda
