#include "stock/zvEstoqueSaida.h"

#include "config/ControllerConfiguracao.h"
#include "stock/ControllerCFOP.h"
#include "stock/ControllerProdutoOrigemFinal.h"
#include "stock/ControllerSaldoProduto.h"
#include "stock/DTOSaldoProduto.h"
#include "stock/uDMReceituario.h"
#include "stock/uPassoEstoque.h"

namespace {
using controller::saldoproduto::ArredondaEstoque;
}

TzvEstoqueSaida::TzvEstoqueSaida(std::shared_ptr<izvEstoqueProducao> aProducao) : FProducao(std::move(aProducao)) {}

bool TzvEstoqueSaida::MovimentaEstoque(TTipoMovimentacao Tipo)
{
    if (Tipo == zv::tmPedido || Tipo == zv::tmEntrega)
        return TController_Configuracao::BaixaEstoqueRestaurante();
    return true;
}

bool TzvEstoqueSaida::ExecutaBaixa(TTipoMovimentacao Tipo, TOperacaoSaida& Item)
{
    if (Item.BaixouEstoque)
        return false;
    if (!MovimentaEstoque(Tipo))
        return false;
    return MoveSaida(Tipo, Item, {});
}

bool TzvEstoqueSaida::MoveSaida(TTipoMovimentacao Tipo, TOperacaoSaida& Item, const std::function<void()>& aAntesDaProducao)
{
    if (controller::cfop::GetNaoAlteraEstoque(Item.CodCfop))
        return false;

    // Compared and moved under the same lock: the balance cannot change between the two.
    auto saldo = controller::saldoproduto::GetSaldoBloqueado(Item.CodProduto);
    const bool curto = ArredondaEstoque(saldo->Quantidade) < ArredondaEstoque(Item.Quantidade);
    if (curto) {
        switch (saldo->TipoProduto()) {
        case zv::pBaixar:
        case zv::pAcrescimo: {
            const auto linha = controller::produtoorigemfinal::GetPorProdutoFinal(saldo->Codproduto);
            if (linha->Codprodutoorigem > 0) {
                const double q = ArredondaEstoque(linha->Quantidade * Item.Quantidade);
                Item.BaixouEstoque = true;
                Item.CodProducao = 0;
                Item.QuantidadeBaixar = q;
                Item.CodBaixar = linha->Codprodutoorigem;
                Item.VoltouEstoque = false;
                Item.CodBaixarNoEstoque = linha->Codprodutoorigem;
                Item.QuantidadeProduto = linha->Quantidade;
                Item.TipoProduto = TextoTipoProdutoBaixar;
                controller::saldoproduto::SubtraiEstoque(linha->Codprodutoorigem, q);
                return true;
            }
            break;
        }
        case zv::pComposto:
            if (TController_Configuracao::BaixaComposicao() && FProducao->PossuiReceita(Item.CodProduto)) {
                if (aAntesDaProducao)
                    aAntesDaProducao();
                const int producao = FProducao->CriarProducaoSaida(Tipo, Item);
                Item.LimpaDadosEstoque();
                Item.BaixouEstoque = true;
                Item.CodProducao = producao;
                return true;
            }
            break;
        default:
            break;
        }
    }
    Item.LimpaDadosEstoque();
    Item.BaixouEstoque = true;
    controller::saldoproduto::MovimentaSaldoBloqueado(*saldo, -Item.Quantidade);
    return true;
}

void TzvEstoqueSaida::ExecutaVolta(izvFonteItensSaida& Fonte, TOperacaoSaida& Item, bool LimpaDadosEstoque)
{
    if (!Item.BaixouEstoque || Item.VoltouEstoque)
        return;
    if (Item.CodBaixar > 0)
        controller::saldoproduto::SomaEstoque(Item.CodBaixar, Item.QuantidadeBaixar);
    else if (Item.CodProducao > 0)
        FProducao->VoltaProducaoSaida(Item.CodProducao);
    else
        controller::saldoproduto::SomaEstoque(Item.CodProduto, Item.Quantidade);
    Item.VoltouEstoque = true;
    if (LimpaDadosEstoque)
        Item.LimpaDadosEstoque();
    Fonte.AtualizaEstoqueItem(Item);
    for (int lote : Fonte.LotesDoItem(Item.Sequencia))
        CancelaLote(lote);
}

