#pragma once
// Product look-ups. The order check of the delivery platforms asks ProdutoExiste for the external code
// of every item before an order is imported.
#include "config/uControllerComum.h"
#include "stock/DTOProduto.h"

#include <QString>

#include <memory>

namespace controller::produto {

std::shared_ptr<izvDAO<TProduto>> GetDao();

// True when Codigo, read as an integer (LeInteiro), is not 0 and a product with that code is read
// through TProduto's mapping (so a product whose group has no row counts as missing; an inactive one
// counts as existing). Nothing is read for a code that is not a number or is 0. Database errors propagate.
bool ProdutoExiste(const QString& Codigo);

// The integer of a text by the family's conversion rules, aPadrao when it is not one: leading blanks
// skipped, one "+" or "-", then decimal digits to the end, or hexadecimal digits after "$", "x", "X",
// "0x" or "0X"; any other character (a trailing blank too), no digits or a value outside 32 bits gives aPadrao.
int LeInteiro(const QString& aTexto, int aPadrao = 0);

} // namespace controller::produto
