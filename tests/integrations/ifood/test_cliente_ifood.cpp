// The iFood client against the fake merchant API: activation, tokens and their renewal, stores and their
// selection, the store status, and the HTTP client's TLS and address rules.
#include "integrations/ifood/AmbienteIfood.h"
#include "integrations/ifood/uHttpIfood.h"
#include "persistence/requests/zvRequestBase.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
using fake::Resposta;

namespace {

const char* const Token = "/authentication/v1.0/oauth/token";
const char* const UserCodePath = "/authentication/v1.0/oauth/userCode";

std::string Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message().toStdString();
    }
    return "(nothing raised)";
}

} // namespace

class ClienteIfood : public AmbienteIfood {};

TEST_F(ClienteIfood, ActivationStoresCodesAndTokensAndTheLoneStore)
{
    FFake.DefineLojas({{"loja-1", "Centro", "Loja Centro Ltda"}});
    Ativa();

    EXPECT_EQ(FAbertos, QStringList{QString::fromLatin1(fake::FakeIfood::UrlVerificacao)});
    const auto chamadas = (*FDialogos)->Chamadas();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].Rotina, QStringLiteral("ObterCampo"));
    EXPECT_EQ(chamadas[0].Caption, QStringLiteral("Ativação Ifood"));
    EXPECT_EQ(chamadas[0].Texto, QStringLiteral("Informe o código de autorização gerado"));

    EXPECT_EQ(Valor("select count(*) from integracao"), "1");
    EXPECT_EQ(Integracao("if_usercode"), fake::FakeIfood::UserCode);
    EXPECT_EQ(Integracao("if_authorizationcodeverifier"), fake::FakeIfood::Verificador);
    EXPECT_EQ(Integracao("if_authorizationcode"), fake::FakeIfood::CodigoAutorizacao);
    EXPECT_EQ(Integracao("if_accesstoken"), "token-acesso-1");
    EXPECT_EQ(Integracao("if_refreshtoken"), "token-renovacao-1");
    EXPECT_EQ(Integracao("if_expiresin"), "2026-03-10 16:00:00");   // six hours on
    // The lone store is selected by itself and becomes the main store.
    EXPECT_EQ(Integracao("if_merchantid"), "loja-1");
    EXPECT_EQ(Integracao("if_nomeloja"), "Centro");
    EXPECT_EQ(Valor("select selecionada from ifood_loja where merchantid = 'loja-1'"), "t");
    EXPECT_TRUE(FCliente->VerificaAtivo());

    const auto pedidos = FFake.Requisicoes("POST", Token);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Parametro("grantType"), "authorization_code");
    EXPECT_EQ(pedidos[0].Parametro("clientSecret"), fake::FakeIfood::ClientSecret);
    EXPECT_EQ(pedidos[0].Cabecalho("Authorization"), "");
    EXPECT_NE(pedidos[0].Cabecalho("Content-Type").find("application/x-www-form-urlencoded"), std::string::npos);
    const auto lojas = FFake.Requisicoes("GET", "/merchant/v1.0/merchants");
    ASSERT_EQ(lojas.size(), 1u);
    EXPECT_EQ(lojas[0].Cabecalho("Authorization"), "Bearer token-acesso-1");
    EXPECT_EQ(lojas[0].Cabecalho("cache-control"), "no-cache");
    // Neither the secret nor a token is ever written to the log or shown.
    for (const QString& texto : {Log(), (*FDialogos)->Mensagens().join(QLatin1Char('\n'))}) {
        EXPECT_FALSE(texto.contains(QLatin1String(fake::FakeIfood::ClientSecret)));
        EXPECT_FALSE(texto.contains(QLatin1String("token-")));
    }
}

