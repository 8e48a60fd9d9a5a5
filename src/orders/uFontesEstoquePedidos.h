#pragma once
// Plugs the delivery items (tmEntrega) and the table-order lines (tmPedido) into the stock engine as its
// item sources. The program calls it once at start-up, before the first order is imported; tests that
// move these items call it too.
namespace zv::orders {

void RegistraFontesEstoque();

} // namespace zv::orders
