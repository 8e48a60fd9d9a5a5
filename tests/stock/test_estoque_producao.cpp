// The recipe production of the stock engine: productions of exit, entry and stand-alone items with their
// lines and ingredient movements, their undoing, the sufficiency test, and that a production or an undo
// that fails at any write leaves stock, productions and lines exactly as they were.
#include "BancoEstoque.h"
#include "stock/zvEstoque.h"

#include <gtest/gtest.h>

#include <functional>

using namespace QuorvaneTest;

namespace {

class ProducaoEstoque : public BancoEstoque {
protected:
    void SetUp() override
    {
        BancoEstoque::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Produto(10, "Composto", 0);
        Produto(21, "Normal", 20);
        Produto(22, "Normal", 20);
        Origem(10, 22, 0.5);
        Origem(10, 21, 2);
        FProducao = NovoEstoque()->Producao();
    }
    TOperacaoSaida ItemSaida(double quantidade)
    {
        TOperacaoSaida item;
        item.CodOperacao = 70;
        item.Sequencia = 9;
        item.CodProduto = 10;
        item.Quantidade = quantidade;
        return item;
    }
    std::shared_ptr<izvEstoqueProducao> FProducao;
};

} // namespace

TEST_F(ProducaoEstoque, SaidaGravaProducaoLinhasEBaixaIngredientes)
{
    const TOperacaoSaida item = ItemSaida(3);
    const int codigo = FProducao->CriarProducaoSaida(zv::tmEntrega, item);
    ASSERT_GT(codigo, 0);
    const std::string cod = std::to_string(codigo);
    EXPECT_EQ(Valor("select concat_ws(':', status, tipoentrada, codentrega, sequenciaitem, qtdproducao, codprodutogerado,"
                    " coalesce(codvenda, codpedido, codcompra, codordemproducao)) from producao where codproducao = " + cod),
              "Produzido:f:70:9:3:10");
    EXPECT_EQ(Valor("select string_agg(codprodutoproducao || '/' || quantidadeunt || '/' || quantidadetot, ' '"
                    " order by codprodutoproducao) from producaoproduto where codproducao = " + cod),
              "21/2/6 22/0.5/1.5");
    EXPECT_EQ(Quantidade(21), 14);
    EXPECT_EQ(Quantidade(22), 18.5);
    EXPECT_EQ(Quantidade(10), 0);
    EXPECT_EQ(item.CodProducao, 0);

    FProducao->VoltaProducaoSaida(codigo);
    FProducao->VoltaProducaoSaida(codigo);   // a repeated undo gives nothing back twice
    EXPECT_EQ(Quantidade(21), 20);
    EXPECT_EQ(Quantidade(22), 20);
    EXPECT_EQ(Valor("select status || ':' || (select count(*) from producaoproduto where codproducao = " + cod
                    + ") from producao where codproducao = " + cod),
              "Desfeito:2");
}

TEST_F(ProducaoEstoque, EntradaEAvulsaMovemNoSentidoCertoEEntradaDesfeitaSomeComAsLinhas)
{
    TOperacaoEntrada compra;
    compra.CodOperacao = 5;
    compra.Sequencia = 8;
    compra.CodProduto = 10;
    compra.Quantidade = 3;
    const int entrada = FProducao->CriarProducaoEntrada(zv::tmCompra, compra);
    EXPECT_EQ(compra.CodProducao, entrada);
    EXPECT_EQ(Valor("select codcompra || ':' || tipoentrada || ':' || sequenciaitem from producao where codproducao = "
                    + std::to_string(entrada)),
              "5:true:8");
    EXPECT_EQ(Quantidade(21), 26);
    EXPECT_EQ(Quantidade(22), 21.5);

    FProducao->VoltaProducaoEntrada(entrada);
    FProducao->VoltaProducaoEntrada(entrada);   // nothing left to undo
    EXPECT_EQ(Quantidade(21), 20);
    EXPECT_EQ(Quantidade(22), 20);
    EXPECT_EQ(Valor("select count(*) from producao"), "0");
    EXPECT_EQ(Valor("select count(*) from producaoproduto"), "0");

    const int avulsa = FProducao->CriarProducaoAvulsa(10, 2);
    EXPECT_EQ(Valor("select concat_ws(':', tipoentrada, sequenciaitem, codentrega) from producao where codproducao = "
                    + std::to_string(avulsa)),
              "f");
    EXPECT_EQ(Quantidade(21), 16);
    EXPECT_EQ(Quantidade(22), 19);
    EXPECT_EQ(Quantidade(10), 2);
}

