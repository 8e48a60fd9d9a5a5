#pragma once
// Staff look-ups. The dashboard synchronisation reads the operator's name of a sale or delivery here; the
// login checks user and password with a query of its own.
#include "config/uControllerComum.h"
#include "registers/DTOFuncionario.h"

#include <QString>

#include <memory>

namespace controller::funcionario {

std::shared_ptr<izvDAO<TFuncionario>> GetDao();

// The name of the staff member with that code, exactly as stored (trimming is the caller's); "" when no
// row has the code. A staff member with several seller rows gives the first row's name. A failed query
// raises the data access's exception, whose message is the server's and holds no column values.
QString GetNomeFuncionario(int CodFuncionario);

} // namespace controller::funcionario
