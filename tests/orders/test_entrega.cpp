// Reading a delivery order with its joins, its item rows and its partial payments, and writing its
// change, on a clone of the migrated company database.
#include "BancoPedidos.h"
#include "orders/ControllerEntrega.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace QuorvaneTest;
namespace ce = controller::entrega;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

class Entrega : public BancoPedidos {};

TEST_F(Entrega, ObterEntregaLeOPedidoComOsDadosDasJuncoes)
{
    const int cliente = NovoCliente("Ana d''Ávila", "Rua A", "10");
    const int funcionario = Insere("insert into funcionario (nome) values ('Caio') returning codfuncionario");
    const int cod = NovaEntregaSql(cliente, "tipo, status, codfuncionario, sequenciadiariaentrega, taxaentrega, datautilizacao",
                                   "'ENTREGA', 'Aberta', " + std::to_string(funcionario) + ", 7, 5.5, '2024-03-02'");

    const auto e = ce::ObterEntrega(cod);
    EXPECT_EQ(e->Codentrega, cod);
    EXPECT_EQ(e->Codcliente, cliente);
    EXPECT_EQ(e->Tipo, QStringLiteral("ENTREGA"));
    EXPECT_EQ(e->Status, QStringLiteral("Aberta"));
    EXPECT_EQ(e->Sequenciadiariaentrega, 7);
    EXPECT_DOUBLE_EQ(e->Taxaentrega, 5.5);
    EXPECT_EQ(e->DataUtilizacao.ToQDate(), QDate(2024, 3, 2));
    EXPECT_EQ(e->Funcionario, QStringLiteral("Caio"));
    EXPECT_FALSE(e->Entregador.HasValue()) << "no delivery person: the joined name stays empty";
    EXPECT_EQ(e->Cliente.GetValueOrDefault(), QStringLiteral("Ana d'Ávila"));
    EXPECT_EQ(e->Endereco.GetValueOrDefault(), QStringLiteral("Rua A, 10"));
    EXPECT_GT(e->Sequencia, 0) << "the table's own serial, not the daily number";

    const auto semFuncionario = ce::ObterEntrega(NovaEntregaSql(cliente));
    EXPECT_EQ(semFuncionario->CodFuncionario, 0);
    EXPECT_EQ(semFuncionario->Funcionario, QString());

    const auto nenhum = ce::ObterEntrega(cod + 1000);
    EXPECT_EQ(nenhum->Codentrega, 0);
    EXPECT_EQ(nenhum->Codcliente, 0);
    EXPECT_EQ(nenhum->Status, QString());
}

TEST_F(Entrega, ItensDaEntregaFiltraAcrescimosECanceladosEmOrdemDeSequencia)
{
    const int cliente = NovoCliente("Bia");
    const int produto = NovoProduto("X-Burguer");
    const int cod = NovaEntregaSql(cliente, "status", "'Aberta'");
    const int outra = NovaEntregaSql(cliente);
    auto item = [&](int entrega, const std::string& seqAcrescimo, const std::string& cancelado) {
        return Insere("insert into produtoentrega (codentrega, codproduto, quantidade, sequenciaacrescimo, cancelado) values ("
                      + std::to_string(entrega) + ", " + std::to_string(produto) + ", 1, " + seqAcrescimo + ", " + cancelado
                      + ") returning sequencia");
    };
    const int principal = item(cod, "0", "false");
    const int acrescimo = item(cod, std::to_string(principal), "false");
    const int cancelado = item(cod, "0", "true");
    const int canceladoNulo = item(cod, "0", "null");
    item(outra, "0", "false");

    auto sequencias = [](const TObjectList<TProdutoEntrega>& l) {
        std::vector<int> r;
        for (const auto& i : l)
            r.push_back(i->Sequencia);
        return r;
    };
    const auto todos = ce::ItensDaEntrega(cod, true, true);
    EXPECT_EQ(sequencias(todos), (std::vector<int>{principal, acrescimo, cancelado, canceladoNulo}));
    EXPECT_EQ(todos.front()->Descricao, QStringLiteral("X-Burguer"));
    EXPECT_EQ(todos.front()->StatusEntrega, QStringLiteral("Aberta"));
    EXPECT_TRUE(todos.front()->Acrescimos.empty() && todos.front()->Opcoes.empty());
    EXPECT_EQ(sequencias(ce::ItensDaEntrega(cod, false, false)), (std::vector<int>{principal}))
        << "a null cancelado is left out with the cancelled rows";
    EXPECT_EQ(sequencias(ce::ItensDaEntrega(cod, true, false)), (std::vector<int>{principal, cancelado, canceladoNulo}));
    EXPECT_EQ(sequencias(ce::ItensDaEntrega(cod, false, true)), (std::vector<int>{principal, acrescimo}));
    EXPECT_TRUE(ce::ItensDaEntrega(cod + 1000, true, true).empty());
}

TEST_F(Entrega, PagamentosParciaisSoComFormaDePagamentoExistente)
{
    const int cod = NovaEntregaSql(NovoCliente("Caio"));
    auto pagamento = [&](const std::string& forma, const std::string& cancelado) {
        return Insere("insert into pagamentoparcial (codentrega, codformapagamento, valorpago, cancelado) values ("
                      + std::to_string(cod) + ", " + forma + ", 10, " + cancelado + ") returning codpagamentoparcial");
    };
    const int valido = pagamento("2", "false");
    const int cancelado = pagamento("1", "true");
    pagamento("999", "false");    // its payment method row is missing: never read
    pagamento("null", "false");

    std::vector<int> todos;
    for (const auto& p : ce::PagamentosParciaisDaEntrega(cod, true))
        todos.push_back(p->Codpagamentoparcial);
    std::sort(todos.begin(), todos.end());
    EXPECT_EQ(todos, (std::vector<int>{valido, cancelado}));

    const auto ativos = ce::PagamentosParciaisDaEntrega(cod, false);
    ASSERT_EQ(ativos.size(), 1u);
    EXPECT_EQ(ativos.front()->Codpagamentoparcial, valido);
    EXPECT_DOUBLE_EQ(ativos.front()->Valorpago, 10);
    EXPECT_TRUE(ce::PagamentosParciaisDaEntrega(cod + 1000, true).empty());
}

TEST_F(Entrega, AtualizarTrocoMudaSoOTroco)
{
    const int cliente = NovoCliente("Dora");
    const int cod = NovaEntregaSql(cliente, "status, taxatotalgeral", "'Aberta', 50");
    const int outra = NovaEntregaSql(cliente, "troco", "1");
    ce::AtualizarTroco(cod, 12.5);
    ce::AtualizarTroco(cod, 7.25);
    ce::AtualizarTroco(cod + 1000, 3);   // no row: nothing happens, nothing is raised
    EXPECT_EQ(Valor("select troco || '|' || status || '|' || taxatotalgeral from entrega where codentrega = " + std::to_string(cod)),
              "7.25|Aberta|50");
    EXPECT_EQ(Valor("select troco from entrega where codentrega = " + std::to_string(outra)), "1");
}
