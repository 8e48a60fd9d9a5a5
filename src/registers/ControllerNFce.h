#pragma once
// The consumer invoice of a sale (the dashboard takes status, fiscal code, reason, key, protocol and
// times from it).
#include "config/uControllerComum.h"
#include "registers/DTONFce.h"

#include <memory>

namespace controller::nfce {

std::shared_ptr<izvDAO<TNFce>> GetDao();

// The invoice row of the sale (the first the database returns when there are several), never null: a
// sale without an invoice gives a blank record (Codnfce 0) whose Codvenda is CodVenda. CodVenda 0 is
// bound as null and matches nothing. A failed query raises the data access's exception.
std::unique_ptr<TNFce> GetNFcePorVenda(int CodVenda);

} // namespace controller::nfce
