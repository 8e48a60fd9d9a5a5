#include "stock/zvEstoqueEntrada.h"

#include "stock/ControllerCFOP.h"
#include "stock/ControllerProdutoCompra.h"
#include "stock/ControllerProdutoOrigemFinal.h"
#include "stock/ControllerSaldoProduto.h"
#include "stock/uPassoEstoque.h"

#include "persistence/values/zvExcecao.h"

namespace {
// Purchase items are the only entry items.
void ExigeCompra(TTipoMovimentacao Tipo)
{
    if (Tipo != zv::tmCompra)
        throw Exception(QStringLiteral("Operação Não Suportada"));
}
} // namespace

TzvEstoqueEntrada::TzvEstoqueEntrada(std::shared_ptr<izvEstoqueProducao> aProducao) : FProducao(std::move(aProducao)) {}

void TzvEstoqueEntrada::ExecutaEntrada(TTipoMovimentacao Tipo, int Sequencia, bool Listado)
{
    zv::estoque::ExecutaPasso([&] {
        // Read inside the step, under the row's lock, and again when the step runs again: a copy read
        // earlier may be stale by now, and another program may be moving the same item.
        auto lido = controller::produtocompra::GetOperacaoEntrada(Sequencia);
        TOperacaoEntrada& Item = *lido;
        // An item of the purchase's list deleted before its turn has nothing left to enter.
        if (Listado && Item.Sequencia == 0)
            return;
        // Entering an item that is in already would raise its stock a second time.
        if (Item.SubiuEstoque)
            return;
        if (controller::cfop::GetNaoAlteraEstoque(Item.CodCfop))
            return;
        switch (controller::saldoproduto::GetTipoProduto(Item.CodProduto)) {
        case zv::pBaixar:
        case zv::pAcrescimo: {
            const auto linha = controller::produtoorigemfinal::GetPorProdutoFinal(Item.CodProduto);
            if (linha->Codprodutoorigem == 0)
                throw Exception(QStringLiteral("Sem Produto Baixar Vínculado!"));
            Item.CodBaixar = linha->Codprodutoorigem;
            Item.QuantidadeBaixar = linha->Quantidade * Item.Quantidade;
            Item.CodProducao = 0;
            Item.SubiuEstoque = true;
            controller::saldoproduto::SomaEstoque(Item.CodBaixar, Item.QuantidadeBaixar);
            break;
        }
        case zv::pComposto:
            Item.CodProducao = 0;
            Item.QuantidadeBaixar = 0;
            Item.CodBaixar = 0;
            Item.SubiuEstoque = true;
            FProducao->CriarProducaoEntrada(Tipo, Item);
            break;
        default:
            Item.CodProducao = 0;
            Item.QuantidadeBaixar = 0;
            Item.CodBaixar = 0;
            Item.SubiuEstoque = true;
            controller::saldoproduto::SomaEstoque(Item.CodProduto, Item.Quantidade);
            break;
        }
        controller::produtocompra::AtualizaEstoqueItem(Item);
    });
}

void TzvEstoqueEntrada::ExecutaVolta(int Sequencia)
{
    zv::estoque::ExecutaPasso([&] {
        auto lido = controller::produtocompra::GetOperacaoEntrada(Sequencia);   // under the row's lock, as above
        TOperacaoEntrada& Item = *lido;
        if (!Item.SubiuEstoque)
            return;
        if (Item.CodBaixar > 0)
            controller::saldoproduto::SubtraiEstoque(Item.CodBaixar, Item.QuantidadeBaixar);
        else if (Item.CodProducao > 0)
            FProducao->VoltaProducaoEntrada(Item.CodProducao);
        else
            controller::saldoproduto::SubtraiEstoque(Item.CodProduto, Item.Quantidade);
        Item.CodProducao = 0;
        Item.QuantidadeBaixar = 0;
        Item.CodBaixar = 0;
        Item.SubiuEstoque = false;
        controller::produtocompra::AtualizaEstoqueItem(Item);
    });
}

void TzvEstoqueEntrada::SobeItem(TTipoMovimentacao Tipo, int Sequencia)
{
    ExigeCompra(Tipo);
    ExecutaEntrada(Tipo, Sequencia, false);
}

void TzvEstoqueEntrada::VoltaItem(TTipoMovimentacao Tipo, int Sequencia)
{
    ExigeCompra(Tipo);
    ExecutaVolta(Sequencia);
}

void TzvEstoqueEntrada::SobeOperacao(TTipoMovimentacao Tipo, int CodOperacao)
{
    if (CodOperacao == 0)
        return;
    ExigeCompra(Tipo);
    for (const auto& item : controller::produtocompra::ListaOperacoesEntrada(CodOperacao))
        ExecutaEntrada(Tipo, item->Sequencia, true);
}

void TzvEstoqueEntrada::VoltaOperacao(TTipoMovimentacao Tipo, int CodOperacao)
{
    if (CodOperacao == 0)
        return;
    ExigeCompra(Tipo);
    for (const auto& item : controller::produtocompra::ListaOperacoesEntrada(CodOperacao))
        ExecutaVolta(item->Sequencia);
}
