#pragma once
// Writers of delivery items.
#include "orders/DTOProdutoEntrega.h"
#include "persistence/zvInterface.h"

#include <memory>

namespace controller::produtoentrega {

std::shared_ptr<izvDAO<TProdutoEntrega>> GetDao();

// Print mark back to null (waiting for its production print) on every row of the delivery.
void LimpaImpressaoItens(int CodEntrega);

} // namespace controller::produtoentrega
