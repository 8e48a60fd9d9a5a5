#pragma once
// Look-ups of the origin lines of a final product (its linked product, or its recipe). Each runs one
// statement and hands out independent copies.
#include "config/uControllerComum.h"
#include "stock/DTOProdutoOrigemFinal.h"

#include <memory>

namespace controller::produtoorigemfinal {

std::shared_ptr<izvDAO<TProdutoOrigemFinal>> GetDao();

// The first line the database delivers for the final product, or a blank line (Codprodutoorigem 0)
// when it has none. Never null.
std::unique_ptr<TProdutoOrigemFinal> GetPorProdutoFinal(int CodProdutoFinal);
// Every line of the final product, in the order the database delivers them; empty when none.
TObjectList<TProdutoOrigemFinal> ListaPorProdutoFinal(int CodProdutoFinal);
// The final product has at least one line (of any Tipo).
bool PossuiReceita(int CodProdutoFinal);

} // namespace controller::produtoorigemfinal