void TzvEstoqueSaida::BaixaItem(TTipoMovimentacao Tipo, int Sequencia)
{
    const auto fonte = zv::estoque::FonteSaida(Tipo);
    zv::estoque::ExecutaPasso([&] {
        auto item = fonte->GetOperacaoSaida(Sequencia);
        if (ExecutaBaixa(Tipo, *item))
            fonte->AtualizaEstoqueItem(*item);
    });
}

void TzvEstoqueSaida::BaixaItemNovo(TTipoMovimentacao Tipo, TOperacaoSaida& Item, const TGravaItemNovo& aGrava,
                                    std::optional<bool> Movimenta)
{
    const auto fonte = zv::estoque::FonteSaida(Tipo);
    zv::estoque::ExecutaPasso([&] {
        // A step run again starts from the item as it was handed in.
        TOperacaoSaida item = Item;
        bool gravado = false;
        const auto grava = [&] {
            item.Sequencia = aGrava(item);
            gravado = true;
        };
        const bool movimenta = Movimenta ? *Movimenta : MovimentaEstoque(Tipo);
        const bool moveu = !item.BaixouEstoque && movimenta && MoveSaida(Tipo, item, grava);
        if (!gravado)
            grava();
        else if (moveu)
            fonte->AtualizaEstoqueItem(item);
        Item = item;
    });
}

void TzvEstoqueSaida::VoltaItem(TTipoMovimentacao Tipo, int Sequencia, bool LimpaDadosEstoque)
{
    const auto fonte = zv::estoque::FonteSaida(Tipo);
    zv::estoque::ExecutaPasso([&] {
        auto item = fonte->GetOperacaoSaida(Sequencia);
        ExecutaVolta(*fonte, *item, LimpaDadosEstoque);
    });
}

void TzvEstoqueSaida::VoltaOperacao(TTipoMovimentacao Tipo, int CodOperacao, bool LimpaDadosEstoque)
{
    if (CodOperacao == 0)
        return;
    const auto fonte = zv::estoque::FonteSaida(Tipo);
    for (const auto& lido : fonte->ListaOperacoesSaida(CodOperacao)) {
        // Read again inside the step, under the item's lock: the list may be stale by now.
        zv::estoque::ExecutaPasso([&] {
            auto item = fonte->GetOperacaoSaida(lido->Sequencia);
            ExecutaVolta(*fonte, *item, LimpaDadosEstoque);
        });
    }
}

void TzvEstoqueSaida::BaixaOperacaoQueJaVoltouEstoque(TTipoMovimentacao Tipo, int CodOperacao, bool /*LimpaDadosEstoque*/)
{
    if (CodOperacao == 0)
        return;
    const auto fonte = zv::estoque::FonteSaida(Tipo);
    for (const auto& lido : fonte->ListaOperacoesSaida(CodOperacao)) {
        if (!lido->BaixouEstoque || !lido->VoltouEstoque)
            continue;
        zv::estoque::ExecutaPasso([&] {
            auto item = fonte->GetOperacaoSaida(lido->Sequencia);
            if (!item->BaixouEstoque || !item->VoltouEstoque)
                return;
            item->LimpaDadosEstoque();
            if (ExecutaBaixa(Tipo, *item))
                fonte->AtualizaEstoqueItem(*item);
        });
    }
}

bool TzvEstoqueSaida::VerificarQuantidade(TTipoMovimentacao Tipo, int CodProduto, double Quantidade)
{
    if (TController_Configuracao::EstoqueNegativo())
        return true;
    if (!MovimentaEstoque(Tipo))
        return true;
    const auto saldo = controller::saldoproduto::GetSaldo(CodProduto);
    if (ArredondaEstoque(saldo->Quantidade) >= ArredondaEstoque(Quantidade))
        return true;
    switch (saldo->TipoProduto()) {
    case zv::pBaixar:
    case zv::pAcrescimo: {
        const auto linha = controller::produtoorigemfinal::GetPorProdutoFinal(saldo->Codproduto);
        if (linha->Codprodutoorigem <= 0)
            return saldo->Permitivendernegativo;
        if (linha->Permitivendernegativo)
            return true;
        return ArredondaEstoque(linha->QtdOrigem) >= ArredondaEstoque(linha->Quantidade * Quantidade);
    }
    case zv::pComposto:
        if (TController_Configuracao::BaixaComposicao() && FProducao->PossuiReceita(CodProduto))
            return FProducao->VerificaQuantidade(CodProduto, Quantidade);
        return saldo->Permitivendernegativo;
    default:
        return saldo->Permitivendernegativo;
    }
}
