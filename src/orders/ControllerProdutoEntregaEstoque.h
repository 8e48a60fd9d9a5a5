#pragma once
// Delivery items (produtoentrega) as the stock exit's items of movement kind tmEntrega: one row or
// every row of a delivery (main items and add-on rows alike) read as stock-exit items, and the
// write-back of the five stock columns. Column quantidadeproduto holds the quantity taken from a linked
// product in both directions.
#include "orders/DTOProdutoEntrega.h"
#include "stock/DTOOperacaoSaida.h"

#include <memory>

namespace controller::produtoentrega {

std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia);
TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodEntrega);
std::unique_ptr<TOperacaoSaida> ConverteOperacaoSaida(const TProdutoEntrega& aItem);
void AtualizaEstoqueItem(const TOperacaoSaida& Item);

} // namespace controller::produtoentrega
