// The Anota AI poll against the fake partner API on 127.0.0.1 and a clone of the migrated company
// database: pages, local rows, automatic acceptance, import, and what a failure of one order, of one
// acceptance or of the list does to the next polls.
#include "fakes/FakeAnotaAI.h"
#include "integrations/anotaai/BancoAnotaAI.h"
#include "integrations/anotaai/uDMAnotaAI.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "integrations/anotaai/uServicosAnotaAI.h"
#include "platform/Configuracoes.h"
#include "support/SomGravador.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace QuorvaneTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Falha = fake::FakeAnotaAI::Falha;
using Rota = fake::FakeAnotaAI::Rota;
using V = std::vector<std::string>;

namespace {

class ConsultaAnotaAI : public BancoAnotaAI {
protected:
    void SetUp() override
    {
        BancoAnotaAI::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Aponta(FFake.UrlBase());
        // Generous, so a loaded or sanitized build never meets it; the stall case sets its own short one.
        TempoLimite(15000);
        Config("ativo", "", "True");
        Config("aceiteautomatico", "", "True");
        ASSERT_TRUE(AtivarAnotaAI());
    }
    void TearDown() override
    {
        delete DMAnotaAI;
        zv::LimpaConfiguracoesTeste();
        BancoAnotaAI::TearDown();
    }
    static void TempoLimite(int ms) { zv::DefineConfiguracaoTeste(QStringLiteral("anotaai"), QStringLiteral("tempo_limite_ms"), QString::number(ms)); }
    void Aponta(const std::string& url)
    {
        zv::DefineConfiguracaoTeste(QStringLiteral("anotaai"), QStringLiteral("url_base"), QString::fromStdString(url));
    }
    void Novo(const std::string& id, int referencia, const std::string& check = "0")
    {
        FFake.AdicionaPedido(id, check, fake::FakeAnotaAI::PedidoExemplo(id, referencia));
    }
    // The pages the poll asked for, in order; the fake's log is emptied.
    V Paginas()
    {
        V r;
        for (const auto& q : FFake.Requisicoes())
            if (q.caminho == "/partnerauth/ping/list")
                r.push_back(q.Parametro("currentpage"));
        FFake.Servidor().LimpaRequisicoes();
        return r;
    }
    // What the partner was asked, in order: "lista <page>", the id of each order fetched, "aceite <id>";
    // the fake's log is emptied.
    V Pedidas()
    {
        V r;
        for (const auto& q : FFake.Requisicoes()) {
            const std::string id = q.caminho.substr(q.caminho.rfind('/') + 1);
            if (q.caminho == "/partnerauth/ping/list")
                r.push_back("lista " + q.Parametro("currentpage"));
            else if (q.caminho.rfind("/partnerauth/ping/get/", 0) == 0)
                r.push_back(id);
            else
                r.push_back("aceite " + id);
        }
        FFake.Servidor().LimpaRequisicoes();
        return r;
    }
    std::string Entregas() { return Valor("select count(*) from entrega"); }
    int Vezes(const QString& texto) { return static_cast<int>(Log().count(texto)); }

    fake::FakeAnotaAI FFake;
};

} // namespace

