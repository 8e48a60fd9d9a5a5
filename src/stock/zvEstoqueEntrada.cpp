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

void TzvEstoqueEntrada::ExecutaEntrada(TTipoMovimentacao Tipo, const TOperacaoEntrada& Lido)
{
    zv::estoque::ExecutaPasso([&] {
        TOperacaoEntrada Item = Lido;   // a step that runs again starts from the item as read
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

void TzvEstoqueEntrada::ExecutaVolta(const TOperacaoEntrada& Lido)
{
    zv::estoque::ExecutaPasso([&] {
        TOperacaoEntrada Item = Lido;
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
    ExecutaEntrada(Tipo, *controller::produtocompra::GetOperacaoEntrada(Sequencia));
}

void TzvEstoqueEntrada::VoltaItem(TTipoMovimentacao Tipo, int Sequencia)
{
    ExigeCompra(Tipo);
    ExecutaVolta(*controller::produtocompra::GetOperacaoEntrada(Sequencia));
}

void TzvEstoqueEntrada::SobeOperacao(TTipoMovimentacao Tipo, int CodOperacao)
{
    if (CodOperacao == 0)
        return;
    ExigeCompra(Tipo);
    for (const auto& item : controller::produtocompra::ListaOperacoesEntrada(CodOperacao))
        ExecutaEntrada(Tipo, *item);
}

void TzvEstoqueEntrada::VoltaOperacao(TTipoMovimentacao Tipo, int CodOperacao)
{
    if (CodOperacao == 0)
        return;
    ExigeCompra(Tipo);
    for (const auto& item : controller::produtocompra::ListaOperacoesEntrada(CodOperacao))
        ExecutaVolta(*item);
}
