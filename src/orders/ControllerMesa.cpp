#include "orders/ControllerMesa.h"

#include "config/uControllerComum.h"

namespace controller::mesa {

namespace {
const QString SituacaoValida = QStringLiteral("Válido");

// The name as a plain decimal whole number; 0 when it is not one.
QString NomeNormalizado(const QString& aNome)
{
    bool ok = false;
    const int numero = aNome.trimmed().toInt(&ok);
    return QString::number(ok ? numero : 0);
}
} // namespace

std::shared_ptr<izvDAO<TMesa>> GetDao() { return zv::NovoDAO<TMesa>(); }
std::shared_ptr<izvDAO<TPedido>> GetDaoPedido() { return zv::NovoDAO<TPedido>(); }
std::shared_ptr<izvDAO<TProdutoPedido>> GetDaoProdutoPedido() { return zv::NovoDAO<TProdutoPedido>(); }

std::unique_ptr<TPedido> ObterPedido(int CodPedido)
{
    auto dao = GetDaoPedido();
    dao->AddWhere(CampoValor(QStringLiteral("codpedido"), CodPedido, twIgual)).Find(0);
    return dao->First();
}

TObjectList<TProdutoPedido> ItensDoPedido(int CodPedido, bool TodasSituacoes, bool ComAcrescimos)
{
    auto dao = GetDaoProdutoPedido();
    dao->AddWhere(QStringLiteral("codpedido"), CodPedido, twIgual);
    if (!ComAcrescimos)
        dao->AddWhere(QStringLiteral("sequenciaacrescimo"), 0, twIgual);
    if (!TodasSituacoes)
        dao->AddWhere(QStringLiteral("situacao"), SituacaoValida, twIgual);
    dao->Order(CampoOrder(QStringLiteral("datahorainsercao"), tcoCrescente, true)).Find(0);
    return dao->ItensCopia();
}

TObjectList<TPagamentoParcial> PagamentosParciaisDoPedido(int CodPedido, bool Todos)
{
    auto dao = zv::NovoDAO<TPagamentoParcial>();
    dao->AddWhere(QStringLiteral("codpedido"), CodPedido, twIgual);
    if (!Todos)
        dao->AddWhere(CampoValor(QStringLiteral("cancelado"), false, twIgual));
    dao->Find(0);
    return dao->ItensCopia();
}

std::unique_ptr<TMesa> ObterMesa(int CodMesa, const QString& NomeMesa, bool ComPedido, bool ComItens, bool ComPagamentos,
                                 bool TodasSituacoes)
{
    auto dao = GetDao();
    if (CodMesa > 0)
        dao->AddWhere(CampoValor(QStringLiteral("codmesa"), CodMesa, twIgual));
    else if (!NomeMesa.isEmpty())
        dao->AddWhere(CampoValor(QStringLiteral("nome"), NomeNormalizado(NomeMesa), twIgual));
    dao->Find(0);
    auto mesa = dao->First();
    if (ComPedido) {
        mesa->Pedido = ObterPedido(mesa->Codpedido);
        if (ComItens)
            mesa->Pedido->Produtos = ItensDoPedido(mesa->Codpedido, TodasSituacoes, false);
        if (ComPagamentos)
            mesa->Pedido->Pagamentos = PagamentosParciaisDoPedido(mesa->Codpedido, false);
    }
    return mesa;
}

} // namespace controller::mesa
