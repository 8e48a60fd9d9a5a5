// The dashboard sender draining a backlog of 10,000 outbox rows of one issuer against the fake cloud
// dashboard, answering at once and after 20 ms: rows sent per second, and the database commits each
// batch of 25 costs, against the least a batch needs (one claim and one mark commit), as a ratio.
// Needs a PostgreSQL cluster and the migrated template (scripts/pg-env, quorvane-criabanco --template).
#include "dashboard/uDashboardEnvio.h"
#include "dashboard/uDashboardSync.h"
#include "fakes/FakeDashboard.h"
#include "persistence/database/dmDM1.h"
#include "persistence/database/zvPoolQuery.h"
#include "platform/Configuracoes.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

using namespace QuorvaneTest;

namespace {

constexpr int Linhas = 10000;
constexpr int PorLote = dashboard::LinhasPorLote;

// Commits of the database, read by a session of its own each time; every read adds its own commit to
// the next one. Leituras counts them.
struct ContadorCommits {
    const BancoTemporario& banco;
    int Leituras = 0;
    long long Le()
    {
        ++Leituras;
        return std::stoll(banco.Valor("select xact_commit from pg_stat_database where datname = current_database()"));
    }
    // Commits of finished sessions reach the statistics a moment later: read until only our own read
    // moved the count.
    long long Assentado()
    {
        long long anterior = Le();
        for (int i = 0; i < 50; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const long long atual = Le();
            if (atual == anterior + 1)
                return atual;
            anterior = atual;
        }
        return anterior;
    }
};

void BM_EnvioDoAcumulado(benchmark::State& state)
{
    const int latencia = int(state.range(0));
    BancoTemporario banco;
    auto conexao = ConectaBancoTeste(banco);
    TDM1 dm1;
    dm1.DefineConexaoPrincipal(conexao.get());
    banco.Executa("update configuracao2 set apikeydashboard = 'chave-bench'");
    // Autovacuum's own transactions would count as commits of the sender.
    banco.Executa("alter table dashboard_movimento set (autovacuum_enabled = false)");
    fake::FakeDashboard dashboardFalso("chave-bench");
    dashboardFalso.Latencia(latencia);
    zv::DefineConfiguracaoTeste(QStringLiteral("zvapi"), QStringLiteral("url_base"), QString::fromStdString(dashboardFalso.UrlBase()));
    dashboard::CapturarParametrosConexao();
    const std::atomic<bool> continua{false};
    double linhasPorSegundo = 0, commitsPorLote = 0;

    for (auto _ : state) {
        state.PauseTiming();
        banco.Executa("delete from dashboard_movimento");
        banco.Executa("insert into dashboard_movimento (chave_integracao, origem, operacao, tipo, status_movimento, cnpj_emitente, imei, "
                      "payload_json, created_at) select 'B' || g, 'ENTREGA', 'FINALIZACAO', 'ENTREGA', 'FECHADA', '12345678000199', 'I', "
                      "'{\"movimento\":{\"chave_integracao\":\"B' || g || '\",\"observacoes\":\"' || repeat('x', 1200) || '\"},\"itens\":[],\"pagamentos\":[]}', "
                      "localtimestamp + g * interval '1 microsecond' from generate_series(1, " + std::to_string(Linhas) + ") g");
        ContadorCommits contador{banco};
        const long long antes = contador.Assentado();
        contador.Leituras = 1;   // the read that gave antes: its commit falls inside the measure
        state.ResumeTiming();

        const auto inicio = std::chrono::steady_clock::now();
        dashboard::ProcessarPendentes(continua);
        const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

        state.PauseTiming();
        const long long depois = contador.Assentado();
        const int enviados = std::stoi(banco.Valor("select count(*) from dashboard_movimento where status_fila = 'ENVIADO'"));
        if (enviados != Linhas)
            state.SkipWithError("not every row was sent");
        linhasPorSegundo = enviados / segundos;
        // Our own reads are left out; the last one's commit is not in depois.
        commitsPorLote = double(depois - antes - (contador.Leituras - 1)) / (Linhas / PorLote);
        state.ResumeTiming();
    }
    state.counters["linhas_por_s"] = linhasPorSegundo;
    state.counters["commits_por_lote"] = commitsPorLote;
    state.counters["razao_commits"] = commitsPorLote / 2.0;
    TzvPoolQuery::RemoverConexao(conexao.get());
    zv::LimpaConfiguracoesTeste();
    dashboard::DefineSaidaLogDashboard([](const QString&) {});
}
BENCHMARK(BM_EnvioDoAcumulado)->Arg(0)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (!BancoTemporario::TemplateExiste()) {
        std::cerr << "no migrated template database (scripts/pg-env, quorvane-criabanco --template)\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
