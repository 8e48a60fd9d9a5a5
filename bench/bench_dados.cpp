// Data access on a real PostgreSQL, each against a hand-written libpq baseline in the same run
// (target: at most 1.5 times the baseline):
// - Find of 10,000 rows of a 180-property record class, against a loop that runs the same select and
//   reads every column into the same struct with the same conversions and null rules;
// - Insert of 2,999 records of 20 columns (the parameter path) and of 3,000 (the literal path, 60,000
//   values), against prepared single-row inserts of the same records in one transaction.
// Needs a cluster in the environment (source scripts/pg-env).
#include "RelatorMedianas.h"
#include "persistence/database/zvDAO.h"
#include "persistence/database/zvPoolQuery.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <charconv>
#include <iostream>

namespace {

// ---- a 180-property record ----
#define ZV_BENCH_GRUPO(n)                                                                                     \
    ZV_PROP(int, Inteiro##n, Campo("inteiro" #n, "inteiro" #n, "g", "", ""), FKPg)                            \
    ZV_PROP(QString, Texto##n, Campo("texto" #n, "texto" #n, "g", "", ""), FormatField(60, 0))                \
    ZV_PROP(QString, Nome##n, Campo("nome" #n, "nome" #n, "g", "", ""), VazioNull, FormatField(120, 0))       \
    ZV_PROP(double, Valor##n, Campo("valor" #n, "valor" #n, "g", "", ""), FormatField(13, 2))                 \
    ZV_PROP(double, Quantidade##n, Campo("qtd" #n, "qtd" #n, "g", "", ""), DoubleZeroNull, FormatField(10, 4)) \
    ZV_PROP(TDateTime, Momento##n, Campo("momento" #n, "momento" #n, "g", "", ""))                            \
    ZV_PROP(bool, Ativo##n, Campo("ativo" #n, "ativo" #n, "g", "", ""), BooleanFalseNull)                     \
    ZV_PROP(Nullable<int>, Opcional##n, Campo("opcional" #n, "opcional" #n, "g", "", ""))                     \
    ZV_PROP(Nullable<QString>, Obs##n, Campo("obs" #n, "obs" #n, "g", "", ""))                                \
    ZV_PROP(TDate, Dia##n, Campo("dia" #n, "dia" #n, "g", "", ""))

struct TLargo : TzvEntidade {
    ZV_ENTIDADE(TLargo, Tabela("largo", "largo_apps", "g"))
    ZV_BENCH_GRUPO(01) ZV_BENCH_GRUPO(02) ZV_BENCH_GRUPO(03) ZV_BENCH_GRUPO(04) ZV_BENCH_GRUPO(05)
    ZV_BENCH_GRUPO(06) ZV_BENCH_GRUPO(07) ZV_BENCH_GRUPO(08) ZV_BENCH_GRUPO(09) ZV_BENCH_GRUPO(10)
    ZV_BENCH_GRUPO(11) ZV_BENCH_GRUPO(12) ZV_BENCH_GRUPO(13) ZV_BENCH_GRUPO(14) ZV_BENCH_GRUPO(15)
    ZV_BENCH_GRUPO(16) ZV_BENCH_GRUPO(17) ZV_BENCH_GRUPO(18)
};

// ---- a 20-column record ----
struct TLinha : TzvEntidade {
    ZV_ENTIDADE(TLinha, Tabela("linha", "linhas", "l"))
    ZV_PROP(int, Codigo, Campo("codigo", "codigo", "l", "l", ""), PKPg | AutoIncPG)
    ZV_PROP(QString, T1, Campo("t1", "t1", "l", "l", ""))
    ZV_PROP(QString, T2, Campo("t2", "t2", "l", "l", ""))
    ZV_PROP(QString, T3, Campo("t3", "t3", "l", "l", ""), FormatField(60, 0))
    ZV_PROP(QString, T4, Campo("t4", "t4", "l", "l", ""), VazioNull)
    ZV_PROP(QString, T5, Campo("t5", "t5", "l", "l", ""))
    ZV_PROP(int, I1, Campo("i1", "i1", "l", "l", ""))
    ZV_PROP(int, I2, Campo("i2", "i2", "l", "l", ""), FKPg)
    ZV_PROP(int, I3, Campo("i3", "i3", "l", "l", ""))
    ZV_PROP(int, I4, Campo("i4", "i4", "l", "l", ""))
    ZV_PROP(double, D1, Campo("d1", "d1", "l", "l", ""))
    ZV_PROP(double, D2, Campo("d2", "d2", "l", "l", ""), FormatField(13, 2))
    ZV_PROP(double, D3, Campo("d3", "d3", "l", "l", ""), DoubleZeroNull)
    ZV_PROP(double, D4, Campo("d4", "d4", "l", "l", ""))
    ZV_PROP(bool, B1, Campo("b1", "b1", "l", "l", ""))
    ZV_PROP(bool, B2, Campo("b2", "b2", "l", "l", ""))
    ZV_PROP(TDateTime, Dh1, Campo("dh1", "dh1", "l", "l", ""))
    ZV_PROP(TDateTime, Dh2, Campo("dh2", "dh2", "l", "l", ""))
    ZV_PROP(TDate, Dia1, Campo("dia1", "dia1", "l", "l", ""))
    ZV_PROP(TDate, Dia2, Campo("dia2", "dia2", "l", "l", ""))
    ZV_PROP(QString, T6, Campo("t6", "t6", "l", "l", ""))
};

struct Ambiente {
    QuorvaneTest::BancoTemporario Banco{std::string(), true};
    std::unique_ptr<TzvConexao> Conn;
    PGconn* Manual = nullptr;
    TObjectList<TLinha> Linhas2999, Linhas3000;

    Ambiente()
    {
        // the wide table, from the mapping itself
        QString ddl = QStringLiteral("create table largo (");
        QString expressoes;
        int i = 0;
        for (const zv::Propriedade& p : zv::MetadadosDe<TLargo>().Propriedades()) {
            const QString col = p.GetNomePg();
            QString tipo, expr;
            const auto t = p.IsNullable() ? p.TipoNullable() : p.Tipo();
            switch (t) {
            case zv::TipoPropriedade::Integer: tipo = "integer"; expr = QStringLiteral("(i * %1) % 100000").arg(i + 1); break;
            case zv::TipoPropriedade::Double: tipo = "numeric(13,4)"; expr = QStringLiteral("i * 1.25 + %1").arg(i); break;
            case zv::TipoPropriedade::DateTime: tipo = "timestamp"; expr = "timestamp '2025-01-01 08:00:00' + i * interval '37 second'"; break;
            case zv::TipoPropriedade::Date: tipo = "date"; expr = "date '2024-01-01' + (i % 400)"; break;
            case zv::TipoPropriedade::Boolean: tipo = "boolean"; expr = "i % 2 = 0"; break;
            default: tipo = "varchar(120)"; expr = QStringLiteral("'Texto da coluna %1 na linha ' || i").arg(col); break;
            }
            if (p.IsNullable())
                expr = QStringLiteral("case when i % 2 = 0 then null else %1 end").arg(expr);
            ddl += (i ? ", " : "") + col + u' ' + tipo;
            expressoes += (i ? ", " : "") + expr;
            ++i;
        }
        Banco.Executa((ddl + ")").toStdString());
        Banco.Executa(("insert into largo select " + expressoes + " from generate_series(1, 10000) i").toStdString());
        Banco.Executa("create table linha (codigo serial primary key, t1 text, t2 text, t3 varchar(60), t4 text, t5 text, "
                      "i1 int, i2 int, i3 int, i4 int, d1 float8, d2 numeric(13,2), d3 float8, d4 float8, b1 boolean, "
                      "b2 boolean, dh1 timestamp, dh2 timestamp, dia1 date, dia2 date, t6 text)");
        Banco.Executa("vacuum analyze");
        Conn = QuorvaneTest::ConectaBancoTeste(Banco);
        Manual = PQconnectdb(Banco.ConnInfo().c_str());
        for (int n : {2999, 3000}) {
            auto& lista = n == 2999 ? Linhas2999 : Linhas3000;
            for (int k = 0; k < n; ++k) {
                auto l = std::make_unique<TLinha>();
                l->T1 = QStringLiteral("Cliente %1 D'Ávila").arg(k);
                l->T2 = QStringLiteral("Rua das Flores, %1 \\ fundos").arg(k);
                l->T3 = QStringLiteral("Observação %1").arg(k);
                l->T4 = k % 3 ? QStringLiteral("x") : QString();
                l->T5 = QStringLiteral("Bairro");
                l->I1 = k;
                l->I2 = k % 5;
                l->I3 = -k;
                l->I4 = 42;
                l->D1 = k * 0.1;
                l->D2 = k * 1.005;
                l->D3 = k % 4;
                l->D4 = 3.14159;
                l->B1 = k % 2;
                l->B2 = true;
                l->Dh1 = EncodeDateTime(2025, 3, 5, 14, 7, k % 60);
                l->Dh2 = EncodeDateTime(2024, 12, 31, 23, 59, 59);
                l->Dia1 = EncodeDate(2025, 1, 1 + k % 28);
                l->Dia2 = EncodeDate(2020, 2, 29);
                l->T6 = QStringLiteral("fim");
                lista.push_back(std::move(l));
            }
        }
    }
    ~Ambiente()
    {
        PQfinish(Manual);
        TzvPoolQuery::RemoverConexao(Conn.get());
    }
};

Ambiente& Amb()
{
    static Ambiente a;
    return a;
}

// ---- Find ----
void FindDao(benchmark::State& state)
{
    auto& a = Amb();
    for (auto _ : state) {
        auto dao = TzvDAO<TLargo>::New(a.Conn.get(), true);
        dao->Find();
        if (dao->Itens().size() != 10000)
            state.SkipWithError("rows");
        benchmark::DoNotOptimize(dao->Itens().data());
    }
}

// Hand-written: the same select, every column into the struct by hand.
inline void leInt(const PGresult* r, int l, int c, int& v)
{
    if (!PQgetisnull(r, l, c))
        std::from_chars(PQgetvalue(r, l, c), PQgetvalue(r, l, c) + PQgetlength(r, l, c), v);
}
inline void leTexto(const PGresult* r, int l, int c, QString& v)
{
    v = QString::fromUtf8(PQgetvalue(r, l, c), PQgetlength(r, l, c));
}
inline void leDouble(const PGresult* r, int l, int c, double& v)
{
    if (!PQgetisnull(r, l, c))
        std::from_chars(PQgetvalue(r, l, c), PQgetvalue(r, l, c) + PQgetlength(r, l, c), v);
}
inline int dig(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}
inline void leDataHora(const PGresult* r, int l, int c, TDateTime& v)
{
    if (PQgetisnull(r, l, c))
        return;
    const char* p = PQgetvalue(r, l, c);
    double d = 0, t = 0;
    zv::datas::TryEncodeDate(dig(p, 4), dig(p + 5, 2), dig(p + 8, 2), d);
    if (PQgetlength(r, l, c) >= 19)
        zv::datas::TryEncodeTime(dig(p + 11, 2), dig(p + 14, 2), dig(p + 17, 2), 0, t);
    v = TDateTime(zv::datas::Compoe(d, t));
}
inline void leData(const PGresult* r, int l, int c, TDate& v)
{
    TDateTime dt;
    leDataHora(r, l, c, dt);
    if (!PQgetisnull(r, l, c))
        v = TDate(dt);
}
inline void leBool(const PGresult* r, int l, int c, bool& v)
{
    v = !PQgetisnull(r, l, c) && PQgetvalue(r, l, c)[0] == 't';
}
inline void leNullInt(const PGresult* r, int l, int c, Nullable<int>& v)
{
    if (PQgetisnull(r, l, c)) {
        v = Nullable<int>();
        return;
    }
    int x = 0;
    leInt(r, l, c, x);
    v = x;
}
inline void leNullTexto(const PGresult* r, int l, int c, Nullable<QString>& v)
{
    if (PQgetisnull(r, l, c))
        v = Nullable<QString>();
    else
        v = QString::fromUtf8(PQgetvalue(r, l, c), PQgetlength(r, l, c));
}

#define ZV_LE_GRUPO(n, base)                     \
    leInt(r, l, (base) + 0, e->Inteiro##n);      \
    leTexto(r, l, (base) + 1, e->Texto##n);      \
    leTexto(r, l, (base) + 2, e->Nome##n);       \
    leDouble(r, l, (base) + 3, e->Valor##n);     \
    leDouble(r, l, (base) + 4, e->Quantidade##n); \
    leDataHora(r, l, (base) + 5, e->Momento##n); \
    leBool(r, l, (base) + 6, e->Ativo##n);       \
    leNullInt(r, l, (base) + 7, e->Opcional##n); \
    leNullTexto(r, l, (base) + 8, e->Obs##n);    \
    leData(r, l, (base) + 9, e->Dia##n);

void FindManual(benchmark::State& state)
{
    auto& a = Amb();
    QString sql;
    TzvSQL<TLargo>(true).Select(sql);
    const QByteArray texto = sql.toUtf8();
    for (auto _ : state) {
        PGresult* r = PQexec(a.Manual, texto.constData());
        TObjectList<TLargo> lista;
        const int n = PQntuples(r);
        lista.reserve(static_cast<size_t>(n));
        for (int l = 0; l < n; ++l) {
            auto e = std::make_unique<TLargo>();
            ZV_LE_GRUPO(01, 0) ZV_LE_GRUPO(02, 10) ZV_LE_GRUPO(03, 20) ZV_LE_GRUPO(04, 30) ZV_LE_GRUPO(05, 40)
            ZV_LE_GRUPO(06, 50) ZV_LE_GRUPO(07, 60) ZV_LE_GRUPO(08, 70) ZV_LE_GRUPO(09, 80) ZV_LE_GRUPO(10, 90)
            ZV_LE_GRUPO(11, 100) ZV_LE_GRUPO(12, 110) ZV_LE_GRUPO(13, 120) ZV_LE_GRUPO(14, 130) ZV_LE_GRUPO(15, 140)
            ZV_LE_GRUPO(16, 150) ZV_LE_GRUPO(17, 160) ZV_LE_GRUPO(18, 170)
            lista.push_back(std::move(e));
        }
        PQclear(r);
        if (lista.size() != 10000)
            state.SkipWithError("rows");
        benchmark::DoNotOptimize(lista.data());
    }
}

// ---- Insert ----
void Esvazia(Ambiente& a)
{
    PQclear(PQexec(a.Manual, "truncate linha"));
}

void InsertDao(benchmark::State& state, int n)
{
    auto& a = Amb();
    auto& lista = n == 2999 ? a.Linhas2999 : a.Linhas3000;
    for (auto _ : state) {
        state.PauseTiming();
        Esvazia(a);
        state.ResumeTiming();
        auto dao = TzvDAO<TLinha>::New(a.Conn.get(), true);
        dao->Insert(true, lista);
    }
}
void InsertDao2999(benchmark::State& state) { InsertDao(state, 2999); }
void InsertDao3000(benchmark::State& state) { InsertDao(state, 3000); }

void textoDouble(double v, std::string& s)
{
    char b[32];
    auto r = std::to_chars(b, b + 32, v);
    s.assign(b, r.ptr);
}
void textoData(double v, bool hora, std::string& s)
{
    const QDateTime dt = TDateTime(v).ToQDateTime();
    s = dt.toString(hora ? QStringLiteral("yyyy-MM-dd hh:mm:ss") : QStringLiteral("yyyy-MM-dd")).toStdString();
}

// Hand-written: one prepared single-row insert, run for every record inside one transaction, with the
// mapping's null rules (empty VazioNull text, foreign key 0 and DoubleZeroNull 0 as null).
void InsertManual(benchmark::State& state, int n)
{
    auto& a = Amb();
    auto& lista = n == 2999 ? a.Linhas2999 : a.Linhas3000;
    PQclear(PQprepare(a.Manual, ("ins" + std::to_string(n)).c_str(),
                      "insert into linha (t1, t2, t3, t4, t5, i1, i2, i3, i4, d1, d2, d3, d4, b1, b2, dh1, dh2, dia1, dia2, t6) "
                      "values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20)",
                      20, nullptr));
    const std::string nome = "ins" + std::to_string(n);
    for (auto _ : state) {
        state.PauseTiming();
        Esvazia(a);
        state.ResumeTiming();
        PQclear(PQexec(a.Manual, "begin"));
        std::string v[20];
        const char* p[20];
        for (const auto& l : lista) {
            QByteArray t1 = l->T1.toUtf8(), t2 = l->T2.toUtf8(), t3 = l->T3.left(60).toUtf8(), t4 = l->T4.toUtf8(),
                       t5 = l->T5.toUtf8(), t6 = l->T6.toUtf8();
            v[5] = std::to_string(l->I1);
            v[6] = std::to_string(l->I2);
            v[7] = std::to_string(l->I3);
            v[8] = std::to_string(l->I4);
            textoDouble(l->D1, v[9]);
            textoDouble(std::round(l->D2 * 100) / 100, v[10]);
            textoDouble(l->D3, v[11]);
            textoDouble(l->D4, v[12]);
            textoData(l->Dh1.Valor, true, v[15]);
            textoData(l->Dh2.Valor, true, v[16]);
            textoData(l->Dia1.Valor, false, v[17]);
            textoData(l->Dia2.Valor, false, v[18]);
            p[0] = t1.constData();
            p[1] = t2.constData();
            p[2] = t3.constData();
            p[3] = l->T4.isEmpty() ? nullptr : t4.constData();
            p[4] = t5.constData();
            p[5] = v[5].c_str();
            p[6] = l->I2 == 0 ? nullptr : v[6].c_str();
            p[7] = v[7].c_str();
            p[8] = v[8].c_str();
            p[9] = v[9].c_str();
            p[10] = v[10].c_str();
            p[11] = l->D3 == 0 ? nullptr : v[11].c_str();
            p[12] = v[12].c_str();
            p[13] = l->B1 ? "true" : "false";
            p[14] = l->B2 ? "true" : "false";
            p[15] = v[15].c_str();
            p[16] = v[16].c_str();
            p[17] = v[17].c_str();
            p[18] = v[18].c_str();
            p[19] = t6.constData();
            PGresult* r = PQexecPrepared(a.Manual, nome.c_str(), 20, p, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
        }
        PQclear(PQexec(a.Manual, "commit"));
    }
}
void InsertManual2999(benchmark::State& state) { InsertManual(state, 2999); }
void InsertManual3000(benchmark::State& state) { InsertManual(state, 3000); }

} // namespace

BENCHMARK(FindManual)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(FindDao)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(InsertManual2999)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(InsertDao2999)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(InsertManual3000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(InsertDao3000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    (void)Amb();
    RelatorMedianas relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    std::cout << "properties of the wide class: " << zv::MetadadosDe<TLargo>().Propriedades().size() << "\n"
              << "Find 10,000 rows, data access / hand-written libpq: " << relator.Razao("FindDao", "FindManual") << "\n"
              << "Insert 2,999 x 20 (parameters), data access / hand-written prepared: "
              << relator.Razao("InsertDao2999", "InsertManual2999") << "\n"
              << "Insert 3,000 x 20 (literal), data access / hand-written prepared: "
              << relator.Razao("InsertDao3000", "InsertManual3000") << "\n";
    benchmark::Shutdown();
    return 0;
}
