// The Anota AI partner requests against the fake partner API on 127.0.0.1: the exact requests, the
// answers of every kind (404, 500, refusals inside a 200, stalls, bodies that are not JSON), the order id
// in the path and the base address rules. Answered, never raised.
#include "config/BancoConfig.h"
#include "fakes/FakeAnotaAI.h"
#include "integrations/anotaai/ControllerAnotaAiPedido.h"
#include "integrations/anotaai/uDMAnotaAI.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "platform/Configuracoes.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace QuorvaneTest;
using ::testing::HasSubstr;
using ::testing::Not;
using Falha = fake::FakeAnotaAI::Falha;
using Rota = fake::FakeAnotaAI::Rota;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

const char* const Token = "tok \"Zx9\" 123";

class RequisicoesAnotaAI : public BancoConfig {
protected:
    void SetUp() override
    {
        BancoConfig::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Aponta(FFake.UrlBase());
        // Generous, so a TLS exchange on a loaded or sanitized build never meets it; the stall case sets
        // its own short limit against a longer stall.
        TempoLimite(15000);
        GravaToken(Token);
        CarregarTokenAnotaAI();
        FFake.AdicionaPedido("p1", "0", fake::FakeAnotaAI::PedidoExemplo("p1", 1234));
    }
    void TearDown() override
    {
        delete DMAnotaAI;
        zv::LimpaConfiguracoesTeste();
        BancoConfig::TearDown();
    }
    static void TempoLimite(int ms) { zv::DefineConfiguracaoTeste(QStringLiteral("anotaai"), QStringLiteral("tempo_limite_ms"), QString::number(ms)); }
    void Aponta(const std::string& url) { zv::DefineConfiguracaoTeste(QStringLiteral("anotaai"), QStringLiteral("url_base"), QString::fromStdString(url)); }
    void GravaToken(const std::string& token)
    {
        Banco().Executa("delete from config where chave = 'anotaai'; insert into config (chave, nome, identificador, conteudo) "
                        "values ('anotaai', 'token', '', '" + token + "')");
    }
    fake::Requisicao Unica()
    {
        const auto r = FFake.Requisicoes();
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? fake::Requisicao{} : r.back();
    }

    fake::FakeAnotaAI FFake;
};

} // namespace

TEST_F(RequisicoesAnotaAI, RequisicoesExatasDeCadaRotina)
{
    const QString json = ObterPedidoAnotaAIJson(QStringLiteral("p1"));
    auto r = Unica();
    EXPECT_EQ(r.metodo, "GET");
    EXPECT_EQ(r.caminho, "/partnerauth/ping/get/p1");
    EXPECT_EQ(r.query, "");
    EXPECT_EQ(r.Cabecalho("Authorization"), Token);   // as configured: no scheme word, not encoded
    EXPECT_EQ(r.Cabecalho("Accept"), "application/json");
    EXPECT_EQ(r.Cabecalho("Content-Type"), "application/json");
    // The order as sent: apostrophes kept, escapes single, so it parses back as JSON.
    TAnotaAI_Order o;
    ASSERT_TRUE(o.Parse(json)) << json.toStdString();
    EXPECT_EQ(o.Customer.Name, QStringLiteral("Ana D'Ávila"));
    EXPECT_EQ(o.Observation, QStringLiteral("Sem cebola, \"bem passado\" e troco em moedas \\ obrigado"));
    EXPECT_THAT(json.toStdString(), HasSubstr(R"(\"bem passado\")"));

    FFake.Servidor().LimpaRequisicoes();
    QString erro = QStringLiteral("antigo");
    EXPECT_TRUE(AceitarPedidoAnotaAI(QStringLiteral("p1"), erro));
    EXPECT_EQ(erro, QString());
    r = Unica();
    EXPECT_EQ(r.metodo, "POST");
    EXPECT_EQ(r.caminho, "/partnerauth/order/accept/p1");
    EXPECT_EQ(r.corpo, "");
    EXPECT_EQ(r.Cabecalho("Authorization"), Token);
    EXPECT_EQ(FFake.Aceitos(), std::vector<std::string>{"p1"});

    // The list page as the poll builds it.
    FFake.Servidor().LimpaRequisicoes();
    const TRetorno lista = NovaRequisicaoAnotaAI(QStringLiteral("/ping/list"))
                               ->AddField(QStringLiteral("currentpage"), QStringLiteral("1"))
                               .AddQuery(QStringLiteral("inAnalysis"), QStringLiteral("true"))
                               .AddQuery(QStringLiteral("inProduction"), QStringLiteral("true"))
                               .Get();
    r = Unica();
    EXPECT_EQ(r.metodo, "GET");
    EXPECT_EQ(r.caminho, "/partnerauth/ping/list");
    EXPECT_EQ(r.query, "currentpage=1&inAnalysis=true&inProduction=true");
    ASSERT_EQ(lista.StatusCode, 200);
    const auto pagina = TAnotaAI_Resposta(lista.Mensagem).GetRetConsultaPedido();
    ASSERT_EQ(pagina->Docs.size(), 1u);
    EXPECT_EQ(pagina->Docs[0]->_Id, QStringLiteral("p1"));
    EXPECT_EQ(pagina->Docs[0]->Check, QStringLiteral("1"));   // accepted above
    EXPECT_EQ(pagina->GetNextPage(), -1);

    // A blank token sends no Authorization at all.
    GravaToken("   ");
    CarregarTokenAnotaAI();
    FFake.Servidor().LimpaRequisicoes();
    ObterPedidoAnotaAIJson(QStringLiteral("p1"));
    const auto cab = Unica().cabecalhos;
    EXPECT_EQ(cab.count("Authorization") + cab.count("authorization"), 0u);
}

