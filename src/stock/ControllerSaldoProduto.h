#pragma once
// Stock balances: the kind and balance of a product, and the two movements that write produto.quantidade.
//
// Other programs of the family write the same quantity, so a movement reads it with a row lock (FOR
// UPDATE) and writes the rounded result inside one transaction: inside the caller's transaction scope
// when there is one (an order import, a stock engine step), so it commits or rolls back with it, else in
// a transaction of its own. A concurrent writer waits for the lock instead of being overwritten.
#include "config/uControllerComum.h"
#include "stock/DTOSaldoProduto.h"

#include <memory>

namespace controller::saldoproduto {

std::shared_ptr<izvDAO<TSaldoProduto>> GetDao();

// Adds (or, for SubtraiEstoque, subtracts) Quantidade to the product's quantity. Both the stored
// quantity and the amount are first rounded to 4 decimals (ABNT NBR 5891), so every movement also
// re-rounds what another program stored; a NULL quantity counts as 0. No product with the code:
// "Argument out of range", nothing written. A negative amount moves the other way; there is no floor.
void SomaEstoque(int CodProduto, double Quantidade);
void SubtraiEstoque(int CodProduto, double Quantidade);

// The product's four balance columns, or a blank balance (code 0, pNormal) when no product has the code.
std::unique_ptr<TSaldoProduto> GetSaldo(int CodProduto);
// The kind of the product's tipo text; "Argument out of range" when no product has the code.
zv::TTipoProduto GetTipoProduto(int CodProduto);

// For the stock engine, which compares and moves within one transaction of its own: the balance read
// under a row lock (FOR UPDATE) that lasts until the enclosing transaction ends; a blank balance (code
// 0) when no product has the code. Called outside a transaction the lock ends with the statement.
std::unique_ptr<TSaldoProduto> GetSaldoBloqueado(int CodProduto);
// Moves a balance read under lock by Variacao (negative: out), with the same roundings as SomaEstoque,
// and keeps the record in step. A blank balance raises "Argument out of range" and writes nothing.
void MovimentaSaldoBloqueado(TSaldoProduto& Saldo, double Variacao);

// Rounding of stock quantities and comparisons: 4 decimals, ABNT NBR 5891, tolerance 0.00001.
double ArredondaEstoque(double Quantidade);

} // namespace controller::saldoproduto
