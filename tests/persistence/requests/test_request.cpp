// The REST request wrapper against the fake HTTP(S) server: what goes on the wire for each request
// form, status codes as answers, time-outs, gzip answers, TLS trust and refused header values.
#include "persistence/requests/zvRequest.h"

#include "fakes/FakeHttpServer.h"
#include "persistence/compression/zvUtils.h"
#include "platform/Configuracoes.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

class Requisicao : public ::testing::Test {
protected:
    void TearDown() override
    {
        zv::LimpaConfiguracoesTeste();
        zv::DefineObtemCnpjCpfEmitente({});
    }

    // A request set up the way the delivery clients do it.
    izvRequestPtr nova(const QString& recurso, bool gzip = false)
    {
        auto r = TzvRequest::Create(gzip);
        r->GetRequestBase()
            ->BaseURL(qs(srv.Url()) + QStringLiteral("/partnerauth"))
            .ContentType(QStringLiteral("application/json"))
            .Accept(QStringLiteral("application/json"))
            .AddHeader(QStringLiteral("Authorization"), QStringLiteral("tok-123"))
            .Resource(recurso)
            .Timeout(15000)
            .RaiseExceptionOn500(false);
        return r;
    }

    fake::Requisicao unica()
    {
        const auto log = srv.Requisicoes();
        EXPECT_EQ(log.size(), 1u);
        return log.empty() ? fake::Requisicao{} : log.front();
    }

    fake::FakeHttpServer srv;
};

TEST_F(Requisicao, GetSendsFieldsAndQueryInTheQueryStringSkippingBlankQueries)
{
    srv.Responde("GET", "/partnerauth/ping/list", {200, R"({"success":true})"});
    const TRetorno ret = nova(QStringLiteral("/ping/list"))
                             ->AddField(QStringLiteral("currentpage"), QStringLiteral("2"))
                             .AddQuery(QStringLiteral("inAnalysis"), QStringLiteral("true"))
                             .AddQuery(QStringLiteral("vazio"), QStringLiteral("  "))
                             .AddQuery(QStringLiteral(" "), QStringLiteral("x"))
                             .AddQuery(QStringLiteral("busca"), QStringLiteral("João & Maria=1+1"))
                             .Get();
    EXPECT_EQ(ret.StatusCode, 200);
    EXPECT_EQ(ret.Mensagem, QStringLiteral(R"({"success":true})"));
    const auto req = unica();
    EXPECT_EQ(req.metodo, "GET");
    EXPECT_EQ(req.caminho, "/partnerauth/ping/list");
    EXPECT_EQ(req.query, "currentpage=2&inAnalysis=true&busca=Jo%C3%A3o%20%26%20Maria%3D1%2B1");
    EXPECT_EQ(req.Parametro("busca"), "João & Maria=1+1");
    EXPECT_EQ(req.Cabecalho("Authorization"), "tok-123");
    EXPECT_EQ(req.Cabecalho("Accept"), "application/json");
    EXPECT_EQ(req.corpo, "");
}

TEST_F(Requisicao, OutsideIdsStayInsideTheirPathSegment)
{
    srv.Responde("GET", "/partnerauth/ping/get/*", {200, "pedido"});
    srv.Responde("GET", "/partnerauth/admin", {200, "outro recurso"});
    for (const QString& id : {QStringLiteral("../../admin"), QStringLiteral(".."), QStringLiteral("a/b?c=1#d e")}) {
        SCOPED_TRACE(id.toStdString());
        srv.LimpaRequisicoes();
        EXPECT_EQ(nova(QStringLiteral("/ping/get/") + zv::CodificaSegmentoUrl(id))->Get().Mensagem, QStringLiteral("pedido"));
        EXPECT_EQ(unica().query, "");
    }
}

