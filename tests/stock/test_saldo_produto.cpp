// Stock balances: the kind of a product's tipo text, the two movements with their 4-decimal ABNT
// rounding, a missing product, and a movement that another program's concurrent change cannot undo.
#include "BancoEstoque.h"
#include "persistence/database/zvTransacao.h"
#include "stock/ControllerSaldoProduto.h"
#include "support/OutraCopia.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
using namespace controller::saldoproduto;

TEST(TipoProduto, OTextoDecideOTipoPorComparacaoExata)
{
    struct Caso {
        const char* texto;
        zv::TTipoProduto tipo;
    };
    for (const Caso& c : {Caso{"Normal", zv::pNormal}, Caso{"Grade", zv::pGrade}, Caso{"Produto Baixar", zv::pBaixar},
                          Caso{"Composto", zv::pComposto}, Caso{"Acréscimo", zv::pAcrescimo}, Caso{"grade", zv::pNormal},
                          Caso{"Acrescimo", zv::pNormal}, Caso{"Produto baixar", zv::pNormal}, Caso{" Composto", zv::pNormal},
                          Caso{"Composto ", zv::pNormal}, Caso{"", zv::pNormal}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TSaldoProduto::TipoProdutoDoTexto(QString::fromUtf8(c.texto)), c.tipo);
    }
}

using SaldoProduto = BancoEstoque;

TEST_F(SaldoProduto, MovimentosArredondamQuantidadeEValorA4CasasPelaABNT)
{
    struct Caso {
        std::optional<double> saldo;
        bool soma;
        double valor;
        double esperado;
    };
    const Caso casos[] = {
        {10, false, 2.00025, 7.9998},   // the amount rounds to 2.0002 (even rule)
        {10, true, 2.00015, 12.0002},   // the amount rounds up to 2.0002
        {1.00005, true, 0, 1},          // a quantity stored by another program is re-rounded
        {1, false, 3, -2},              // no floor
        {std::nullopt, true, 5, 5},     // NULL counts as 0
        {5, true, -2, 3},               // a negative amount moves the other way
        {0.3, true, 0.6, 0.9},          // decimal result, not 0.8999999999999999
    };
    int codigo = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(codigo);
        Produto(codigo, "Normal", c.saldo);
        if (c.soma)
            SomaEstoque(codigo, c.valor);
        else
            SubtraiEstoque(codigo, c.valor);
        EXPECT_EQ(Quantidade(codigo), c.esperado);
        ++codigo;
    }
}

TEST_F(SaldoProduto, ProdutoInexistenteFalhaSemTocarNaTabela)
{
    Produto(1, "Composto", 4);
    const std::string antes = Valor("select string_agg(codproduto || ':' || quantidade, ',') from produto");
    for (int codigo : {0, 999}) {
        SCOPED_TRACE(codigo);
        try {
            SomaEstoque(codigo, 1);
            ADD_FAILURE() << "SomaEstoque did not fail";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Argument out of range"));
        }
        EXPECT_THROW(SubtraiEstoque(codigo, 1), EArgumentOutOfRangeException);
        EXPECT_THROW(GetTipoProduto(codigo), EArgumentOutOfRangeException);
        const auto saldo = GetSaldo(codigo);
        EXPECT_EQ(saldo->Codproduto, 0);
        EXPECT_EQ(saldo->TipoProduto(), zv::pNormal);
    }
    EXPECT_EQ(Valor("select string_agg(codproduto || ':' || quantidade, ',') from produto"), antes);
    EXPECT_FALSE(FConexao->InTransaction());

    const auto saldo = GetSaldo(1);
    EXPECT_EQ(saldo->Codproduto, 1);
    EXPECT_EQ(saldo->Quantidade, 4);
    EXPECT_EQ(saldo->TipoProduto(), zv::pComposto);
    EXPECT_EQ(GetTipoProduto(1), zv::pComposto);
}

TEST_F(SaldoProduto, DentroDaTransacaoDoChamadorOMovimentoSegueOSeuDestino)
{
    Produto(1, "Normal", 10);
    {
        TzvTransacao t(*FConexao);
        SubtraiEstoque(1, 4);
        SomaEstoque(1, 1);
        // rolled back with the caller's scope
    }
    EXPECT_EQ(Quantidade(1), 10);
    {
        TzvTransacao t(*FConexao);
        SubtraiEstoque(1, 4);
        t.Commit();
    }
    EXPECT_EQ(Quantidade(1), 6);
}

TEST_F(SaldoProduto, UmaVendaDeOutroProgramaNoMeioDoMovimentoNaoSePerde)
{
    Produto(1, "Normal", 10);
    // Another program sells 3 and keeps its transaction open.
    OutraCopia outro(Banco().ConnInfo());
    ASSERT_NO_THROW(outro.Executa("begin; update produto set quantidade = quantidade - 3 where codproduto = 1"));

    // Our movement waits on the row lock the other program holds.
    const FimDaEspera fim = RodaAteEsperarTrava(Banco(), [&] { SubtraiEstoque(1, 2); }, [&] { outro.Executa("commit"); });
    EXPECT_TRUE(fim.esperou) << "the movement did not wait for the other program's lock";
    EXPECT_EQ(fim.erro, "");
    EXPECT_EQ(Quantidade(1), 5);
}
