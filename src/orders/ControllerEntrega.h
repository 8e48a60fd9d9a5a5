#pragma once
// Delivery and counter orders: the data-access factories, the look-up of one order with its items and
// partial payments, and the writer of the change.
#include "orders/DTOEntrega.h"
#include "orders/DTOPagamentoParcial.h"
#include "orders/DTOProdutoEntrega.h"
#include "persistence/zvInterface.h"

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

} // namespace controller::entrega
