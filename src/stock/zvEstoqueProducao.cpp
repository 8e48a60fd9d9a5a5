#include "stock/zvEstoqueProducao.h"

#include "stock/ControllerProducao.h"
#include "stock/ControllerProducaoProduto.h"
#include "stock/ControllerProdutoOrigemFinal.h"
#include "stock/ControllerSaldoProduto.h"
#include "stock/uPassoEstoque.h"

#include "persistence/values/zvExcecao.h"

#include <algorithm>

namespace {

using controller::saldoproduto::ArredondaEstoque;

enum class TDirecao { Sai, Entra };

const QString MsgSemItens = QStringLiteral("Sem Itens na Composição");
const QString MsgNaoSuportada = QStringLiteral("Operação Não Suportada");

// The recipe in the order its ingredients are locked: by product code, then by line.
TObjectList<TProdutoOrigemFinal> ReceitaOrdenada(int CodProdutoFinal)
{
    auto receita = controller::produtoorigemfinal::ListaPorProdutoFinal(CodProdutoFinal);
    std::stable_sort(receita.begin(), receita.end(), [](const auto& a, const auto& b) {
        return a->Codprodutoorigem != b->Codprodutoorigem ? a->Codprodutoorigem < b->Codprodutoorigem : a->Id < b->Id;
    });
    return receita;
}

// Stores the production and one line per recipe line, moving each ingredient right after its line.
// Runs inside the caller's step.
int GravaProducao(TProducao& aProducao, const TObjectList<TProdutoOrigemFinal>& aReceita, TDirecao aDirecao)
{
    aProducao.Data = TDate(Now());
    aProducao.Status = StatusProducaoProduzido;
    controller::producao::Insere(aProducao);
    for (const auto& linhaReceita : aReceita) {
        TProducaoProduto linha;
        linha.Codproducao = aProducao.Codproducao;
        linha.Codprodutoproducao = linhaReceita->Codprodutoorigem;
        linha.Quantidadeunt = linhaReceita->Quantidade;
        linha.Quantidadetot = ArredondaEstoque(linhaReceita->Quantidade * aProducao.Qtdproducao);
        controller::producaoproduto::Insere(linha);
        if (aDirecao == TDirecao::Sai)
            controller::saldoproduto::SubtraiEstoque(linha.Codprodutoproducao, linha.Quantidadetot);
        else
            controller::saldoproduto::SomaEstoque(linha.Codprodutoproducao, linha.Quantidadetot);
    }
    return aProducao.Codproducao;
}

// The lines of a production in lock order.
TObjectList<TProducaoProduto> LinhasOrdenadas(int CodProducao)
{
    auto linhas = controller::producaoproduto::ListaPorProducao(CodProducao);
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) {
        return a->Codprodutoproducao != b->Codprodutoproducao ? a->Codprodutoproducao < b->Codprodutoproducao
                                                              : a->Sequencia < b->Sequencia;
    });
    return linhas;
}

} // namespace

int TzvEstoqueProducao::CriarProducaoSaida(TTipoMovimentacao Tipo, const TOperacaoSaida& Operacao)
{
    int codigo = 0;
    zv::estoque::ExecutaPasso([&] {
        const auto receita = ReceitaOrdenada(Operacao.CodProduto);
        if (receita.empty())
            throw Exception(MsgSemItens);
        TProducao producao;
        switch (Tipo) {
        case zv::tmVenda: producao.Codvenda = Operacao.CodOperacao; break;
        case zv::tmPedido: producao.Codpedido = Operacao.CodOperacao; break;
        case zv::tmEntrega: producao.Codentrega = Operacao.CodOperacao; break;
        case zv::tmOrdemProducao: producao.CodOrdemProducao = Operacao.CodOperacao; break;
        default: throw Exception(MsgNaoSuportada);
        }
        producao.Codprodutogerado = Operacao.CodProduto;
        producao.Qtdproducao = Operacao.Quantidade;
        producao.Sequenciaitem = Operacao.Sequencia;
        producao.TipoEntrada = false;
        codigo = GravaProducao(producao, receita, TDirecao::Sai);
    });
    return codigo;
}

int TzvEstoqueProducao::CriarProducaoEntrada(TTipoMovimentacao Tipo, TOperacaoEntrada& Operacao)
{
    int codigo = 0;
    zv::estoque::ExecutaPasso([&] {
        const auto receita = ReceitaOrdenada(Operacao.CodProduto);
        if (receita.empty())
            throw Exception(MsgSemItens);
        if (Tipo != zv::tmCompra)
            throw Exception(MsgNaoSuportada);
        TProducao producao;
        producao.Codcompra = Operacao.CodOperacao;
        producao.Codprodutogerado = Operacao.CodProduto;
        producao.Qtdproducao = Operacao.Quantidade;
        producao.Sequenciaitem = Operacao.Sequencia;
        producao.TipoEntrada = true;
        codigo = GravaProducao(producao, receita, TDirecao::Entra);
    });
    Operacao.CodProducao = codigo;
    return codigo;
}

int TzvEstoqueProducao::CriarProducaoAvulsa(int CodprodutoFinal, double Quantidade)
{
    int codigo = 0;
    zv::estoque::ExecutaPasso([&] {
        const auto receita = ReceitaOrdenada(CodprodutoFinal);
        if (receita.empty())
            throw Exception(MsgSemItens);
        TProducao producao;
        producao.Codprodutogerado = CodprodutoFinal;
        producao.Qtdproducao = Quantidade;
        producao.TipoEntrada = false;
        codigo = GravaProducao(producao, receita, TDirecao::Sai);
        controller::saldoproduto::SomaEstoque(CodprodutoFinal, Quantidade);
    });
    return codigo;
}

void TzvEstoqueProducao::VoltaProducaoSaida(int CodProducao)
{
    zv::estoque::ExecutaPasso([&] {
        if (controller::producao::StatusBloqueado(CodProducao) == StatusProducaoDesfeito)
            return;
        for (const auto& linha : LinhasOrdenadas(CodProducao))
            controller::saldoproduto::SomaEstoque(linha->Codprodutoproducao, linha->Quantidadetot);
        controller::producao::AtualizaStatus(CodProducao, StatusProducaoDesfeito);
    });
}

void TzvEstoqueProducao::VoltaProducaoEntrada(int CodProducao)
{
    zv::estoque::ExecutaPasso([&] {
        for (const auto& linha : LinhasOrdenadas(CodProducao))
            controller::saldoproduto::SubtraiEstoque(linha->Codprodutoproducao, linha->Quantidadetot);
        controller::producaoproduto::ExcluiPorProducao(CodProducao);
        controller::producao::Exclui(CodProducao);
    });
}

bool TzvEstoqueProducao::VerificaQuantidade(int CodprodutoFinal, double Quantidade)
{
    const auto receita = controller::produtoorigemfinal::ListaPorProdutoFinal(CodprodutoFinal);
    if (receita.empty())
        throw Exception(MsgSemItens);
    for (const auto& linha : receita) {
        if (linha->Permitivendernegativo)
            continue;
        if (ArredondaEstoque(linha->Quantidade * Quantidade) > ArredondaEstoque(linha->QtdOrigem))
            return false;
    }
    return true;
}

bool TzvEstoqueProducao::PossuiReceita(int CodProdutoFinal)
{
    return controller::produtoorigemfinal::PossuiReceita(CodProdutoFinal);
}