TEST_F(ConsultaAnotaAI, DuasPaginasComAceiteAutomatico)
{
    FFake.DefineLimite(2);
    Novo("p1", 1);
    Novo("p2", 2);
    Novo("p3", 3);
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(Paginas(), (V{"1", "2"}));
    EXPECT_EQ(FFake.Aceitos(), (V{"p1", "p2", "p3"}));
    EXPECT_EQ(Banco().Coluna("select a.id || '|' || a._check || '|' || coalesce(a.erroimportacao, '') || '|' || e.observacoes "
                             "from anotaaipedido a join entrega e using (codentrega) order by a.id"),
              (V{"p1|1||Sem cebola, \"bem passado\" e troco em moedas \\ obrigado\r\nNº Pedido Anota AI: 1\r\n",
                 "p2|1||Sem cebola, \"bem passado\" e troco em moedas \\ obrigado\r\nNº Pedido Anota AI: 2\r\n",
                 "p3|1||Sem cebola, \"bem passado\" e troco em moedas \\ obrigado\r\nNº Pedido Anota AI: 3\r\n"}));
    EXPECT_EQ(Valor("select count(*) || '|' || count(distinct codcliente) from entrega"), "3|3");
    EXPECT_EQ(Valor("select count(*) from pagamentoparcial"), "6");
    EXPECT_EQ(Valor("select string_agg(quantidade::text, ',' order by codproduto) from produto"), "14,17,17");

    // The next poll refreshes the rows with the partner's codes and imports nothing again. An order
    // the partner still lists as new after its acceptance is accepted again, not imported again.
    FFake.DefineCheck("p1", "0");
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(FFake.Aceitos(), (V{"p1", "p2", "p3", "p1"}));
    EXPECT_EQ(Entregas(), "3");
    EXPECT_EQ(Banco().Coluna("select id || '|' || _check || '|' || status from anotaaipedido order by id"),
              (V{"p1|1|Em análise", "p2|1|Em produção", "p3|1|Em produção"}));
}

TEST_F(ConsultaAnotaAI, SemAceiteAutomaticoSoGuardaAsLinhas)
{
    Config("aceiteautomatico", "", "False");
    Novo("p1", 1);
    Novo("p2", 2, "1");
    Novo("p3", 3, "7");
    FFake.AdicionaPedido("p4", "4", [] {
        auto j = fake::FakeAnotaAI::PedidoExemplo("p4", 4);
        j.erase("time_max");   // a date the platform left out is stored empty
        j["createdAt"] = "ontem";
        return j;
    }());
    Executa("insert into anotaaipedido (id, _check, pedido, status) values ('p2', '3', 'antigo', 'Finalizado')");
    ConsultarPedidosAnotaAI(1);
    EXPECT_TRUE(FFake.Aceitos().empty());
    EXPECT_EQ(Entregas(), "0");
    EXPECT_EQ(Banco().Coluna("select id || '|' || _check || '|' || coalesce(status, '<null>') || '|' || coalesce(tipo, '') || '|' || "
                             "coalesce(telefone, '') || '|' || coalesce(numeropedido::text, '') || '|' || (time_max is null) || '|' || "
                             "(createdat is null) || '|' || left(coalesce(pedido, ''), 6) from anotaaipedido order by id"),
              (V{"p1|0|Em análise|ENTREGA|(11)98765-4321|1|false|false|{\"_id\"", "p2|3|Finalizado||||true|true|antigo",
                 "p3|7||ENTREGA|(11)98765-4321|3|false|false|{\"_id\"", "p4|4|Cancelado|ENTREGA|(11)98765-4321|4|true|true|{\"_id\""}));
    EXPECT_EQ(QString::fromStdString(Valor("select descricaopagamento from anotaaipedido where id = 'p1'")),
              QStringLiteral("Dinheiro - Troco: R$ 50,00\r\nPIX\r\n"));
}

