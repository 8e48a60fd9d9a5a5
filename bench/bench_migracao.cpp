// Migration of a fresh company database by our runner against psql applying the same statements and the
// same version writes (autocommit, same cluster, same run), and the check on a current database.
// Needs a PostgreSQL cluster in the environment (PGHOST, PGPORT, PGUSER: scripts/pg-env).
//
// Figures: razao_runner_psql = runner time / psql time (target at most 1.5);
//          razao_noop_migracao = no-op check / full migration (target under 0.01).
#include "migrations/ScriptsEmbutidos.h"
#include "migrations/uDMAtualizacao.h"
#include "platform/PastaPrograma.h"
#include "support/BancoTeste.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <unistd.h>

using namespace QuorvaneTest;

namespace {

using Relogio = std::chrono::steady_clock;

double segundos(Relogio::time_point a, Relogio::time_point b) { return std::chrono::duration<double>(b - a).count(); }

std::string aspas(const std::string& n) { return "\"" + n + "\""; }

struct Ambiente {
    ServidorTeste servidor = ServidorTeste::DoAmbiente();
    QTemporaryDir pasta;
    std::string base = "qb_base_" + std::to_string(getpid());
    std::string arquivoPsql;
    std::shared_ptr<const zv::TAtualizacaoBanco> scripts = zv::TAtualizacaoBanco::Programa();

    Ambiente()
    {
        zv::DefinePastaPrograma(pasta.path());
        const auto adm = servidor.ConnInfo("postgres");
        ExecutaSql(adm, "drop database if exists " + aspas(base) + " with (force)");
        ExecutaSql(adm, "create database " + aspas(base) + " template template0 encoding 'UTF8'");
        ExecutaSql(servidor.ConnInfo(base), std::string(zv::embutidos::BootstrapBanco()));

        // The same statements the runner sends, each with its version write, for psql.
        arquivoPsql = pasta.filePath("migracao.sql").toStdString();
        std::ofstream f(arquivoPsql);
        const int n = scripts->ListaAtualizacoes.Count();
        for (int i = 0; i < n; ++i) {
            for (const auto& c : zv::DividirComandos(scripts->ListaAtualizacoes.SQLBanco(i).Texto()))
                f << c << ";\n";
            f << "update configuracao set versaobanco = '" << i << "' where codconfiguracao = 1;\n";
        }
    }
    ~Ambiente() { ExecutaSql(servidor.ConnInfo("postgres"), "drop database if exists " + aspas(base) + " with (force)"); }

    std::string Clona(const std::string& nome) const
    {
        ExecutaSql(servidor.ConnInfo("postgres"), "drop database if exists " + aspas(nome) + " with (force)");
        ExecutaSql(servidor.ConnInfo("postgres"), "create database " + aspas(nome) + " template " + aspas(base));
        return nome;
    }
    void Apaga(const std::string& nome) const
    {
        ExecutaSql(servidor.ConnInfo("postgres"), "drop database if exists " + aspas(nome) + " with (force)");
    }
    void Principal(TzvConexao& c, const std::string& banco) const
    {
        c.Server = QString::fromStdString(servidor.host);
        c.Port = std::stoi(servidor.porta);
        c.Username = QString::fromStdString(servidor.usuario);
        c.Database = QString::fromStdString(banco);
    }
    double Psql(const std::string& banco) const
    {
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("PGOPTIONS", "-c client_min_messages=warning");
        p.setProcessEnvironment(env);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        const auto t0 = Relogio::now();
        p.start("psql", {"-X", "-q", "-v", "ON_ERROR_STOP=0", "-d", QString::fromStdString(banco), "-f",
                         QString::fromStdString(arquivoPsql)});
        p.waitForFinished(-1);
        return segundos(t0, Relogio::now());
    }
};

void BM_Migracao(benchmark::State& st)
{
    Ambiente amb;
    double totalRunner = 0, totalPsql = 0, totalNoop = 0;
    int comandos = 0, rodadas = 0;
    for (auto _ : st) {
        const std::string dbRunner = amb.Clona("qb_runner_" + std::to_string(getpid()));
        const std::string dbPsql = amb.Clona("qb_psql_" + std::to_string(getpid()));

        // Alternate who goes first, so neither always meets a warmer cluster.
        double tPsql = 0, tRunner = 0;
        auto roda = [&] {
            TzvConexao principal;
            amb.Principal(principal, dbRunner);
            zv::TDMAtualizacao dm(amb.scripts);
            const auto t0 = Relogio::now();
            dm.AtualizarBanco(principal, false, false);
            tRunner = segundos(t0, Relogio::now());
            comandos = dm.Resumo().Comandos;
        };
        if (rodadas % 2 == 0) {
            roda();
            tPsql = amb.Psql(dbPsql);
        } else {
            tPsql = amb.Psql(dbPsql);
            roda();
        }

        // The check a login makes on a database that is already current (the main connection is open).
        TzvConexao principal;
        amb.Principal(principal, dbRunner);
        principal.Connect();
        const int repeticoes = 20;
        const auto t0 = Relogio::now();
        for (int i = 0; i < repeticoes; ++i) {
            zv::TDMAtualizacao dm(amb.scripts);
            dm.AtualizarBanco(principal, false, false);
        }
        const double tNoop = segundos(t0, Relogio::now()) / repeticoes;

        st.SetIterationTime(tRunner);
        totalRunner += tRunner;
        totalPsql += tPsql;
        totalNoop += tNoop;
        ++rodadas;
        amb.Apaga(dbRunner);
        amb.Apaga(dbPsql);
    }
    st.counters["comandos"] = comandos;
    st.counters["runner_s"] = totalRunner / rodadas;
    st.counters["psql_s"] = totalPsql / rodadas;
    st.counters["razao_runner_psql"] = totalRunner / totalPsql;
    st.counters["noop_ms"] = 1000.0 * totalNoop / rodadas;
    st.counters["razao_noop_migracao"] = totalNoop / totalRunner;
}

} // namespace

BENCHMARK(BM_Migracao)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
