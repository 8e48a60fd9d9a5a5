#include "stock/ControllerProdutoOrigemFinal.h"

namespace controller::produtoorigemfinal {

namespace {
const QString kCodProdutoFinal = QStringLiteral("codprodutofinal");
}

std::shared_ptr<izvDAO<TProdutoOrigemFinal>> GetDao() { return zv::NovoDAO<TProdutoOrigemFinal>(); }

std::unique_ptr<TProdutoOrigemFinal> GetPorProdutoFinal(int CodProdutoFinal)
{
    auto dao = GetDao();
    return dao->AddWhere(kCodProdutoFinal, CodProdutoFinal, twIgual).Find(1).First();
}

TObjectList<TProdutoOrigemFinal> ListaPorProdutoFinal(int CodProdutoFinal)
{
    auto dao = GetDao();
    return dao->AddWhere(kCodProdutoFinal, CodProdutoFinal, twIgual).Find(0).ItensCopia();
}

bool PossuiReceita(int CodProdutoFinal)
{
    auto dao = GetDao();
    return dao->Campos({QStringLiteral("codprodutoorigem")}).AddWhere(kCodProdutoFinal, CodProdutoFinal, twIgual).Count() > 0;
}

} // namespace controller::produtoorigemfinal
