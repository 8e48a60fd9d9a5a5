#include "stock/ControllerProducaoProduto.h"

#include "stock/uInsereRegistro.h"

namespace controller::producaoproduto {

std::shared_ptr<izvDAO<TProducaoProduto>> GetDao() { return zv::NovoDAO<TProducaoProduto>(); }

void Insere(TProducaoProduto& aLinha)
{
    if (aLinha.Sequencia == 0)
        zv::estoque::InsereComChaveSerial(aLinha);
    else
        GetDao()->InsertOrUpdate(aLinha, 0);
}

TObjectList<TProducaoProduto> ListaPorProducao(int CodProducao)
{
    auto dao = GetDao();
    return dao->AddWhere(QStringLiteral("codproducao"), CodProducao, twIgual).Find(0).ItensCopia();
}

void ExcluiPorProducao(int CodProducao) { GetDao()->Delete(QStringLiteral("codproducao"), CodProducao, 0); }

} // namespace controller::producaoproduto
