// iFood event polling against the fake merchant API: one polling row per order, acknowledgements only of
// what was committed (or can never be), store filters, order states that never go back, the timers, and
// the order actions.
#include "integrations/ifood/AmbienteIfood.h"
#include "support/OutraCopia.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
using fake::Resposta;

namespace {
const char* const Ack = "/order/v1.0/events/acknowledgment";
const char* const Eventos = "/order/v1.0/events:polling";
} // namespace

class PollingIfood : public AmbienteIfood {
protected:
    void SetUp() override
    {
        AmbienteIfood::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FFake.DefineLojas({{"loja-a", "A", ""}, {"loja-b", "B", ""}});
        Ativa();
        FFake.Servidor().LimpaRequisicoes();
    }

    std::vector<std::string> Linhas()
    {
        return Coluna("select orderid || '|' || code || '|' || fullcode || '|' || coalesce(merchantid, '') || '|' || "
                      "coalesce(tipo, '') || '|' || coalesce(displayid, '') from polling order by codpolling");
    }
    std::vector<std::string> CorposAck()
    {
        std::vector<std::string> r;
        for (const auto& req : FFake.Requisicoes("POST", Ack))
            r.push_back(req.corpo);
        return r;
    }
    void Seleciona(const std::string& condicao)
    {
        Banco().Executa("update ifood_loja set selecionada = (" + condicao + ")");
        FCliente->CarregaLojasSelecionadas();
    }
};

TEST_F(PollingIfood, OneRowPerOrderAndTheAcknowledgementAfterTheCommit)
{
    FFake.AdicionaEvento("e1", "PLACED", "pedido-1", "loja-a");
    FFake.AdicionaEvento("e2", "CONFIRMED", "pedido-1", "loja-a");
    FFake.AdicionaEvento("e3", "PLACED", "pedido-2", "loja-b");
    FFake.DefinePedido("pedido-2", Resposta(200, R"({"id":"pedido-2","displayId":"B22","orderType":"TAKEOUT",
                                                     "createdAt":"2024-03-01T15:30:00.5Z"})"));
    // What the database holds when the acknowledgement arrives.
    std::string noAck;
    FFake.Servidor().Manipula("POST", Ack, [&](const fake::Requisicao&) {
        noAck = ConsultaValor(Banco().ConnInfo(), "select count(*) from polling");
        return Resposta(202, "");
    });

    FCliente->ExecutaPolling();

    EXPECT_EQ(Linhas(), (std::vector<std::string>{"pedido-1|CFM|CONFIRMED|loja-a|ENTREGA|D-pedi", "pedido-2|PLC|PLACED|loja-b|BALCAO|B22"}));
    EXPECT_EQ(Valor("select datahorapedido from polling where orderid = 'pedido-2'"), "2024-03-01 12:30:00.5");
    EXPECT_EQ(Valor("select pedido from polling where orderid = 'pedido-1'"), fake::FakeIfood::PedidoPadrao("pedido-1"));
    EXPECT_EQ(FFake.BuscasPedido("pedido-1"), 1);
    EXPECT_EQ(CorposAck(), std::vector<std::string>{R"([{"id": "e1"},{"id": "e2"},{"id": "e3"}])"});
    EXPECT_EQ(noAck, "2");
    // No store selected: no filter header.
    const auto pedidos = FFake.Requisicoes("GET", Eventos);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Cabecalho("x-polling-merchants"), "");
    EXPECT_EQ(pedidos[0].Cabecalho("Authorization"), "Bearer token-acesso-1");

    // A later event of the same order changes its codes only; the order is not fetched again. (The
    // acknowledgement above was only observed, so the first three events come again with it.)
    FFake.AdicionaEvento("e4", "DISPATCHED", "pedido-1", " loja-a ");
    FCliente->ExecutaPolling();
    EXPECT_EQ(Linhas().front(), "pedido-1|DSP|DISPATCHED|loja-a|ENTREGA|D-pedi");
    EXPECT_EQ(FFake.BuscasPedido("pedido-1"), 1);
    EXPECT_EQ(Linhas().size(), 2u);
    EXPECT_EQ(CorposAck().back(), R"([{"id": "e1"},{"id": "e2"},{"id": "e3"},{"id": "e4"}])");
}

