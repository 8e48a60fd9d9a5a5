// iFood through the running program, already activated (tokens stored, two stores selected): events of
// both stores, repeated and out of order, over a few polling cycles. Each order gets one polling row
// with its details and its furthest state; every event is acknowledged, and the fake's acknowledgement
// looks the rows up at that moment, so an event acknowledged before its row is committed shows.
#include "AmbienteE2E.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>

using namespace QuorvaneTest;
using namespace QuorvaneTest::e2e;
using V = std::vector<std::string>;

namespace {

const std::map<std::string, int> Etapas{{"PLACED", 0}, {"CONFIRMED", 1}, {"DISPATCHED", 3}, {"CONCLUDED", 4}};

class EstradaIfood : public LojaE2E {
protected:
    // The activation as it was done before this run: the tokens the platform issued for the user's code,
    // the main store, and both stores ticked for this installation.
    void LigaIfood()
    {
        FIfood.DefineLojas({{"loja-a", "Loja A", "Loja A Ltda"}, {"loja-b", "Loja B", "Loja B Ltda"}});
        httplib::Client cliente("127.0.0.1", FIfood.Servidor().Porta());
        const auto r = cliente.Post("/authentication/v1.0/oauth/token",
                                    httplib::Params{{"grantType", "authorization_code"},
                                                    {"clientId", fake::FakeIfood::ClientId},
                                                    {"clientSecret", fake::FakeIfood::ClientSecret},
                                                    {"authorizationCode", fake::FakeIfood::CodigoAutorizacao},
                                                    {"authorizationCodeVerifier", fake::FakeIfood::Verificador}});
        ASSERT_TRUE(r && r->status == 200);
        const auto tokens = nlohmann::json::parse(r->body);
        Executa("insert into integracao (if_usercode, if_authorizationcodeverifier, if_authorizationcode, if_accesstoken, "
                "if_refreshtoken, if_expiresin, if_merchantid, if_nomeloja) values ('" + std::string(fake::FakeIfood::UserCode) + "', '"
                + fake::FakeIfood::Verificador + "', '" + fake::FakeIfood::CodigoAutorizacao + "', '"
                + tokens["accessToken"].get<std::string>() + "', '" + tokens["refreshToken"].get<std::string>()
                + "', localtimestamp + interval '6 hours', 'loja-a', 'Loja A')");
        Executa("insert into ifood_loja (merchantid, nome, razaosocial, selecionada) values "
                "('loja-a', 'Loja A', 'Loja A Ltda', true), ('loja-b', 'Loja B', 'Loja B Ltda', true)");
        Executa("update configuracao2 set integracaoifood = true");
        Ini("ifood", "intervalo_ms", "1000");
    }
    void Evento(const std::string& id, const std::string& fullCode, const std::string& pedido, const std::string& loja)
    {
        {
            std::lock_guard l(FTrava);
            FEventos[id] = {pedido, fullCode};
        }
        FIfood.AdicionaEvento(id, fullCode, pedido, loja);
    }
    // At the acknowledgement: each event's order has its row, with its details and at least that state.
    std::optional<fake::Resposta> Confere(const std::vector<std::string>& ids)
    {
        for (const auto& id : ids) {
            std::pair<std::string, std::string> evento;
            {
                std::lock_guard l(FTrava);
                evento = FEventos[id];
            }
            const std::string linha = ValorSeDer("select fullcode from polling where orderid = '" + evento.first
                                                 + "' and coalesce(pedido, '') <> ''");
            const auto etapa = Etapas.find(linha);
            if (etapa == Etapas.end() || etapa->second < Etapas.at(evento.second)) {
                std::lock_guard l(FTrava);
                FAntesDaHora.push_back(id + " (" + evento.second + ") com a linha em '" + linha + "'");
            }
        }
        // The first acknowledgement fails: every event of it comes again.
        if (FFalhaPrimeiro.exchange(false))
            return fake::Resposta(500, R"({"message":"indisponível"})");
        return std::nullopt;
    }

    std::mutex FTrava;
    std::map<std::string, std::pair<std::string, std::string>> FEventos;   // id → order, fullCode
    std::vector<std::string> FAntesDaHora;
    std::atomic<bool> FFalhaPrimeiro{true};
};

TEST_F(EstradaIfood, EventosDeDuasLojasViramUmaLinhaPorPedidoEReconhecidosDepoisDeGravados)
{
    LigaIfood();
    FIfood.AoReconhecer([this](const std::vector<std::string>& ids) { return Confere(ids); });
    Evento("e1", "PLACED", "1111-pedido", "loja-a");
    Evento("e2", "CONFIRMED", "1111-pedido", "loja-a");
    // Out of order: the later state first.
    Evento("e4", "CONFIRMED", "2222-pedido", "loja-b");
    Evento("e3", "PLACED", "2222-pedido", "loja-b");
    // The same event twice in one answer.
    Evento("e5", "PLACED", "3333-pedido", "loja-a");
    FIfood.AdicionaEvento("e5", "PLACED", "3333-pedido", "loja-a");

    IniciaPrograma();
    ASSERT_TRUE(EsperaAte([&] { return !FIfood.Reconhecidos().empty(); }, 60000));
    // Later cycles: a new order, states moving on, and a stale state after the last one.
    Evento("e6", "DISPATCHED", "1111-pedido", "loja-a");
    Evento("e7", "PLACED", "4444-pedido", "loja-b");
    Evento("e9", "CONCLUDED", "3333-pedido", "loja-a");
    Evento("e10", "CONFIRMED", "3333-pedido", "loja-a");

    const V todos{"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e9", "e10"};
    ASSERT_TRUE(EsperaAte([&] {
        const auto r = FIfood.Reconhecidos();
        const std::set<std::string> vistos(r.begin(), r.end());
        return FIfood.EventosPendentes().empty()
               && std::all_of(todos.begin(), todos.end(), [&](const std::string& e) { return vistos.count(e) > 0; });
    }, 60000)) << "pendentes: " << FIfood.EventosPendentes().size();

    {
        std::lock_guard l(FTrava);
        EXPECT_TRUE(FAntesDaHora.empty()) << FAntesDaHora.front();
    }
    EXPECT_EQ(Coluna("select orderid || '|' || merchantid || '|' || fullcode || '|' || tipo || '|' || displayid || '|' || "
                     "(datahorapedido is not null) || '|' || (pedido like '{%') from polling order by orderid"),
              (V{"1111-pedido|loja-a|DISPATCHED|ENTREGA|D-1111|true|true", "2222-pedido|loja-b|CONFIRMED|ENTREGA|D-2222|true|true",
                 "3333-pedido|loja-a|CONCLUDED|ENTREGA|D-3333|true|true", "4444-pedido|loja-b|PLACED|ENTREGA|D-4444|true|true"}));
    // Each order's details were fetched once: the repeated events found them on the row.
    for (const char* pedido : {"1111-pedido", "2222-pedido", "3333-pedido", "4444-pedido"})
        EXPECT_EQ(FIfood.BuscasPedido(pedido), 1) << pedido;
    // Every poll named both stores of this installation.
    const auto polls = FIfood.Requisicoes("GET", "/order/v1.0/events:polling");
    ASSERT_GE(polls.size(), 2u);
    for (const auto& p : polls)
        EXPECT_EQ(p.Cabecalho("x-polling-merchants"), "loja-a,loja-b");
    EXPECT_TRUE(Programa().Encerra());
}

} // namespace
