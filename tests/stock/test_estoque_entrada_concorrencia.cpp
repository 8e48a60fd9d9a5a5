// Two programs entering or returning the same purchase item at once: the item's marks decide whether
// stock moves, so the second one must see what the first did, and the stock moves once.
#include "BancoEstoque.h"
#include "config/uControllerComum.h"
#include "stock/zvEstoque.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace QuorvaneTest;

namespace {

class EntradaConcorrente : public BancoEstoque {
protected:
    void SetUp() override
    {
        BancoEstoque::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Produto(1, "Normal", 10);
        FEntrada = NovoEstoque()->Entrada();
    }

    std::shared_ptr<izvEstoqueEntrada> FEntrada;
};

// What another copy of the program does to item 100 (10 units of product 1) inside a transaction it
// has not ended yet.
constexpr const char* kOutraSobe = "begin; update produtocompra set subiuestoque = true where codprodutocompra = 100; "
                                   "update produto set quantidade = quantidade + 10 where codproduto = 1";
constexpr const char* kOutraVolta = "begin; update produtocompra set subiuestoque = false where codprodutocompra = 100; "
                                    "update produto set quantidade = quantidade - 10 where codproduto = 1";

} // namespace

// The other copy holds the item while ours starts: ours waits for it. When the other commits, ours sees
// its marks and leaves the stock alone; when the other gives up, ours does the move itself. Either way
// the stock moves once.
TEST_F(EntradaConcorrente, OutraCopiaComOMesmoItemNaoFazOEstoqueMoverDuasVezes)
{
    struct Caso {
        const char* nome;
        bool entradoAntes;
        const char* outraCopia;
        const char* fim;   // how the other copy ends its transaction
        std::function<void(izvEstoqueEntrada&)> nossa;
        double esperado;
        const char* marca;   // subiuestoque afterwards; nullptr: the row is gone
    };
    const Caso casos[] = {
        {"sobe item", false, kOutraSobe, "commit", [](izvEstoqueEntrada& e) { e.SobeItem(zv::tmCompra, 100); }, 20, "t"},
        {"sobe operacao", false, kOutraSobe, "commit", [](izvEstoqueEntrada& e) { e.SobeOperacao(zv::tmCompra, 50); }, 20, "t"},
        {"volta item", true, kOutraVolta, "commit", [](izvEstoqueEntrada& e) { e.VoltaItem(zv::tmCompra, 100); }, 10, "f"},
        {"volta operacao", true, kOutraVolta, "commit", [](izvEstoqueEntrada& e) { e.VoltaOperacao(zv::tmCompra, 50); }, 10, "f"},
        {"sobe operacao, a outra desiste", false, kOutraSobe, "rollback",
         [](izvEstoqueEntrada& e) { e.SobeOperacao(zv::tmCompra, 50); }, 20, "t"},
        {"volta operacao, a outra desiste", true, kOutraVolta, "rollback",
         [](izvEstoqueEntrada& e) { e.VoltaOperacao(zv::tmCompra, 50); }, 10, "f"},
        // Listed before the other copy's delete was committed: gone by its turn, so nothing is entered.
        {"sobe operacao, a outra apaga o item", false,
         "begin; delete from produtocompra where codprodutocompra = 100", "commit",
         [](izvEstoqueEntrada& e) { e.SobeOperacao(zv::tmCompra, 50); }, 10, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Banco().Executa("delete from produtocompra; update produto set quantidade = 10 where codproduto = 1");
        Banco().Executa("insert into produtocompra (codprodutocompra, codcompra, codproduto, quantidade) values (100, 50, 1, 10)");
        if (c.entradoAntes)
            FEntrada->SobeItem(zv::tmCompra, 100);

        EXPECT_EQ(ComOutraCopia(c.outraCopia, [&] { c.nossa(*FEntrada); }, c.fim), "");
        EXPECT_EQ(Quantidade(1), c.esperado);
        EXPECT_EQ(Valor("select coalesce((select case when subiuestoque then 't' else 'f' end from produtocompra where codprodutocompra = 100), 'nenhuma')"),
                  c.marca ? c.marca : "nenhuma");
    }
}
