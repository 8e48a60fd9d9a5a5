#include "registers/ControllerCaixa.h"

namespace controller::caixa {

std::shared_ptr<izvDAO<TCaixa>> GetDao() { return zv::NovoDAO<TCaixa>(); }

QString GetNumeroCaixa(int CodCaixa)
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("numerocaixa")})
        .AddWhere(QStringLiteral("codcaixa"), CodCaixa, twIgual)
        .Find(1);
    return zv::ItemLista(dao->Itens()).Numerocaixa;
}

} // namespace controller::caixa