TEST_F(PollingIfood, LateEventsNeverMoveAnOrderBack)
{
    struct Caso {
        std::vector<std::string> codigos;
        std::string final;
    };
    const Caso casos[] = {
        {{"CONFIRMED", "PLACED"}, "CONFIRMED"},
        {{"PLACED", "DISPATCHED", "CONFIRMED", "PREPARATION_STARTED"}, "DISPATCHED"},
        {{"DISPATCHED", "READY_TO_PICKUP"}, "READY_TO_PICKUP"},
        {{"CONCLUDED", "DISPATCHED", "CANCELLED", "PLACED"}, "CONCLUDED"},
        {{"CANCELLED", "CONCLUDED"}, "CANCELLED"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const std::string pedido = "ordem-" + std::to_string(++n);
        SCOPED_TRACE(pedido);
        for (const std::string& codigo : c.codigos) {
            // one cycle per event, as they come late in a later answer
            FFake.AdicionaEvento(pedido + codigo, codigo, pedido, "loja-a");
            FCliente->ExecutaPolling();
        }
        EXPECT_EQ(Valor("select fullcode from polling where orderid = '" + pedido + "'"), c.final);
        EXPECT_EQ(Valor("select count(*) from polling where orderid = '" + pedido + "'"), "1");
    }
    EXPECT_TRUE(FFake.EventosPendentes().empty());
}

TEST_F(PollingIfood, AnOrderTwoProgramsMeetAtOnceKeepsOneRow)
{
    // Another computer polling the same stores read the same new order and is writing its row.
    OutraCopia outro(Banco().ConnInfo());
    ASSERT_NO_THROW(outro.Executa("begin; select pg_advisory_xact_lock(hashtext('polling:pedido-9')::bigint);"
                                  "insert into polling (orderid, code, fullcode, merchantid, pedido) "
                                  "values ('pedido-9', 'PLC', 'PLACED', 'loja-a', '{\"id\":\"pedido-9\"}')"));
    FFake.AdicionaEvento("e9", "CONFIRMED", "pedido-9", "loja-a");

    const FimDaEspera fim = RodaAteEsperarTrava(Banco(), [&] { FCliente->ExecutaPolling(); }, [&] { outro.Executa("commit"); });
    EXPECT_TRUE(fim.esperou) << "the cycle did not wait for the other program's row";
    EXPECT_EQ(fim.erro, "");

    EXPECT_EQ(Linhas(), std::vector<std::string>{"pedido-9|CFM|CONFIRMED|loja-a||"});
    EXPECT_EQ(Valor("select pedido from polling"), R"({"id":"pedido-9"})");
    EXPECT_EQ(CorposAck(), std::vector<std::string>{R"([{"id": "e9"}])"});
}

TEST_F(PollingIfood, SelectedStoresFilterTheEvents)
{
    Seleciona("merchantid = 'loja-b'");
    FFake.AdicionaEvento("e1", "PLACED", "p-a", "loja-a");
    FFake.AdicionaEvento("e2", "PLACED", "p-b", "LOJA-B");
    // The fake gives every event whatever the header says, as a store the token lost might.
    FFake.RespondePollingUmaVez(Resposta(200, nlohmann::json::array({{{"id", "e1"}, {"code", "PLC"}, {"fullCode", "PLACED"}, {"orderId", "p-a"}, {"merchantId", "loja-a"}},
                                                                    {{"id", "e2"}, {"code", "PLC"}, {"fullCode", "PLACED"}, {"orderId", "p-b"}, {"merchantId", "LOJA-B"}}})
                                                  .dump()));
    FCliente->ExecutaPolling();
    EXPECT_EQ(FFake.Requisicoes("GET", Eventos).at(0).Cabecalho("x-polling-merchants"), "loja-b");
    EXPECT_EQ(Coluna("select orderid from polling"), std::vector<std::string>{"p-b"});
    EXPECT_EQ(CorposAck(), std::vector<std::string>{R"([{"id": "e2"}])"});
    EXPECT_EQ(FFake.EventosPendentes(), std::vector<std::string>{"e1"});
}

TEST_F(PollingIfood, MoreThanOneHundredStoresArePolledInGroups)
{
    std::string valores;
    for (int i = 0; i < 101; ++i)
        valores += (i ? ", " : "") + QStringLiteral("('m%1', 'Loja %1', true)").arg(i, 3, 10, QLatin1Char('0')).toStdString();
    Banco().Executa("delete from ifood_loja");
    Banco().Executa("insert into ifood_loja (merchantid, nome, selecionada) values " + valores
                    + ", (E'm\\x01x', 'Loja 999', true)");
    FCliente->CarregaLojasSelecionadas();
    EXPECT_EQ(FCliente->TotalLojasSelecionadas(), 101);   // the id with a control character is refused
    EXPECT_EQ(FCliente->MerchantsHeader().count(QLatin1Char(',')), 99);
    EXPECT_TRUE(FCliente->LojaSelecionada(QStringLiteral("m100")));

    FFake.AdicionaEvento("e-last", "PLACED", "p-100", "m100");
    FCliente->ExecutaPolling();
    const auto pedidos = FFake.Requisicoes("GET", Eventos);
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].Cabecalho("x-polling-merchants"), FCliente->MerchantsHeader(0).toStdString());
    EXPECT_EQ(pedidos[1].Cabecalho("x-polling-merchants"), "m100");
    EXPECT_EQ(Coluna("select orderid from polling"), std::vector<std::string>{"p-100"});
}

