#include "sales/ControllerPgtoVenda.h"

#include "config/uControllerComum.h"

namespace controller::pgtovenda {

std::shared_ptr<izvDAO<TPgtoVenda>> GetDao() { return zv::NovoDAO<TPgtoVenda>(); }

TObjectList<TPgtoVenda> GetPagamentosVenda(int CodVenda, bool IncluirCancelados)
{
    auto dao = GetDao();
    dao->AddWhere(QStringLiteral("codvenda"), CodVenda, twIgual);
    if (!IncluirCancelados)
        dao->AddWhere(QStringLiteral("cancelado"), false, twIgual);
    dao->Find(0);
    return dao->ItensCopia();
}

} // namespace controller::pgtovenda
