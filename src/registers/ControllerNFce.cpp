#include "registers/ControllerNFce.h"

namespace controller::nfce {

std::shared_ptr<izvDAO<TNFce>> GetDao() { return zv::NovoDAO<TNFce>(); }

std::unique_ptr<TNFce> GetNFcePorVenda(int CodVenda)
{
    auto dao = GetDao();
    dao->AddWhere(QStringLiteral("codvenda"), CodVenda, twIgual).Find(1);
    auto nfce = dao->First();
    nfce->Codvenda = CodVenda;
    return nfce;
}

} // namespace controller::nfce