TEST_F(Requisicao, PostPutAndBodyForms)
{
    struct Caso {
        const char* nome;
        std::function<TRetorno(izvRequest&)> envia;
        std::string metodo, query, corpo, tipo;
    };
    const std::vector<Caso> casos = {
        {"form fields, blank value kept",
         [](izvRequest& r) { return r.AddField(QStringLiteral("a"), QString()).AddField(QStringLiteral("nome"), QStringLiteral("Zé & cia")).Post(); },
         "POST", "", "a=&nome=Z%C3%A9%20%26%20cia", "application/json"},
        {"no body at all", [](izvRequest& r) { return r.Post(); }, "POST", "", "", "application/json"},
        {"json body",
         [](izvRequest& r) { return r.AddBody(QStringLiteral(R"({"id":"ção"})")).AddQuery(QStringLiteral("v"), QStringLiteral("1")).Post(); },
         "POST", "v=1", R"({"id":"ção"})", "application/json"},
        {"blank body is no body", [](izvRequest& r) { return r.AddBody(QStringLiteral("  \t ")).Post(); }, "POST", "", "", "application/json"},
        {"put with body", [](izvRequest& r) { return r.AddBody(QStringLiteral("[1,2]")).Put(); }, "PUT", "", "[1,2]", "application/json"},
        {"fields go to the query when there is a body",
         [](izvRequest& r) { return r.AddField(QStringLiteral("f"), QStringLiteral("1")).AddBody(QStringLiteral("{}")).Put(); },
         "PUT", "f=1", "{}", "application/json"},
    };
    srv.Manipula("*", "/partnerauth/x", [](const fake::Requisicao&) { return fake::Resposta{200, "ok"}; });
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        srv.LimpaRequisicoes();
        auto r = nova(QStringLiteral("x"));
        EXPECT_EQ(c.envia(*r).StatusCode, 200);
        const auto req = unica();
        EXPECT_EQ(req.metodo, c.metodo);
        EXPECT_EQ(req.caminho, "/partnerauth/x");
        EXPECT_EQ(req.query, c.query);
        EXPECT_EQ(req.corpo, c.corpo);
        EXPECT_EQ(req.Cabecalho("Content-Type"), c.tipo);
        EXPECT_EQ(req.Cabecalho("Expect"), "");
    }
}