TEST_F(PollingIfood, OtherCodesAreAcknowledgedWithoutARow)
{
    FFake.AdicionaEvento("e1", "HANDSHAKE_DISPUTE", "p-1", "loja-a");
    FFake.AdicionaEvento("e2", "placed", "p-1", "loja-a");   // codes are compared exactly
    FFake.AdicionaEvento(nlohmann::json{{"id", " e3 "}, {"code", "KPL"}, {"fullCode", "KEEPALIVE"}, {"orderId", ""}, {"merchantId", nullptr}});
    FCliente->ExecutaPolling();
    EXPECT_EQ(Valor("select count(*) from polling"), "0");
    EXPECT_EQ(CorposAck(), std::vector<std::string>{R"([{"id": "e1"},{"id": "e2"},{"id": "e3"}])"});
    EXPECT_EQ(FFake.BuscasPedido("p-1"), 0);
}

TEST_F(PollingIfood, PoisonedEventsDoNotStopTheOthers)
{
    FFake.AdicionaEvento("bom-1", "PLACED", "p-1", "loja-a");
    FFake.AdicionaEvento(nlohmann::json{{"id", "sem-pedido"}, {"code", "PLC"}, {"fullCode", "PLACED"}, {"merchantId", "loja-a"}});
    FFake.AdicionaEvento(nlohmann::json{{"id", "codigo-longo"}, {"code", std::string(40, 'X')}, {"fullCode", "PLACED"},
                                        {"orderId", "p-3"}, {"merchantId", "loja-a"}});
    FFake.AdicionaEvento(nlohmann::json{{"id", "pedido-objeto"}, {"code", "PLC"}, {"fullCode", "PLACED"},
                                        {"orderId", {{"x", 1}}}, {"merchantId", "loja-a"}});
    FFake.AdicionaEvento("ilegivel", "PLACED", "p-5", "loja-a");
    const std::string ilegivel = R"({"orderType":"DELIVERY","displayId":"X5","createdAt":"2024-03-01T15:30:00Z","total":{"subTotal":1}})";
    FFake.DefinePedido("p-5", Resposta(200, ilegivel));
    FFake.AdicionaEvento("bom-2", "PLACED", "p-6", "loja-a");

    FCliente->ExecutaPolling();

    // The malformed order is kept as it came, with its type, display id and time read all the same.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"p-1|PLC|PLACED|loja-a|ENTREGA|D-p-1", "p-5|PLC|PLACED|loja-a|ENTREGA|X5",
                                                  "p-6|PLC|PLACED|loja-a|ENTREGA|D-p-6"}));
    EXPECT_EQ(Valor("select pedido from polling where orderid = 'p-5'"), ilegivel);
    EXPECT_EQ(Valor("select datahorapedido from polling where orderid = 'p-5'"), "2024-03-01 12:30:00");
    EXPECT_EQ(CorposAck(), std::vector<std::string>{R"([{"id": "bom-1"},{"id": "sem-pedido"},{"id": "codigo-longo"},)"
                                                    R"({"id": "pedido-objeto"},{"id": "ilegivel"},{"id": "bom-2"}])"});
    EXPECT_TRUE(FFake.EventosPendentes().empty());
    const QString log = Log();
    EXPECT_EQ(log.count(QStringLiteral("Modulo      : CIfood")), 4);
    EXPECT_TRUE(log.contains(QStringLiteral("p-5")));
}

