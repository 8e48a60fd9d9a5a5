#pragma once
// Writers of delivery items: the save of an imported item with its add-on rows and their stock exits,
// and the clearing of a delivery's print marks. (The items as the stock exit's source are in
// ControllerProdutoEntregaEstoque.h.)
#include "orders/DTOProdutoEntrega.h"
#include "persistence/database/zvInterface.h"

#include <memory>

namespace controller::produtoentrega {

std::shared_ptr<izvDAO<TProdutoEntrega>> GetDao();

// Print mark back to null (waiting for its production print) on every row of the delivery.
void LimpaImpressaoItens(int CodEntrega);

// Stores a main item of a delivery and one row per add-on product under it, each with print mark "1",
// and takes every stored row out of stock (movement kind tmEntrega).
// - The item's observation becomes its kitchen note (GetObsComAcrescimo); add-on rows get no note.
// - BuscaSequencia false: the item is always a new row. True: the row of the same delivery, Sequenciaapp
//   and Imei is updated, keeping its stock marks, so stock that already left does not leave again; its
//   add-on rows are found again by product and updated.
// - Add-ons of one product share one row, which holds their summed quantity and total (the unit price
//   when they agree, else total over quantity), and leaves stock once for the sum.
// One transaction scope (a savepoint inside the caller's): on failure nothing of the item stays, the
// record is back as it was handed in, and the error is raised again as a plain Exception with the same
// message. The caller keeps the record; afterwards it holds its key, its note and the mark.
void GravarItemEntrega(TProdutoEntrega& Item, int EmpresaId, bool BuscaSequencia);

} // namespace controller::produtoentrega