TEST_F(Requisicao, FormFieldsWithoutContentTypeAreFormEncoded)
{
    srv.Responde("POST", "/f", {200, "ok"});
    auto r = TzvRequest::Create();
    r->GetRequestBase()->BaseURL(qs(srv.Url())).Resource(QStringLiteral("f"));
    r->AddDados(QStringLiteral("x=1&y")).Post();
    const auto req = unica();
    EXPECT_EQ(req.Cabecalho("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(req.corpo, "dados=x%3D1%26y");
    EXPECT_EQ(req.Parametro("dados"), "x=1&y");
}

TEST_F(Requisicao, ErrorStatusesAreAnswersNotExceptions)
{
    srv.Responde("GET", "/partnerauth/ping/get/*", {404, "pedido não encontrado", "text/plain; charset=utf-8"});
    srv.Responde("POST", "/partnerauth/order/accept/*", {500, "falhou"});
    const TRetorno r404 = nova(QStringLiteral("/ping/get/abc"))->Get();
    EXPECT_EQ(r404.StatusCode, 404);
    EXPECT_EQ(r404.Mensagem, QStringLiteral("pedido não encontrado"));
    const TRetorno r500 = nova(QStringLiteral("/order/accept/abc"))->Post();
    EXPECT_EQ(r500.StatusCode, 500);
    EXPECT_EQ(r500.Mensagem, QStringLiteral("falhou"));

    auto levanta = nova(QStringLiteral("/order/accept/abc"));
    levanta->GetRequestBase()->RaiseExceptionOn500(true);
    try {
        levanta->Post();
        FAIL() << "a 500 with raising switched on must raise";
    } catch (const zv::ERequisicao& e) {
        EXPECT_EQ(e.StatusCode(), 500);
    }
}

TEST_F(Requisicao, SilentServerRaisesAfterTheTimeOut)
{
    fake::Resposta lenta{200, "tarde"};
    lenta.atrasoMs = 1500;
    srv.Responde("GET", "/partnerauth/lento", lenta);
    auto r = nova(QStringLiteral("lento"));
    r->GetRequestBase()->Timeout(200);
    QElapsedTimer t;
    t.start();
    try {
        r->Get();
        FAIL() << "a silent server must raise";
    } catch (const zv::ERequisicao& e) {
        EXPECT_TRUE(e.TempoEsgotado());
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Tempo esgotado"));
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("/partnerauth/lento"));
    }
    EXPECT_LT(t.elapsed(), 1200);
}

TEST_F(Requisicao, TransportFailuresRaiseClearly)
{
    int porta = 0;
    {
        fake::FakeHttpServer fechado;
        porta = fechado.Porta();
    }
    auto r = TzvRequest::Create();
    r->GetRequestBase()->BaseURL(QStringLiteral("http://127.0.0.1:%1").arg(porta)).Resource(QStringLiteral("x"));
    try {
        r->AddQuery(QStringLiteral("token"), QStringLiteral("segredo")).Get();
        FAIL();
    } catch (const zv::ERequisicao& e) {
        EXPECT_FALSE(e.TempoEsgotado());
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Falha na requisição GET http://127.0.0.1"));
        EXPECT_THAT(e.Message().toStdString(), Not(HasSubstr("segredo")));
    }

    // A base address may carry a user: the message never does.
    auto comUsuario = TzvRequest::Create();
    comUsuario->GetRequestBase()->BaseURL(QStringLiteral("http://usuario:senha@127.0.0.1:%1").arg(porta)).Resource(QStringLiteral("x"));
    try {
        comUsuario->Get();
        FAIL();
    } catch (const zv::ERequisicao& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Falha na requisição GET http://127.0.0.1"));
        EXPECT_THAT(e.Message().toStdString(), Not(HasSubstr("senha")));
    }

    auto semBase = TzvRequest::Create();
    try {
        semBase->Get();
        FAIL();
    } catch (const zv::ERequisicao& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("não configurado"));
    }
}

// An answer past the exchange's limit fails it, unless the caller goes by the status alone: then the first
// bytes up to the limit are kept and the exchange succeeds.
TEST_F(Requisicao, AnswersPastTheLimit)
{
    srv.Responde("POST", "/grande", {200, std::string(3000, 'g'), "text/plain"});
    const QByteArray url = QByteArray::fromStdString(srv.Url() + "/grande");
    {
        zv::TTrocaCurl troca(url, 5000, 5000, 1024);
        troca.EnviaCorpo("x");
        try {
            troca.Executa(QStringLiteral("no teste"));
            FAIL() << "an answer past the limit was read";
        } catch (const zv::ERequisicao& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Resposta grande demais no teste."));
        }
    }
    zv::TTrocaCurl cortada(url, 5000, 5000, 1024);
    cortada.CortaRespostaNoLimite();
    cortada.EnviaCorpo("x");
    EXPECT_EQ(cortada.Executa(QStringLiteral("no teste")), 200);
    EXPECT_TRUE(cortada.Excedeu);
    EXPECT_EQ(cortada.Corpo, QByteArray(1024, 'g'));
}

// An answer whose body stops short of its Content-Length fails the request; the status line that came
// before it stays known to a caller that goes by the status alone.
TEST_F(Requisicao, AnswerCutShortFailsWithItsStatusKnown)
{
    fake::Resposta cortada{200, "parcial", "text/plain"};
    cortada.tamanhoAnunciado = 1000;
    srv.Responde("GET", "/partnerauth/cortada", cortada);
    EXPECT_THROW(nova(QStringLiteral("cortada"))->Get(), zv::ERequisicao);

    zv::TTrocaCurl troca(QByteArray::fromStdString(srv.Url() + "/partnerauth/cortada"), 5000, 5000, 4096);
    EXPECT_NE(troca.Realiza(), 0);
    EXPECT_EQ(troca.StatusRecebido(), 200);
    EXPECT_EQ(troca.Corpo, QByteArray("parcial"));
}