TEST_F(RequisicoesAnotaAI, FalhasRespondidasSemExcecao)
{
    struct Caso {
        Falha falha;
        bool aceito;
        const char* erro;   // part of the acceptance's error text
    };
    for (const Caso& c : {Caso{Falha::NaoEncontrado, false, R"({"success":false,"message":"Not Found"})"},
                          Caso{Falha::ErroServidor, false, "Internal Server Error"},
                          Caso{Falha::SucessoFalso, false, "Pedido cancelado pelo cliente"},
                          Caso{Falha::NaoJson, false, "<html><body>Bad Gateway</body></html>"},
                          Caso{Falha::Atraso, false, "Tempo esgotado (400 ms)"}}) {
        SCOPED_TRACE(static_cast<int>(c.falha));
        // The answer cannot come before the 900 ms stall, so a 400 ms limit always meets it first.
        TempoLimite(c.falha == Falha::Atraso ? 400 : 15000);
        FFake.FalhaProxima(Rota::Pedido, c.falha, 1, 900);
        EXPECT_EQ(ObterPedidoAnotaAIJson(QStringLiteral("p1")), QString());
        FFake.FalhaProxima(Rota::Aceite, c.falha, 1, 900);
        QString erro;
        EXPECT_EQ(AceitarPedidoAnotaAI(QStringLiteral("p1"), erro), c.aceito);
        EXPECT_THAT(erro.toStdString(), HasSubstr(c.erro));
        EXPECT_THAT(erro.toStdString(), ::testing::Not(HasSubstr("Zx9")));
    }
    // The stalled acceptance went through on the partner's side after the client gave up: the order
    // stays "0" locally and is accepted again at the next poll.
    EXPECT_EQ(FFake.Aceitos(), std::vector<std::string>{"p1"});
    // An order the partner does not know.
    QString erro;
    EXPECT_FALSE(AceitarPedidoAnotaAI(QStringLiteral("outro"), erro));
    EXPECT_THAT(erro.toStdString(), HasSubstr("Pedido não encontrado"));
    EXPECT_EQ(ObterPedidoAnotaAIJson(QStringLiteral("outro")), QString());
}

