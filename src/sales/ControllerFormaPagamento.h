#pragma once
// Look-ups of payment methods.
#include "persistence/database/zvInterface.h"
#include "sales/DTOFormaPagamento.h"

#include <QString>

#include <memory>

namespace controller::formapagamento {

std::shared_ptr<izvDAO<TFormaPagamento>> GetDao();

// True when a payment method has that code. The text is read as a 32-bit whole number the way the
// platform's integer conversion reads it (leading blanks, one sign, decimal digits, or hexadecimal after
// "$", "x", "X", "0x" or "0X"); anything else, and 0, answers false without a query.
bool ExisteFormaPagamento(const QString& Codigo);
// The method's description; "Forma de Pagamento Não Localizada" when no method has that code.
QString GetDescricaoFormaPagamento(int CodFormaPagamento);

} // namespace controller::formapagamento
