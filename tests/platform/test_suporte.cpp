// The test support itself: the database fixture and the fake HTTP server that every later test uses.
#include "fakes/FakeHttpServer.h"
#include "support/BancoTeste.h"

#include <httplib.h>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

class SuporteBanco : public BancoTeste {};

TEST_F(SuporteBanco, EachTestHasItsOwnDatabase)
{
    Banco().Executa("create table t (id int); insert into t values (1), (2)");
    EXPECT_EQ(Banco().Valor("select count(*) from t"), "2");
    BancoTemporario outro;
    EXPECT_NE(outro.Nome(), Banco().Nome());
    EXPECT_THROW(outro.Valor("select count(*) from t"), std::runtime_error);
}

TEST(SuporteHttp, CannedAnswersSequencesAndLog)
{
    fake::FakeHttpServer srv;
    srv.Responde("GET", "/ping/list", {200, R"({"ok":true})"});
    srv.Sequencia("POST", "/order/*", {{500, "erro"}, {200, "aceito"}});
    httplib::Client cli("127.0.0.1", srv.Porta());
    auto r = cli.Get("/ping/list?page=1", {{"Authorization", "tok"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, R"({"ok":true})");
    EXPECT_EQ(cli.Post("/order/accept/1", "x", "text/plain")->status, 500);
    EXPECT_EQ(cli.Post("/order/accept/1", "x", "text/plain")->status, 200);
    EXPECT_EQ(cli.Post("/order/accept/1", "x", "text/plain")->status, 200);
    EXPECT_EQ(cli.Get("/nada")->status, 404);
    const auto log = srv.Requisicoes();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].Parametro("page"), "1");
    EXPECT_EQ(log[0].query, "page=1");
    EXPECT_EQ(log[0].Cabecalho("authorization"), "tok");
    EXPECT_EQ(log[1].corpo, "x");
}
