// Hostile answers of the iFood merchant API: documents nested tens of thousands of levels deep are read
// as unreadable answers (the cycle goes on, nothing crashes), and numbers beyond an int (1e20, "nan",
// "-inf") never reach an int conversion unchecked.
#include "integrations/ifood/AmbienteIfood.h"
#include "integrations/ifood/uPedidoIfood.h"

#include <gtest/gtest.h>

#include <limits>

using namespace QuorvaneTest;
using fake::Resposta;

namespace {

const char* const Token = "/authentication/v1.0/oauth/token";
const char* const Ack = "/order/v1.0/events/acknowledgment";

// About 66,000 levels of arrays.
std::string Fundo(int niveis = 66000) { return std::string(niveis, '[') + std::string(niveis, ']'); }

class RespostasHostisIfood : public AmbienteIfood {
protected:
    void SetUp() override
    {
        AmbienteIfood::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FFake.DefineLojas({{"loja-a", "A", ""}});
        Ativa();
    }
};

TEST_F(RespostasHostisIfood, RespostasProfundasSaoIlegiveis)
{
    FFake.RespondePollingUmaVez(Resposta(200, Fundo()));
    FCliente->ExecutaPolling();
    EXPECT_EQ(Valor("select count(*) from polling"), "0");
    EXPECT_TRUE(FFake.Requisicoes("POST", Ack).empty());

    // The next cycle reads the next answer as usual; an order whose details are that deep is stored
    // as an unreadable order.
    FFake.AdicionaEvento("e1", "PLACED", "o1", "loja-a");
    FFake.DefinePedido("o1", Resposta(200, "{\"id\":\"o1\",\"items\":" + Fundo() + "}"));
    FCliente->ExecutaPolling();
    EXPECT_EQ(Valor("select orderid || '|' || fullcode from polling"), "o1|PLACED");
    EXPECT_EQ(FFake.Reconhecidos(), std::vector<std::string>{"e1"});

    EXPECT_THROW(TiPedido::Create(QString::fromStdString("{\"extraInfo\":" + Fundo() + "}")), Exception);
    EXPECT_TRUE(TiStatusLoja::New(QString::fromStdString(Fundo()))->Mensagens.empty());

    // Token answers too: refused, the stored tokens kept.
    FFake.Servidor().Responde("POST", Token, Resposta(200, "{\"accessToken\":" + Fundo() + "}"));
    EXPECT_FALSE(FCliente->GetToken());
    EXPECT_EQ(Integracao("if_accesstoken"), "token-acesso-1");
}

// An order nested deeper than the program reads anything from outside is not an empty counter order: like
// any order the model refuses, it is logged, kept as it came and acknowledged, and its first-level type,
// display id and time are read all the same, here after the deep part.
TEST_F(RespostasHostisIfood, PedidoProfundoDemaisEhIlegivel)
{
    const std::string pedido = R"({"id":"o6","items":)" + Fundo(599)
        + R"(,"orderType":"DELIVERY","displayId":"P600","createdAt":"2024-03-01T15:30:00Z"})";   // 600 levels
    FFake.AdicionaEvento("e6", "PLACED", "o6", "loja-a");
    FFake.DefinePedido("o6", Resposta(200, pedido));
    FCliente->ExecutaPolling();

    EXPECT_EQ(Valor("select orderid || '|' || fullcode || '|' || tipo || '|' || displayid || '|' || datahorapedido from polling"),
              "o6|PLACED|ENTREGA|P600|2024-03-01 12:30:00");
    EXPECT_EQ(Valor("select pedido from polling"), pedido);
    EXPECT_EQ(FFake.Reconhecidos(), std::vector<std::string>{"e6"});
    const QString log = Log();
    EXPECT_EQ(log.count(QStringLiteral("Modulo      : CIfood")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Pedido o6 ilegível: JSON com mais de 512 níveis de aninhamento recusado"))) << log.toStdString();
}

// A token lifetime that is no number of seconds an int holds is refused like a missing one: the stored
// tokens and expiry stay as they were.
TEST_F(RespostasHostisIfood, ValidadeDoTokenForaDaFaixa)
{
    for (const char* validade : {"1e20", "\"nan\"", "\"-inf\"", "\"inf\"", "-5", "1e300"}) {
        SCOPED_TRACE(validade);
        FFake.Servidor().Responde("POST", Token, Resposta(200, std::string(R"({"accessToken":"novo","refreshToken":"r","expiresIn":)")
                                                                   + validade + "}"));
        EXPECT_FALSE(FCliente->GetToken());
        EXPECT_EQ(Integracao("if_accesstoken"), "token-acesso-1");
        EXPECT_EQ(Integracao("if_expiresin"), "2026-03-10 16:00:00");
    }
    FFake.Servidor().Responde("POST", Token, Resposta(200, R"({"accessToken":"novo","refreshToken":"r","expiresIn":"60"})"));
    EXPECT_TRUE(FCliente->GetToken());
    EXPECT_EQ(Integracao("if_accesstoken"), "novo");
    EXPECT_EQ(Integracao("if_expiresin"), "2026-03-10 10:01:00");
}

// The customer's order count from outside saturates at the ends of an int; NaN counts as none.
TEST_F(RespostasHostisIfood, ContagemDePedidosDoClienteForaDaFaixa)
{
    const int maior = std::numeric_limits<int>::max();
    const int menor = std::numeric_limits<int>::min();
    const std::pair<const char*, int> casos[] = {
        {"1e20", maior}, {"\"nan\"", 0}, {"\"-inf\"", menor}, {"-1e20", menor}, {"\"12\"", 12}, {"7.9", 7},
    };
    for (const auto& [contagem, esperado] : casos) {
        SCOPED_TRACE(contagem);
        const auto p = TiPedido::Create(QString::fromStdString(std::string(R"({"customer":{"name":"Ana","ordersCountOnMerchant":)")
                                                               + contagem + "}}"));
        ASSERT_TRUE(p->Cliente);
        EXPECT_EQ(p->Cliente->QtdPedidos, esperado);
    }
}

} // namespace
