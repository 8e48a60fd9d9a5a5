#pragma once
// The number of a cash register (the dashboard sends it as "numero_caixa" for a point-of-sale sale).
#include "config/uControllerComum.h"
#include "registers/DTOCaixa.h"

#include <QString>

#include <memory>

namespace controller::caixa {

std::shared_ptr<izvDAO<TCaixa>> GetDao();

// numerocaixa of the register, as stored (not trimmed); "" when the column is NULL or empty. Raises
// EArgumentOutOfRangeException ("Argument out of range") when no register has that code: the caller
// tells "no register" from "register without a number" that way.
QString GetNumeroCaixa(int CodCaixa);

} // namespace controller::caixa
