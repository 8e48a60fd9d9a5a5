#include "orders/ControllerProdutoPedidoEstoque.h"

#include "config/uControllerComum.h"

namespace controller::produtopedido {

namespace {
std::shared_ptr<izvDAO<TProdutoPedido>> Dao() { return zv::NovoDAO<TProdutoPedido>(); }
} // namespace

std::unique_ptr<TOperacaoSaida> ConverteOperacaoSaida(const TProdutoPedido& aLinha)
{
    auto o = std::make_unique<TOperacaoSaida>();
    o->Sequencia = aLinha.Sequencia;
    o->CodProduto = aLinha.Codproduto;
    o->CodOperacao = aLinha.Codpedido;
    o->CodCfop = 0;
    o->Quantidade = aLinha.Quantidade;
    o->BaixouEstoque = aLinha.BaixouEstoque;
    o->CodProducao = aLinha.CodProducao;
    o->QuantidadeBaixar = aLinha.QuantidadeProduto;
    o->CodBaixar = aLinha.CodBaixar;
    o->VoltouEstoque = aLinha.VoltouEstoque;
    return o;
}

std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia)
{
    auto dao = Dao();
    const auto registro = dao->Campos(CamposProdutoPedido).AddWhere(QStringLiteral("sequencia"), Sequencia, twIgual).Find(1).First();
    return ConverteOperacaoSaida(*registro);
}

TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodPedido)
{
    auto dao = Dao();
    dao->Campos(CamposProdutoPedido).AddWhere(QStringLiteral("codpedido"), CodPedido, twIgual).Find(0);
    TObjectList<TOperacaoSaida> lista;
    for (const auto& r : dao->Itens())
        lista.push_back(ConverteOperacaoSaida(*r));
    return lista;
}

void AtualizaEstoqueItem(const TOperacaoSaida& Item)
{
    Dao()->Update({CampoValor(QStringLiteral("baixouestoque"), Item.BaixouEstoque, twIgual),
                   CampoValor(QStringLiteral("codproducao"), Item.CodProducao, twIgual),
                   CampoValor(QStringLiteral("quantidadeproduto"), Item.QuantidadeBaixar, twIgual),
                   CampoValor(QStringLiteral("codbaixar"), Item.CodBaixar, twIgual),
                   CampoValor(QStringLiteral("voltouestoque"), Item.VoltouEstoque, twIgual)},
                  {CampoValor(QStringLiteral("sequencia"), Item.Sequencia, twIgual)});
}

} // namespace controller::produtopedido
