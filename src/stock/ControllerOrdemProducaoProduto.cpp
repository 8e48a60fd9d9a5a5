#include "stock/ControllerOrdemProducaoProduto.h"

#include "stock/uPassoEstoque.h"

namespace controller::ordemproducaoproduto {

std::shared_ptr<izvDAO<TOrdemProducaoProduto>> GetDao() { return zv::NovoDAO<TOrdemProducaoProduto>(); }

std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia)
{
    zv::estoque::BloqueiaItem(QStringLiteral("ordemproducaoproduto"), QStringLiteral("codordemproducaoproduto"), Sequencia);
    auto dao = GetDao();
    return dao->Campos(CamposOrdemProducaoProduto)
        .AddWhere(QStringLiteral("codordemproducaoproduto"), Sequencia, twIgual)
        .Find(1)
        .First()
        ->ToOperacaoSaida();
}

TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodOperacao)
{
    auto dao = GetDao();
    dao->Campos(CamposOrdemProducaoProduto).AddWhere(QStringLiteral("codordemproducao"), CodOperacao, twIgual).Find(0);
    TObjectList<TOperacaoSaida> lista;
    for (const auto& r : dao->Itens())
        lista.push_back(r->ToOperacaoSaida());
    return lista;
}

void AtualizaEstoqueItem(const TOperacaoSaida& Item)
{
    GetDao()->Update({CampoValor(QStringLiteral("baixouestoque"), Item.BaixouEstoque, twIgual),
                      CampoValor(QStringLiteral("codproducao"), Item.CodProducao, twIgual),
                      CampoValor(QStringLiteral("voltouestoque"), Item.VoltouEstoque, twIgual)},
                     {CampoValor(QStringLiteral("codordemproducaoproduto"), Item.Sequencia, twIgual)});
}

} // namespace controller::ordemproducaoproduto
