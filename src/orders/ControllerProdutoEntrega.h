#pragma once
// Writers of delivery items: the save of an imported item with its add-on rows and their stock exits,
// and the clearing of a delivery's print marks. (The items as the stock exit's source are in
// ControllerProdutoEntregaEstoque.h.)
#include "orders/DTOProdutoEntrega.h"
#include "persistence/database/zvInterface.h"

#include <memory>

class TzvResultado;

namespace controller::produtoentrega {

// What the save of an order's items takes from the configuration, read once for the whole order (inside
// its transaction) instead of once per row.
struct TConfigGravacaoItens {
    QString IdentificacaoAcrescimo;   // configuracao2.identificacaoacrescimo: the heading of the add-ons
    bool QuebrarLinhaObs = false;     // configuracao2.rest_quebrarlinhaobsitens
    bool BaixaEstoque = false;        // configuracao.utilizarbaixaestoquerestaurante
    // The print mark the rows are stored with: "1", or empty (stored as null: waiting for the production
    // print) for an order whose rows go to the kitchen once it is stored.
    QString MarcaImpressao = QStringLiteral("1");
};
// The settings as stored now, in one statement; an empty configuracao2 or configuracao raises "Argument
// out of range", as their single readers do.
TConfigGravacaoItens LeConfigGravacaoItens();
// For a statement that reads them with other things (PostgreSQL): the columns it selects, in this order,
// from `configuracao c` joined with the lateral `c2` below, and the settings from the row it returned
// (aPrimeira: the index of the first of those columns).
extern const char* const ColunasConfigGravacaoItens;
extern const char* const JuncaoConfigGravacaoItens;
TConfigGravacaoItens ConfigGravacaoItensDaLinha(const TzvResultado& r, int aPrimeira);

std::shared_ptr<izvDAO<TProdutoEntrega>> GetDao();

// Print mark back to null (waiting for its production print) on every row of the delivery.
void LimpaImpressaoItens(int CodEntrega);

// Stores a main item of a delivery and one row per add-on product under it, each with the print mark of
// the settings ("1" unless the caller chose otherwise), and takes every stored row out of stock
// (movement kind tmEntrega).
// - The item's observation becomes its kitchen note (GetObsComAcrescimo); add-on rows get no note.
// - BuscaSequencia false: the item is always a new row. True: the row of the same delivery, Sequenciaapp
//   and Imei is updated, keeping its stock marks, so stock that already left does not leave again; its
//   add-on rows are found again by product and updated. A stored row is locked before its marks are
//   read, so another program moving it is waited for and its marks are kept.
// - A new row is stored once, with the marks of the stock that left for it (no lock or re-read: no other
//   session sees it before the caller's transaction commits).
// - Add-ons of one product share one row, which holds their summed quantity and total (the unit price
//   when they agree, else total over quantity), and leaves stock once for the sum.
// One transaction scope (part of the caller's when one is open, which a failure keeps from committing):
// on failure nothing of the item stays, the record is back as it was handed in, and the error is raised
// again as a plain Exception with the same message. The caller keeps the record; afterwards it holds its
// key, its note, the mark and its stock marks.
// Reads the settings itself (LeConfigGravacaoItens).
void GravarItemEntrega(TProdutoEntrega& Item, int EmpresaId, bool BuscaSequencia);
// The same with the settings read by the caller for the whole order, and its print mark.
void GravarItemEntrega(TProdutoEntrega& Item, int EmpresaId, bool BuscaSequencia, const TConfigGravacaoItens& Config);

} // namespace controller::produtoentrega
