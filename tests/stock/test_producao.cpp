// Origin lines (linked product and recipe look-ups), productions and their ingredient lines on the
// migrated database.
#include "BancoEstoque.h"
#include "stock/ControllerProducao.h"
#include "stock/ControllerProducaoProduto.h"
#include "stock/ControllerProdutoOrigemFinal.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace QuorvaneTest;

using OrigemFinal = BancoEstoque;

TEST_F(OrigemFinal, LinhasDoProdutoFinalComOProdutoDeOrigemJuntado)
{
    using namespace controller::produtoorigemfinal;
    Produto(1, "Produto Baixar", 0);
    Produto(2, "Normal", 8.5, true);
    Produto(3, "Composto", 0);
    Produto(4, "Normal", 2);
    Origem(1, 2, 0.5, "Baixar");
    Origem(3, 4, 0.25);
    Origem(3, 2, 1);
    Origem(3, 999, 3);   // origin product without a row: never read
    Origem(5, 999, 1);

    const auto linha = GetPorProdutoFinal(1);
    EXPECT_EQ(linha->Codprodutoorigem, 2);
    EXPECT_EQ(linha->Quantidade, 0.5);
    EXPECT_EQ(linha->QtdOrigem, 8.5);
    EXPECT_TRUE(linha->Permitivendernegativo);
    EXPECT_EQ(linha->Tipo, QStringLiteral("Baixar"));
    EXPECT_TRUE(PossuiReceita(1));   // a line of any kind counts

    const auto receita = ListaPorProdutoFinal(3);
    ASSERT_EQ(receita.size(), 2u);
    std::set<std::pair<int, double>> ingredientes;
    for (const auto& l : receita)
        ingredientes.insert({l->Codprodutoorigem, l->Quantidade});
    EXPECT_EQ(ingredientes, (std::set<std::pair<int, double>>{{4, 0.25}, {2, 1}}));
    EXPECT_TRUE(PossuiReceita(3));

    for (int semLinha : {4, 5, 0, -1}) {
        SCOPED_TRACE(semLinha);
        const auto vazia = GetPorProdutoFinal(semLinha);
        EXPECT_EQ(vazia->Codprodutoorigem, 0);
        EXPECT_EQ(vazia->Quantidade, 0);
        EXPECT_TRUE(ListaPorProdutoFinal(semLinha).empty());
        EXPECT_FALSE(PossuiReceita(semLinha));
    }
}

using Producao = BancoEstoque;

TEST_F(Producao, ProducaoDeUmItemDeEntregaGravaSoOSeuVinculo)
{
    using namespace controller::producao;
    Produto(3, "Composto", 0);
    TProducao p;
    p.Codentrega = 70;
    p.Codprodutogerado = 3;
    p.Qtdproducao = 2;
    p.Sequenciaitem = 9;
    p.Status = StatusProducaoProduzido;
    p.Data = TDate(Now());
    Insere(p);
    ASSERT_GT(p.Codproducao, 0);
    const std::string cod = std::to_string(p.Codproducao);
    EXPECT_EQ(Valor("select concat_ws('|', codentrega, sequenciaitem, codprodutogerado, qtdproducao, status, tipoentrada, "
                    "coalesce(codvenda, codpedido, codcompra, codordemproducao, codproducaomaquina, codpedidovenda)) "
                    "from producao where codproducao = " + cod),
              "70|9|3|2|Produzido|f");

    TProducao avulsa;
    avulsa.Codprodutogerado = 3;
    avulsa.Qtdproducao = 1;
    avulsa.Status = StatusProducaoProduzido;
    avulsa.Data = TDate(Now());
    Insere(avulsa);
    EXPECT_GT(avulsa.Codproducao, p.Codproducao);
    EXPECT_EQ(Valor("select count(*) from producao where codproducao = " + std::to_string(avulsa.Codproducao)
                    + " and sequenciaitem is null and codentrega is null"),
              "1");

    AtualizaStatus(p.Codproducao, StatusProducaoDesfeito);
    AtualizaStatus(123456, StatusProducaoDesfeito);   // no row: no change, no error
    EXPECT_EQ(Valor("select status || '|' || qtdproducao from producao where codproducao = " + cod), "Desfeito|2");

    // A record whose code names a row replaces its mapped columns, zeros included.
    TProducao troca;
    troca.Codproducao = p.Codproducao;
    troca.Qtdproducao = 5;
    troca.Status = StatusProducaoProduzido;
    troca.Data = TDate(Now());
    Insere(troca);
    EXPECT_EQ(Valor("select concat_ws('|', codentrega, sequenciaitem, qtdproducao, status) from producao where codproducao = " + cod),
              "5|Produzido");
}

TEST_F(Producao, LinhasSaoListadasEApagadasAntesDaProducao)
{
    Produto(3, "Composto", 0);
    Produto(4, "Normal", 0);
    Produto(5, "Normal", 0);
    TProducao p;
    p.Codprodutogerado = 3;
    p.Qtdproducao = 3;
    p.Status = StatusProducaoProduzido;
    p.Data = TDate(Now());
    controller::producao::Insere(p);

    std::vector<int> chaves;
    for (auto [ingrediente, unitario] : {std::pair{4, 0.3333}, std::pair{5, 2.0}}) {
        TProducaoProduto l;
        l.Codproducao = p.Codproducao;
        l.Codprodutoproducao = ingrediente;
        l.Quantidadeunt = unitario;
        l.Quantidadetot = unitario * 3;
        controller::producaoproduto::Insere(l);
        EXPECT_GT(l.Sequencia, 0);
        chaves.push_back(l.Sequencia);
    }
    EXPECT_NE(chaves[0], chaves[1]);

    TProducaoProduto semProduto;
    semProduto.Codproducao = p.Codproducao;
    semProduto.Codprodutoproducao = 999;
    EXPECT_THROW(controller::producaoproduto::Insere(semProduto), EzvErroBanco);

    const auto linhas = controller::producaoproduto::ListaPorProducao(p.Codproducao);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_TRUE(controller::producaoproduto::ListaPorProducao(p.Codproducao + 1000).empty());

    // The production cannot go while its lines refer to it.
    EXPECT_THROW(controller::producao::Exclui(p.Codproducao), EzvErroBanco);
    EXPECT_EQ(Valor("select count(*) from producao"), "1");
    controller::producaoproduto::ExcluiPorProducao(p.Codproducao);
    controller::producao::Exclui(p.Codproducao);
    controller::producao::Exclui(p.Codproducao);   // no row: no error
    EXPECT_EQ(Valor("select (select count(*) from producao) + (select count(*) from producaoproduto)"), "0");
}
