#pragma once
// The batches sale items consumed.
#include "persistence/database/zvInterface.h"
#include "sales/DTOLoteProdutoVendaNF.h"

#include <memory>

namespace controller::loteprodutovendanf {

std::shared_ptr<izvDAO<TLoteProdutoVendaNF>> GetDao();
// The sale item's batch rows that are not cancelled (cancelado false), by ascending code, each with its
// batch's data; rows whose batch is missing are left out. Empty when none.
TObjectList<TLoteProdutoVendaNF> LotesDoItemVenda(int SequenciaProdutoVenda);

} // namespace controller::loteprodutovendanf