TEST_F(Requisicao, AProxysTunnelAnswerIsNoStatusOfTheServer)
{
    // A proxy that grants the tunnel ("200 Connection established") and then drops it: the server never
    // answered, so no status may be taken as its (the dashboard would count its rows as delivered).
    const int escuta = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(escuta, 0);
    sockaddr_in end{};
    end.sin_family = AF_INET;
    end.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tam = sizeof end;
    ASSERT_EQ(bind(escuta, reinterpret_cast<sockaddr*>(&end), tam), 0);
    ASSERT_EQ(listen(escuta, 1), 0);
    ASSERT_EQ(getsockname(escuta, reinterpret_cast<sockaddr*>(&end), &tam), 0);
    std::thread proxy([escuta] {
        const int c = accept(escuta, nullptr, nullptr);
        if (c < 0)
            return;
        std::string pedido;
        char buf[512];
        while (pedido.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = read(c, buf, sizeof buf);
            if (n <= 0)
                break;
            pedido.append(buf, size_t(n));
        }
        const char resposta[] = "HTTP/1.1 200 Connection established\r\n\r\n";
        (void)!write(c, resposta, sizeof resposta - 1);
        close(c);
    });

    zv::TTrocaCurl troca("https://nuvem.exemplo.invalid/api/dashboard/Receber", 5000, 5000, 4096);
    const QByteArray enderecoProxy = "http://127.0.0.1:" + QByteArray::number(ntohs(end.sin_port));
    curl_easy_setopt(troca.Handle(), CURLOPT_PROXY, enderecoProxy.constData());
    EXPECT_NE(troca.Realiza(), 0);
    EXPECT_EQ(troca.StatusRecebido(), 0);
    proxy.join();
    close(escuta);
}

TEST_F(Requisicao, GzipAnswersAreDecoded)
{
    // A body compressed on the wire (Content-Encoding) is always undone.
    fake::Resposta comprimida{200, R"({"pedido":"açaí"})"};
    comprimida.gzip = true;
    srv.Responde("GET", "/partnerauth/gz", comprimida);
    EXPECT_EQ(nova(QStringLiteral("gz"))->Get().Mensagem, QStringLiteral(R"({"pedido":"açaí"})"));
    // Also when the caller names its own accepted encoding, as the cloud API set-up does.
    auto r = nova(QStringLiteral("gz"));
    r->GetRequestBase()->AcceptEncoding(QStringLiteral("UTF-8"));
    EXPECT_EQ(r->Get().Mensagem, QStringLiteral(R"({"pedido":"açaí"})"));

    // Base64 gzip text in the body is unpacked only when asked; plain text passes unchanged.
    const QString texto = QStringLiteral("[{\"id\":1,\"nome\":\"Pão de queijo\"}]");
    srv.Responde("GET", "/partnerauth/b64", {200, CompactaGZip(texto).toStdString(), "text/plain"});
    srv.Responde("GET", "/partnerauth/plano", {200, "não comprimido", "text/plain"});
    EXPECT_EQ(nova(QStringLiteral("b64"), true)->Get().Mensagem, texto);
    EXPECT_EQ(nova(QStringLiteral("b64"), false)->Get().Mensagem, CompactaGZip(texto));
    EXPECT_EQ(nova(QStringLiteral("plano"), true)->Get().Mensagem, QStringLiteral("não comprimido"));
}

