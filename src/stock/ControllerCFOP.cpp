#include "stock/ControllerCFOP.h"

namespace controller::cfop {

std::shared_ptr<izvDAO<TCfop>> GetDao() { return zv::NovoDAO<TCfop>(); }

bool GetNaoAlteraEstoque(int CodCfop)
{
    if (CodCfop == 0)
        return false;
    auto dao = GetDao();
    dao->Campos({QStringLiteral("naoalteraestoque")}).AddWhere(QStringLiteral("codcfop"), CodCfop, twIgual).Find(0);
    return zv::ItemLista(dao->Itens()).NaoAlteraEstoque;
}

} // namespace controller::cfop
