#include "stock/zvEstoqueOrdemProducao.h"

#include "stock/ControllerOrdemProducaoProduto.h"
#include "stock/ControllerSaldoProduto.h"
#include "stock/uPassoEstoque.h"

#include "persistence/values/zvExcecao.h"

TzvEstoqueOrdemProducao::TzvEstoqueOrdemProducao(std::shared_ptr<izvEstoqueProducao> aProducao)
    : FProducao(std::move(aProducao))
{
}

void TzvEstoqueOrdemProducao::ExecutaProducao(TOperacaoSaida& Item)
{
    if (Item.BaixouEstoque)
        return;
    auto saldo = controller::saldoproduto::GetSaldoBloqueado(Item.CodProduto);
    if (saldo->TipoProduto() != zv::pComposto)
        throw Exception(QStringLiteral("Somente produtos do tipo composto podem ser produzidos."));
    if (!FProducao->PossuiReceita(Item.CodProduto))
        throw Exception(QStringLiteral("O produto não possui receita."));
    const int producao = FProducao->CriarProducaoSaida(zv::tmOrdemProducao, Item);
    Item.LimpaDadosEstoque();
    Item.BaixouEstoque = true;
    Item.CodProducao = producao;
    controller::saldoproduto::MovimentaSaldoBloqueado(*saldo, Item.Quantidade);
    controller::ordemproducaoproduto::AtualizaEstoqueItem(Item);
}

void TzvEstoqueOrdemProducao::ExecutaVolta(TOperacaoSaida& Item)
{
    if (!Item.BaixouEstoque || Item.VoltouEstoque)
        return;
    if (Item.CodProducao <= 0)
        throw Exception(QStringLiteral("Não existe produção registrada para este item."));
    FProducao->VoltaProducaoSaida(Item.CodProducao);
    controller::saldoproduto::SubtraiEstoque(Item.CodProduto, Item.Quantidade);
    Item.LimpaDadosEstoque();
    controller::ordemproducaoproduto::AtualizaEstoqueItem(Item);
}

void TzvEstoqueOrdemProducao::ParaCadaItem(int CodOperacao, void (TzvEstoqueOrdemProducao::*aAcao)(TOperacaoSaida&))
{
    if (CodOperacao == 0)
        return;
    for (const auto& lido : controller::ordemproducaoproduto::ListaOperacoesSaida(CodOperacao)) {
        zv::estoque::ExecutaPasso([&] {
            auto item = controller::ordemproducaoproduto::GetOperacaoSaida(lido->Sequencia);
            if (item->Sequencia == lido->Sequencia)
                (this->*aAcao)(*item);
        });
    }
}

void TzvEstoqueOrdemProducao::ProduzirItem(int Sequencia)
{
    zv::estoque::ExecutaPasso([&] { ExecutaProducao(*controller::ordemproducaoproduto::GetOperacaoSaida(Sequencia)); });
}

void TzvEstoqueOrdemProducao::VoltaItem(int Sequencia)
{
    zv::estoque::ExecutaPasso([&] { ExecutaVolta(*controller::ordemproducaoproduto::GetOperacaoSaida(Sequencia)); });
}

void TzvEstoqueOrdemProducao::ProduzirOperacao(int CodOperacao) { ParaCadaItem(CodOperacao, &TzvEstoqueOrdemProducao::ExecutaProducao); }

void TzvEstoqueOrdemProducao::VoltaOperacao(int CodOperacao) { ParaCadaItem(CodOperacao, &TzvEstoqueOrdemProducao::ExecutaVolta); }