TEST_F(Requisicao, HeaderValuesWithControlCharactersAreRefused)
{
    const std::vector<std::pair<QString, QString>> ruins = {
        {QStringLiteral("Authorization"), QStringLiteral("tok\r\nX-Injetado: 1")},
        {QStringLiteral("Authorization"), QStringLiteral("tok\nX")},
        {QStringLiteral("X-Tab"), QStringLiteral("a\tb")},
        {QStringLiteral("X-Nul"), QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
        {QStringLiteral("X-Del"), QStringLiteral("a\x7f")},
        {QStringLiteral("Nome: Com"), QStringLiteral("v")},
        {QStringLiteral("Nome\r\nX"), QStringLiteral("v")},
    };
    for (const auto& [nome, valor] : ruins) {
        SCOPED_TRACE(nome.toStdString());
        auto r = nova(QStringLiteral("x"));
        try {
            r->GetRequestBase()->AddHeader(nome, valor);
            FAIL() << "accepted";
        } catch (const zv::ERequisicao& e) {
            EXPECT_THAT(e.Message().toStdString(), Not(HasSubstr("tok")));
        }
    }
    // Blank names or values are skipped, not sent empty: a shop without a token sends no Authorization.
    srv.Responde("GET", "/sem", {200, "ok"});
    auto r = TzvRequest::Create();
    r->GetRequestBase()->BaseURL(qs(srv.Url())).Resource(QStringLiteral("sem"))
        .AddHeader(QStringLiteral("Authorization"), QStringLiteral("  "))
        .AddHeader(QStringLiteral(" "), QStringLiteral("v"));
    r->Get();
    EXPECT_EQ(unica().Cabecalho("Authorization"), "");
}

TEST_F(Requisicao, TlsTrustsOnlyTheConfiguredAuthority)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const fake::OpcoesTls tls = fake::GeraCertificadoTeste(pasta.path().toStdString());
    fake::FakeHttpServer seguro(tls);
    seguro.Responde("GET", "/api/ok", {200, "seguro"});
    auto pede = [&] {
        auto r = TzvRequest::Create();
        r->GetRequestBase()->BaseURL(qs(seguro.Url()) + QStringLiteral("/api")).Resource(QStringLiteral("ok"));
        return r->Get();
    };

    // The system's store does not know the test certificate.
    try {
        pede();
        FAIL() << "an unknown certificate was accepted";
    } catch (const zv::ERequisicao& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Certificado do servidor não confiável"));
    }
    EXPECT_EQ(seguro.TotalRequisicoes(), 0u);

    zv::DefineConfiguracaoTeste(QStringLiteral("tls"), QStringLiteral("arquivo_ca"), QString::fromStdString(tls.certificado));
    const TRetorno ret = pede();
    EXPECT_EQ(ret.StatusCode, 200);
    EXPECT_EQ(ret.Mensagem, QStringLiteral("seguro"));

    zv::DefineConfiguracaoTeste(QStringLiteral("tls"), QStringLiteral("arquivo_ca"), pasta.filePath(QStringLiteral("nao-existe.pem")));
    try {
        pede();
        FAIL();
    } catch (const zv::ERequisicao& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("arquivo_ca"));
    }
}