TEST_F(PollingIfood, AnOrderThatCannotBeFetchedComesBack)
{
    FFake.AdicionaEvento("e1", "PLACED", "p-1", "loja-a");
    FFake.AdicionaEvento("e2", "PLACED", "p-2", "loja-a");
    FFake.DefinePedido("p-1", Resposta(500, "{}"));
    FCliente->ExecutaPolling();
    EXPECT_EQ(Coluna("select orderid from polling"), std::vector<std::string>{"p-2"});
    EXPECT_EQ(CorposAck(), std::vector<std::string>{R"([{"id": "e2"}])"});
    EXPECT_EQ(FFake.EventosPendentes(), std::vector<std::string>{"e1"});

    FFake.DefinePedido("p-1", Resposta(200, fake::FakeIfood::PedidoPadrao("p-1")));
    FCliente->ExecutaPolling();
    EXPECT_EQ(Coluna("select orderid from polling order by orderid"), (std::vector<std::string>{"p-1", "p-2"}));
    EXPECT_TRUE(FFake.EventosPendentes().empty());
    EXPECT_EQ(FFake.BuscasPedido("p-1"), 2);
}

TEST_F(PollingIfood, AFailedAcknowledgementRepeatsIntoTheSameRows)
{
    FFake.AdicionaEvento("e1", "PLACED", "p-1", "loja-a");
    FFake.Servidor().Sequencia("POST", Ack, {Resposta(500, "{}")});
    FCliente->ExecutaPolling();
    FCliente->ExecutaPolling();
    EXPECT_EQ(Valor("select count(*) from polling"), "1");
    EXPECT_EQ(FFake.BuscasPedido("p-1"), 1);
    EXPECT_EQ(CorposAck().size(), 2u);
}

TEST_F(PollingIfood, AnswersThatAreNotEventListsEndTheCycleQuietly)
{
    for (const Resposta& r : {Resposta(200, R"({"id":"e1"})"), Resposta(200, "<html/>", "text/html"), Resposta(204, ""),
                              Resposta(500, "[]"), Resposta(200, R"([1, "x", null])")}) {
        SCOPED_TRACE(r.corpo);
        FFake.RespondePollingUmaVez(r);
        FCliente->ExecutaPolling();
    }
    EXPECT_EQ(Valor("select count(*) from polling"), "0");
    EXPECT_TRUE(CorposAck().empty());
}

TEST_F(PollingIfood, TimerCycleRestartsEvenWhenItFails)
{
    FCliente->AtivaPolling();
    TDMIfood& dm = *FCliente->DM();
    EXPECT_TRUE(FCliente->PollingAtivo());
    EXPECT_EQ(dm.Polling.interval(), 30000);
    EXPECT_EQ(dm.StatusLoja.interval(), 30000);

    // The events request fails: the cycle ends, the timer runs again.
    FFake.RespondePollingUmaVez(Resposta(500, "{}"));
    dm.PollingTimer();
    EXPECT_TRUE(dm.Polling.isActive());

    // The token expired and its renewal is refused inside the cycle: the activation is cleared, yet
    // polling goes on (with an empty token) until the user activates again.
    FAgora = FAgora.addSecs(21600);
    FFake.RecusaTokens(true);
    FFake.AdicionaEvento("e1", "PLACED", "p-1", "loja-a");
    dm.PollingTimer();
    EXPECT_EQ(Integracao("if_accesstoken"), "<null>");
    EXPECT_TRUE(dm.Polling.isActive());
    EXPECT_TRUE(FCliente->PollingAtivo());
    EXPECT_EQ(FFake.Requisicoes("GET", Eventos).back().Cabecalho("Authorization"), "Bearer");   // sent, refused
    EXPECT_EQ(Valor("select count(*) from polling"), "0");

    // Switching polling off leaves the status running.
    FCliente->DesativaPolling();
    EXPECT_FALSE(dm.Polling.isActive());
    EXPECT_TRUE(dm.StatusLoja.isActive());
    EXPECT_FALSE(FCliente->PollingAtivo());
}

