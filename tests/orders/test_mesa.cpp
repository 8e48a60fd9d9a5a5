// Tables and their table-service orders: the table look-up by code, by name or unfiltered with the values
// its joins add, the open order attached on request with its main items and its payments, the order
// look-up with its customer and sale, the item and payment filters, and that every mapped column exists.
#include "config/BancoConfig.h"
#include "db/ConformidadeBanco.h"
#include "orders/ControllerMesa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace QuorvaneTest;
using namespace controller::mesa;

namespace {

class Mesas : public BancoConfig {
protected:
    void SetUp() override
    {
        BancoConfig::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Executa("insert into produto (codproduto, descricao) values (1, 'PIZZA'), (2, 'SUCO')");
        Executa("insert into cliente (codcliente, razaosocialnome, telefone, email) values (1, 'ANA', '1199', 'ana@x')");
        Executa("insert into vendedor (codvendedor, nome) values (3, 'JOAO')");
        Executa("insert into modeloserie (codmodeloserie, modelo, serie) values (1, '65', '1')");
        Executa("insert into venda (codvenda, codmodeloserie, numeronf, dfe_status) values (40, 1, 123, 'Autorizado')");
        // Order 10 is open on table "7" (code 1); order 11 has neither customer nor sale.
        Executa("insert into pedido (codpedido, codmesa, codvendedor, numpessoas, valortotalgeral, codcliente, codvenda, "
                "qtdrodizio, localizacao) values (10, 1, 3, 4, 100.5, 1, 40, 2, 'SALAO')");
        Executa("insert into pedido (codpedido, numpessoas) values (11, 1)");
        Executa("insert into mesa (codmesa, nome, status, codpedido, nomecliente) values "
                "(1, '7', 'ABERTA', 10, 'MESA DA ANA'), (2, '0', 'LIVRE', null, ''), (5, '5', 'LIVRE', null, ''), "
                "(9, '9', 'LIVRE', null, '')");
        // Items of order 10, inserted out of time order: two valid main items, an add-on row, a cancelled
        // row, a row without situation and a row whose product is gone; one item of order 11.
        FItemTarde = Item(10, 1, "Válido", "2024-05-01 12:10", 0);
        FItemCedo = Item(10, 2, "Válido", "2024-05-01 12:00", 0);
        FAcrescimo = Item(10, 2, "Válido", "2024-05-01 12:01", FItemCedo);
        FCancelado = Item(10, 1, "Cancelado", "2024-05-01 12:05", 0);
        FSemSituacao = Item(10, 1, "", "2024-05-01 12:06", 0);
        Item(10, 99, "Válido", "2024-05-01 12:07", 0);
        Item(11, 1, "Válido", "2024-05-01 12:02", 0);
        Executa("update produtopedido set situacao = null where sequencia = " + std::to_string(FSemSituacao));
        Executa("insert into formapagamento (codformapagamento, descricao) values (100, 'DINHEIRO TESTE')");
        Executa("insert into pagamentoparcial (codpagamentoparcial, codpedido, codformapagamento, valorpago, troco, cancelado) values "
                "(1, 10, 100, 30, 5, false), (2, 10, 100, 100, 0, true), (3, 10, 100, 10, 0, null), (4, 10, 777, 50, 0, false), "
                "(5, 11, 100, 8, 0, false)");
    }
    void Executa(const std::string& sql) { Banco().Executa(sql); }
    int Item(int pedido, int produto, const std::string& situacao, const std::string& hora, int sequenciaAcrescimo)
    {
        return std::stoi(Valor("insert into produtopedido (codpedido, codproduto, situacao, datahorainsercao, sequenciaacrescimo) "
                               "values (" + std::to_string(pedido) + ", " + std::to_string(produto) + ", '" + situacao + "', '" + hora
                               + "', " + std::to_string(sequenciaAcrescimo) + ") returning sequencia"));
    }
    template <class L> static std::vector<int> Chaves(const L& lista, int (*chave)(const typename L::value_type&))
    {
        std::vector<int> r;
        for (const auto& i : lista)
            r.push_back(chave(i));
        return r;
    }
    static std::vector<int> Sequencias(const TObjectList<TProdutoPedido>& l)
    {
        return Chaves(l, +[](const std::unique_ptr<TProdutoPedido>& i) { return i->Sequencia; });
    }
    static std::vector<int> Pagamentos(const TObjectList<TPagamentoParcial>& l)
    {
        return Chaves(l, +[](const std::unique_ptr<TPagamentoParcial>& p) { return p->Codpagamentoparcial; });
    }

