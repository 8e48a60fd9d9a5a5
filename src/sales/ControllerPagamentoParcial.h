#pragma once
// The save of one partial payment.
#include "orders/DTOPagamentoParcial.h"
#include "persistence/database/zvInterface.h"

#include <memory>

namespace controller::pagamentoparcial {

std::shared_ptr<izvDAO<TPagamentoParcial>> GetDao();

// Inserts the payment (a key of 0 takes the next value of the key's sequence, written back into the
// record) or updates the row with its key, then reads the row back through the payment-method join, so
// the record holds its key and its method's RestLivroCaixa and CodPlanoDeContasCaixa. The record stays
// the caller's.
void SalvarPagamentoParcial(TPagamentoParcial& Pagamento);

} // namespace controller::pagamentoparcial
