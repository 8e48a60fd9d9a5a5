#include "sales/ControllerVenda.h"

#include "config/uControllerComum.h"

namespace controller::venda {

std::shared_ptr<izvDAO<TVenda>> GetDao() { return zv::NovoDAO<TVenda>(); }

std::unique_ptr<TVenda> ObterVenda(int CodVenda)
{
    auto dao = GetDao();
    dao->AddWhere(QStringLiteral("codvenda"), CodVenda, twIgual).Find(0);
    return dao->First();
}

} // namespace controller::venda
