// Hostile answers of the Anota AI partner API. Nested tens of thousands of levels deep: the list poll and
// the order fetch refuse them as unreadable answers, record the error and go on, instead of ending the
// program on the way through the JSON. Orders with numbers that are no numbers, or too large or too small
// for a stock movement or a sum: nothing that is not a finite number reaches the database, and an order
// whose quantities or amounts cannot be imported is refused whole with its warnings on its row.
#include "fakes/FakeAnotaAI.h"
#include "integrations/anotaai/BancoAnotaAI.h"
#include "integrations/anotaai/uDMAnotaAI.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "platform/Configuracoes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace QuorvaneTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// About 66,000 levels of objects (a body of some 330 KB).
std::string Fundo(int niveis = 66000)
{
    std::string r;
    for (int i = 0; i < niveis; ++i)
        r += "{\"a\":";
    return r + "1" + std::string(niveis, '}');
}

class RespostasHostisAnotaAI : public BancoAnotaAI {
protected:
    void SetUp() override
    {
        BancoAnotaAI::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        zv::DefineConfiguracaoTeste(QStringLiteral("anotaai"), QStringLiteral("url_base"), QString::fromStdString(FFake.UrlBase()));
        Config("ativo", "", "True");
        ASSERT_TRUE(AtivarAnotaAI());
    }
    void TearDown() override
    {
        delete DMAnotaAI;
        zv::LimpaConfiguracoesTeste();
        BancoAnotaAI::TearDown();
    }

    fake::FakeAnotaAI FFake;
};

TEST_F(RespostasHostisAnotaAI, ListaProfundaEhUmaFalhaDaConsulta)
{
    FFake.Servidor().Responde("GET", "/partnerauth/ping/list", fake::Resposta(200, "{\"success\":true,\"info\":" + Fundo() + "}"));
    try {
        ConsultarPedidosAnotaAI(1);
        ADD_FAILURE() << "the unreadable list was not reported";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), HasSubstr("Falha na consulta de pedidos Anota AI (página 1)"));
    }
    EXPECT_EQ(Valor("select count(*) from anotaaipedido"), "0");
}

TEST_F(RespostasHostisAnotaAI, PedidoProfundoFicaComOErroNaLinha)
{
    FFake.AdicionaPedido("p1", "0", fake::FakeAnotaAI::PedidoExemplo("p1", 1));
    // The envelope itself too deep, and an envelope whose order text is.
    const std::string corpos[] = {
        "{\"success\":true,\"info\":" + Fundo() + "}",
        "{\"success\":true,\"info\":\"" + std::string(66000, '[') + std::string(66000, ']') + "\"}",
    };
    for (const std::string& corpo : corpos) {
        Executa("delete from anotaaipedido");
        FFake.Servidor().Responde("GET", "/partnerauth/ping/get/p1", fake::Resposta(200, corpo));
        EXPECT_NO_THROW(ConsultarPedidosAnotaAI(1));
        EXPECT_THAT(Coluna("p1", "coalesce(codentrega, 0) || '|' || erroimportacao"), StartsWith("0|Erro ao atualizar o pedido: "));
    }
    EXPECT_EQ(Valor("select count(*) from entrega"), "0");
    EXPECT_TRUE(Log().contains(QStringLiteral("Pedido Anota AI")));
}

