#include "sales/ControllerProdutoVenda.h"

#include "config/uControllerComum.h"
#include "stock/uPassoEstoque.h"

namespace controller::produtovenda {

std::shared_ptr<izvDAO<TProdutoVenda>> GetDao() { return zv::NovoDAO<TProdutoVenda>(); }

std::unique_ptr<TOperacaoSaida> ConverteOperacaoSaida(const TProdutoVenda& aItem)
{
    auto o = std::make_unique<TOperacaoSaida>();
    o->Sequencia = aItem.Sequencia;
    o->CodProduto = aItem.Codproduto;
    o->CodOperacao = aItem.Codvenda;
    o->CodCfop = aItem.Codcfop;
    o->Quantidade = aItem.Quantidade;
    o->BaixouEstoque = aItem.BaixouEstoque;
    o->CodProducao = aItem.CodProducao;
    o->QuantidadeProduto = aItem.QuantidadeBaixar;
    o->CodBaixar = aItem.CodBaixar;
    o->VoltouEstoque = aItem.VoltouEstoque;
    o->QuantidadeBaixar = aItem.QuantidadeProduto;
    o->CodBaixarNoEstoque = aItem.CodBaixarNoEstoque;
    o->TipoProduto = aItem.TipoProduto;
    return o;
}

std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia)
{
    zv::estoque::BloqueiaItem(QStringLiteral("produtovenda"), QStringLiteral("sequencia"), Sequencia);
    auto dao = GetDao();
    const auto item = dao->Campos(CamposProdutoVenda).AddWhere(QStringLiteral("sequencia"), Sequencia, twIgual).Find(1).First();
    return ConverteOperacaoSaida(*item);
}

TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodOperacao)
{
    auto dao = GetDao();
    dao->Campos(CamposProdutoVenda).AddWhere(QStringLiteral("codvenda"), CodOperacao, twIgual).Find(0);
    TObjectList<TOperacaoSaida> lista;
    for (const auto& item : dao->Itens())
        lista.push_back(ConverteOperacaoSaida(*item));
    return lista;
}

void AtualizaEstoqueItem(const TOperacaoSaida& Item)
{
    GetDao()->Update({CampoValor(QStringLiteral("baixouestoque"), Item.BaixouEstoque, twIgual),
                      CampoValor(QStringLiteral("codproducao"), Item.CodProducao, twIgual),
                      CampoValor(QStringLiteral("quantidadebaixar"), Item.QuantidadeProduto, twIgual),
                      CampoValor(QStringLiteral("codbaixar"), Item.CodBaixar, twIgual),
                      CampoValor(QStringLiteral("voltouestoque"), Item.VoltouEstoque, twIgual),
                      CampoValor(QStringLiteral("quantidadeproduto"), Item.QuantidadeBaixar, twIgual),
                      CampoValor(QStringLiteral("codbaixarnoestoque"), Item.CodBaixarNoEstoque, twIgual),
                      CampoValor(QStringLiteral("tipoproduto"), Item.TipoProduto, twIgual)},
                     {CampoValor(QStringLiteral("sequencia"), Item.Sequencia, twIgual)});
}

TObjectList<TProdutoVenda> ItensDaVenda(int CodVenda, bool IncluirAtualizados)
{
    auto dao = GetDao();
    dao->AddWhere(QStringLiteral("codvenda"), CodVenda, twIgual);
    if (!IncluirAtualizados)
        dao->AddWhereIsNull(QStringLiteral("statusatualizado"));
    dao->Order(QStringLiteral("sequencia")).Find(0);
    return dao->ItensCopia();
}

} // namespace controller::produtovenda
