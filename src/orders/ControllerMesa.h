#pragma once
// Tables and their table-service orders, read only: the data-access factories, the look-up of an order
// with its items and partial payments, and the look-up of a table that can bring its open order along.
// Look-ups by key never return nothing: a missing row gives a new empty record (key 0), a list look-up
// an empty list.
#include "orders/DTOMesa.h"
#include "orders/DTOPagamentoParcial.h"
#include "orders/DTOPedido.h"
#include "orders/DTOProdutoPedido.h"
#include "persistence/database/zvInterface.h"

#include <QString>

#include <memory>

namespace controller::mesa {

std::shared_ptr<izvDAO<TMesa>> GetDao();
std::shared_ptr<izvDAO<TPedido>> GetDaoPedido();
std::shared_ptr<izvDAO<TProdutoPedido>> GetDaoProdutoPedido();

// The order with that key, with its customer's and sale's joined values; an empty order (CodPedido 0)
// when there is none.
std::unique_ptr<TPedido> ObterPedido(int CodPedido);
// The order's item rows, oldest datahorainsercao first: only main items (sequenciaacrescimo 0) unless
// ComAcrescimos, only "Válido" ones unless TodasSituacoes (a null column fails either filter). Items whose
// product row is missing are never read.
TObjectList<TProdutoPedido> ItensDoPedido(int CodPedido, bool TodasSituacoes, bool ComAcrescimos);
// The order's partial payments in the database's order; cancelled ones (and those whose cancelado is
// null) only with Todos.
TObjectList<TPagamentoParcial> PagamentosParciaisDoPedido(int CodPedido, bool Todos);

// One table: by code when CodMesa > 0; else by name when NomeMesa is not empty (the name is read as a
// whole number, 0 when it is none, and looked up in that plain form: "007" finds "7", "A" finds "0");
// else the first table the database returns. A table not found is a new empty one (Codmesa 0).
// With ComPedido the table's open order is attached in Pedido (read for the table's Codpedido, so a table
// without one gets an empty order), with ComItens also its main items (every situation with
// TodasSituacoes) and with ComPagamentos its partial payments that are not cancelled. ComItens,
// ComPagamentos and TodasSituacoes do nothing without ComPedido.
std::unique_ptr<TMesa> ObterMesa(int CodMesa, const QString& NomeMesa, bool ComPedido, bool ComItens, bool ComPagamentos,
                                 bool TodasSituacoes);

} // namespace controller::mesa
