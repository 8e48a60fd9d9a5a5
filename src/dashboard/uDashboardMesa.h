#pragma once
// A table order as a dashboard payload: the order's header, one item line per main line of the order
// (add-on lines fold into their main line's surcharge) and one payment line per partial payment. The
// movement is keyed by the order, so a table that serves several orders in a day gives one movement per
// order. Reads through the main connection on the caller's thread and writes nothing.
#include "dashboard/DTODashboardMovimento.h"
#include "orders/DTOMesa.h"
#include "orders/DTOPagamentoParcial.h"
#include "orders/DTOPedido.h"
#include "orders/DTOProdutoPedido.h"

#include <QString>

#include <memory>

namespace dashboard {

// A new payload of the order; raises "Pedido da mesa nao localizado para dashboard" when there is no
// such order. A table that is not found is described by its code alone.
std::unique_ptr<TDashboardMovimentoPayload> MontarPayloadMesa(int CodMesa, int CodPedido, const QString& Operacao);
QString StatusMovimentoMesa(const TPedido& aPedido);
// The line's situation holds "CANCEL" in any case.
bool ItemPedidoCancelado(const TProdutoPedido& aItem);
// The first cash register of the payments; the current one when none has any.
int CodCaixaDosPagamentos(const TObjectList<TPagamentoParcial>* aPagamentos);
QString ImeiDaMesa(const TObjectList<TPagamentoParcial>* aPagamentos, const TObjectList<TProdutoPedido>* aItens, int aCodCaixa);
QString ChaveIntegracaoMesa(int aCodPedido, const QString& aCnpj, const QString& aImei);
QString ExtrasMesa(const TMesa& aMesa, const TPedido& aPedido);
QString ExtrasItemMesa(const TProdutoPedido& aItem);

} // namespace dashboard