TEST_F(PollingIfood, StatusTimerStoresTheStatus)
{
    Seleciona("merchantid = 'loja-a'");
    FCliente->SelecionarLojas();
    ASSERT_EQ(Integracao("if_merchantid"), "loja-a");
    FFake.DefineStatus("loja-a", Resposta(200, R"([{"state":"WARNING","message":{"title":"Atenção"}}])"));
    FCliente->DM()->StatusLojaTimer();
    EXPECT_EQ(Integracao("statusloja"), R"([{"state":"WARNING","message":{"title":"Atenção"}}])");
}

TEST_F(PollingIfood, OrderActionsSucceedOnlyWith202)
{
    EXPECT_TRUE(FCliente->ConfirmarPedido(QStringLiteral("p-1")));
    EXPECT_EQ(Log(), QString());

    FFake.DefineAcao("dispatch", Resposta(200, R"({"aviso":"já despachado"})"));
    EXPECT_FALSE(FCliente->Despachar(QStringLiteral("p-1")));
    QString log = Log();
    EXPECT_TRUE(log.contains(QStringLiteral("Modulo      : CIfood")));
    EXPECT_TRUE(log.contains(QStringLiteral("Tabela      : Responde: 200")));
    EXPECT_TRUE(log.contains(QStringLiteral("Função      : Despachar")));
    EXPECT_TRUE(log.contains(QStringLiteral(R"(Erro        : {"aviso":"j)")));

    FFake.DefineAcao("readyToPickup", Resposta(404, R"({"message":"not found"})"));
    EXPECT_FALSE(FCliente->Pronto(QStringLiteral("p-9")));
    log = Log();
    EXPECT_TRUE(log.contains(QStringLiteral("Erro        : Pedido p-9: HTTP/1.1 404 Not Found")));
    EXPECT_TRUE((*FDialogos)->Mensagens().isEmpty());

    EXPECT_TRUE(FCliente->Cancelar(QStringLiteral("p-1"), 501, QString()));
    EXPECT_TRUE(FCliente->Cancelar(QStringLiteral("p-1"), 502, QStringLiteral("Cliente \"desistiu\" ç")));
    const auto cancelamentos = FFake.Requisicoes("POST", "/order/v1.0/orders/p-1/requestCancellation");
    ASSERT_EQ(cancelamentos.size(), 2u);
    EXPECT_EQ(cancelamentos[0].corpo, R"({"cancellationCode": "501"})");
    EXPECT_EQ(cancelamentos[1].corpo, R"({"reason": "Cliente \"desistiu\" \u00e7","cancellationCode": "502"})");
    EXPECT_EQ(cancelamentos[1].Cabecalho("Authorization"), "Bearer token-acesso-1");
    EXPECT_EQ(FFake.Requisicoes("POST", "/order/v1.0/orders/p-1/confirm").at(0).corpo, "");

    // Outside ids travel as one encoded path segment, and control characters never leave.
    EXPECT_EQ(TCIfood::UrlConfirmarPedido(QStringLiteral("../a/b c")), QStringLiteral("order/v1.0/orders/..%2Fa%2Fb%20c/confirm"));
    const auto antes = FFake.Servidor().TotalRequisicoes();
    EXPECT_FALSE(FCliente->ConfirmarPedido(QStringLiteral("p\r\nX-Falso: 1")));
    EXPECT_EQ(FFake.Servidor().TotalRequisicoes(), antes);
}
