// Hostile answers of the Anota AI partner to the running program: HTML, JSON cut short, a 500, a stall
// longer than the time-out, on the list, on an order's fetch and on its acceptance. Each ends as an error
// written down (the log, and the order's row for the order's own steps); the program gives up on a stall
// at its time-out, long before the peer would answer, and the next cycle imports the order.
#include "AmbienteE2E.h"

#include <chrono>

using namespace QuorvaneTest;
using namespace QuorvaneTest::e2e;
using Falha = fake::FakeAnotaAI::Falha;
using Rota = fake::FakeAnotaAI::Rota;

namespace {

constexpr int TempoLimiteMs = 1000;
constexpr int ParadaMs = 15000;

class ParesHostis : public LojaE2E {
protected:
    size_t Requisicoes(Rota rota)
    {
        const std::string prefixo = rota == Rota::Lista ? "/ping/list" : rota == Rota::Pedido ? "/ping/get/" : "/order/accept/";
        return RequisicoesAnota(prefixo);
    }
};

TEST_F(ParesHostis, CadaRespostaRuimViraErroRegistradoEOCicloSeguinteImporta)
{
    LigaAnotaAI();
    Ini("anotaai", "tempo_limite_ms", std::to_string(TempoLimiteMs));
    const int suco = Produto("SUCO NATURAL 500ML");
    IniciaPrograma();
    ASSERT_TRUE(EsperaAte([&] { return Requisicoes(Rota::Lista) > 0; }, 60000));

    struct Caso {
        const char* nome;
        Rota rota;
        Falha falha;
        int atrasoMs;
        const char* registro;   // what the log says of it; the order's own steps name the order
    };
    const Caso casos[] = {
        {"lista em HTML", Rota::Lista, Falha::NaoJson, 0, "a resposta não é JSON"},
        {"lista cortada", Rota::Lista, Falha::JsonTruncado, 0, "a resposta não é JSON"},
        {"lista com 500", Rota::Lista, Falha::ErroServidor, 0, "HTTP 500"},
        {"lista parada", Rota::Lista, Falha::Atraso, ParadaMs, "Falha na consulta de pedidos Anota AI"},
        {"pedido em HTML", Rota::Pedido, Falha::NaoJson, 0, ""},
        {"pedido cortado", Rota::Pedido, Falha::JsonTruncado, 0, ""},
        {"pedido com 500", Rota::Pedido, Falha::ErroServidor, 0, ""},
        {"pedido parado", Rota::Pedido, Falha::Atraso, ParadaMs, ""},
        {"aceite em HTML", Rota::Aceite, Falha::NaoJson, 0, ""},
        {"aceite cortado", Rota::Aceite, Falha::JsonTruncado, 0, ""},
        {"aceite com 500", Rota::Aceite, Falha::ErroServidor, 0, ""},
        {"aceite parado", Rota::Aceite, Falha::Atraso, ParadaMs, ""},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string id = "h" + std::to_string(++n);
        // An order's entry names it as "Pedido Anota AI h5: …" or, once its number is known, "… nº 5 (h5): …".
        const auto registros = [&] {
            return *c.registro ? VezesNoLog(QString::fromUtf8(c.registro))
                               : VezesNoLog(QString::fromStdString(" " + id + ":")) + VezesNoLog(QString::fromStdString("(" + id + "):"));
        };
        const int registrosAntes = registros();
        const size_t antes = Requisicoes(c.rota);
        FAnota.FalhaProxima(c.rota, c.falha, 1, c.atrasoMs);
        FAnota.AdicionaPedido(id, "0", PedidoAnota(id, n, {{suco, "Suco", 1, 9}}, {{"money", 14}}));

        // The bad answer is asked for; a stalled one is given up at the time-out: the next cycle starts
        // while the peer still holds the request.
        ASSERT_TRUE(EsperaAte([&] { return Requisicoes(c.rota) > antes; }, 30000));
        const auto pedido = std::chrono::steady_clock::now();
        const size_t listas = Requisicoes(Rota::Lista);
        ASSERT_TRUE(EsperaAte([&] { return registros() > registrosAntes; }, 30000))
            << LogPrograma().right(3000).toStdString();
        if (c.atrasoMs > 0) {
            ASSERT_TRUE(EsperaAte([&] { return Requisicoes(Rota::Lista) > listas; }, ParadaMs - 3000));
            EXPECT_LT(std::chrono::steady_clock::now() - pedido, std::chrono::milliseconds(ParadaMs));
        }
        // The next cycle works: the order is imported, its error cleared.
        ASSERT_TRUE(EsperaAte([&] { return Valor("select coalesce(codentrega, 0) > 0 from anotaaipedido where id = '" + id + "'") == "t"; },
                              60000))
            << Valor("select coalesce(erroimportacao, '') from anotaaipedido where id = '" + id + "'");
        EXPECT_EQ(Valor("select coalesce(erroimportacao, '') from anotaaipedido where id = '" + id + "'"), "");
        ASSERT_TRUE(Programa().Rodando());
        // Done on the platform: no longer listed, so the next case's failure meets the next order.
        FAnota.RemovePedido(id);
    }
    EXPECT_EQ(Valor("select count(*) || '|' || count(distinct codentrega) from anotaaipedido"), "12|12");
    EXPECT_EQ(Valor("select count(*) from entrega"), "12");
    EXPECT_TRUE(Programa().Encerra());
}

} // namespace