TEST_F(Requisicao, CloudApiSetUp)
{
    srv.Responde("POST", "/api/v1/pedido", {200, "gravado"});
    zv::DefineConfiguracaoTeste(QStringLiteral("zvapi"), QStringLiteral("url_base"), qs(srv.Url()) + QStringLiteral("/api/v1"));

    // Without the issuer look-up the set-up says so and sends nothing.
    EXPECT_THROW(TzvRequest::Create()->ConfigZvApi(QStringLiteral("pedido"), 5000), Exception);
    // The look-up's own error (no issuer) passes through untouched.
    zv::DefineObtemCnpjCpfEmitente([]() -> QString { throw Exception(QStringLiteral("Argument out of range")); });
    try {
        TzvRequest::Create()->ConfigZvApi(QStringLiteral("pedido"), 5000);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Argument out of range"));
    }

    zv::DefineObtemCnpjCpfEmitente([] { return QStringLiteral("12345678000199"); });
    const TRetorno ret = TzvRequest::Create()->ConfigZvApi(QStringLiteral("pedido"), 5000).AddDados(QStringLiteral("{\"a\":1}")).Post();
    EXPECT_EQ(ret.StatusCode, 200);
    EXPECT_EQ(ret.Mensagem, QStringLiteral("gravado"));
    const auto req = unica();
    EXPECT_EQ(req.caminho, "/api/v1/pedido");
    EXPECT_EQ(req.Cabecalho("cnpj_emitente"), "12345678000199");
    EXPECT_EQ(req.Cabecalho("dados_emitente"), "0");
    EXPECT_EQ(req.Cabecalho("testar_imei"), "nao");
    EXPECT_EQ(req.Cabecalho("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(req.Cabecalho("Accept"), "application/json");
    EXPECT_EQ(req.Cabecalho("Accept-Encoding"), "UTF-8");
    EXPECT_EQ(req.Parametro("dados"), "{\"a\":1}");

    // No address configured: the feature says it is not configured.
    zv::LimpaConfiguracoesTeste();
    try {
        TzvRequest::Create()->ConfigZvApi(QStringLiteral("pedido"), 5000);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("não configurado"));
    }
}

// The rule every outside service's base address goes through before a credential is sent.
TEST(BaseUrl, HttpsAnywherePlainHttpOnlyToThisComputer)
{
    struct Caso {
        const char* url;
        bool permitida;
    };
    for (const Caso& c : {Caso{"https://api.exemplo.com/v1", true}, Caso{"HTTPS://api.exemplo.com", true},
                          Caso{"http://127.0.0.1:8080/", true}, Caso{"http://127.255.0.9/", true},
                          Caso{"http://LOCALHOST:1/", true}, Caso{"http://[::1]:9000/", true},
                          Caso{"http://[0:0:0:0:0:0:0:1]/", true}, Caso{"http://127.0.0.999/", false},
                          Caso{"http://128.0.0.1/", false}, Caso{"http://127.0.0.1.exemplo.com/", false},
                          Caso{"http://localhost.exemplo.com/", false}, Caso{"ftp://127.0.0.1/", false},
                          Caso{"https://", false}, Caso{"", false}}) {
        EXPECT_EQ(zv::BaseUrlPermitida(QUrl(QString::fromUtf8(c.url), QUrl::StrictMode)), c.permitida) << c.url;
    }
}

// Whatever a configured address looks like, what is shown of it carries no user info, query or fragment.
TEST(BaseUrl, ShownWithoutUserInfoWhateverItsShape)
{
    struct Caso {
        const char* url;
        const char* mostrado;
    };
    for (const Caso& c : {Caso{" http://usuario:Senha@dashboard.example.com/api/?k=1#f ", "http://dashboard.example.com/api/"},
                          Caso{"https://nuvem.exemplo.com.br/api/", "https://nuvem.exemplo.com.br/api/"},
                          Caso{"nuvem.exemplo.com.br/api/?token=1", "nuvem.exemplo.com.br/api/"},
                          // no scheme: QUrl finds no host
                          Caso{"usuario:Senha@nuvem.exemplo.com.br/api/", "***@nuvem.exemplo.com.br/api/"},
                          Caso{"usuario:Minha Senha@nuvem/api/?k=1#f", "***@nuvem/api/"},
                          Caso{"usuario:Senha@", "***@"},
                          Caso{"usuario:Senha@nuvem/a\nb", "***@nuvem/a%0Ab"},
                          // "@", "/", "?" or "#" in the password: QUrl would take part of it for the host
                          Caso{"https://usuario:S@nha@nuvem.exemplo.com.br/api/", "https://***@nuvem.exemplo.com.br/api/"},
                          Caso{"https://a@b@usuario:Senha@nuvem/api", "https://***@nuvem/api"},
                          Caso{"https://usuario:12#Senha@nuvem/", "https://***@nuvem/"},
                          Caso{"https://usuario:1/Senha@nuvem/", "https://***@nuvem/"},
                          Caso{"https://usuario:Se?nha@nuvem/x", "https://***@nuvem/x"}}) {
        const QString mostrado = zv::EnderecoParaExibir(QString::fromUtf8(c.url));
        EXPECT_EQ(mostrado, QString::fromUtf8(c.mostrado)) << c.url;
        EXPECT_FALSE(mostrado.contains(QLatin1String("usuario"))) << c.url;
    }
}

} // namespace
