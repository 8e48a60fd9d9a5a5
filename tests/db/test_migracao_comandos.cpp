// Splitting a migration script into statements, as the server's own client does.
#include "migrations/uSQLBanco.h"

#include <gtest/gtest.h>

using zv::DividirComandos;
using V = std::vector<std::string>;

struct CasoDivisao {
    const char* nome;
    const char* sql;
    V esperado;
};

class DivisaoComandos : public ::testing::TestWithParam<CasoDivisao> {};

TEST_P(DivisaoComandos, SeparaOndeOServidorSepararia)
{
    EXPECT_EQ(DividirComandos(GetParam().sql), GetParam().esperado) << GetParam().sql;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DivisaoComandos,
    ::testing::Values(
        CasoDivisao{"simples", "alter table a add x int;\nalter table a add y int;", {"alter table a add x int", "alter table a add y int"}},
        CasoDivisao{"sem ponto e virgula final", "select 1;select 2", {"select 1", "select 2"}},
        CasoDivisao{"aspas com ponto e virgula", "insert into t values ('a;b');select 2", {"insert into t values ('a;b')", "select 2"}},
        CasoDivisao{"aspas dobradas", "select 'it''s; ok'; select 2", {"select 'it''s; ok'", "select 2"}},
        CasoDivisao{"E-string com barra", "select E'it\\'s; ok'; select 2", {"select E'it\\'s; ok'", "select 2"}},
        CasoDivisao{"e minusculo", "select e'\\\\'; select 2", {"select e'\\\\'", "select 2"}},
        // In a plain literal the backslash is an ordinary character: the quote after it closes the text.
        CasoDivisao{"barra em literal comum", "select 'c:\\'; select 2", {"select 'c:\\'", "select 2"}},
        CasoDivisao{"identificador entre aspas", "select 1 as \"a;\"\"b\"; select 2", {"select 1 as \"a;\"\"b\"", "select 2"}},
        CasoDivisao{"corpo em dolar",
                    "create function f() returns int as $$ begin return 1; end; $$ language plpgsql; select 2",
                    {"create function f() returns int as $$ begin return 1; end; $$ language plpgsql", "select 2"}},
        CasoDivisao{"marca de dolar com $$ dentro",
                    "do $corpo$ begin perform '$$;'; end $corpo$; select 3",
                    {"do $corpo$ begin perform '$$;'; end $corpo$", "select 3"}},
        CasoDivisao{"parametro nao e dolar", "prepare p(int) as select $1; select 2", {"prepare p(int) as select $1", "select 2"}},
        CasoDivisao{"dolar dentro de identificador", "select a$b from t; select 2", {"select a$b from t", "select 2"}},
        CasoDivisao{"comentario de linha", "select 1 -- not here; no\n; select 2", {"select 1 -- not here; no", "select 2"}},
        CasoDivisao{"comentario de bloco aninhado", "select /* a /* b; */ c; */ 1; select 2", {"select /* a /* b; */ c; */ 1", "select 2"}},
        CasoDivisao{"so comentarios e vazios", "-- ARQUIVO 2330.sql\n; ;\n/* nada */;\nselect 1;\n-- fim\n", {"select 1"}},
        CasoDivisao{"parenteses", "create rule r as on insert to t do also (insert into a values (1); insert into b values (2)); select 3",
                    {"create rule r as on insert to t do also (insert into a values (1); insert into b values (2))", "select 3"}},
        CasoDivisao{"fim de linha windows", "select 1;\r\nselect 2;\r\n", {"select 1", "select 2"}},
        CasoDivisao{"acentos", "update cidade set regiao = 'Região Norte'; select 'Ação;'", {"update cidade set regiao = 'Região Norte'", "select 'Ação;'"}},
        CasoDivisao{"texto sem fim", "select 'aberto; select 2", {"select 'aberto; select 2"}},
        CasoDivisao{"vazio", "", {}}),
    [](const ::testing::TestParamInfo<CasoDivisao>& i) {
        std::string n;
        for (char c : std::string(i.param.nome))
            n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

TEST(ColecaoScripts, ProgramaTemUmaEntradaPorVersaoETextoPorLinhas)
{
    const auto colecao = zv::TAtualizacaoBanco::Programa();
    ASSERT_EQ(colecao->ListaAtualizacoes.Count(), 2340);
    EXPECT_EQ(colecao->TotasAtualizacoes().size(), 2340);
    EXPECT_THROW(colecao->ListaAtualizacoes.SQLBanco(2340), std::out_of_range);

    auto propria = zv::TAtualizacaoBanco::DeTextos({"select 1;\nselect 2;", ""});
    EXPECT_EQ(propria->ListaAtualizacoes.SQLBanco(0).SQL(), QStringList({"select 1;", "select 2;"}));
    EXPECT_TRUE(propria->ListaAtualizacoes.SQLBanco(1).SQL().isEmpty());
    zv::TSql novo;
    novo.SetSQL({"alter table configuracao add z int;"});
    propria->ListaAtualizacoes.SetSQLBanco(1, novo);
    EXPECT_EQ(propria->TotasAtualizacoes(), QStringList({"select 1;\nselect 2;", "alter table configuracao add z int;"}));
}