TEST_F(ClienteIfood, ActivationThatStopsStoresNothing)
{
    // Cancelled prompt, then a code of blanks.
    (*FDialogos)->RespondeCampo(false);
    EXPECT_FALSE(FCliente->GetUserCode());
    (*FDialogos)->RespondeCampo(true, QStringLiteral("   "));
    EXPECT_FALSE(FCliente->GetUserCode());
    EXPECT_EQ((*FDialogos)->Mensagens(), QStringList{QStringLiteral("Código de autorização inválido")});
    EXPECT_EQ((*FDialogos)->Chamadas().back().Tipo, zv::TAPressioneESC);
    EXPECT_EQ(Valor("select count(*) from integracao"), "0");
    EXPECT_TRUE(FFake.Requisicoes("POST", Token).empty());

    // A verification address that is not https never reaches the browser.
    FAbertos.clear();
    FFake.Servidor().Responde("POST", UserCodePath,
                              Resposta(200, R"({"userCode":"U","authorizationCodeVerifier":"V","verificationUrlComplete":"file:///etc/passwd"})"));
    (*FDialogos)->RespondeCampo(false);
    EXPECT_FALSE(FCliente->GetUserCode());
    EXPECT_TRUE(FAbertos.isEmpty());
}

// Without a browser the user finishes the activation on another device: the prompt says where and with
// which code, whether or not the browser opened.
TEST_F(ClienteIfood, ActivationPromptShowsTheAddressAndTheUserCode)
{
    for (const bool abriu : {true, false}) {
        SCOPED_TRACE(abriu);
        DefineAbridorEndereco([abriu](const QString&) { return abriu; });
        (*FDialogos)->Limpa();
        (*FDialogos)->RespondeCampo(false);
        EXPECT_FALSE(FCliente->GetUserCode());
        const auto chamadas = (*FDialogos)->Chamadas();
        ASSERT_EQ(chamadas.size(), 1u);
        EXPECT_EQ(chamadas[0].Texto, QStringLiteral("Informe o código de autorização gerado"));
        EXPECT_EQ(chamadas[0].Detalhe, QStringLiteral("Endereço de verificação: %1\nCódigo do usuário: %2")
                                           .arg(QLatin1String(fake::FakeIfood::UrlVerificacao), QLatin1String(fake::FakeIfood::UserCode)));
    }
    // An address the browser is never given is still shown, as text, with its control characters made
    // visible.
    FFake.Servidor().Responde("POST", UserCodePath,
                              Resposta(200, R"({"userCode":"U-1\r\n","authorizationCodeVerifier":"V","verificationUrlComplete":"file:///etc/x\u0007"})"));
    (*FDialogos)->Limpa();
    EXPECT_FALSE(FCliente->GetUserCode());
    ASSERT_EQ((*FDialogos)->Chamadas().size(), 1u);
    EXPECT_EQ((*FDialogos)->Chamadas()[0].Detalhe, QStringLiteral("Endereço de verificação: file:///etc/x?\nCódigo do usuário: U-1"));
}

TEST_F(ClienteIfood, ActivationAnswersThatFail)
{
    struct Caso {
        Resposta resposta;
        std::string erro;   // empty: answers false without raising
    };
    const Caso casos[] = {
        {Resposta(200, "  "), "Erro ao Ativar API"},
        {Resposta(200, "[1]"), "Erro ao Ativar API"},
        {Resposta(200, R"({"userCode":"U","authorizationCodeVerifier":"V"})"), "Erro ao Ativar API"},
        {Resposta(200, R"({"userCode":"U","authorizationCodeVerifier":null,"verificationUrlComplete":"https://x.test"})"),
         "Erro ao Ativar API"},
        {Resposta(200, "<html>manutenção</html>", "text/html"), ""},
        {Resposta(500, "{}"), "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta.corpo);
        FFake.Servidor().Responde("POST", UserCodePath, c.resposta);
        if (c.erro.empty())
            EXPECT_FALSE(FCliente->GetUserCode());
        else
            EXPECT_EQ(Mensagem([&] { FCliente->GetUserCode(); }), c.erro);
    }
}

TEST_F(ClienteIfood, WithoutClientIdOrAddressTheActivationSaysItIsNotConfigured)
{
    EXPECT_EQ(FCliente->ProblemaConfiguracao(), QString());
    for (const char* chave : {"client_id", "client_secret", "url_base"}) {
        SCOPED_TRACE(chave);
        const QString antes = zv::Configuracao{"ifood", chave, ""}.Valor();
        zv::DefineConfiguracaoTeste(QStringLiteral("ifood"), QString::fromLatin1(chave), QStringLiteral("  "));
        EXPECT_NE(FCliente->ProblemaConfiguracao().toStdString().find("não está configurada"), std::string::npos);
        EXPECT_NE(Mensagem([&] { FCliente->GetUserCode(); }).find("não está configurada"), std::string::npos);
        EXPECT_FALSE(FCliente->GetToken());
        EXPECT_EQ(FFake.Servidor().TotalRequisicoes(), 0u);
        zv::DefineConfiguracaoTeste(QStringLiteral("ifood"), QString::fromLatin1(chave), antes);
    }
}

TEST_F(ClienteIfood, TokenIsRenewedOnlyWithinTheLast600Seconds)
{
    FFake.DefineLojas({{"loja-1", "Centro", ""}});
    Ativa();
    const QDateTime ativacao = FAgora;
    FFake.Servidor().LimpaRequisicoes();

    FAgora = ativacao.addSecs(21600 - 600);   // exactly 600 s before the expiry
    FCliente->AtualizaToken();
    EXPECT_TRUE(FFake.Requisicoes("POST", Token).empty());

    FAgora = ativacao.addSecs(21600 - 599);
    FCliente->AtualizaToken();
    const auto pedidos = FFake.Requisicoes("POST", Token);
    ASSERT_EQ(pedidos.size(), 1u);
    // The refresh grant still carries the stored code and verifier.
    EXPECT_EQ(pedidos[0].Parametro("grantType"), "refresh_token");
    EXPECT_EQ(pedidos[0].Parametro("refreshToken"), "token-renovacao-1");
    EXPECT_EQ(pedidos[0].Parametro("authorizationCode"), fake::FakeIfood::CodigoAutorizacao);
    EXPECT_EQ(pedidos[0].Parametro("authorizationCodeVerifier"), fake::FakeIfood::Verificador);
    EXPECT_EQ(Integracao("if_accesstoken"), "token-acesso-2");
    EXPECT_EQ(Integracao("if_expiresin"), FAgora.addSecs(21600).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString());

    // A token that lives less than the margin is still stored once, without asking again and again.
    Banco().Executa("update integracao set if_merchantid = null");
    FCliente->CriaDM();
    FFake.DefineValidade(300);
    const int emitidos = FFake.TokensEmitidos();
    EXPECT_TRUE(FCliente->GetToken());
    EXPECT_EQ(FFake.TokensEmitidos(), emitidos + 1);
    EXPECT_EQ(Integracao("if_merchantid"), "loja-1");
    FFake.DefineValidade(21600);

    // An integration row without an expiry counts as long expired.
    Banco().Executa("update integracao set if_expiresin = null");
    FCliente->CriaDM();
    FCliente->AtualizaToken();
    EXPECT_EQ(FFake.Requisicoes("POST", Token).size(), 3u);
}

TEST_F(ClienteIfood, RefusedTokenClearsCodeAndTokensAndStopsPolling)
{
    FFake.DefineLojas({{"loja-1", "Centro", ""}});
    Ativa();
    FCliente->AtivaPolling();
    const std::string expira = Integracao("if_expiresin");
    FFake.RecusaTokens(true);

    EXPECT_FALSE(FCliente->GetToken());
    EXPECT_EQ(Integracao("if_authorizationcode"), "<null>");
    EXPECT_EQ(Integracao("if_accesstoken"), "<null>");
    EXPECT_EQ(Integracao("if_refreshtoken"), "<null>");
    EXPECT_EQ(Integracao("if_usercode"), fake::FakeIfood::UserCode);
    EXPECT_EQ(Integracao("if_authorizationcodeverifier"), fake::FakeIfood::Verificador);
    EXPECT_EQ(Integracao("if_expiresin"), expira);
    EXPECT_FALSE(FCliente->DM()->Polling.isActive());
    EXPECT_TRUE(FCliente->DM()->StatusLoja.isActive());
    EXPECT_TRUE(FCliente->PollingAtivo());
    EXPECT_FALSE(FCliente->VerificaAtivo());
    EXPECT_FALSE(Log().contains(QLatin1String(fake::FakeIfood::ClientSecret)));
}

TEST_F(ClienteIfood, IncompleteTokenAnswersStoreNothing)
{
    FFake.DefineLojas({{"loja-1", "Centro", ""}});
    Ativa();
    for (const char* corpo : {R"({"accessToken":"novo","expiresIn":3600})", R"({"accessToken":"novo","refreshToken":"r"})",
                              "[]", "", "não é JSON"}) {
        SCOPED_TRACE(corpo);
        FFake.Servidor().Responde("POST", Token, Resposta(200, corpo));
        EXPECT_FALSE(FCliente->GetToken());
        EXPECT_EQ(Integracao("if_accesstoken"), "token-acesso-1");
        EXPECT_EQ(Integracao("if_refreshtoken"), "token-renovacao-1");
        EXPECT_EQ(Integracao("if_expiresin"), "2026-03-10 16:00:00");
    }
    // A transport failure (nothing listens) changes nothing either.
    AponteParaFake("http://127.0.0.1:1");
    EXPECT_FALSE(FCliente->GetToken());
    EXPECT_EQ(Integracao("if_authorizationcode"), fake::FakeIfood::CodigoAutorizacao);
}

TEST_F(ClienteIfood, VerificaAtivoReadsTheRowAgainAndIgnoresBlanks)
{
    FCliente->CriaDM();
    EXPECT_FALSE(FCliente->VerificaAtivo());
    Banco().Executa("insert into integracao (if_authorizationcode, if_accesstoken) values (' \t', 'tok')");
    EXPECT_FALSE(FCliente->VerificaAtivo());
    Banco().Executa("update integracao set if_authorizationcode = E'\\x01cod '");
    EXPECT_TRUE(FCliente->VerificaAtivo());
    Banco().Executa("update integracao set if_accesstoken = E'\\x02'");
    EXPECT_FALSE(FCliente->VerificaAtivo());

    // CriaDM again: the same module, the row read again, polling flag off, timers untouched.
    FCliente->AtivaPolling();
    TDMIfood* dm = FCliente->DM();
    Banco().Executa("update integracao set if_merchantid = 'm-9'");
    FCliente->CriaDM();
    EXPECT_EQ(FCliente->DM(), dm);
    EXPECT_FALSE(FCliente->PollingAtivo());
    EXPECT_TRUE(dm->Polling.isActive());
    EXPECT_EQ(dm->Integracao(QStringLiteral("if_merchantid")), QStringLiteral("m-9"));
}

TEST_F(ClienteIfood, StoresAreUpsertedAndKeepTheirTicks)
{
    FFake.DefineLojas({{"b", "Bairro", "Bairro Ltda"}, {"a", "Centro", ""}});
    Ativa();
    // Two stores: none is chosen for the user, and no main store is known.
    EXPECT_EQ(Coluna("select merchantid || ':' || selecionada from ifood_loja order by merchantid"),
              (std::vector<std::string>{"a:false", "b:false"}));
    EXPECT_EQ(FCliente->TotalLojasSelecionadas(), 0);
    EXPECT_EQ(FCliente->TotalLojasDisponiveis(), 2);
    EXPECT_EQ(Integracao("if_merchantid"), "<null>");

    Banco().Executa("update ifood_loja set selecionada = true where merchantid = 'b'");
    FFake.DefineLojas({{" b ", "Bairro Novo", "Bairro Ltda"},
                       {"a", "Centro", ""},
                       {"", "sem id", ""},
                       {"c\x01x", "controle", ""},
                       {std::string(101, 'x'), "longo", ""},
                       {"d", std::string(200, 'n'), ""}});
    FCliente->AtualizaLojas();
    EXPECT_EQ(Coluna("select merchantid || ':' || selecionada || ':' || length(nome) from ifood_loja order by merchantid"),
              (std::vector<std::string>{"a:false:6", "b:true:11", "d:false:150"}));
    EXPECT_EQ(Valor("select nome from ifood_loja where merchantid = 'b'"), "Bairro Novo");
    EXPECT_EQ(FCliente->LojasSelecionadas(), QStringList{QStringLiteral("b")});
    EXPECT_TRUE(FCliente->LojaSelecionada(QStringLiteral(" B ")));

    // Stores that no longer come stay as they are.
    FFake.DefineLojas({});
    FCliente->AtualizaLojas();
    EXPECT_EQ(Valor("select count(*) from ifood_loja"), "3");
}

TEST_F(ClienteIfood, StoreListAnswersThatFail)
{
    Ativa();
    struct Caso {
        Resposta resposta;
        std::string erro;   // empty: no error and no change
    };
    const Caso casos[] = {
        {Resposta(200, " "), "Erro ao obter as lojas do Ifood"},
        {Resposta(200, R"({"id":"x"})"), "Erro ao obter as lojas do Ifood"},
        {Resposta(200, "<html/>", "text/html"), ""},
        {Resposta(503, "{}"), "HTTP/1.1 503 Service Unavailable"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta.corpo);
        FFake.Servidor().Responde("GET", "/merchant/v1.0/merchants", c.resposta);
        if (c.erro.empty())
            EXPECT_NO_THROW(FCliente->AtualizaLojas());
        else
            EXPECT_EQ(Mensagem([&] { FCliente->AtualizaLojas(); }), c.erro);
        EXPECT_EQ(Valor("select count(*) from ifood_loja"), "0");
    }
    // The selection button's road stops before any window.
    bool abriu = false;
    DefineJanelaLojasIfood([&](TDMIfood&) { abriu = true; });
    EXPECT_THROW(FCliente->SelecionarLojas(), Exception);
    EXPECT_FALSE(abriu);
}

TEST_F(ClienteIfood, SelectionWindowTicksBecomeTheSelectionAndTheMainStore)
{
    FFake.DefineLojas({{"z", "Zona Sul", ""}, {"n", "Norte", ""}, {"c", "Centro", ""}});
    Ativa();
    DefineJanelaLojasIfood([&](TDMIfood& dm) {
        EXPECT_EQ(&dm, FCliente->DM());
        Banco().Executa("update ifood_loja set selecionada = (merchantid <> 'c')");
    });
    FCliente->SelecionarLojas();
    EXPECT_EQ(FCliente->LojasSelecionadas(), (QStringList{QStringLiteral("n"), QStringLiteral("z")}));   // by name
    EXPECT_EQ(FCliente->MerchantsHeader(), QStringLiteral("n,z"));
    EXPECT_EQ(Integracao("if_merchantid"), "n");
    EXPECT_EQ(Integracao("if_nomeloja"), "Norte");
}

TEST_F(ClienteIfood, StoreStatusIsStoredAsAnswered)
{
    FFake.DefineLojas({{"loja 1", "Centro", ""}});
    Ativa();
    ASSERT_EQ(Integracao("if_merchantid"), "loja 1");
    EXPECT_EQ(FCliente->UrlStatusLoja(), QStringLiteral("merchant/v1.0/merchants/loja%201/status"));
    const std::string caminho = "/merchant/v1.0/merchants/loja 1/status";
    struct Caso {
        Resposta resposta;
        bool resultado;
        std::string guardado;   // statusloja afterwards
    };
    const std::string aberta = R"([{"state":"OK","message":{"title":"Aberta"}}])";
    const std::string fechada = R"([{"state":"CLOSED","message":{"title":"Fechada"}}])";
    const Caso casos[] = {
        {Resposta(200, aberta), true, aberta},
        {Resposta(200, fechada), false, fechada},
        {Resposta(200, "[]"), false, fechada},
        {Resposta(200, R"({"state":"OK"})"), false, fechada},
        {Resposta(200, "[1]"), false, fechada},
        {Resposta(200, "  "), false, fechada},
        {Resposta(500, aberta), false, fechada},
        {Resposta(200, "Serviço indisponível", "text/plain"), false, "Serviço indisponível"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta.corpo);
        FFake.Servidor().Responde("GET", caminho, c.resposta);
        EXPECT_EQ(FCliente->GetStatusLoja(), c.resultado);
        EXPECT_EQ(Integracao("statusloja"), c.guardado);
    }
    // The status request does not renew the token.
    FFake.Servidor().LimpaRequisicoes();
    FAgora = FAgora.addDays(1);
    FCliente->GetStatusLoja();
    EXPECT_TRUE(FFake.Requisicoes("POST", Token).empty());
}

TEST_F(ClienteIfood, WithoutMainStoreTheStatusPathHasAnEmptyId)
{
    FFake.DefineLojas({{"a", "A", ""}, {"b", "B", ""}});
    Ativa();
    Banco().Executa("update integracao set statusloja = 'anterior'");
    FCliente->CriaDM();
    EXPECT_EQ(FCliente->UrlStatusLoja(), QStringLiteral("merchant/v1.0/merchants//status"));
    EXPECT_FALSE(FCliente->GetStatusLoja());
    EXPECT_EQ(Integracao("statusloja"), "anterior");
    EXPECT_EQ(FFake.Requisicoes("GET", "/merchant/v1.0/merchants//status").size(), 1u);
}

TEST_F(ClienteIfood, TlsServerIsTrustedOnlyThroughTheConfiguredCaFile)
{
    const fake::OpcoesTls tls = fake::GeraCertificadoTeste(FPasta.filePath(QStringLiteral("tls")).toStdString());
    fake::FakeIfood seguro(tls);
    seguro.DefineLojas({{"s1", "Segura", ""}});
    AponteParaFake(seguro.Url());

    (*FDialogos)->RespondeCampo(true, QString::fromLatin1(fake::FakeIfood::CodigoAutorizacao));
    EXPECT_NE(Mensagem([&] { FCliente->GetUserCode(); }).find("Certificado"), std::string::npos);
    EXPECT_EQ(Valor("select count(*) from integracao"), "0");

    zv::DefineConfiguracaoTeste(QStringLiteral("tls"), QStringLiteral("arquivo_ca"), QString::fromStdString(tls.certificado));
    (*FDialogos)->RespondeCampo(true, QString::fromLatin1(fake::FakeIfood::CodigoAutorizacao));
    EXPECT_TRUE(FCliente->GetUserCode());
    EXPECT_EQ(Integracao("if_merchantid"), "s1");
    EXPECT_TRUE(FCliente->GetStatusLoja());
}

TEST_F(ClienteIfood, PlainHttpOnlyForThisComputer)
{
    for (const char* base : {"http://merchant-api.exemplo.test/", "ftp://127.0.0.1/", "http://usuario:senha@127.0.0.1:1/", "nada"}) {
        SCOPED_TRACE(base);
        AponteParaFake(base);
        EXPECT_NE(Mensagem([&] { FCliente->AtualizaLojas(); }).find("[ifood] url_base"), std::string::npos);
    }
    for (const char* base : {"http://localhost:1/", "http://127.0.0.1:1", "https://merchant-api.exemplo.test/"}) {
        SCOPED_TRACE(base);
        AponteParaFake(base);
        EXPECT_NO_THROW(TCIdHTTP::Endereco(QStringLiteral("merchant/v1.0/merchants")));
    }
}

TEST_F(ClienteIfood, UnansweredRequestEndsAtTheTimeLimit)
{
    Ativa();
    zv::DefineConfiguracaoTeste(QStringLiteral("ifood"), QStringLiteral("tempo_limite_ms"), QStringLiteral("1000"));
    Resposta lenta(200, "[]");
    lenta.atrasoMs = 1500;
    FFake.Servidor().Responde("GET", "/merchant/v1.0/merchants", lenta);
    try {
        CriaHttpIfood(*FCliente->DM())->Get(QStringLiteral("merchant/v1.0/merchants"));
        ADD_FAILURE() << "no time-out";
    } catch (const zv::ERequisicao& e) {
        EXPECT_TRUE(e.TempoEsgotado());
    }
}

TEST_F(ClienteIfood, DataModuleQueriesOpenOnTheMigratedDatabase)
{
    FCliente->CriaDM();
    TDMIfood& dm = *FCliente->DM();
    dm.TabPolling.ParamByName(QStringLiteral("orderid")).SetAsString(QStringLiteral("x"));
    dm.TabLoja.ParamByName(QStringLiteral("merchantid")).SetAsString(QStringLiteral("x"));
    const std::pair<TzvDataSet*, QStringList> consultas[] = {
        {&dm.QIntegracao,
         {"codintegracao", "if_usercode", "if_authorizationcodeverifier", "if_authorizationcode", "if_accesstoken",
          "if_refreshtoken", "if_expiresin", "if_merchantid", "if_nomeloja", "statusloja"}},
        {&dm.TabPolling, {"codpolling", "code", "fullcode", "orderid", "merchantid", "pedido", "tipo", "displayid", "datahorapedido"}},
        {&dm.TabLojas, {"codifoodloja", "merchantid", "nome", "razaosocial", "selecionada"}},
        {&dm.TabLoja, {"codifoodloja", "merchantid", "nome", "razaosocial", "selecionada"}},
    };
    for (const auto& [consulta, campos] : consultas) {
        SCOPED_TRACE(consulta->SQL().toStdString());
        consulta->Close();
        ASSERT_NO_THROW(consulta->Open());
        for (const QString& campo : campos)
            EXPECT_NE(consulta->FindField(campo), nullptr) << campo.toStdString();
        if (consulta == &dm.QIntegracao) {
            EXPECT_EQ(consulta->FieldCount(), 10);
        }
        consulta->Close();
    }
}