TEST_F(ConsultaAnotaAI, PedidoComAdvertenciasEhAceitoEImportadoQuandoVinculado)
{
    QDir(FPasta.path()).mkpath(QStringLiteral("Sons"));
    QFile wav(FPasta.path() + QStringLiteral("/Sons/campainha.wav"));
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    wav.write("RIFF");
    wav.close();
    SomGravado som;
    auto toques = [&] {
        som->Eventos.clear();
        DMAnotaAI->tmAlertanovoPedidoTimer();
        int n = 0;
        for (const auto& e : som->Eventos)
            n += e.Acao == QLatin1String("toca");
        return n;
    };

    auto j = fake::FakeAnotaAI::PedidoExemplo("p1", 1);
    j["items"][0]["externalId"] = "999";
    FFake.AdicionaPedido("p1", "0", j);
    for (int i = 0; i < 3; ++i)
        ConsultarPedidosAnotaAI(1);
    // Accepted first, once: the buyer's order does not wait on the platform for a link missing here.
    EXPECT_EQ(FFake.Aceitos(), V{"p1"});
    EXPECT_EQ(Entregas(), "0");
    EXPECT_EQ(Coluna("p1", "_check || '|' || coalesce(codentrega::text, '<null>')"), "1|<null>");
    EXPECT_THAT(Coluna("p1", "erroimportacao"),
                StartsWith("Verifique as Advertências Abaixo Para Relizar a Importação do Pedido\r\n\r\nProduto não Vinculado: X-Burger\r\n"));
    EXPECT_EQ(Vezes(QStringLiteral("Produto não Vinculado: X-Burger")), 1) << Log().toStdString();
    // The mark is this program's own; the family's column is left as it was.
    EXPECT_EQ(Valor("select count(*) from integracao_anotaai_aceite where id = 'p1'"), "1");
    EXPECT_EQ(Coluna("p1", "aceito"), "f");
    // Automatic acceptance is on, yet the bell calls someone: once for this order.
    EXPECT_EQ(toques(), 1);
    EXPECT_EQ(toques(), 0);

    // Once the product exists the next poll imports it, once, and the warning goes away.
    Executa("insert into produto (codproduto, descricao, codgrupo, tipo, quantidade) values (999, 'X-Burger', 1, 'Normal', 5)");
    for (int i = 0; i < 2; ++i)
        ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(FFake.Aceitos(), V{"p1"});
    EXPECT_EQ(Entregas(), "1");
    EXPECT_EQ(Coluna("p1", "_check || '|' || coalesce(erroimportacao, '') || '|' || (codentrega = (select codentrega from entrega))"),
              "1||true");
    EXPECT_EQ(toques(), 0);
}

// A poll fetches only the orders whose rows do not hold their list entry yet: new, changed, listed without
// updatedAt, or accepted here and still waiting for their import. A finished row is never fetched.
TEST_F(ConsultaAnotaAI, SoPedidosMudadosOuPorImportarSaoBuscados)
{
    Novo("p1", 1);
    Novo("p2", 2);
    auto semData = fake::FakeAnotaAI::PedidoExemplo("p3", 3);
    semData["updatedAt"] = "";
    FFake.AdicionaPedido("p3", "1", semData);
    auto naoVinculado = fake::FakeAnotaAI::PedidoExemplo("p4", 4);
    naoVinculado["items"][0]["externalId"] = "999";
    FFake.AdicionaPedido("p4", "0", naoVinculado);
    Novo("p5", 5, "1");
    Executa("insert into anotaaipedido (id, _check, pedido, status) values ('p5', '3', 'antigo', 'Finalizado')");
    // Accepted and imported, then the partner's new codes stored.
    for (int i = 0; i < 2; ++i)
        ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(FFake.Aceitos(), (V{"p1", "p2", "p4"}));
    EXPECT_EQ(Entregas(), "2");
    Pedidas();

    const auto linhas = [&] {
        return Banco().Coluna("select id || '|' || _check || '|' || coalesce(status, '') || '|' || left(coalesce(pedido, ''), 6) || '|' || "
                              "coalesce(codentrega, 0) from anotaaipedido order by id");
    };
    const V estaveis = linhas();
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(Pedidas(), (V{"lista 1", "p3", "p4"}));
    EXPECT_EQ(linhas(), estaveis);

    // Another code, another updatedAt.
    FFake.DefineCheck("p1", "2");
    FFake.AdicionaPedido("p2", "1", fake::FakeAnotaAI::PedidoExemplo("p2", 22));
    FFake.DefineCheck("p5", "2");
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(Pedidas(), (V{"lista 1", "p1", "p2", "p3", "p4"}));
    EXPECT_EQ(Banco().Coluna("select id || '|' || status || '|' || numeropedido from anotaaipedido where id in ('p1', 'p2') order by id"),
              (V{"p1|Pronto|1", "p2|Em produção|22"}));

    // The order accepted here is imported once linked, by a poll that finds its entry unchanged.
    Executa("insert into produto (codproduto, descricao, codgrupo, tipo, quantidade) values (999, 'X-Burger', 1, 'Normal', 5)");
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(Pedidas(), (V{"lista 1", "p3", "p4"}));
    EXPECT_EQ(Entregas(), "3");
    EXPECT_EQ(Coluna("p4", "coalesce(erroimportacao, '') || '|' || (codentrega is not null)"), "|true");
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(Pedidas(), (V{"lista 1", "p3"}));
    EXPECT_EQ(Coluna("p5", "_check || '|' || pedido"), "3|antigo");
    EXPECT_EQ(FFake.Aceitos().size(), 3u);
}

