#include "sales/ControllerLoteProdutoVendaNF.h"

#include "config/uControllerComum.h"

namespace controller::loteprodutovendanf {

std::shared_ptr<izvDAO<TLoteProdutoVendaNF>> GetDao() { return zv::NovoDAO<TLoteProdutoVendaNF>(); }

TObjectList<TLoteProdutoVendaNF> LotesDoItemVenda(int SequenciaProdutoVenda)
{
    auto dao = GetDao();
    dao->AddWhere(QStringLiteral("sequenciaprodutovenda"), SequenciaProdutoVenda, twIgual)
        .AddWhere(QStringLiteral("cancelado"), false, twIgual)
        .Order(CampoOrder(QStringLiteral("codloteprodutovendanf"), tcoCrescente, true))
        .Find(0);
    return dao->ItensCopia();
}

} // namespace controller::loteprodutovendanf
