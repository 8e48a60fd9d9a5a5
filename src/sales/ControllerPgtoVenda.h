#pragma once
// The payments of point-of-sale sales, read only.
#include "persistence/database/zvInterface.h"
#include "sales/DTOPgtoVenda.h"

#include <memory>

namespace controller::pgtovenda {

std::shared_ptr<izvDAO<TPgtoVenda>> GetDao();
// The sale's payments in the database's order: all of them with IncluirCancelados, else only those whose
// cancelado is false (a null one is left out too). Payments whose method row is missing are never read.
TObjectList<TPgtoVenda> GetPagamentosVenda(int CodVenda, bool IncluirCancelados);

} // namespace controller::pgtovenda