// Only what this program accepted is imported: an order accepted on the platform by a person, or a row
// another program of the family marked in anotaaipedido.aceito, is refreshed and left alone.
TEST_F(ConsultaAnotaAI, PedidoAceitoPorOutroNaoEhImportado)
{
    Novo("mao", 1, "1");
    Novo("par", 2, "1");
    Executa("insert into anotaaipedido (id, _check, aceito, status) values ('par', '1', true, 'Em produção')");
    Novo("nosso", 3);
    for (int i = 0; i < 2; ++i)
        ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(FFake.Aceitos(), V{"nosso"});
    EXPECT_EQ(Banco().Coluna("select id || '|' || _check || '|' || coalesce(numeropedido::text, '') || '|' || coalesce(aceito::text, '<null>') "
                             "|| '|' || (codentrega is not null) from anotaaipedido order by id"),
              (V{"mao|1|1|false|false", "nosso|1|3|false|true", "par|1|2|true|false"}));
    EXPECT_EQ(Entregas(), "1");
}

// The acceptance mark is committed before the partner is asked, so an acceptance that goes through
// while this program dies is imported by the next poll.
TEST_F(ConsultaAnotaAI, MarcaDoAceiteGravadaAntesDePerguntarAoParceiro)
{
    OutraCopia outra(Banco().ConnInfo());
    std::string marcaVista;
    FFake.Servidor().Manipula("POST", "/partnerauth/order/accept/*", [&](const fake::Requisicao& r) {
        const std::string id = r.caminho.substr(r.caminho.rfind('/') + 1);
        marcaVista = outra.Executa("select count(*) from integracao_anotaai_aceite where id = '" + id + "'");
        FFake.DefineCheck(id, "1");
        // The answer never reaches the program, as if it died waiting.
        return fake::Resposta(500, "Internal Server Error", "text/plain");
    });
    Novo("p1", 1);
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(marcaVista, "1");
    EXPECT_EQ(Entregas(), "0");
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(Entregas(), "1");
    EXPECT_EQ(Coluna("p1", "_check || '|' || coalesce(erroimportacao, '')"), "1|");
}

// The settings are read once per poll, yet a change a user makes between two polls counts at the next.
TEST_F(ConsultaAnotaAI, ConfiguracaoMudadaEntreConsultasValeNaProxima)
{
    Novo("p1", 1);
    // Only the exact name counts: a row without identificador is no "aceiteautomatico".
    Config("aceiteautomatico", "", "");
    Executa("insert into config (chave, nome, identificador, conteudo) values ('anotaai', 'aceiteautomatico', null, 'True')");
    ConsultarPedidosAnotaAI(1);
    EXPECT_TRUE(FFake.Aceitos().empty());

    Config("aceiteautomatico", "", "True");
    Config("pagamento", "dinheiro", "");
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(FFake.Aceitos(), V{"p1"});
    EXPECT_EQ(Entregas(), "0");
    EXPECT_THAT(Coluna("p1", "erroimportacao"), HasSubstr("Forma de Pagamento não Vinculada: Dinheiro\r\n"));

    Config("pagamento", "dinheiro", "4");
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(FFake.Aceitos(), V{"p1"});
    EXPECT_EQ(Entregas(), "1");
    EXPECT_EQ(Banco().Coluna("select codformapagamento || '|' || descformapgto from pagamentoparcial order by codpagamentoparcial"),
              (V{"4|DEBITO", "2|PIX"}));
}