TEST_F(RequisicoesAnotaAI, IdDoPedidoNoCaminho)
{
    for (const char* id : {"", "   ", "a/b", "..", "../ping/list", "x\ny", "a\\b", "p1\t"}) {
        SCOPED_TRACE(id);
        QString erro;
        EXPECT_EQ(ObterPedidoAnotaAIJson(QString::fromUtf8(id)), QString());
        EXPECT_FALSE(AceitarPedidoAnotaAI(QString::fromUtf8(id), erro));
        EXPECT_EQ(erro.isEmpty(), QString::fromUtf8(id).trimmed().isEmpty());
    }
    EXPECT_TRUE(FFake.Requisicoes().empty());

    // Anything else is one percent-encoded segment, blanks, "%", "?" and accents included.
    for (const char* id : {"a b", "50%off", "x?y=1#z", "pé.1"}) {
        FFake.AdicionaPedido(id, "0", fake::FakeAnotaAI::PedidoExemplo(id, 1));
        FFake.Servidor().LimpaRequisicoes();
        QString erro;
        EXPECT_TRUE(AceitarPedidoAnotaAI(QString::fromUtf8(id), erro)) << id << erro.toStdString();
        EXPECT_EQ(Unica().caminho, std::string("/partnerauth/order/accept/") + id);
        EXPECT_EQ(Unica().query, "");
    }
}

TEST_F(RequisicoesAnotaAI, EnderecoBaseHttpSoEmLoopback)
{
    struct Caso {
        const char* url;
        bool permitido;
    };
    for (const Caso& c : {Caso{"https://api-parceiros.anota.ai/partnerauth", true}, Caso{"http://127.0.0.1:8080/partnerauth", true},
                          Caso{"http://127.1.2.3/x", true}, Caso{"http://localhost:9000", true}, Caso{"http://[::1]:9000/p", true},
                          Caso{"http://10.0.0.5/partnerauth", false}, Caso{"http://api-parceiros.anota.ai/partnerauth", false},
                          Caso{"http://127.0.0.1.exemplo.com/", false}, Caso{"ftp://127.0.0.1/", false}, Caso{"", false},
                          Caso{"https://", false}, Caso{"127.0.0.1:8080", false}}) {
        EXPECT_EQ(zv::anotaai::EnderecoBasePermitido(QString::fromUtf8(c.url)), c.permitido) << c.url;
    }
    // No built-in address: until one is configured nothing is sent and every answer says why.
    EXPECT_EQ(zv::cfgAnotaAiUrl.Padrao, std::string());
    Aponta("");
    EXPECT_FALSE(AnotaAIConfigurado());
    QString naoConfigurado;
    EXPECT_FALSE(AceitarPedidoAnotaAI(QStringLiteral("p1"), naoConfigurado));
    EXPECT_THAT(naoConfigurado.toStdString(), HasSubstr("Anota AI não configurado"));
    EXPECT_EQ(ObterPedidoAnotaAIJson(QStringLiteral("p1")), QString());
    EXPECT_TRUE(FFake.Requisicoes().empty());

    Aponta("http://10.0.0.5/partnerauth");
    QString erro;
    EXPECT_FALSE(AceitarPedidoAnotaAI(QStringLiteral("p1"), erro));
    EXPECT_THAT(erro.toStdString(), HasSubstr("não permitido"));
    EXPECT_EQ(ObterPedidoAnotaAIJson(QStringLiteral("p1")), QString());

    // A refused address written with an account: the refusal, which reaches the log, shows no password.
    for (const char* url : {"usuario:Senha@10.0.0.5/partnerauth", "http://usuario:Senha@10.0.0.5/partnerauth",
                            "usuario:Se@nha@parceiros.exemplo.com.br"}) {
        SCOPED_TRACE(url);
        Aponta(url);
        QString recusa;
        EXPECT_FALSE(AceitarPedidoAnotaAI(QStringLiteral("p1"), recusa));
        EXPECT_THAT(recusa.toStdString(), HasSubstr("não permitido"));
        EXPECT_THAT(recusa.toLower().toStdString(), Not(HasSubstr("senha@"))) << recusa.toStdString();
        EXPECT_THAT(recusa.toLower().toStdString(), Not(HasSubstr("nha@"))) << recusa.toStdString();
    }
}

