// The libpq layer against a real PostgreSQL: parameters, errors, time zones, transactions, the statement
// pool and the in-memory dataset.
#include "persistence/database/zvConexao.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/database/zvModeloDataSet.h"
#include "persistence/database/zvPoolQuery.h"
#include "persistence/database/zvQuery.h"
#include "persistence/database/zvTransacao.h"
#include "persistence/database/dmDM1.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using QuorvaneTest::BancoTeste;

namespace {

using QuorvaneTest::ConectaBancoTeste;

class Dados : public BancoTeste {
protected:
    Dados() { FBancoVazio = true; }
    void SetUp() override
    {
        BancoTeste::SetUp();
        Banco().Executa("create table item (codigo serial primary key, nome varchar(20) not null, "
                        "preco numeric(13,2), ativo boolean default true, quantidade integer default 0, "
                        "criado timestamp default now(), obs text)");
        FConn = ConectaBancoTeste(Banco());
    }
    void TearDown() override
    {
        FConn.reset();
        BancoTeste::TearDown();
    }
    int Linhas(const std::string& tabela) { return std::stoi(Banco().Valor("select count(*) from " + tabela)); }
    std::unique_ptr<TzvConexao> FConn;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
TEST(Parametros, NomesViramPosicoesSoForaDeLiteraisComentariosECasts)
{
    struct Caso {
        const char* sql;
        const char* esperado;
        QStringList nomes;
    };
    const Caso casos[] = {
        {"a = :p_1 and b = :p_10 or c = :p_1", "a = $1 and b = $2 or c = $1", {"p_1", "p_10"}},
        {"x = ':p_0' and y = :P_0", "x = ':p_0' and y = $1", {"p_0"}},
        {"x = 'it''s :a' and y = :b", "x = 'it''s :a' and y = $1", {"b"}},
        {"x = E'\\' :a' and y = :b", "x = E'\\' :a' and y = $1", {"b"}},
        {"\"col:a\" = :b", "\"col:a\" = $1", {"b"}},
        {"$$ :a $$ || $tag$ :b $tag$ || :c", "$$ :a $$ || $tag$ :b $tag$ || $1", {"c"}},
        {"x = :a -- :b\n and /* :c /* :d */ */ y = :e", "x = $1 -- :b\n and /* :c /* :d */ */ y = $2", {"a", "e"}},
        {"x::integer = :a::int and arr[1:2] = :b", "x::integer = $1::int and arr[1:2] = $2", {"a", "b"}},
        {"nome = 'ação' and z = :ç", "nome = 'ação' and z = $1", {"ç"}},
    };
    for (const auto& c : casos) {
        const auto t = zv::TraduzParametros(QString::fromUtf8(c.sql));
        EXPECT_EQ(QString::fromUtf8(t.Texto), QString::fromUtf8(c.esperado)) << c.sql;
        EXPECT_EQ(t.Nomes, c.nomes) << c.sql;
    }
}

TEST(Parametros, TextoParaOServidorSemVirgulaNemFuso)
{
    struct Caso {
        Variant valor;
        TFieldType tipo;
        const char* esperado;
    };
    const Caso casos[] = {
        {Variant(1234.5), ftFloat, "1234.5"},
        {Variant(::Currency(12.3456)), ftCurrency, "12.3456"},
        {Variant(EncodeDateTime(2025, 3, 5, 14, 7, 9)), ftDateTime, "2025-03-05 14:07:09"},
        {Variant(EncodeDateTime(2025, 3, 5, 14, 7, 9, 250)), ftDateTime, "2025-03-05 14:07:09.250"},
        {Variant(EncodeDateTime(2025, 3, 5, 14, 7, 9)), ftDate, "2025-03-05"},
        {Variant(EncodeTime(8, 5, 0)), ftTime, "08:05:00"},
        {Variant(true), ftBoolean, "true"},
        {Variant(QStringLiteral("12")), ftInteger, "12"},
        {Variant(7), ftUnknown, "7"},
        {Variant(QByteArray("\x01\xff", 2)), ftBlob, "\\x01ff"},
    };
    for (const auto& c : casos) {
        QByteArray saida;
        ASSERT_TRUE(TzvDataSet::TextoParaServidor(c.valor, c.tipo, saida)) << c.esperado;
        EXPECT_EQ(saida, QByteArray(c.esperado));
    }
    QByteArray saida;
    EXPECT_FALSE(TzvDataSet::TextoParaServidor(Variant::Null(), ftString, saida));
    EXPECT_FALSE(TzvDataSet::TextoParaServidor(Variant(), ftInteger, saida));
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Dados, ErrosTrazemSqlStateEMensagemDoServidorEPassamPeloOnError)
{
    QStringList vistos;
    FConn->OnError = [&](const EzvErroBanco& e) { vistos << e.SqlState(); };
    try {
        FConn->Executa(QStringLiteral("select * from nao_existe"));
        FAIL();
    } catch (const EzvErroBanco& e) {
        EXPECT_EQ(e.SqlState(), QLatin1String("42P01"));
        EXPECT_TRUE(e.Message().contains(QLatin1String("nao_existe")));
        EXPECT_FALSE(e.FalhaDeConexao());
    }
    TzvDataSet q(FConn.get());
    q.SetSQL(QStringLiteral("insert into item (codigo, nome) values (:c, :n)"));
    q.ParamByName("c").SetAsInteger(1);
    q.ParamByName("n").SetAsString("a");
    q.ExecSQL();
    EXPECT_THROW(q.ExecSQL(), EzvErroBanco);
    EXPECT_EQ(vistos, (QStringList{"42P01", "23505"}));

    TzvConexao ruim;
    ruim.Server = FConn->Server;
    ruim.Port = 1;
    try {
        ruim.Connect();
        FAIL();
    } catch (const EzvErroBanco& e) {
        EXPECT_TRUE(e.FalhaDeConexao());
    }
    EXPECT_FALSE(ruim.Connected());
}

TEST_F(Dados, ConsultaComParametrosCamposPorNomeEIndiceNulosETipos)
{
    Banco().Executa("insert into item (nome, preco, ativo, quantidade, criado, obs) values "
                    "('café', 12.5, true, 3, '2025-03-05 14:07:09', 'x'), ('pão', null, false, null, null, null)");
    TzvDataSet q(FConn.get());
    q.SetSQL(QStringLiteral("select codigo, nome, preco, ativo, quantidade, criado, obs, current_date as hoje "
                            "from item where nome in (:a, :b) order by codigo"));
    q.ParamByName("a").SetAsString(QStringLiteral("café"));
    q.ParamByName("B").SetAsString(QStringLiteral("pão"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), QStringLiteral("café"));
    EXPECT_EQ(q.Fields(2)->AsFloat(), 12.5);
    EXPECT_EQ(q.FieldByName("preco").AsString(), QStringLiteral("12,5"));
    EXPECT_TRUE(q.FieldByName("ativo").AsBoolean());
    EXPECT_EQ(q.FieldByName("quantidade").AsInteger(), 3);
    EXPECT_EQ(q.FieldByName("criado").AsDateTime(), EncodeDateTime(2025, 3, 5, 14, 7, 9));
    EXPECT_EQ(q.FindField("naoexiste"), nullptr);
    EXPECT_THROW(q.FieldByName("naoexiste"), EzvDataSet);
    EXPECT_THROW(q.ParamByName("c"), EzvDataSet);

    const QStringList tags{"TIntegerField", "TStringField", "TFloatField", "TBooleanField", "TIntegerField",
                           "TDateTimeField", "TMemoField", "TDateField"};
    for (int i = 0; i < q.FieldCount(); ++i)
        EXPECT_EQ(q.Fields(i)->ClassName(), tags[i]) << i;
    EXPECT_EQ(q.FieldByName("nome").Size(), 20);

    q.Next();
    EXPECT_FALSE(q.Eof());
    EXPECT_TRUE(q.FieldByName("preco").IsNull());
    EXPECT_EQ(q.FieldByName("preco").AsFloat(), 0.0);
    EXPECT_TRUE(q.FieldByName("criado").AsDateTime().IsZero());
    EXPECT_TRUE(q.FieldByName("quantidade").Value().IsNull());
    EXPECT_EQ(q.FieldByName("obs").AsString(), QString());
    q.Next();
    EXPECT_TRUE(q.Eof());

    // a null parameter matches nothing; Empty is null too
    q.Close();
    q.ParamByName("a").Clear();
    q.ParamByName("b").SetValue(Variant());
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

TEST_F(Dados, PersistentesFixamTiposEFaltandoUmAAberturaFalha)
{
    Banco().Executa("create table configuracao2 (integracaoifood boolean, tempoconsultapedidoanotaai integer)");
    Banco().Executa("insert into configuracao2 values (true, 45)");
    TDM1 dm;
    dm.DefineConexaoPrincipal(FConn.get());
    EXPECT_EQ(dm.GetConn(), FConn.get());
    EXPECT_EQ(TDM1::DM1, &dm);
    EXPECT_FALSE(TDM1::BancoUnificado());
    TzvDataSet cfg(dm.GetConn());
    cfg.SetSQL("select integracaoifood, tempoconsultapedidoanotaai from configuracao2");
    cfg.AdicionaCampo("integracaoifood", ftBoolean);
    cfg.AdicionaCampo("tempoconsultapedidoanotaai", ftInteger);
    cfg.Open();
    EXPECT_TRUE(cfg.FieldByName("integracaoifood").AsBoolean());
    EXPECT_EQ(cfg.FieldByName("tempoconsultapedidoanotaai").AsInteger(), 45);
    EXPECT_EQ(cfg.FieldCount(), 2);

    TzvDataSet q(FConn.get());
    q.AdicionaCampo("nome", ftString);
    q.AdicionaCampo("falta", ftInteger);
    q.SetSQL("select nome from item");
    EXPECT_THROW(q.Open(), EzvDataSet);
    EXPECT_FALSE(q.Active());
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Dados, DataHoraIdaEVoltaSemDeslocamentoComFusoDoServidorDiferente)
{
    // The server's zone is Tokyo; the process (the shop) is in São Paulo.
    Banco().Executa("alter database \"" + Banco().Nome() + "\" set timezone to 'Asia/Tokyo'");
    Banco().Executa("create table horario (id int, sem_fuso timestamp, com_fuso timestamptz, dia date, hora time)");
    const QByteArray tzAntes = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    auto conn = ConectaBancoTeste(Banco());
    EXPECT_EQ(conn->Executa("show timezone").Valor(0, 0), QLatin1String("America/Sao_Paulo"));

    const TDateTime momento = EncodeDateTime(2025, 1, 31, 23, 30, 15);
    TzvDataSet ins(conn.get());
    ins.SetSQL("insert into horario values (1, :a, :b, :c, :d)");
    ins.ParamByName("a").SetAsDateTime(momento);
    ins.ParamByName("b").SetAsDateTime(momento);
    ins.ParamByName("c").SetAsDate(DateOf(momento));
    ins.ParamByName("d").SetAsTime(TimeOf(momento));
    ins.ExecSQL();

    TzvDataSet q(conn.get());
    q.SetSQL("select sem_fuso, com_fuso, dia, hora from horario");
    q.Open();
    EXPECT_EQ(q.FieldByName("sem_fuso").AsDateTime(), momento);
    EXPECT_EQ(q.FieldByName("com_fuso").AsDateTime(), momento);
    EXPECT_EQ(q.FieldByName("dia").AsDateTime(), TDateTime(DateOf(momento)));
    EXPECT_EQ(q.FieldByName("hora").AsDateTime().Valor, TimeOf(momento).Valor);
    // and the instant stored is the shop's 23:30:15 (02:30:15 UTC the next day)
    EXPECT_EQ(Banco().Valor("select to_char(com_fuso at time zone 'UTC', 'YYYY-MM-DD HH24:MI:SS') from horario"),
              "2025-02-01 02:30:15");
    conn.reset();
    if (tzAntes.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", tzAntes);
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Dados, ExcecaoNoEscopoDesfazTudoDoEscopo)
{
    auto insere = [&](const QString& nome) {
        TzvDataSet q(FConn.get());
        q.SetSQL("insert into item (nome) values (:n)");
        q.ParamByName("n").SetAsString(nome);
        q.ExecSQL();
    };
    try {
        TzvTransacao t(*FConn);
        insere("um");
        insere("dois");
        throw std::runtime_error("falhou no meio");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Linhas("item"), 0);
    EXPECT_FALSE(FConn->InTransaction());

    {
        TzvTransacao t(*FConn);
        insere("fora");
        try {
            TzvTransacao interna(*FConn, TzvTransacao::PontoDeSalvamento);
            EXPECT_EQ(interna.Nivel(), 2);
            insere("dentro");
            insere(QString(30, u'x'));   // too long for varchar(20): the server refuses
            interna.Commit();
        } catch (const EzvErroBanco& e) {
            EXPECT_EQ(e.SqlState(), QLatin1String("22001"));
        }
        insere("depois");
        t.Commit();
    }
    EXPECT_EQ(Banco().Coluna("select nome from item order by codigo"), (std::vector<std::string>{"fora", "depois"}));
}

TEST_F(Dados, CommitDeTransacaoQuebradaNaoFingeSucesso)
{
    TzvTransacao t(*FConn);
    FConn->Executa("insert into item (nome) values ('a')");
    EXPECT_THROW(FConn->Executa("select 1/0"), EzvErroBanco);
    EXPECT_THROW(t.Commit(), EzvErroBanco);
    EXPECT_FALSE(FConn->InTransaction());
    EXPECT_EQ(Linhas("item"), 0);
    FConn->Executa("insert into item (nome) values ('b')");   // the connection is usable again
    EXPECT_EQ(Linhas("item"), 1);
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Dados, PoolDevolveOMesmoPreparadoAMesmaThreadEOutroAOutraThread)
{
    const QString sql = QStringLiteral("select count(*) as n from item where nome = :p_0");
    TzvDataSet* a = TzvPoolQuery::ObterQuery(FConn.get(), sql, false);
    a->ParamByName("p_0").SetAsString("x");
    a->Open();
    EXPECT_EQ(a->FieldByName("n").AsInteger(), 0);
    TzvPoolQuery::DevolverQuery(a);
    EXPECT_FALSE(a->Active());
    EXPECT_TRUE(a->ParamByName("p_0").IsNull());

    TzvDataSet* b = TzvPoolQuery::ObterQuery(FConn.get(), sql, false);
    EXPECT_EQ(a, b);
    // held twice at once: two entries with the same key
    TzvDataSet* c = TzvPoolQuery::ObterQuery(FConn.get(), sql, false);
    EXPECT_NE(c, b);
    TzvPoolQuery::DevolverQuery(c);
    TzvPoolQuery::DevolverQuery(b);

    TzvDataSet* daOutra = nullptr;
    std::thread([&] {
        daOutra = TzvPoolQuery::ObterQuery(FConn.get(), sql, false);
        TzvPoolQuery::DevolverQuery(daOutra);
    }).join();
    EXPECT_NE(daOutra, a);
    EXPECT_NE(daOutra, c);
    // the ended thread's entry goes with this thread's next miss
    const int antes = TzvPoolQuery::QuantidadeEntradas();
    TzvPoolQuery::DevolverQuery(TzvPoolQuery::ObterQuery(FConn.get(), sql + " ", false));
    EXPECT_EQ(TzvPoolQuery::QuantidadeEntradas(), antes);

    // private queries are freed on give-back; nil is ignored
    TzvDataSet* privada = TzvPoolQuery::ObterQuery(FConn.get(), sql, true);
    EXPECT_NE(privada, a);
    TzvPoolQuery::DevolverQuery(privada);
    TzvPoolQuery::DevolverQuery(nullptr);
    TzvPoolQuery::RemoverConexao(FConn.get());
}

TEST_F(Dados, PoolDespejaOMenosUsadoNoLimiteMasNuncaUmOcupado)
{
    ASSERT_EQ(TzvPoolQuery::LimitePorThread(), 128);
    auto sql = [](int i) { return QStringLiteral("select %1 as n").arg(i); };
    std::thread([&] {
        std::vector<TzvDataSet*> qs;
        for (int i = 0; i < 128; ++i) {
            qs.push_back(TzvPoolQuery::ObterQuery(FConn.get(), sql(i), false));
            qs.back()->Open();
        }
        for (auto* q : qs) {
            q->UpdatingTable = QStringLiteral("marca");   // tells an old query from a new one
            TzvPoolQuery::DevolverQuery(q);
        }
        // statement 0 used again: statement 1 is now the least recently used
        TzvPoolQuery::DevolverQuery(TzvPoolQuery::ObterQuery(FConn.get(), sql(0), false));
        TzvPoolQuery::DevolverQuery(TzvPoolQuery::ObterQuery(FConn.get(), sql(128), false));
        EXPECT_EQ(TzvPoolQuery::QuantidadeEntradasDaThread(), 128);
        EXPECT_EQ(TzvPoolQuery::ObterQuery(FConn.get(), sql(0), false), qs[0]);   // kept
        TzvPoolQuery::DevolverQuery(qs[0]);
        TzvDataSet* novo1 = TzvPoolQuery::ObterQuery(FConn.get(), sql(1), false);   // evicted: a new one
        EXPECT_TRUE(novo1->UpdatingTable.isEmpty());
        TzvPoolQuery::DevolverQuery(novo1);
        TzvPoolQuery::RemoverConexao(FConn.get());

        // all 128 busy: the 129th is kept as well
        qs.clear();
        for (int i = 0; i < 129; ++i)
            qs.push_back(TzvPoolQuery::ObterQuery(FConn.get(), sql(i), false));
        EXPECT_EQ(TzvPoolQuery::QuantidadeEntradasDaThread(), 129);
        for (auto* q : qs)
            TzvPoolQuery::DevolverQuery(q);
        TzvPoolQuery::RemoverConexao(FConn.get());
        EXPECT_EQ(TzvPoolQuery::QuantidadeEntradasDaThread(), 0);
    }).join();
}

TEST_F(Dados, ReconexaoNaoDeixaPreparadoVelhoEQueryDevolvidaDepoisDaRemocaoEhLiberada)
{
    const QString sql = QStringLiteral("select count(*) as n from item");
    TzvDataSet* a = TzvPoolQuery::ObterQuery(FConn.get(), sql, false);
    a->Open();
    TzvPoolQuery::DevolverQuery(a);
    EXPECT_EQ(FConn->Executa("select count(*) from pg_prepared_statements").Valor(0, 0), QLatin1String("1"));

    FConn->Reconnect();
    EXPECT_EQ(TzvPoolQuery::QuantidadeEntradasDaThread(), 0);
    TzvDataSet* b = TzvPoolQuery::ObterQuery(FConn.get(), sql, false);
    b->Open();   // prepared again in the new session
    EXPECT_EQ(b->FieldByName("n").AsInteger(), 0);

    // removed while held: still usable, freed on give-back; the server statement is the connection's,
    // kept for the next query with the same text
    TzvPoolQuery::RemoverConexao(FConn.get());
    b->Close();
    b->Open();
    EXPECT_EQ(b->FieldByName("n").AsInteger(), 0);
    TzvPoolQuery::DevolverQuery(b);
    EXPECT_EQ(TzvPoolQuery::QuantidadeEntradas(), 0);
    EXPECT_EQ(FConn->Executa("select count(*) from pg_prepared_statements").Valor(0, 0), QLatin1String("1"));

    // a held query whose connection object is destroyed is still freed safely
    auto outra = ConectaBancoTeste(Banco());
    TzvDataSet* c = TzvPoolQuery::ObterQuery(outra.get(), sql, false);
    c->Open();
    outra.reset();
    TzvPoolQuery::DevolverQuery(c);
}

namespace {
// The statements the session holds prepared, by their text.
QStringList Preparados(TzvConexao& c)
{
    QStringList r;
    const TzvResultado res = c.Executa("select statement from pg_prepared_statements order by statement");
    for (int i = 0; i < res.Linhas(); ++i)
        r << res.Valor(i, 0);
    return r;
}

QString UmValor(TzvConexao& c, const QByteArray& sql, const char* valor)
{
    const char* v[] = {valor};
    const TzvResultado r = c.ExecutaParametros(sql, 1, v, nullptr, nullptr);
    return r.Linhas() ? r.Valor(0, 0) : QStringLiteral("(none)");
}
} // namespace

TEST_F(Dados, ComandoRepetidoEhPreparadoUmaVezPorConexaoPeloTextoComOMesmoResultado)
{
    FConn->Executa("insert into item (nome, preco) values ('a', 1.5), ('b', 2.25)");
    const QByteArray sql = "select nome || ':' || preco from item where nome = $1";
    // the first run goes unnamed, the second prepares, the rest reuse the name
    EXPECT_EQ(UmValor(*FConn, sql, "a"), QLatin1String("a:1.50"));
    EXPECT_TRUE(Preparados(*FConn).isEmpty());
    EXPECT_EQ(UmValor(*FConn, sql, "b"), QLatin1String("b:2.25"));
    EXPECT_EQ(UmValor(*FConn, sql, "a"), QLatin1String("a:1.50"));
    EXPECT_EQ(UmValor(*FConn, sql, "zz"), QLatin1String("(none)"));
    EXPECT_EQ(Preparados(*FConn), QStringList{QString::fromUtf8(sql)});

    // the datasets share it: pooled (prepared from their first run) or private, by text
    TzvDataSet pooled(FConn.get()), privado(FConn.get());
    pooled.AutoPrepare = true;
    for (TzvDataSet* q : {&pooled, &privado}) {
        q->SetSQL("select nome || ':' || preco from item where nome = :n");
        q->ParamByName("n").SetAsString("b");
        q->Open();
        EXPECT_EQ(q->Fields(0)->AsString(), QLatin1String("b:2.25"));
        q->Close();
    }
    const QString escrita = "update item set quantidade = quantidade + 1 where nome = :n";
    for (int i = 0; i < 3; ++i) {
        TzvDataSet q(FConn.get());
        q.SetSQL(escrita);
        q.ParamByName("n").SetAsString("a");
        q.ExecSQL();
        EXPECT_EQ(q.RowsAffected(), 1);
    }
    EXPECT_EQ(Banco().Valor("select quantidade from item where nome = 'a'"), "3");
    EXPECT_EQ(Preparados(*FConn).size(), 2);
    EXPECT_EQ(FConn->QuantidadePreparados(), 2);

    // transaction control, settings and schema changes always go unnamed
    for (int i = 0; i < 2; ++i) {
        FConn->ExecutaParametros("set application_name to 'x'", 0, nullptr, nullptr, nullptr);
        FConn->ExecutaParametros("create temp table if not exists t (a int)", 0, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(FConn->QuantidadePreparados(), 2);

    // switched off (the migration runner's connection): nothing is prepared
    auto outra = ConectaBancoTeste(Banco());
    outra->PreparaRepetidos = false;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(UmValor(*outra, sql, "a"), QLatin1String("a:1.50"));
    EXPECT_TRUE(Preparados(*outra).isEmpty());
}

TEST_F(Dados, ReconexaoDescartaOsPreparadosEAProximaExecucaoPreparaDeNovo)
{
    const QByteArray sql = "select count(*) from item where nome <> $1";
    UmValor(*FConn, sql, "a");
    UmValor(*FConn, sql, "a");
    ASSERT_EQ(FConn->QuantidadePreparados(), 1);
    FConn->Reconnect();
    EXPECT_EQ(FConn->QuantidadePreparados(), 0);
    EXPECT_TRUE(Preparados(*FConn).isEmpty());
    FConn->Executa("insert into item (nome) values ('b')");
    TzvDataSet q(FConn.get());
    q.AutoPrepare = true;
    q.SetSQL("select count(*) from item where nome <> :n");
    q.ParamByName("n").SetAsString("a");
    q.Open();   // the name of the old session is not used: prepared again in this one
    EXPECT_EQ(q.Fields(0)->AsInteger(), 1);
    EXPECT_EQ(FConn->QuantidadePreparados(), 1);

    // a session lost under the statement: the next run connects and prepares again
    const QString pid = FConn->Executa("select pg_backend_pid()").Valor(0, 0);
    Banco().Executa("select pg_terminate_backend(" + pid.toStdString() + ")");
    EXPECT_THROW(UmValor(*FConn, sql, "a"), EzvErroBanco);
    EXPECT_EQ(FConn->QuantidadePreparados(), 0);
    EXPECT_EQ(UmValor(*FConn, sql, "a"), QLatin1String("1"));
    EXPECT_EQ(UmValor(*FConn, sql, "a"), QLatin1String("1"));
    EXPECT_EQ(Preparados(*FConn).size(), 1);
}

TEST_F(Dados, TabelaAlteradaDepoisDoPreparoSegueRodandoForaDeTransacaoEDentroFalhaUmaVezSo)
{
    FConn->Executa("insert into item (nome) values ('a')");
    TzvDataSet q(FConn.get());
    q.AutoPrepare = true;
    q.SetSQL("select * from item where nome = :n");
    q.ParamByName("n").SetAsString("a");
    q.Open();
    EXPECT_EQ(q.FieldCount(), 7);
    q.Close();

    // another program changes the table: the result gains a column; the statement is prepared again
    Banco().Executa("alter table item add column extra integer default 7");
    q.Open();
    EXPECT_EQ(q.FieldCount(), 8);
    EXPECT_EQ(q.FieldByName("extra").AsInteger(), 7);
    q.Close();

    // inside a transaction the failure cannot be undone: it reaches the caller, the transaction is
    // lost as with any failure, and the next run prepares the statement again
    Banco().Executa("alter table item drop column extra");
    {
        TzvTransacao t(*FConn);
        FConn->Executa("insert into item (nome) values ('b')");
        try {
            q.Open();
            FAIL() << "the stale statement ran";
        } catch (const EzvErroBanco& e) {
            EXPECT_EQ(e.SqlState(), QLatin1String("0A000"));
        }
    }
    EXPECT_EQ(Banco().Valor("select count(*) from item"), "1");
    {
        TzvTransacao t(*FConn);
        q.Close();
        q.Open();
        EXPECT_EQ(q.FieldCount(), 7);
        t.Commit();
    }
    // the stale name was deallocated: the session holds one statement for the text
    EXPECT_EQ(Preparados(*FConn).size(), 1);

    // a name the session lost (someone ran DEALLOCATE ALL) is prepared again as well
    FConn->Executa("deallocate all");
    q.Close();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(Dados, PreparadosTemLimitePorConexaoEOMenosUsadoEhDesalocado)
{
    FConn->DefineLimitePreparados(3);
    auto sql = [](int i) { return "select " + QByteArray::number(i) + " + $1::int"; };
    for (int i : {0, 1, 2, 0, 1, 2})
        UmValor(*FConn, sql(i), "1");
    ASSERT_EQ(FConn->QuantidadePreparados(), 3);
    UmValor(*FConn, sql(0), "1");   // 1 is now the least recently used
    UmValor(*FConn, sql(3), "1");
    EXPECT_EQ(UmValor(*FConn, sql(3), "1"), QLatin1String("4"));
    EXPECT_EQ(FConn->QuantidadePreparados(), 3);
    const QStringList servidor = Preparados(*FConn);
    EXPECT_EQ(servidor, (QStringList{QString::fromUtf8(sql(0)), QString::fromUtf8(sql(2)), QString::fromUtf8(sql(3))}));
    EXPECT_EQ(UmValor(*FConn, sql(1), "1"), QLatin1String("2"));
}

TEST_F(Dados, FalhaDeUmPreparadoNaTransacaoDesfazATransacaoENaoEstragaOPreparado)
{
    const QByteArray insere = "insert into item (codigo, nome) values ($1, 'x')";
    UmValor(*FConn, insere, "1");
    {
        TzvTransacao t(*FConn);
        UmValor(*FConn, insere, "2");   // prepared inside the transaction
        EXPECT_THROW(UmValor(*FConn, insere, "1"), EzvErroBanco);
        EXPECT_TRUE(FConn->TransacaoAbortada());
    }
    EXPECT_EQ(Banco().Coluna("select codigo from item order by 1"), std::vector<std::string>{"1"});
    UmValor(*FConn, insere, "3");
    EXPECT_EQ(Banco().Coluna("select codigo from item order by 1"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(FConn->QuantidadePreparados(), 1);

    // a text the server refuses is never kept
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(UmValor(*FConn, "select nao_existe from item where nome = $1", "a"), EzvErroBanco);
    EXPECT_EQ(FConn->QuantidadePreparados(), 1);
}

TEST_F(Dados, ThreadsNaMesmaConexaoRodamPreparadosSemSeMisturar)
{
    FConn->Executa("insert into item (nome, quantidade) select 'n' || g, g from generate_series(1, 50) g");
    std::vector<std::thread> threads;
    std::atomic<int> erradas{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 1; i <= 50; ++i) {
                const QByteArray nome = "n" + QByteArray::number((i + t) % 50 + 1);
                const QString v = UmValor(*FConn, "select quantidade from item where nome = $1", nome.constData());
                if (v != QString::number((i + t) % 50 + 1))
                    ++erradas;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(erradas.load(), 0);
    EXPECT_EQ(Preparados(*FConn).size(), 1);
}

TEST_F(Dados, ConexaoPerdidaReconectaForaDeTransacaoMasNuncaDentro)
{
    TzvDataSet q(FConn.get());
    q.AutoPrepare = true;
    q.SetSQL("select count(*) as n from item");
    q.Open();
    const QString pid = FConn->Executa("select pg_backend_pid()").Valor(0, 0);
    Banco().Executa("select pg_terminate_backend(" + pid.toStdString() + ")");
    q.Close();
    try {
        q.Open();
    } catch (const EzvErroBanco& e) {
        EXPECT_TRUE(e.FalhaDeConexao());
    }
    q.Close();
    q.Open();   // the next use connects again and prepares again
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 0);

    {
        TzvTransacao t(*FConn);
        const QString pid2 = FConn->Executa("select pg_backend_pid()").Valor(0, 0);
        Banco().Executa("select pg_terminate_backend(" + pid2.toStdString() + ")");
        EXPECT_THROW(FConn->Executa("insert into item (nome) values ('a')"), EzvErroBanco);
        EXPECT_THROW(FConn->Executa("insert into item (nome) values ('b')"), EzvErroBanco);
    }
    FConn->Executa("insert into item (nome) values ('c')");
    EXPECT_EQ(Banco().Coluna("select nome from item"), std::vector<std::string>{"c"});
}

// ---------------------------------------------------------------------------------------------------------
TEST_F(Dados, EdicaoEmCacheAplicaCancelaEGuardaValoresAntigos)
{
    Banco().Executa("insert into item (nome, preco) values ('a', 1), ('b', 2), ('c', 3)");
    TzvDataSet q(FConn.get());
    q.CachedUpdates = true;
    q.SetSQL("select codigo, nome, preco from item order by codigo");
    q.Open();
    q.Edit();
    q.FieldByName("preco").SetAsFloat(10);
    EXPECT_EQ(q.State(), dsEdit);
    q.Post();
    EXPECT_EQ(q.FieldByName("preco").OldValue().ToDouble(), 1.0);
    EXPECT_EQ(q.FieldByName("preco").AsFloat(), 10.0);
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName("nome").SetAsString("d");
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(Banco().Valor("select string_agg(nome || '=' || preco, ',' order by codigo) from item"), "a=1.00,b=2.00,c=3.00");

    q.CancelUpdates();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("preco").AsFloat(), 1.0);

    q.Edit();
    q.FieldByName("preco").SetAsFloat(10);
    q.Post();
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName("nome").SetAsString("d");
    q.Post();
    q.ApplyUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Banco().Valor("select string_agg(nome || '=' || coalesce(preco::text, '-'), ',' order by codigo) from item"),
              "a=10.00,c=3.00,d=-");
    // the new row came back with its generated key
    EXPECT_EQ(q.FieldByName("codigo").AsInteger(), 4);
}

TEST_F(Dados, AplicacaoEmCacheEhTudoOuNada)
{
    Banco().Executa("insert into item (nome) values ('a'), ('b')");
    TzvDataSet q(FConn.get());
    q.CachedUpdates = true;
    q.SetSQL("select codigo, nome from item order by codigo");
    q.Open();
    q.Edit();
    q.FieldByName("nome").SetAsString("a2");
    q.Post();
    q.Next();
    q.Edit();
    q.FieldByName("nome").Clear();   // not null: the server refuses
    q.Post();
    EXPECT_THROW(q.ApplyUpdates(), EzvErroBanco);
    EXPECT_EQ(Banco().Valor("select string_agg(nome, ',' order by codigo) from item"), "a,b");
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(Dados, NovaLinhaGravaONuloDadoEDeixaAosPadroesAChaveEOQueNinguemDeu)
{
    TzvDataSet q(FConn.get());
    q.DefaultValues = true;
    q.SetSQL("select codigo, nome, ativo, quantidade, criado from item");
    q.Open();
    q.Append();
    EXPECT_TRUE(q.FieldByName("ativo").AsBoolean());       // constant default shown at once
    EXPECT_EQ(q.FieldByName("quantidade").Value(), Variant(0));
    EXPECT_TRUE(q.FieldByName("criado").IsNull());         // now() is the server's to fill
    q.FieldByName("codigo").Clear();                       // a null key still takes the sequence
    q.FieldByName("nome").SetAsString("novo");
    q.FieldByName("quantidade").Clear();                   // a null given on purpose is stored as null
    q.Post();
    EXPECT_EQ(Banco().Valor("select (criado is not null)::text || ',' || coalesce(quantidade::text, 'nulo') from item"),
              "true,nulo");
    EXPECT_FALSE(q.FieldByName("criado").IsNull());         // read back after the insert
    EXPECT_EQ(q.FieldByName("codigo").AsInteger(), 1);

    // Without the constant defaults shown: only what was given goes into the INSERT.
    TzvDataSet s(FConn.get());
    s.SetSQL("select codigo, nome, ativo, quantidade, obs from item");
    s.Open();
    s.Append();
    s.FieldByName("nome").SetAsString("outro");
    s.FieldByName("obs").Clear();
    s.Post();
    EXPECT_EQ(Banco().Valor("select ativo::text || ',' || quantidade || ',' || coalesce(obs, 'nulo') from item where nome = 'outro'"),
              "true,0,nulo");
}

TEST_F(Dados, AlteracaoSemChaveEhRecusadaNuncaEnviadaSemFiltro)
{
    Banco().Executa("create table semchave (nome text, valor int)");
    Banco().Executa("insert into semchave values ('a', 1), ('b', 2)");
    TzvDataSet q(FConn.get());
    q.SetSQL("select nome, valor from semchave");
    q.Open();
    q.Edit();
    q.FieldByName("valor").SetAsInteger(9);
    EXPECT_THROW(q.Post(), EzvDataSet);
    q.Cancel();
    EXPECT_THROW(q.Delete(), EzvDataSet);
    EXPECT_EQ(Banco().Valor("select sum(valor) from semchave"), "3");

    // with the key named by the caller it works
    q.KeyFields = "nome";
    q.Edit();
    q.FieldByName("valor").SetAsInteger(9);
    q.Post();
    EXPECT_EQ(Banco().Valor("select sum(valor) from semchave"), "11");
}

TEST_F(Dados, OrdenaFiltraELocalizaEmMemoria)
{
    Banco().Executa("insert into item (nome, preco) values ('São Paulo', 3), ('santos', 1), ('Campinas', 2), ('Sorocaba', null)");
    TzvDataSet q(FConn.get());
    q.SetSQL("select codigo, nome, preco from item");
    q.Open();
    q.SetIndexFieldNames("preco DESC");
    QStringList nomes;
    for (q.First(); !q.Eof(); q.Next())
        nomes << q.FieldByName("nome").AsString();
    EXPECT_EQ(nomes, (QStringList{"São Paulo", "Campinas", "santos", "Sorocaba"}));

    struct Caso {
        const char* filtro;
        bool semCaixa;
        int linhas;
    };
    const Caso casos[] = {
        {"nome like'%PAULO%'", true, 1},
        {"nome like'%PAULO%'", false, 0},
        {"nome like '%s%'", true, 4},
        {"(nome like 's%' or nome like 'C%') and preco > 1", false, 1},
        {"preco >= 2 or preco is null", false, 3},
        {"not (preco = 1)", false, 3},   // a comparison with null is false
        {"upper(nome) = 'SANTOS'", false, 1},
        {"codigo in (1, 3)", false, 2},
    };
    for (const auto& c : casos) {
        q.FilterCaseInsensitive = c.semCaixa;
        q.SetFilter(c.filtro);
        q.SetFiltered(true);
        EXPECT_EQ(q.RecordCount(), c.linhas) << c.filtro;
    }
    EXPECT_THROW(q.SetFilter("nome like"), EzvDataSet);
    q.SetFiltered(false);
    EXPECT_EQ(q.RecordCount(), 4);

    EXPECT_TRUE(q.Locate("nome", Variant("SANTOS"), loCaseInsensitive));
    EXPECT_EQ(q.FieldByName("preco").AsFloat(), 1.0);
    EXPECT_TRUE(q.Locate("nome", Variant("Soro"), loPartialKey));
    EXPECT_TRUE(q.FieldByName("preco").IsNull());
    EXPECT_TRUE(q.Locate("codigo", Variant("3")));
    EXPECT_EQ(q.FieldByName("nome").AsString(), QStringLiteral("Campinas"));
    EXPECT_FALSE(q.Locate("nome", Variant("Rio")));
    EXPECT_EQ(q.FieldByName("nome").AsString(), QStringLiteral("Campinas"));   // stays where it was
}

namespace {
// The column "nome" of the visible rows, in the dataset's order.
QStringList NomesDe(TzvDataSet& q)
{
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.FieldByName("nome").AsString();
    return r;
}
} // namespace

TEST_F(Dados, FiltroEOrdemDefinidosAntesDeAbrirValemAoAbrirEAoReabrir)
{
    Banco().Executa("insert into item (nome, preco) values ('São Paulo', 3), ('santos', 1), ('Campinas', 2)");
    TzvDataSet q(FConn.get());
    q.SetSQL("select codigo, nome, preco from item");
    q.SetFilter("preco >= 2");
    q.SetFiltered(true);
    q.SetIndexFieldNames("preco DESC");
    q.Open();
    auto nomes = [&q] { return NomesDe(q); };
    EXPECT_EQ(nomes(), (QStringList{"São Paulo", "Campinas"}));

    // Another statement with the columns elsewhere: the filter and sort follow the names, not old positions.
    q.SetSQL("select preco, codigo, nome from item");
    q.Open();
    EXPECT_EQ(nomes(), (QStringList{"São Paulo", "Campinas"}));

    // A filter in force that names a column the statement lacks refuses the opening instead of showing all.
    q.SetSQL("select codigo, nome from item");
    EXPECT_THROW(q.Open(), EzvDataSet);
    EXPECT_FALSE(q.Active());
    q.SetFiltered(false);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST(EdicaoDoSql, WhereEOrderByNoNivelDeCima)
{
    EXPECT_EQ(zv::RemoveWhere("select a from t where (x = 1) order by a"), QStringLiteral("select a from t order by a"));
    EXPECT_EQ(zv::RemoveWhere("select a from t join (select b from u where b > 0) s on true"),
              QStringLiteral("select a from t join (select b from u where b > 0) s on true"));
    EXPECT_EQ(zv::AdicionaWhere("select a from t group by a", "a > 1"), QStringLiteral("select a from t  where a > 1 group by a"));
    EXPECT_EQ(zv::AdicionaWhere("select a from t where b = 'where'", "a > 1"),
              QStringLiteral("select a from t where (b = 'where') and a > 1 "));
    EXPECT_EQ(zv::DefineOrderBy("select a from t order by b limit 3", "a desc"),
              QStringLiteral("select a from t order by a desc limit 3"));
}

TEST_F(Dados, LeitoresDoMapeamentoDaoOsTextosNasFormasCombinadas)
{
    Banco().Executa("create table grupo (cod int primary key, nome text)");
    Banco().Executa("insert into grupo values (1, 'G')");
    Banco().Executa("alter table item add column codgrupo int, add column foto bytea");
    Banco().Executa("insert into item (nome, preco, ativo, criado, codgrupo, foto) values "
                    "('a', 12.5, false, '2025-03-05 14:07:09.987', 1, '\\x00ff'), ('b', null, null, null, null, null)");
    TzvDataSet q(FConn.get());
    q.SetSQL("select i.codigo, i.nome, i.preco, i.ativo, i.criado, i.criado::time as hora, i.criado::date as dia, "
             "i.foto, g.nome as grupo, i.preco * 2 as dobro from item i left join grupo g on g.cod = i.codgrupo order by i.codigo");
    q.Open();
    const TzvLeitorResultado r(q.Resultado());
    ASSERT_EQ(r.QtdLinhas(), 2);
    EXPECT_EQ(r.IndiceColuna("GRUPO"), 8);
    const QStringList textos{"1", "a", "12.50", "False", "2025-03-05 14:07:09", "14:07:09", "2025-03-05", "\\x00ff", "G", "25.00"};
    for (int c = 0; c < r.QtdColunas(); ++c)
        EXPECT_EQ(r.Texto(0, c), textos[c]) << c;
    EXPECT_EQ(r.Bytes(0, 7), QByteArray("\x00\xff", 2));
    EXPECT_EQ(r.Inteiro(0, 0), 1);
    EXPECT_EQ(r.Real(0, 2), 12.5);
    EXPECT_EQ(r.DataHora(0, 4), EncodeDateTime(2025, 3, 5, 14, 7, 9, 987));
    EXPECT_EQ(r.Valor(0, 3), Variant(false));
    for (int c = 2; c < r.QtdColunas(); ++c)
        EXPECT_TRUE(r.IsNull(1, c)) << c;

    // the dataset reader sees pending changes and the visible order
    q.CachedUpdates = true;
    q.SetIndexFieldNames("codigo DESC");
    q.Last();
    q.Edit();
    q.FieldByName("nome").SetAsString("a2");
    q.Post();
    const TzvLeitorDataSet d(q);
    EXPECT_EQ(d.Texto(1, 1), QStringLiteral("a2"));
    EXPECT_EQ(d.Texto(0, 1), QStringLiteral("b"));
    EXPECT_EQ(d.Texto(1, 4), QStringLiteral("2025-03-05 14:07:09"));

    // the editable row: joined and computed columns are read-only for the mapping
    q.Edit();
    TzvLinhaDataSet linha(q);
    EXPECT_FALSE(linha.SomenteLeitura(linha.IndiceColuna("nome")));
    EXPECT_TRUE(linha.SomenteLeitura(linha.IndiceColuna("dobro")));
    linha.Grava(linha.IndiceColuna("preco"), Variant(QStringLiteral("7.25")));
    EXPECT_EQ(linha.Valor(linha.IndiceColuna("preco")), Variant(7.25));
    q.Cancel();
}

TEST_F(Dados, ModeloDeTabelaMostraEditaEOrdenaODataSet)
{
    Banco().Executa("insert into item (nome, preco) values ('b', 2.5), ('a', 10)");
    TzvDataSet q(FConn.get());
    q.CachedUpdates = true;
    q.SetSQL("select codigo, nome, preco from item order by codigo");
    q.AdicionaCampo("codigo", ftInteger).Visible = false;   // persistent fields keep labels across reopening
    q.AdicionaCampo("nome", ftString, 20, QStringLiteral("Nome"));
    q.AdicionaCampo("preco", ftFloat);
    TzvModeloDataSet modelo(q);
    EXPECT_EQ(modelo.rowCount(), 0);
    q.Open();
    ASSERT_EQ(modelo.rowCount(), 2);
    ASSERT_EQ(modelo.columnCount(), 2);
    EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("2,5"));

    QList<int> linhas;
    QObject::connect(&modelo, &TzvModeloDataSet::LinhaAtualMudou, [&](int l) { linhas << l; });
    modelo.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(modelo.data(modelo.index(0, 0)).toString(), QStringLiteral("a"));
    EXPECT_TRUE(modelo.setData(modelo.index(1, 1), QStringLiteral("3,75")));
    EXPECT_EQ(q.FieldByName("preco").AsFloat(), 3.75);
    EXPECT_EQ(modelo.data(modelo.index(1, 1)).toString(), QStringLiteral("3,75"));
    EXPECT_FALSE(linhas.isEmpty());
    q.Append();
    q.FieldByName("nome").SetAsString("c");
    q.Post();
    EXPECT_EQ(modelo.rowCount(), 3);
    q.Close();
    EXPECT_EQ(modelo.rowCount(), 0);
}

TEST_F(Dados, OrdemEmMemoriaPoeLetrasAcentuadasComSuaLetra)
{
    Banco().Executa("insert into item (nome, preco) values ('Zebra', 1), ('Águas', 2), ('Aguas', 3), ('abacaxi', 4), "
                    "('Ética', 5), ('Etapa', 6), ('Óleo', 7), ('Ovo', 8), ('Ação', 9), ('Acabar', 10)");
    TzvDataSet q(FConn.get());
    q.SetSQL("select codigo, nome, preco from item");
    q.Open();
    auto nomes = [&q] { return NomesDe(q); };
    // The same whatever the machine's language: the order is the letters', not the locale's.
    const QLocale padrao;
    for (const QLocale& idioma : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Portuguese, QLocale::Brazil)}) {
        SCOPED_TRACE(idioma.name().toStdString());
        QLocale::setDefault(idioma);
        q.FilterCaseInsensitive = true;
        q.SetIndexFieldNames("nome");
        EXPECT_EQ(nomes(), (QStringList{"abacaxi", "Acabar", "Ação", "Aguas", "Águas", "Etapa", "Ética", "Óleo", "Ovo", "Zebra"}));
        q.SetIndexFieldNames("nome DESC");
        EXPECT_EQ(nomes(), (QStringList{"Zebra", "Ovo", "Óleo", "Ética", "Etapa", "Águas", "Aguas", "Ação", "Acabar", "abacaxi"}));
        // Case-sensitive: capitals before small letters, as before, accents still beside their letter.
        q.FilterCaseInsensitive = false;
        q.SetIndexFieldNames("nome");
        EXPECT_EQ(nomes(), (QStringList{"Acabar", "Ação", "Aguas", "Águas", "Etapa", "Ética", "Óleo", "Ovo", "Zebra", "abacaxi"}));
    }
    QLocale::setDefault(padrao);
}