TEST_F(ConsultaAnotaAI, AceiteQueFalhaOuSemRespostaImportaNaProximaConsulta)
{
    struct Caso {
        const char* id;
        std::function<void()> prepara;
        std::function<void()> desfaz;
        V aceitosNaPrimeira;      // acceptances seen by the partner after the first poll
        const char* checkLocal;   // the row's code after the first poll
        const char* erro;
    };
    const Caso casos[] = {
        // The acceptance went through, then the import failed (the program could as well have stopped).
        {"a1", [&] { FalhaNoBanco("entrega_falha", "before insert on entrega"); }, [&] { SemFalhaNoBanco("entrega_falha", "entrega"); }, V{"a1"},
         "1", "falha injetada: entrega_falha"},
        // The partner accepted, but the answer came after the client gave up.
        {"b1", [&] { TempoLimite(400); FFake.FalhaProxima(Rota::Aceite, Falha::Atraso, 1, 900); }, [] { TempoLimite(15000); }, V{"b1"}, "0",
         "Tempo esgotado"},
        // The partner refused: the order stays new and is accepted at the next poll.
        {"c1", [&] { FFake.FalhaProxima(Rota::Aceite, Falha::ErroServidor); }, [] {}, V{}, "0", "Internal Server Error"},
    };
    int entregas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const auto aceitosAntes = FFake.Aceitos();
        Novo(c.id, 10 + entregas);
        c.prepara();
        ConsultarPedidosAnotaAI(1);
        const auto todos = FFake.Aceitos();
        const V aceitos(todos.begin() + static_cast<long>(aceitosAntes.size()), todos.end());
        EXPECT_EQ(aceitos, c.aceitosNaPrimeira);
        EXPECT_EQ(Entregas(), std::to_string(entregas));
        EXPECT_EQ(Coluna(c.id, "_check"), c.checkLocal);
        EXPECT_THAT(Coluna(c.id, "erroimportacao"), HasSubstr(c.erro));
        c.desfaz();

        for (int i = 0; i < 2; ++i)
            ConsultarPedidosAnotaAI(1);
        ++entregas;
        EXPECT_EQ(Entregas(), std::to_string(entregas));
        EXPECT_EQ(Coluna(c.id, "codentrega is not null and coalesce(erroimportacao, '') = ''"), "t");
        const auto depois = FFake.Aceitos();
        EXPECT_EQ(std::count(depois.begin(), depois.end(), std::string(c.id)), 1);
    }
}

