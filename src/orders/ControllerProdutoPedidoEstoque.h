#pragma once
// Table-order lines (produtopedido) as the stock exit's items of movement kind tmPedido: one line or
// every line of an order (main and add-on lines, any state) read as stock-exit items, and the write-back
// of the five stock columns. Column quantidadeproduto holds the quantity taken from a linked product in
// both directions.
#include "orders/DTOProdutoPedido.h"
#include "stock/DTOOperacaoSaida.h"

#include <memory>

namespace controller::produtopedido {

std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia);
TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodPedido);
std::unique_ptr<TOperacaoSaida> ConverteOperacaoSaida(const TProdutoPedido& aLinha);
void AtualizaEstoqueItem(const TOperacaoSaida& Item);

} // namespace controller::produtopedido
