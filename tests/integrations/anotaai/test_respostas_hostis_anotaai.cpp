// Answers of the Anota AI partner API nested tens of thousands of levels deep: the list poll and the
// order fetch refuse them as unreadable answers, record the error and go on, instead of ending the
// program on the way through the JSON.
#include "fakes/FakeAnotaAI.h"
#include "integrations/anotaai/BancoAnotaAI.h"
#include "integrations/anotaai/uDMAnotaAI.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "platform/Configuracoes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

} // namespace
