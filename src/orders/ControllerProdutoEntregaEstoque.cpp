#include "orders/ControllerProdutoEntregaEstoque.h"

#include "orders/ControllerProdutoEntrega.h"

namespace controller::produtoentrega {

std::unique_ptr<TOperacaoSaida> ConverteOperacaoSaida(const TProdutoEntrega& aItem)
{
    auto o = std::make_unique<TOperacaoSaida>();
    o->Sequencia = aItem.Sequencia;
    o->CodProduto = aItem.Codproduto;
    o->CodOperacao = aItem.Codentrega;
    o->CodCfop = 0;
    o->Quantidade = aItem.Quantidade;
    o->BaixouEstoque = aItem.BaixouEstoque;
    o->CodProducao = aItem.CodProducao;
    o->QuantidadeBaixar = aItem.QuantidadeProduto;
    o->CodBaixar = aItem.CodBaixar;
    o->VoltouEstoque = aItem.VoltouEstoque;
    return o;
}

std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia)
{
    auto dao = GetDao();
    const auto registro = dao->Campos(CamposProdutoEntrega).AddWhere(QStringLiteral("sequencia"), Sequencia, twIgual).Find(1).First();
    return ConverteOperacaoSaida(*registro);
}

TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodEntrega)
{
    auto dao = GetDao();
    dao->Campos(CamposProdutoEntrega).AddWhere(QStringLiteral("codentrega"), CodEntrega, twIgual).Find(0);
    TObjectList<TOperacaoSaida> lista;
    for (const auto& r : dao->Itens())
        lista.push_back(ConverteOperacaoSaida(*r));
    return lista;
}

void AtualizaEstoqueItem(const TOperacaoSaida& Item)
{
    GetDao()->Update({CampoValor(QStringLiteral("baixouestoque"), Item.BaixouEstoque, twIgual),
                      CampoValor(QStringLiteral("codproducao"), Item.CodProducao, twIgual),
                      CampoValor(QStringLiteral("quantidadeproduto"), Item.QuantidadeBaixar, twIgual),
                      CampoValor(QStringLiteral("codbaixar"), Item.CodBaixar, twIgual),
                      CampoValor(QStringLiteral("voltouestoque"), Item.VoltouEstoque, twIgual)},
                     {CampoValor(QStringLiteral("sequencia"), Item.Sequencia, twIgual)});
}

} // namespace controller::produtoentrega
