#pragma once
// Fiscal operation codes: whether items under a code leave stock alone.
#include "config/uControllerComum.h"
#include "stock/DTOCfop.h"

#include <memory>

namespace controller::cfop {

std::shared_ptr<izvDAO<TCfop>> GetDao();

// naoalteraestoque of the code; 0 answers false without a query; a code without row raises
// "Argument out of range".
bool GetNaoAlteraEstoque(int CodCfop);

} // namespace controller::cfop
