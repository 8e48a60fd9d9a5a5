// The entry part of the stock engine over real purchase items, and the production-order part over real
// production-order items: what moves by product kind, the marks, the undo, the refusals, that a failure
// at any write of a step leaves everything as it was, and that two programs producing the same item
// move the stock once.
#include "BancoEstoque.h"
#include "config/uControllerComum.h"
#include "stock/zvEstoque.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace QuorvaneTest;

namespace {

class EntradaEstoque : public BancoEstoque {
protected:
    void SetUp() override
    {
        BancoEstoque::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Produto(1, "Normal", 10);
        Produto(2, "Produto Baixar", 0);
        Produto(3, "Normal", 4);   // linked product of 2
        Origem(2, 3, 0.5, "Baixar");
        Produto(4, "Composto", 0);
        Produto(5, "Normal", 1);
        Produto(6, "Normal", 1);
        Origem(4, 5, 2);
        Origem(4, 6, 0.5);
        Produto(7, "Acréscimo", 0);   // no link line
        Banco().Executa("insert into cfop (codcfop, naoalteraestoque) values (500, true), (501, false)");
        FEntrada = NovoEstoque()->Entrada();
    }
    void ItemCompra(int codigo, int produto, double quantidade, int cfop = 0)
    {
        Banco().Executa("insert into produtocompra (codprodutocompra, codcompra, codproduto, codcfop, quantidade) values ("
                        + std::to_string(codigo) + ", 50, " + std::to_string(produto) + ", "
                        + (cfop ? std::to_string(cfop) : std::string("null")) + ", " + Numero(quantidade) + ")");
    }
    std::string Marcas(int codigo)
    {
        return Valor("select concat_ws(':', subiuestoque, codbaixarnoestoque, quantidadebaixar, codproducao) from produtocompra "
                     "where codprodutocompra = " + std::to_string(codigo));
    }
    std::shared_ptr<izvEstoqueEntrada> FEntrada;
};

} // namespace

TEST_F(EntradaEstoque, CadaTipoDeProdutoSobeOQueLheCabeEVoltaPelasMarcas)
{
    ItemCompra(100, 1, 10);
    ItemCompra(101, 2, 10, 501);
    ItemCompra(102, 4, 3);
    ItemCompra(103, 1, 5, 500);   // fiscal code that leaves stock alone
    FEntrada->SobeOperacao(zv::tmCompra, 50);

    EXPECT_EQ(Quantidade(1), 20);
    EXPECT_EQ(Marcas(100), "t:0:0");
    EXPECT_EQ(Quantidade(3), 9);
    EXPECT_EQ(Quantidade(2), 0);
    EXPECT_EQ(Marcas(101), "t:3:5");
    EXPECT_EQ(Quantidade(5), 7);
    EXPECT_EQ(Quantidade(6), 2.5);
    const std::string producao = Valor("select codproducao from produtocompra where codprodutocompra = 102");
    EXPECT_EQ(Valor("select concat_ws(':', codcompra, sequenciaitem, tipoentrada) from producao where codproducao = " + producao),
              "50:102:t");
    EXPECT_EQ(Marcas(103), "f");

    // A purchase item that is in already is not entered again.
    const std::string entrou = EstadoEstoque();
    FEntrada->SobeItem(zv::tmCompra, 100);
    FEntrada->SobeOperacao(zv::tmCompra, 50);
    EXPECT_EQ(EstadoEstoque(), entrou);

    FEntrada->VoltaOperacao(zv::tmCompra, 50);
    EXPECT_EQ(Quantidade(1), 10);
    EXPECT_EQ(Quantidade(3), 4);
    EXPECT_EQ(Quantidade(5), 1);
    EXPECT_EQ(Quantidade(6), 1);
    for (int item : {100, 101, 102})
        EXPECT_EQ(Marcas(item), "f:0:0") << item;
    EXPECT_EQ(Valor("select (select count(*) from producao) + (select count(*) from producaoproduto)"), "0");
    FEntrada->VoltaItem(zv::tmCompra, 100);   // not entered: nothing
    FEntrada->VoltaItem(zv::tmCompra, 999);   // no such item: nothing
    EXPECT_EQ(Quantidade(1), 10);
}

