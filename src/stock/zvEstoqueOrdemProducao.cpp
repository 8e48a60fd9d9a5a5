#include "stock/zvEstoqueOrdemProducao.h"

#include "stock/ControllerOrdemProducaoProduto.h"
#include "stock/ControllerSaldoProduto.h"
#include "stock/uPassoEstoque.h"

#include "persistence/values/zvExcecao.h"

TzvEstoqueOrdemProducao::TzvEstoqueOrdemProducao(std::shared_ptr<izvEstoqueProducao> aProducao)
    : FProducao(std::move(aProducao))
{
}

void TzvEstoqueOrdemProducao::ExecutaProducao(const TOperacaoSaida& Lido)
{
    if (Lido.BaixouEstoque)
        return;
    zv::estoque::ExecutaPasso([&] {
        TOperacaoSaida item = Lido;   // a step that runs again starts from the item as read
        auto saldo = controller::saldoproduto::GetSaldoBloqueado(item.CodProduto);
        if (saldo->TipoProduto() != zv::pComposto)
            throw Exception(QStringLiteral("Somente produtos do tipo composto podem ser produzidos."));
        if (!FProducao->PossuiReceita(item.CodProduto))
            throw Exception(QStringLiteral("O produto não possui receita."));
        const int producao = FProducao->CriarProducaoSaida(zv::tmOrdemProducao, item);
        item.LimpaDadosEstoque();
        item.BaixouEstoque = true;
        item.CodProducao = producao;
        controller::saldoproduto::MovimentaSaldoBloqueado(*saldo, item.Quantidade);
        controller::ordemproducaoproduto::AtualizaEstoqueItem(item);
    });
}

void TzvEstoqueOrdemProducao::ExecutaVolta(const TOperacaoSaida& Lido)
{
    if (!Lido.BaixouEstoque || Lido.VoltouEstoque)
        return;
    if (Lido.CodProducao <= 0)
        throw Exception(QStringLiteral("Não existe produção registrada para este item."));
    zv::estoque::ExecutaPasso([&] {
        TOperacaoSaida item = Lido;
        FProducao->VoltaProducaoSaida(item.CodProducao);
        controller::saldoproduto::SubtraiEstoque(item.CodProduto, item.Quantidade);
        item.LimpaDadosEstoque();
        controller::ordemproducaoproduto::AtualizaEstoqueItem(item);
    });
}

void TzvEstoqueOrdemProducao::ProduzirItem(int Sequencia)
{
    ExecutaProducao(*controller::ordemproducaoproduto::GetOperacaoSaida(Sequencia));
}

void TzvEstoqueOrdemProducao::VoltaItem(int Sequencia)
{
    ExecutaVolta(*controller::ordemproducaoproduto::GetOperacaoSaida(Sequencia));
}

void TzvEstoqueOrdemProducao::ProduzirOperacao(int CodOperacao)
{
    if (CodOperacao == 0)
        return;
    for (const auto& item : controller::ordemproducaoproduto::ListaOperacoesSaida(CodOperacao))
        ExecutaProducao(*item);
}

void TzvEstoqueOrdemProducao::VoltaOperacao(int CodOperacao)
{
    if (CodOperacao == 0)
        return;
    for (const auto& item : controller::ordemproducaoproduto::ListaOperacoesSaida(CodOperacao))
        ExecutaVolta(*item);
}
