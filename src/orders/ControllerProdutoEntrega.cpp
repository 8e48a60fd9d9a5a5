#include "orders/ControllerProdutoEntrega.h"

#include "config/uControllerComum.h"

namespace controller::produtoentrega {

std::shared_ptr<izvDAO<TProdutoEntrega>> GetDao() { return zv::NovoDAO<TProdutoEntrega>(); }

void LimpaImpressaoItens(int CodEntrega)
{
    GetDao()->Update({CampoValorIsNull(QStringLiteral("impressao"))},
                     {CampoValor(QStringLiteral("codentrega"), CodEntrega, twIgual)});
}

} // namespace controller::produtoentrega