// A 200 to the acceptance is the partner's yes unless its body says "success": false: a body without a
// verdict, an empty one or JSON that is no object imports the order in that poll, and the message of a yes
// is no error. A body that is not JSON at all (a proxy's page) is no answer of the partner's.
TEST_F(ConsultaAnotaAI, AceiteRespondido200SoRecusaComSucessoFalso)
{
    struct Caso {
        const char* id;
        Falha falha;
        const char* mensagem;   // the message, or the whole body of OutroCorpo
        const char* erro;       // the refusal kept on the row, "" when accepted
    };
    const Caso casos[] = {
        {"s1", Falha::SemVeredito, "Pedido aceito", ""},
        {"n1", Falha::OutroCorpo, "null", ""},
        {"l1", Falha::OutroCorpo, "[]", ""},
        {"t1", Falha::OutroCorpo, "true", ""},
        {"v1", Falha::OutroCorpo, "", ""},
        {"f1", Falha::SucessoFalso, "Pedido cancelado pelo cliente", "Pedido cancelado pelo cliente"},
        {"h1", Falha::NaoJson, "", "<html><body>Bad Gateway</body></html>"},
    };
    int entregas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const bool aceito = !*c.erro;
        const auto antes = FFake.Aceitos();
        Novo(c.id, 1);
        FFake.FalhaProxima(Rota::Aceite, c.falha, 1, 0, c.mensagem);
        ConsultarPedidosAnotaAI(1);
        FFake.RemovePedido(c.id);
        entregas += aceito;
        const auto todos = FFake.Aceitos();
        EXPECT_EQ(V(todos.begin() + static_cast<long>(antes.size()), todos.end()), aceito ? V{c.id} : V{});
        EXPECT_EQ(Entregas(), std::to_string(entregas));
        EXPECT_EQ(Coluna(c.id, "_check || '|' || coalesce(erroimportacao, '') || '|' || (codentrega is not null)"),
                  aceito ? std::string("1||true") : std::string("0|") + c.erro + "|false");
        EXPECT_EQ(Vezes(QStringLiteral("(%1)").arg(QLatin1String(c.id))), aceito ? 0 : 1);
    }
}

TEST_F(ConsultaAnotaAI, UmPedidoRuimNaoParaOsOutros)
{
    Novo("p1", 1);
    Novo("p2", 2);   // its row cannot be written
    auto zero = fake::FakeAnotaAI::PedidoExemplo("p3", 3);
    zero["items"][1]["quantity"] = 0;
    FFake.AdicionaPedido("p3", "0", zero);
    Novo("p4", 4);   // its import fails
    Novo("p5", 5);
    FalhaNoBanco("linha_p2", "before insert or update on anotaaipedido", "new.numeropedido = 2");
    FalhaNoBanco("cliente_p4", "before insert on cliente", "new.anotaai_id = 'cli-p4'");
    for (int i = 0; i < 2; ++i)
        EXPECT_NO_THROW(ConsultarPedidosAnotaAI(1));
    EXPECT_EQ(Banco().Coluna("select a.id || '|' || a._check || '|' || left(coalesce(a.erroimportacao, ''), 40) from anotaaipedido a "
                             "where a.codentrega is null order by a.id"),
              (V{"p2|0|Erro ao atualizar o pedido: falha injeta", "p3|1|Verifique as Advertências Abaixo Para Re",
                 "p4|1|falha injetada: cliente_p4"}));
    EXPECT_EQ(Banco().Coluna("select id from anotaaipedido where codentrega is not null order by id"), (V{"p1", "p5"}));
    // Each failure is logged once, however many polls see it.
    EXPECT_EQ(Vezes(QStringLiteral("falha injetada: linha_p2")), 1);
    EXPECT_EQ(Vezes(QStringLiteral("falha injetada: cliente_p4")), 1);
    EXPECT_EQ(Vezes(QStringLiteral("Quantidade Inválida: Refrigerante")), 1);

    SemFalhaNoBanco("linha_p2", "anotaaipedido");
    SemFalhaNoBanco("cliente_p4", "cliente");
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(Banco().Coluna("select id from anotaaipedido where codentrega is not null order by id"), (V{"p1", "p2", "p4", "p5"}));
    EXPECT_EQ(Entregas(), "4");
    EXPECT_EQ(Coluna("p2", "coalesce(erroimportacao, '')"), "");
}

