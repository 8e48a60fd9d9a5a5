#include "orders/ControllerEntrega.h"

#include "config/uControllerComum.h"

namespace controller::entrega {

std::shared_ptr<izvDAO<TEntrega>> GetDao() { return zv::NovoDAO<TEntrega>(); }
std::shared_ptr<izvDAO<TPagamentoParcial>> GetDaoPagamentoParcial() { return zv::NovoDAO<TPagamentoParcial>(); }
std::shared_ptr<izvDAO<TProdutoEntrega>> GetDaoProdutoEntrega() { return zv::NovoDAO<TProdutoEntrega>(); }

std::unique_ptr<TEntrega> ObterEntrega(int CodEntrega)
{
    auto dao = GetDao();
    dao->AddWhere(QStringLiteral("codentrega"), CodEntrega, twIgual).Find(0);
    return dao->First();
}

TObjectList<TProdutoEntrega> ItensDaEntrega(int CodEntrega, bool IncluirCancelados, bool IncluirAcrescimos)
{
    auto dao = GetDaoProdutoEntrega();
    dao->AddWhere(QStringLiteral("codentrega"), CodEntrega, twIgual);
    if (!IncluirAcrescimos)
        dao->AddWhere(QStringLiteral("sequenciaacrescimo"), 0, twIgual);
    if (!IncluirCancelados)
        dao->AddWhere(CampoValor(QStringLiteral("cancelado"), false, twIgual));
    dao->Order(CampoOrder(QStringLiteral("sequencia"), tcoCrescente)).Find(0);
    return dao->ItensCopia();
}

TObjectList<TPagamentoParcial> PagamentosParciaisDaEntrega(int CodEntrega, bool IncluirCancelados)
{
    auto dao = GetDaoPagamentoParcial();
    dao->AddWhere(CampoValor(QStringLiteral("codentrega"), CodEntrega, twIgual));
    if (!IncluirCancelados)
        dao->AddWhere(CampoValor(QStringLiteral("cancelado"), false, twIgual));
    dao->Find(0);
    return dao->ItensCopia();
}

void AtualizarTroco(int CodEntrega, double Troco)
{
    GetDao()->Update({CampoValor(QStringLiteral("troco"), Troco, twIgual)},
                     {CampoValor(QStringLiteral("codentrega"), CodEntrega, twIgual)});
}

} // namespace controller::entrega