TEST_F(ProducaoEstoque, TotaisDasLinhasArredondadosA4Casas)
{
    Produto(11, "Composto", 0);
    Produto(23, "Normal", 10);
    Produto(24, "Normal", 10);
    Origem(11, 23, 0.33333);
    Origem(11, 24, 1.23456);
    const int codigo = FProducao->CriarProducaoAvulsa(11, 1);
    EXPECT_EQ(Valor("select string_agg(quantidadetot::text, ' ' order by codprodutoproducao) from producaoproduto where codproducao = "
                    + std::to_string(codigo)),
              "0.3333 1.2346");
    EXPECT_EQ(Quantidade(23), 9.6667);
    EXPECT_EQ(Quantidade(24), 8.7654);
}

TEST_F(ProducaoEstoque, RecusasNaoGravamNada)
{
    Produto(12, "Composto", 0);   // no recipe
    const std::string antes = EstadoEstoque();
    TOperacaoSaida item = ItemSaida(1);
    TOperacaoEntrada compra;
    compra.CodProduto = 10;
    compra.Quantidade = 1;
    struct Caso {
        const char* nome;
        std::function<void()> chamada;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"saida compra", [&] { FProducao->CriarProducaoSaida(zv::tmCompra, item); }, "Operação Não Suportada"},
        {"saida pedidovenda", [&] { FProducao->CriarProducaoSaida(zv::tmPedidoVenda, item); }, "Operação Não Suportada"},
        {"entrada venda", [&] { FProducao->CriarProducaoEntrada(zv::tmVenda, compra); }, "Operação Não Suportada"},
        {"sem receita saida", [&] { item.CodProduto = 12; FProducao->CriarProducaoSaida(zv::tmVenda, item); }, "Sem Itens na Composição"},
        {"sem receita avulsa", [&] { FProducao->CriarProducaoAvulsa(12, 1); }, "Sem Itens na Composição"},
        {"sem receita verifica", [&] { FProducao->VerificaQuantidade(12, 1); }, "Sem Itens na Composição"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            c.chamada();
            ADD_FAILURE() << "no refusal";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_FALSE(FProducao->PossuiReceita(12));
    EXPECT_EQ(EstadoEstoque(), antes);
}

TEST_F(ProducaoEstoque, VerificaQuantidadePorIngrediente)
{
    Produto(13, "Composto", 0);
    Produto(25, "Normal", 5);
    Origem(13, 25, 2);
    EXPECT_FALSE(FProducao->VerificaQuantidade(13, 3));
    Banco().Executa("update produto set quantidade = 6 where codproduto = 25");
    EXPECT_TRUE(FProducao->VerificaQuantidade(13, 3));
    Banco().Executa("update produto set quantidade = 1, permitivendernegativo = true where codproduto = 25");
    EXPECT_TRUE(FProducao->VerificaQuantidade(13, 3));
}

TEST_F(ProducaoEstoque, FalhaEmQualquerEscritaDeixaTudoComoEstava)
{
    struct Caso {
        const char* tabela;
        const char* condicao;
    };
    const Caso escritas[] = {
        {"producao", "true"},
        {"producaoproduto", "new.codprodutoproducao = 21"},
        {"producaoproduto", "new.codprodutoproducao = 22"},
        {"produto", "new.codproduto = 21"},
        {"produto", "new.codproduto = 22"},
    };
    for (const Caso& c : escritas) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.condicao);
        const std::string antes = EstadoEstoque();
        FalhaQuando(c.tabela, c.condicao);
        EXPECT_ANY_THROW(FProducao->CriarProducaoSaida(zv::tmEntrega, ItemSaida(3)));
        EXPECT_ANY_THROW(FProducao->CriarProducaoAvulsa(10, 1));
        RemoveFalha();
        EXPECT_EQ(EstadoEstoque(), antes);
    }

    // Undoing: a failure while the ingredients come back, or at the status write, undoes nothing; a retry
    // after it gives every ingredient back once.
    const int saida = FProducao->CriarProducaoSaida(zv::tmEntrega, ItemSaida(3));
    TOperacaoEntrada compra;
    compra.CodProduto = 10;
    compra.Quantidade = 2;
    const int entrada = FProducao->CriarProducaoEntrada(zv::tmCompra, compra);
    const std::string produzido = EstadoEstoque();
    for (const Caso& c : {Caso{"produto", "new.codproduto = 22"}, Caso{"produto", "new.codproduto = 21"}, Caso{"producao", "true"}}) {
        SCOPED_TRACE(std::string("volta ") + c.tabela + " " + c.condicao);
        FalhaQuando(c.tabela, c.condicao);
        EXPECT_ANY_THROW(FProducao->VoltaProducaoSaida(saida));
        if (std::string(c.tabela) == "produto") {
            EXPECT_ANY_THROW(FProducao->VoltaProducaoEntrada(entrada));
        }
        RemoveFalha();
        EXPECT_EQ(EstadoEstoque(), produzido);
    }
    FProducao->VoltaProducaoSaida(saida);
    FProducao->VoltaProducaoEntrada(entrada);
    EXPECT_EQ(Quantidade(21), 20);
    EXPECT_EQ(Quantidade(22), 20);
}
