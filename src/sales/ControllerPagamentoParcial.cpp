#include "sales/ControllerPagamentoParcial.h"

#include "config/uControllerComum.h"

namespace controller::pagamentoparcial {

std::shared_ptr<izvDAO<TPagamentoParcial>> GetDao() { return zv::NovoDAO<TPagamentoParcial>(); }

void SalvarPagamentoParcial(TPagamentoParcial& Pagamento) { GetDao()->InsertOrUpdate(Pagamento, 0); }

} // namespace controller::pagamentoparcial
