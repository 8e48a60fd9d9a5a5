// Products: the integer reading of an external code, and ProdutoExiste over the product's whole join.
#include "BancoEstoque.h"
#include "stock/ControllerProduto.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
using namespace controller::produto;

TEST(LeInteiro, RegrasDaConversaoDaFamilia)
{
    struct Caso {
        const char* texto;
        int valor;
    };
    for (const Caso& c : {Caso{"12", 12}, Caso{" 12", 12}, Caso{"   +12", 12}, Caso{"-7", -7}, Caso{"$1F", 31}, Caso{"x1F", 31},
                          Caso{"X1f", 31}, Caso{"0x1F", 31}, Caso{"-$10", -16}, Caso{"2147483647", 2147483647},
                          Caso{"-2147483648", -2147483647 - 1}, Caso{"", 0}, Caso{"0", 0}, Caso{"000", 0}, Caso{"abc", 0},
                          Caso{"12a", 0}, Caso{"1.5", 0}, Caso{"2147483648", 0}, Caso{"-2147483649", 0}, Caso{"12 ", 0},
                          Caso{"+", 0}, Caso{"$", 0}, Caso{"0x", 0}, Caso{"1 2", 0}, Caso{"\t12", 0}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LeInteiro(QString::fromUtf8(c.texto), 0), c.valor);
    }
}

TEST(ProdutoExiste, CodigoQueNaoEhNumeroOuZeroNaoConsultaOBanco)
{
    // No data module exists: any statement would raise.
    for (const char* codigo : {"", "0", "000", "abc", "12a", "1.5", "2147483648", "12 "}) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(ProdutoExiste(QString::fromUtf8(codigo)));
    }
}

using ProdutoBanco = BancoEstoque;

TEST_F(ProdutoBanco, ExisteQuemOJoinDoRegistroEncontra)
{
    Produto(12, "Normal", 1);
    Produto(31, "Normal", 1);
    Produto(-7, "Normal", 1);
    Banco().Executa("update produto set inativo = true, exibirtablet = false, exibirnoappcliente = false where codproduto = 31");
    Banco().Executa("insert into produto (codproduto, descricao, codgrupo) values (40, 'SEM GRUPO CADASTRADO', 77), "
                    "(41, 'GRUPO NULO', null)");
    struct Caso {
        const char* codigo;
        bool existe;
    };
    for (const Caso& c : {Caso{"12", true}, Caso{" 12", true}, Caso{"+12", true}, Caso{"-7", true}, Caso{"$1F", true},
                          Caso{"0x1F", true}, Caso{"x1F", true}, Caso{"13", false}, Caso{"40", false}, Caso{"41", false}}) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(ProdutoExiste(QString::fromUtf8(c.codigo)), c.existe);
    }
}

TEST_F(ProdutoBanco, LidoInteiroSemLinhasNasViewsTrazZeroEVazio)
{
    Produto(5, "Produto Baixar", 7.5);
    Banco().Executa("insert into produto (codproduto, descricao, codgrupo) values (6, 'OUTRO', 1)");
    Banco().Executa("insert into codigobarra (codproduto, codigobarra) values (6, '789')");
    auto dao = GetDao();
    dao->AddWhere(QStringLiteral("codproduto"), 5, twIgual).Find(0);
    ASSERT_EQ(dao->Itens().size(), 1u);
    const TProduto& p = *dao->Itens()[0];
    EXPECT_EQ(p.Descricao, QStringLiteral("PRODUTO 5"));
    EXPECT_EQ(p.Tipo, QStringLiteral("Produto Baixar"));
    EXPECT_EQ(p.Quantidade, 7.5);
    EXPECT_EQ(p.Emtransito, 0);
    EXPECT_EQ(p.Devolucao, 0);
    EXPECT_EQ(p.Perda, 0);
    EXPECT_EQ(p.Uso, 0);
    EXPECT_EQ(p.CodBarras, QString());
    EXPECT_TRUE(p.ExibirGrupoTablet);
    EXPECT_FALSE(p.Validade.FHasValue);

    dao->AddWhere(QStringLiteral("codproduto"), 6, twIgual).Find(0);
    ASSERT_EQ(dao->Itens().size(), 1u);
    EXPECT_EQ(dao->Itens()[0]->CodBarras.trimmed(), QStringLiteral("789"));
}
