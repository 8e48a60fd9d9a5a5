#pragma once
// Delivery and counter orders: the data-access factories, the look-up of one order with its items and
// partial payments, the writer of the change, the daily numbers, the creation of an order and its save.
//
// Each writing routine is one transaction scope on the main connection: on its own it commits its work
// or nothing; inside a caller's transaction (the order import) it is part of it, so the caller's
// rollback takes it back too, and its failure keeps the caller's transaction from committing.
#include "orders/ControllerProdutoEntrega.h"
#include "orders/DTOEntrega.h"
#include "orders/DTOPagamentoParcial.h"
#include "orders/DTOProdutoEntrega.h"
#include "persistence/database/zvInterface.h"

#include <QString>

#include <functional>
#include <memory>

namespace controller::entrega {

std::shared_ptr<izvDAO<TEntrega>> GetDao();
std::shared_ptr<izvDAO<TPagamentoParcial>> GetDaoPagamentoParcial();
std::shared_ptr<izvDAO<TProdutoEntrega>> GetDaoProdutoEntrega();

// The stored order with that key; a new empty record (Codentrega 0) when there is none.
std::unique_ptr<TEntrega> ObterEntrega(int CodEntrega);
// The order's item rows ordered by sequencia; add-on rows (sequenciaacrescimo <> 0) only when asked
// for, cancelled rows only when asked for (a row whose cancelado is null counts as cancelled then).
TObjectList<TProdutoEntrega> ItensDaEntrega(int CodEntrega, bool IncluirCancelados, bool IncluirAcrescimos);
// The order's partial payments in the database's order (only those whose payment method exists).
TObjectList<TPagamentoParcial> PagamentosParciaisDaEntrega(int CodEntrega, bool IncluirCancelados);
// Sets troco of the order; nothing else of the row changes, and a missing order changes nothing.
void AtualizarTroco(int CodEntrega, double Troco);

// ---- daily numbers ----
// The numbers keep no counter of their own: the last one is read back from the order with the highest
// codentrega (0 when none, or when that column is null there), across days, until the configuration's
// reset flag restarts them. CodEntrega above 0 leaves that order out (an order numbered again).

// The last Sequenciadiariaentrega ("ENTREGA") or Sequenciadiariabalcao (any other tipo) of the tipo.
int UltimaSequenciaDiariaPorTipo(const QString& Tipo, int CodEntrega);
// The Sequenciadiariabalcao of the latest order of any tipo (the shared number).
int UltimaSequenciaDiariaUnificada(int CodEntrega);
// Gives the order the next number: both columns when configuracao.sequenciaunificada, else its tipo's
// column. With configuracao.zerarsequenciadiaria set the number is 1 and both reset flags are cleared.
// Two copies of the program never hand out one number twice: the numbering holds a lock until the
// outermost transaction ends, so the reading of the last number and the store of the order that gets the
// next one are serialised (numbering without Gravar inside a caller's transaction, as NovaEntrega does,
// keeps that lock until the caller stores the order). A rolled-back store also takes back the cleared
// reset flags. With Gravar the order is saved (GravarEntrega(Entrega, 0, false, true)).
void DefinirSequenciaDiaria(TEntrega& Entrega, bool Gravar);
// The key of that lock (pg_advisory_xact_lock(hashtextextended(key, 0))), for a caller that takes it in
// one statement with locks of its own before PreparaNovaEntrega.
QString ChaveTravaSequenciaDiaria();

// ---- creation and save ----
// A new stored order of that tipo and customer: creation and use dates now, its daily number, the
// configured delivery fee on an "ENTREGA" order, the default customer "Consumidor Final" on a "BALCAO"
// order without customer. The caller owns it. An "ENTREGA" order without customer is refused by the
// table (customer required) and nothing of it stays.
std::unique_ptr<TEntrega> NovaEntrega(int CodCliente, const QString& Tipo);
// The same order filled in but not stored: the caller completes it and stores it once with
// GravarEntrega in the transaction it has open, which keeps the numbering lock until it ends (outside a
// transaction it raises and numbers nothing). The caller owns it. With ConfigItens the settings the save
// of its items needs (what controller::produtoentrega::LeConfigGravacaoItens reads, with the same errors)
// are read in the numbering's own statement. When this transaction holds the numbering lock already
// (ChaveTravaSequenciaDiaria) the numbering is one statement; else it takes the lock and reads again.
std::unique_ptr<TEntrega> PreparaNovaEntrega(int CodCliente, const QString& Tipo,
                                             controller::produtoentrega::TConfigGravacaoItens* ConfigItens = nullptr);
// Saves the order (inserted when new, its key and joined values read back) and runs what a save brings:
// - a missing customer becomes "Consumidor Final", whatever the tipo;
// - with AtualizaImpressao, the items' print marks are cleared for a finished app ficha order
//   (Fichaapp, not IngressoApp, "Fechada"), or, when Notificar, for any order that is not an ingresso
//   one and not "Cancelada";
// - a "Cancelada" order gives back to stock every item that left it and has not come back (a repeated
//   save gives nothing back twice);
// - with Notificar, a "Fechada" order is announced to the dashboard as "FINALIZACAO" and a "Cancelada"
//   one as "CANCELAMENTO", once the outermost transaction has committed (nothing for a rolled-back save).
// A failure leaves nothing of the save in the database and the record as it was handed in.
void GravarEntrega(TEntrega& Entrega, int EmpresaId, bool Notificar, bool AtualizaImpressao);

// The dashboard's intake of finished and cancelled deliveries (code, "FINALIZACAO" or "CANCELAMENTO").
// The dashboard service installs it; with none installed a save announces nothing. Its failures never
// reach the save.
using TNotificacaoDashboard = std::function<void(int CodEntrega, const QString& Operacao)>;
void DefineNotificacaoDashboard(TNotificacaoDashboard aNotificacao);

} // namespace controller::entrega
