#include "stock/ControllerProdutoCompra.h"

#include "stock/uPassoEstoque.h"

namespace controller::produtocompra {

namespace {

const std::vector<QString>& CamposEntrada()
{
    static const std::vector<QString> campos = {
        QStringLiteral("codcompra"),  QStringLiteral("codprodutocompra"), QStringLiteral("codproduto"),
        QStringLiteral("codcfop"),    QStringLiteral("quantidade"),       QStringLiteral("subiuestoque"),
        QStringLiteral("codbaixarnoestoque"), QStringLiteral("quantidadebaixar"), QStringLiteral("codproducao")};
    return campos;
}

std::unique_ptr<TOperacaoEntrada> Converte(const TProdutoCompra& pc)
{
    auto o = std::make_unique<TOperacaoEntrada>();
    o->CodOperacao = pc.Codcompra;
    o->Sequencia = pc.Codprodutocompra;
    o->CodProduto = pc.Codproduto;
    o->CodCfop = pc.Codcfop;
    o->Quantidade = pc.Quantidade;
    o->SubiuEstoque = pc.Subiuestoque;
    o->CodBaixar = pc.Codbaixarnoestoque;
    o->QuantidadeBaixar = pc.Quantidadebaixar;
    o->CodProducao = pc.Codproducao;
    return o;
}

} // namespace

std::shared_ptr<izvDAO<TProdutoCompra>> GetDao() { return zv::NovoDAO<TProdutoCompra>(); }

std::unique_ptr<TOperacaoEntrada> GetOperacaoEntrada(int Sequencia)
{
    zv::estoque::BloqueiaItem(QStringLiteral("produtocompra"), QStringLiteral("codprodutocompra"), Sequencia);
    auto dao = GetDao();
    const auto registro = dao->Campos(CamposEntrada()).AddWhere(QStringLiteral("codprodutocompra"), Sequencia, twIgual).Find(1).First();
    return Converte(*registro);
}

TObjectList<TOperacaoEntrada> ListaOperacoesEntrada(int CodOperacao)
{
    auto dao = GetDao();
    dao->Campos(CamposEntrada()).AddWhere(QStringLiteral("codcompra"), CodOperacao, twIgual).Find(0);
    TObjectList<TOperacaoEntrada> lista;
    for (const auto& r : dao->Itens())
        lista.push_back(Converte(*r));
    return lista;
}

void AtualizaEstoqueItem(const TOperacaoEntrada& Item)
{
    GetDao()->Update({CampoValor(QStringLiteral("subiuestoque"), Item.SubiuEstoque, twIgual),
                      CampoValor(QStringLiteral("codbaixarnoestoque"), Item.CodBaixar, twIgual),
                      CampoValor(QStringLiteral("quantidadebaixar"), Item.QuantidadeBaixar, twIgual),
                      CampoValor(QStringLiteral("codproducao"), Item.CodProducao, twIgual)},
                     {CampoValor(QStringLiteral("codprodutocompra"), Item.Sequencia, twIgual)});
}

} // namespace controller::produtocompra