    int FItemTarde = 0, FItemCedo = 0, FAcrescimo = 0, FCancelado = 0, FSemSituacao = 0;
};

} // namespace

TEST_F(Mesas, ProcuraPorCodigoPorNomeOuAPrimeiraENuncaDevolveNada)
{
    const int qualquer = -1;   // unfiltered: whichever table the database returns first
    struct Caso {
        int codigo;
        const char* nome;
        int esperada;
    };
    const Caso casos[] = {
        {5, "9", 5},      // the code wins over the name
        {0, "007", 1},    // leading zeros dropped: the table named "7"
        {0, "ABC", 2},    // not a number: the table named "0"
        {-3, "9", 9},
        {0, "", qualquer},
        {-1, "", qualquer},
        {99, "", 0},      // no such table: an empty one
        {0, "8", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + "/" + c.nome);
        const auto mesa = ObterMesa(c.codigo, QString::fromUtf8(c.nome), false, true, true, true);
        ASSERT_TRUE(mesa);
        if (c.esperada == qualquer) {
            EXPECT_GT(mesa->Codmesa, 0);
        } else {
            EXPECT_EQ(mesa->Codmesa, c.esperada);
        }
        EXPECT_FALSE(mesa->Pedido);   // the flags act only with ComPedido
        if (c.esperada == 0) {
            EXPECT_TRUE(mesa->Nome.isEmpty());
        }
    }
}

TEST_F(Mesas, ValoresDasJuncoesComEsemPedidoAberto)
{
    auto mesa = ObterMesa(1, QString(), false, false, false, false);
    EXPECT_EQ(mesa->Nome, QStringLiteral("7"));
    EXPECT_EQ(mesa->Status, QStringLiteral("ABERTA"));
    EXPECT_EQ(mesa->Nomecliente, QStringLiteral("MESA DA ANA"));
    EXPECT_EQ(mesa->Codpedido, 10);
    EXPECT_EQ(mesa->Numpessoas, 4);
    EXPECT_EQ(mesa->Garcom, QStringLiteral("JOAO"));   // the waiter, not the table's name
    EXPECT_EQ(mesa->CodVendedor, 3);
    EXPECT_DOUBLE_EQ(mesa->ValorTotalGeral, 100.5);
    EXPECT_EQ(mesa->QtdRodizio, 2);
    EXPECT_TRUE(mesa->ProducaoPendente);
    // 30 - 5 + 10 + 50: the cancelled payment does not count; the view does not look at payment methods.
    EXPECT_DOUBLE_EQ(mesa->TotalPago, 85);
    EXPECT_TRUE(mesa->DataUltimoItem.HasValue());   // set by the database when an item arrives

    mesa = ObterMesa(5, QString(), false, false, false, false);
    EXPECT_EQ(mesa->Codmesa, 5);
    EXPECT_EQ(mesa->Codpedido, 0);
    EXPECT_TRUE(mesa->Garcom.isEmpty());
    EXPECT_EQ(mesa->Numpessoas, 0);
    EXPECT_FALSE(mesa->ProducaoPendente);
    EXPECT_EQ(mesa->TotalPago, 0);
    EXPECT_FALSE(mesa->DataUltimoItem.HasValue());

    // Everything printed: nothing waits for production; a closed order has nothing paid "so far".
    Executa("update produtopedido set impressao = '1'");
    Executa("update pedido set fechado = true where codpedido = 10");
    mesa = ObterMesa(1, QString(), false, false, false, false);
    EXPECT_FALSE(mesa->ProducaoPendente);
    EXPECT_EQ(mesa->TotalPago, 0);
}