TEST_F(RequisicoesAnotaAI, EnderecoBaseSoComHostRecebeOCaminhoDaAPI)
{
    // The setting holds scheme, host and port; the program adds "/partnerauth". An address written with
    // the path keeps working, without doubling it.
    const std::string host = FFake.Servidor().Url();
    for (const std::string& url : {host, host + "/", "  " + host + "  ", host + "/partnerauth", host + "/partnerauth/"}) {
        SCOPED_TRACE(url);
        Aponta(url);
        EXPECT_EQ(EnderecoBaseAnotaAI(), QString::fromStdString(host + "/partnerauth"));
        FFake.Servidor().LimpaRequisicoes();
        NovaRequisicaoAnotaAI(QStringLiteral("/ping/list"))->AddField(QStringLiteral("currentpage"), QStringLiteral("1")).Get();
        EXPECT_EQ(Unica().caminho, "/partnerauth/ping/list");
        FFake.Servidor().LimpaRequisicoes();
        EXPECT_FALSE(ObterPedidoAnotaAIJson(QStringLiteral("p1")).isEmpty());
        EXPECT_EQ(Unica().caminho, "/partnerauth/ping/get/p1");
    }
    Aponta("   ");
    EXPECT_EQ(EnderecoBaseAnotaAI(), QString());
}

TEST_F(RequisicoesAnotaAI, HttpsConfereOCertificado)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const fake::OpcoesTls tls = fake::GeraCertificadoTeste(pasta.path().toStdString());
    fake::FakeAnotaAI seguro(tls);
    seguro.AdicionaPedido("p1", "0", fake::FakeAnotaAI::PedidoExemplo("p1", 1));
    Aponta(seguro.UrlBase());
    QString erro;
    EXPECT_FALSE(AceitarPedidoAnotaAI(QStringLiteral("p1"), erro));
    EXPECT_THAT(erro.toStdString(), HasSubstr("Certificado do servidor não confiável"));
    EXPECT_TRUE(seguro.Aceitos().empty());

    zv::DefineConfiguracaoTeste(QStringLiteral("tls"), QStringLiteral("arquivo_ca"), QString::fromStdString(tls.certificado));
    EXPECT_TRUE(AceitarPedidoAnotaAI(QStringLiteral("p1"), erro)) << erro.toStdString();
}

TEST_F(RequisicoesAnotaAI, PedidoBuscadoDeNovoEGuardadoNaLinha)
{
    Banco().Executa("insert into anotaaipedido (id, _check, pedido) values ('p1', '1', '{\"antigo\":true}')");
    const QString texto = ObterEGuardarPedidoAnotaAI(QStringLiteral("p1"));
    EXPECT_FALSE(texto.isEmpty());
    EXPECT_EQ(QString::fromStdString(Valor("select pedido from anotaaipedido where id = 'p1'")), texto);

    // A failed fetch answers "" and leaves the stored order alone.
    FFake.FalhaProxima(Rota::Pedido, Falha::ErroServidor);
    EXPECT_EQ(ObterEGuardarPedidoAnotaAI(QStringLiteral("p1")), QString());
    EXPECT_EQ(QString::fromStdString(Valor("select pedido from anotaaipedido where id = 'p1'")), texto);
}

TEST_F(RequisicoesAnotaAI, TokenCarregadoUmaVezNoModulo)
{
    TDMAnotaAI* modulo = DMAnotaAI;
    ASSERT_NE(modulo, nullptr);
    EXPECT_EQ(modulo->Token, QString::fromUtf8(Token));
    EXPECT_EQ(modulo->parent(), QCoreApplication::instance());
    GravaToken("novo");
    CarregarTokenAnotaAI();
    EXPECT_EQ(DMAnotaAI, modulo);
    EXPECT_EQ(modulo->Token, QStringLiteral("novo"));
    Banco().Executa("delete from config where chave = 'anotaai'");
    CarregarTokenAnotaAI();
    EXPECT_EQ(modulo->Token, QString());
}