TEST_F(EntradaEstoque, RecusasEFalhasNaoMudamEstoqueNemMarcas)
{
    ItemCompra(100, 1, 10);
    ItemCompra(101, 2, 10);
    ItemCompra(102, 4, 3);
    ItemCompra(104, 7, 1);
    const std::string antes = EstadoEstoque();
    try {
        FEntrada->SobeItem(zv::tmCompra, 104);
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sem Produto Baixar Vínculado!"));
    }
    EXPECT_THROW(FEntrada->SobeItem(zv::tmVenda, 100), Exception);
    Banco().Executa("update produtocompra set codcfop = 999 where codprodutocompra = 100");   // a code without row
    EXPECT_THROW(FEntrada->SobeItem(zv::tmCompra, 100), EArgumentOutOfRangeException);
    Banco().Executa("update produtocompra set codcfop = null where codprodutocompra = 100");
    EXPECT_EQ(EstadoEstoque(), antes);

    struct Caso {
        int item;
        const char* tabela;
        const char* condicao;
    };
    for (const Caso& c : {Caso{100, "produto", "new.codproduto = 1"}, Caso{100, "produtocompra", "true"},
                          Caso{101, "produto", "new.codproduto = 3"}, Caso{102, "producao", "true"},
                          Caso{102, "producaoproduto", "new.codprodutoproducao = 6"}, Caso{102, "produto", "new.codproduto = 6"},
                          Caso{102, "produtocompra", "true"}}) {
        SCOPED_TRACE(std::to_string(c.item) + " " + c.tabela + " " + c.condicao);
        FalhaQuando(c.tabela, c.condicao);
        EXPECT_ANY_THROW(FEntrada->SobeItem(zv::tmCompra, c.item));
        RemoveFalha();
        EXPECT_EQ(EstadoEstoque(), antes);
    }

    // A retry after the failures enters each item once.
    for (int vez = 0; vez < 2; ++vez)
        for (int item : {100, 101, 102})
            FEntrada->SobeItem(zv::tmCompra, item);
    EXPECT_EQ(Quantidade(1), 20);
    EXPECT_EQ(Quantidade(5), 7);
    EXPECT_EQ(Valor("select count(*) from producao"), "1");

    const std::string entrou = EstadoEstoque();
    for (const Caso& c : {Caso{100, "produtocompra", "true"}, Caso{102, "produto", "new.codproduto = 5"}}) {
        SCOPED_TRACE(std::string("volta ") + c.tabela);
        FalhaQuando(c.tabela, c.condicao);
        EXPECT_ANY_THROW(FEntrada->VoltaItem(zv::tmCompra, c.item));
        RemoveFalha();
        EXPECT_EQ(EstadoEstoque(), entrou);
    }
}

namespace {

class OrdemProducao : public EntradaEstoque {
protected:
    void SetUp() override
    {
        EntradaEstoque::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Produto(8, "Composto", 0);   // no recipe
        Banco().Executa("insert into ordemproducao (codordemproducao) values (30)");
        FOrdem = NovoEstoque()->OrdemProducao();
    }
    void ItemOrdem(int codigo, int produto, double produzido)
    {
        Banco().Executa("insert into ordemproducaoproduto (codordemproducaoproduto, codordemproducao, codproduto, produzido) values ("
                        + std::to_string(codigo) + ", 30, " + std::to_string(produto) + ", " + Numero(produzido) + ")");
    }
    std::string Marcas(int codigo)
    {
        return Valor("select concat_ws(':', baixouestoque, voltouestoque, codproducao) from ordemproducaoproduto "
                     "where codordemproducaoproduto = " + std::to_string(codigo));
    }
    std::shared_ptr<izvEstoqueOrdemProducao> FOrdem;
};

} // namespace

TEST_F(OrdemProducao, ProduzEDesfazUmItemPorPasso)
{
    ItemOrdem(300, 4, 2);
    FOrdem->ProduzirItem(300);
    EXPECT_EQ(Quantidade(4), 2);
    EXPECT_EQ(Quantidade(5), -3);
    EXPECT_EQ(Quantidade(6), 0);
    const std::string producao = Valor("select codproducao from ordemproducaoproduto where codordemproducaoproduto = 300");
    EXPECT_EQ(Marcas(300), "t:f:" + producao);
    EXPECT_EQ(Valor("select concat_ws(':', codordemproducao, sequenciaitem, status) from producao where codproducao = " + producao),
              "30:300:Produzido");
    FOrdem->ProduzirOperacao(30);   // already produced: nothing
    EXPECT_EQ(Quantidade(4), 2);

    FOrdem->VoltaOperacao(30);
    EXPECT_EQ(Quantidade(4), 0);
    EXPECT_EQ(Quantidade(5), 1);
    EXPECT_EQ(Quantidade(6), 1);
    EXPECT_EQ(Marcas(300), "f:f");
    EXPECT_EQ(Valor("select status from producao where codproducao = " + producao), "Desfeito");
    FOrdem->VoltaItem(300);   // not produced: nothing
    EXPECT_EQ(Quantidade(4), 0);
}