// Amounts sent as the texts the number reader takes for NaN and infinities count as 0; quantities and
// amounts no stock movement or sum can hold keep the order out with its warnings, and its row holds 0 for
// a total out of bounds.
TEST_F(RespostasHostisAnotaAI, NumerosHostisNoPedido)
{
    using Json = fake::FakeAnotaAI::Json;
    const std::string cabecalho = "Verifique as Advertências Abaixo Para Relizar a Importação do Pedido\r\n\r\n";
    struct Caso {
        const char* id;
        std::function<void(Json&)> altera;
        const char* advertencias;   // the warning lines ("" when imported)
    };
    const Caso casos[] = {
        {"texto",
         [](Json& j) {
             j["total"] = "nan";
             j["payments"][0]["value"] = "-inf";
             j["payments"][1]["value"] = "NaN";
         },
         ""},
        {"linhas", [](Json& j) {
             j["items"][0]["quantity"] = "1.7e308";
             j["items"].push_back(j["items"][0]);
         },
         "Quantidade Inválida: X-Burger\r\nQuantidade Inválida: X-Burger\r\n"},
        // Its unit value would be infinite.
        {"minima", [](Json& j) { j["items"][0]["quantity"] = "1e-320"; }, "Quantidade Inválida: X-Burger\r\n"},
        {"acrescimo", [](Json& j) {
             j["items"][0]["subItems"][0]["quantity"] = -5;
             j["items"][0]["subItems"][0]["price"] = 1e300;
         },
         "Quantidade Inválida: Bacon\r\nValor Inválido: Bacon\r\n"},
        {"totais", [](Json& j) {
             j["total"] = 1.7e308;
             j["deliveryFee"] = "-1.7e308";
             j["discounts"] = Json::array({{{"amount", 1.7e308}}, {{"amount", 1.7e308}}});
         },
         "Valor Inválido: Total do Pedido\r\nValor Inválido: Taxa de Entrega\r\nValor Inválido: Desconto\r\n"},
        {"troco", [](Json& j) {
             j["payments"][0]["changeFor"] = 1.7e308;
             j["payments"][0]["value"] = "-1.7e308";
             j["items"][1]["total"] = "-2e9";
         },
         "Valor Inválido: Refrigerante\r\nValor Inválido: money\r\n"},
    };
    // Every number column the poll and the import write.
    const auto naoFinitos = [&] {
        return Valor("select coalesce(string_agg(c, ','), '') from ("
                     "select 'entrega' as c from entrega where 'NaN' in (descontoentrega, taxaentrega, taxatotalgeral, totalprodutos, troco)"
                     " or 'Infinity' in (abs(descontoentrega), abs(taxaentrega), abs(taxatotalgeral), abs(totalprodutos), abs(troco))"
                     " union all select 'produtoentrega' from produtoentrega where 'NaN' in (quantidade, valorunitario, valortotal)"
                     " or 'Infinity' in (abs(quantidade), abs(valorunitario), abs(valortotal))"
                     " union all select 'pagamentoparcial' from pagamentoparcial where 'NaN' in (valorpago, troco)"
                     " or 'Infinity' in (abs(valorpago), abs(troco))"
                     " union all select 'anotaaipedido' from anotaaipedido where valortotal = 'NaN' or abs(valortotal) = 'Infinity'"
                     " union all select 'produto' from produto where quantidade = 'NaN' or abs(quantidade) = 'Infinity') t");
    };
    Config("aceiteautomatico", "", "True");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        Json j = fake::FakeAnotaAI::PedidoExemplo(c.id, 1);
        c.altera(j);
        FFake.AdicionaPedido(c.id, "0", j);
        const std::string antes = Rastro();
        EXPECT_NO_THROW(ConsultarPedidosAnotaAI(1));
        FFake.RemovePedido(c.id);
        EXPECT_EQ(naoFinitos(), "");
        // The family's other programs read the row's amount: none the import would refuse.
        EXPECT_EQ(Valor("select count(*) from anotaaipedido where abs(valortotal) > 1e9"), "0");
        EXPECT_EQ(Coluna(c.id, "_check"), "1");
        if (*c.advertencias) {
            EXPECT_EQ(Coluna(c.id, "coalesce(codentrega::text, '<null>') || '|' || erroimportacao"),
                      "<null>|" + cabecalho + c.advertencias);
            EXPECT_EQ(Rastro(), antes);
        } else {
            const std::string cod = Coluna(c.id, "codentrega");
            EXPECT_EQ(Valor("select taxatotalgeral || '|' || totalprodutos || '|' || troco from entrega where codentrega = " + cod),
                      "0|-2.5|50");
            EXPECT_EQ(Banco().Coluna("select codformapagamento || '|' || valorpago || '|' || troco from pagamentoparcial "
                                     "where codentrega = " + cod + " order by codpagamentoparcial"),
                      (std::vector<std::string>{"3|50|50", "2|0|0"}));
            EXPECT_EQ(Coluna(c.id, "valortotal || '|' || coalesce(erroimportacao, '')"), "0|");
        }
    }
    EXPECT_EQ(Valor("select string_agg(quantidade::text, ',' order by codproduto) from produto where codproduto in (10, 11, 20)"),
              "18,19,19");
}

} // namespace