TEST_F(Mesas, PedidoAbertoComItensPrincipaisEPagamentosQuandoPedido)
{
    auto mesa = ObterMesa(0, QStringLiteral("7"), true, true, true, false);
    ASSERT_TRUE(mesa->Pedido);
    EXPECT_EQ(mesa->Pedido->CodPedido, 10);
    EXPECT_EQ(mesa->Pedido->Localizacao, QStringLiteral("SALAO"));
    EXPECT_EQ(Sequencias(mesa->Pedido->Produtos), (std::vector<int>{FItemCedo, FItemTarde}));
    EXPECT_EQ(Pagamentos(mesa->Pedido->Pagamentos), std::vector<int>{1});

    mesa = ObterMesa(1, QString(), true, true, false, true);
    EXPECT_EQ(Sequencias(mesa->Pedido->Produtos), (std::vector<int>{FItemCedo, FCancelado, FSemSituacao, FItemTarde}));
    EXPECT_TRUE(mesa->Pedido->Pagamentos.empty());

    mesa = ObterMesa(1, QString(), true, false, false, false);
    EXPECT_EQ(mesa->Pedido->CodPedido, 10);
    EXPECT_TRUE(mesa->Pedido->Produtos.empty());

    // A table without an open order still gets an order: the empty one of code 0.
    mesa = ObterMesa(5, QString(), true, true, true, true);
    ASSERT_TRUE(mesa->Pedido);
    EXPECT_EQ(mesa->Pedido->CodPedido, 0);
    EXPECT_TRUE(mesa->Pedido->Produtos.empty());
    EXPECT_TRUE(mesa->Pedido->Pagamentos.empty());
}

TEST_F(Mesas, PedidoComClienteEVendaSemElesOuInexistente)
{
    auto pedido = ObterPedido(10);
    EXPECT_EQ(pedido->CodPedido, 10);
    EXPECT_EQ(pedido->RazaoSocialNome, QStringLiteral("ANA"));
    EXPECT_EQ(pedido->Telefone, QStringLiteral("1199"));
    EXPECT_EQ(pedido->Email, QStringLiteral("ana@x"));
    EXPECT_EQ(pedido->NumeroNf, 123);
    EXPECT_EQ(pedido->Dfe_Status, QStringLiteral("Autorizado"));
    EXPECT_TRUE(pedido->Produtos.empty());   // the data access never fills the lists

    pedido = ObterPedido(11);
    EXPECT_EQ(pedido->CodPedido, 11);
    EXPECT_TRUE(pedido->RazaoSocialNome.isEmpty());
    EXPECT_TRUE(pedido->Dfe_Status.isEmpty());
    EXPECT_EQ(pedido->NumeroNf, 0);

    for (int codigo : {0, -1, 999}) {
        pedido = ObterPedido(codigo);
        ASSERT_TRUE(pedido);
        EXPECT_EQ(pedido->CodPedido, 0);
        EXPECT_EQ(pedido->Numpessoas, 0);
    }
}

TEST_F(Mesas, FiltrosEOrdemDosItensEDosPagamentos)
{
    struct Caso {
        bool todasSituacoes, comAcrescimos;
        std::vector<int> esperados;
    };
    const Caso casos[] = {
        {false, false, {FItemCedo, FItemTarde}},
        {false, true, {FItemCedo, FAcrescimo, FItemTarde}},
        {true, false, {FItemCedo, FCancelado, FSemSituacao, FItemTarde}},
        {true, true, {FItemCedo, FAcrescimo, FCancelado, FSemSituacao, FItemTarde}},   // never the item without product
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.todasSituacoes) + "/" + std::to_string(c.comAcrescimos));
        EXPECT_EQ(Sequencias(ItensDoPedido(10, c.todasSituacoes, c.comAcrescimos)), c.esperados);
    }
    EXPECT_TRUE(ItensDoPedido(12, true, true).empty());

    // Cancelled and null-cancelled payments only with Todos; never the one whose method is missing, never
    // another order's.
    auto todos = Pagamentos(PagamentosParciaisDoPedido(10, true));
    std::sort(todos.begin(), todos.end());
    EXPECT_EQ(todos, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Pagamentos(PagamentosParciaisDoPedido(10, false)), std::vector<int>{1});
    EXPECT_TRUE(PagamentosParciaisDoPedido(12, true).empty());
}

TEST_F(BancoTeste, ColunasDeMesasEPedidosDeMesaExistemNoBancoMigrado)
{
    if (!BancoTemporario::TemplateExiste())
        GTEST_SKIP() << "no migrated template database (the test command makes one)";
    std::vector<TColunaEsperada> e = ColunasDe<TMesa>();
    const auto pedido = ColunasDe<TPedido>();
    e.insert(e.end(), pedido.begin(), pedido.end());
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}