TEST_F(OrdemProducao, RecusasEFalhasDeixamItemEEstoqueComoEstavam)
{
    ItemOrdem(301, 4, 1);
    ItemOrdem(302, 1, 1);
    ItemOrdem(303, 8, 1);
    ItemOrdem(304, 4, 1);
    Banco().Executa("update ordemproducaoproduto set baixouestoque = true where codordemproducaoproduto = 304");
    const std::string antes = EstadoEstoque();
    struct Recusa {
        std::function<void()> chamada;
        const char* mensagem;
    };
    for (const Recusa& r : {Recusa{[&] { FOrdem->ProduzirItem(302); }, "Somente produtos do tipo composto podem ser produzidos."},
                            Recusa{[&] { FOrdem->ProduzirItem(999); }, "Somente produtos do tipo composto podem ser produzidos."},
                            Recusa{[&] { FOrdem->ProduzirItem(303); }, "O produto não possui receita."},
                            Recusa{[&] { FOrdem->VoltaItem(304); }, "Não existe produção registrada para este item."}}) {
        SCOPED_TRACE(r.mensagem);
        try {
            r.chamada();
            ADD_FAILURE() << "no refusal";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(r.mensagem));
        }
    }
    EXPECT_EQ(EstadoEstoque(), antes);

    struct Caso {
        const char* tabela;
        const char* condicao;
    };
    for (const Caso& c : {Caso{"producao", "true"}, Caso{"producaoproduto", "new.codprodutoproducao = 6"},
                          Caso{"produto", "new.codproduto = 5"}, Caso{"produto", "new.codproduto = 4"},
                          Caso{"ordemproducaoproduto", "true"}}) {
        SCOPED_TRACE(std::string(c.tabela) + " " + c.condicao);
        FalhaQuando(c.tabela, c.condicao);
        EXPECT_ANY_THROW(FOrdem->ProduzirItem(301));
        RemoveFalha();
        EXPECT_EQ(EstadoEstoque(), antes);
    }

    FOrdem->ProduzirItem(301);
    const std::string produzido = EstadoEstoque();
    for (const Caso& c : {Caso{"produto", "new.codproduto = 6"}, Caso{"produto", "new.codproduto = 4"}, Caso{"producao", "true"},
                          Caso{"ordemproducaoproduto", "true"}}) {
        SCOPED_TRACE(std::string("volta ") + c.tabela + " " + c.condicao);
        FalhaQuando(c.tabela, c.condicao);
        EXPECT_ANY_THROW(FOrdem->VoltaItem(301));
        RemoveFalha();
        EXPECT_EQ(EstadoEstoque(), produzido);
    }
}

// Another copy of the program produces or undoes the same item and has not ended its transaction: ours
// waits for it and then sees its marks, so the composite moves once. When the other gives up, ours does
// the work itself.
TEST_F(OrdemProducao, OutraCopiaComOMesmoItemNaoFazOEstoqueMoverDuasVezes)
{
    // What the other copy does to item 300 (2 units of composite 4) inside a transaction it has not ended.
    const char* produz = "begin; update ordemproducaoproduto set baixouestoque = true where codordemproducaoproduto = 300; "
                         "update produto set quantidade = quantidade + 2 where codproduto = 4";
    const char* desfaz = "begin; update ordemproducaoproduto set baixouestoque = false, codproducao = null "
                         "where codordemproducaoproduto = 300; update produto set quantidade = quantidade - 2 where codproduto = 4";
    struct Caso {
        const char* nome;
        bool produzidoAntes;
        const char* outraCopia;
        const char* fim;   // how the other copy ends its transaction
        std::function<void(izvEstoqueOrdemProducao&)> nossa;
        double esperado;
        const char* marca;   // baixouestoque afterwards; nullptr: the row is gone
    };
    const Caso casos[] = {
        {"produz item", false, produz, "commit", [](izvEstoqueOrdemProducao& o) { o.ProduzirItem(300); }, 2, "t"},
        {"produz ordem", false, produz, "commit", [](izvEstoqueOrdemProducao& o) { o.ProduzirOperacao(30); }, 2, "t"},
        {"desfaz item", true, desfaz, "commit", [](izvEstoqueOrdemProducao& o) { o.VoltaItem(300); }, 0, "f"},
        {"desfaz ordem", true, desfaz, "commit", [](izvEstoqueOrdemProducao& o) { o.VoltaOperacao(30); }, 0, "f"},
        {"produz ordem, a outra desiste", false, produz, "rollback",
         [](izvEstoqueOrdemProducao& o) { o.ProduzirOperacao(30); }, 2, "t"},
        {"desfaz item, a outra desiste", true, desfaz, "rollback", [](izvEstoqueOrdemProducao& o) { o.VoltaItem(300); }, 0, "f"},
        // Listed before the other copy's delete was committed: gone by its turn, so nothing is produced.
        {"produz ordem, a outra apaga o item", false, "begin; delete from ordemproducaoproduto where codordemproducaoproduto = 300",
         "commit", [](izvEstoqueOrdemProducao& o) { o.ProduzirOperacao(30); }, 0, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Banco().Executa("delete from ordemproducaoproduto; delete from producaoproduto; delete from producao; "
                        "update produto set quantidade = 0 where codproduto = 4");
        ItemOrdem(300, 4, 2);
        if (c.produzidoAntes)
            FOrdem->ProduzirItem(300);

        EXPECT_EQ(ComOutraCopia(c.outraCopia, [&] { c.nossa(*FOrdem); }, c.fim), "");
        EXPECT_EQ(Quantidade(4), c.esperado);
        EXPECT_EQ(Valor("select coalesce((select case when baixouestoque then 't' else 'f' end from ordemproducaoproduto "
                        "where codordemproducaoproduto = 300), 'nenhuma')"),
                  c.marca ? c.marca : "nenhuma");
    }
}