// A listed order the partner will not hand over stays in sight: its row with the list's summary and the
// reason, logged once however many polls fail; the first fetch that works clears it and imports.
TEST_F(ConsultaAnotaAI, BuscaQueFalhaFicaNaLinhaAteFuncionar)
{
    Novo("p1", 1);
    const struct {
        Falha falha;
        const char* motivo;
    } casos[] = {{Falha::ErroServidor, "HTTP 500 Internal Server Error"},
                 {Falha::NaoJson, "a resposta não traz o pedido: <html>"},
                 {Falha::SucessoFalso, "a resposta não traz o pedido: {\"success\":false"}};
    for (const auto& c : casos) {
        Executa("delete from anotaaipedido");
        FFake.FalhaProxima(Rota::Pedido, c.falha, 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_NO_THROW(ConsultarPedidosAnotaAI(1));
        EXPECT_THAT(Coluna("p1", "_check || '|' || status || '|' || coalesce(codentrega, 0) || '|' || erroimportacao"),
                    StartsWith(std::string("0|Em análise|0|Erro ao atualizar o pedido: não foi possível obter o pedido na Anota AI: ")
                               + c.motivo));
        EXPECT_EQ(Vezes(QString::fromUtf8(c.motivo)), 1) << c.motivo;
    }
    EXPECT_TRUE(FFake.Aceitos().empty());
    ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(Coluna("p1", "coalesce(erroimportacao, '')"), "");
    EXPECT_EQ(FFake.Aceitos(), V{"p1"});
    EXPECT_EQ(Entregas(), "1");
}

TEST_F(ConsultaAnotaAI, SegundaBuscaSemPedidoNaoImportaNemAceita)
{
    for (Falha f : {Falha::ErroServidor, Falha::NaoJson}) {
        SCOPED_TRACE(static_cast<int>(f));
        Executa("delete from anotaaipedido");
        Linha("p1", "0");
        Novo("p1", 1);
        FFake.FalhaProxima(Rota::Pedido, f);
        AceitarEImportarPedidoAnotaAI(QStringLiteral("p1"));
        EXPECT_TRUE(FFake.Aceitos().empty());
        EXPECT_EQ(Entregas(), "0");
        EXPECT_THAT(Coluna("p1", "erroimportacao"), HasSubstr("Não foi possível obter o pedido"));
    }
    AceitarEImportarPedidoAnotaAI(QStringLiteral("p1"));
    EXPECT_EQ(FFake.Aceitos(), V{"p1"});
    EXPECT_EQ(Entregas(), "1");
}

TEST_F(ConsultaAnotaAI, ListaSemPaginaUtilTerminaEFalhaDaListaChegaAoChamador)
{
    fake::FakeHttpServer servidor;
    std::string corpo;
    int status = 200;
    servidor.Manipula("*", "/partnerauth/*", [&](const fake::Requisicao& r) {
        if (r.caminho == "/partnerauth/ping/list")
            return fake::Resposta(status, corpo);
        return fake::Resposta(404, R"({"success":false,"message":"Not Found"})");
    });
    Aponta(servidor.Url() + "/partnerauth");
    const std::string doc = R"({"_id":"x1","check":0})";
    struct Caso {
        int status;
        std::string corpo;
        size_t pedidos;      // list requests of the poll
        const char* falha;   // part of the error raised, or "" when the poll ends quietly
        int linhas = 0;      // rows the poll kept of the listed order
    };
    const Caso casos[] = {
        {200, R"({"success":true,"info":{"docs":[)" + doc + R"(],"count":45,"limit":20}})", 1, "", 1},
        // A partner that ignores the page asked for answers page 1 again: the poll stops at page 2.
        {200, R"({"success":true,"info":{"docs":[)" + doc + R"(],"count":45,"limit":20,"currentpage":1}})", 2, "", 1},
        {200, R"({"success":true,"info":{"docs":[],"count":45,"limit":20,"currentpage":1}})", 1, ""},
        {200, R"({"success":true,"info":"sem pedidos"})", 1, ""},
        // A 200 without a verdict carries its page: the order on it is handled.
        {200, R"({"info":{"docs":[)" + doc + R"(],"count":1,"limit":20,"currentpage":1}})", 1, "", 1},
        {200, "<html><body>Bad Gateway</body></html>", 1, "a resposta não é JSON"},
        // What the acceptance takes for a yes is no page.
        {200, "null", 1, "a resposta não é JSON"},
        {200, "", 1, "a resposta não é JSON"},
        {200, R"({"success":false,"message":"Token inválido"})", 1, "Token inválido"},
        {200, R"({"success":false,"info":{"docs":[)" + doc + R"(],"count":1,"limit":20,"currentpage":1}})", 1,
         "a Anota AI recusou a consulta"},
        {500, "Internal Server Error", 1, "HTTP 500"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.corpo);
        status = c.status;
        corpo = c.corpo;
        servidor.LimpaRequisicoes();
        Executa("delete from anotaaipedido");
        if (*c.falha) {
            try {
                ConsultarPedidosAnotaAI(1);
                ADD_FAILURE() << "the failed list was not reported";
            } catch (const std::exception& e) {
                EXPECT_THAT(e.what(), HasSubstr("Falha na consulta de pedidos Anota AI (página 1)"));
                EXPECT_THAT(e.what(), HasSubstr(c.falha));
            }
        } else {
            EXPECT_NO_THROW(ConsultarPedidosAnotaAI(1));
        }
        size_t listas = 0;
        for (const auto& r : servidor.Requisicoes())
            listas += r.caminho == "/partnerauth/ping/list";
        EXPECT_EQ(listas, c.pedidos);
        EXPECT_EQ(Valor("select count(*) from anotaaipedido where id = 'x1'"), std::to_string(c.linhas));
    }
    // No answer at all.
    servidor.Para();
    EXPECT_THROW(ConsultarPedidosAnotaAI(1), std::exception);
}

TEST_F(ConsultaAnotaAI, AtivacaoEEnderecoNaoConfigurado)
{
    EXPECT_NE(DMAnotaAI, nullptr);
    auto anterior = InstalaServicosAnotaAI(nullptr);
    InstalaIntegracaoAnotaAI();
    EXPECT_TRUE(ServicosAnotaAI()->AtivarAnotaAI());
    Novo("p1", 1);
    ServicosAnotaAI()->ConsultarPedidosAnotaAI(1);
    EXPECT_EQ(Entregas(), "1");

    Config("ativo", "", "False");
    EXPECT_FALSE(ServicosAnotaAI()->AtivarAnotaAI());

    // Without a base address the integration stays off, says why, and sends nothing.
    Config("ativo", "", "True");
    Aponta("");
    FFake.Servidor().LimpaRequisicoes();
    EXPECT_FALSE(ServicosAnotaAI()->AtivarAnotaAI());
    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(ServicosAnotaAI()->ConsultarPedidosAnotaAI(1));
    EXPECT_TRUE(FFake.Requisicoes().empty());
    EXPECT_EQ(Vezes(QStringLiteral("Anota AI não configurado")), 2) << "once at the switch, once for the polls";
    EXPECT_EQ(Vezes(QStringLiteral("Função      : AtivarAnotaAI")), 1);
    InstalaServicosAnotaAI(anterior);
}

TEST_F(ConsultaAnotaAI, DuasCopiasGuardamUmaLinhaPorPedido)
{
    Config("aceiteautomatico", "", "False");
    Novo("p1", 1);
    OutraCopia outra(Banco().ConnInfo());
    // The other copy is storing p1's new row under the order's lock.
    TravaPedido(outra, "p1");
    outra.Executa("insert into anotaaipedido (id, _check) values ('p1', '0')");
    const FimDaEspera fim = RodaAteEsperarOutraCopia(Banco(), outra, [&] { ConsultarPedidosAnotaAI(1); });
    EXPECT_TRUE(fim.esperou);
    EXPECT_EQ(fim.erro, "");
    EXPECT_EQ(Valor("select count(*) || '|' || max(status) from anotaaipedido"), "1|Em análise");
}
