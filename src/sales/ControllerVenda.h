#pragma once
// Point-of-sale sales, read only.
#include "persistence/database/zvInterface.h"
#include "sales/DTOVenda.h"

#include <memory>

namespace controller::venda {

std::shared_ptr<izvDAO<TVenda>> GetDao();
// The sale with that code, with its joined CFOP name, model, series and customer data; a new empty sale
// (Codvenda 0) when there is none, also when the sale's model row is missing.
std::unique_ptr<TVenda> ObterVenda(int CodVenda);

} // namespace controller::venda
