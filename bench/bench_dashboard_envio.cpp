// The dashboard sender beside a hand-written libpq sender doing the same work, in one run, against the
// fake cloud dashboard on loopback: per batch of up to 25 rows of one issuer one claim statement and one
// mark statement (two commits), the body built and compressed the same way (every row here is longer
// than the compression threshold), one new HTTP request per post.
//
// Each sender drains the same number of batches starting from a backlog of 1,000, 10,000 and 100,000 due
// rows (and from 1,000 due rows behind 100,000 already sent), the two in turn, each drain starting from the
// same backlog topped up again, repeated and taken at the median. Printed:
// rows per second of both, their ratio, and the commits per batch of ours beside the least (2).
// Goals: ours at least 0.8x the hand-written rate from 10,000 rows; ours from 100,000 at least 0.9x ours
// from 1,000; commits per batch not growing with the backlog.
// Needs a PostgreSQL cluster and the migrated template (scripts/pg-env, quorvane-criabanco --template).
#include "dashboard/uDashboardEnvio.h"
#include "dashboard/uDashboardSync.h"
#include "fakes/FakeDashboard.h"
#include "persistence/compression/zvUtils.h"
#include "persistence/database/dmDM1.h"
#include "persistence/database/zvPoolQuery.h"
#include "persistence/requests/zvRequestBase.h"
#include "platform/Configuracoes.h"
#include "support/BancoTeste.h"
#include "support/ConexaoTeste.h"

#include <curl/curl.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace QuorvaneTest;

namespace {

constexpr int Lotes = 40;         // batches drained per measure: 1,000 rows
constexpr int Repeticoes = 9;
constexpr int ContagensDeCommits = 3;
constexpr const char* Chave = "chave-bench";
constexpr const char* Emissor = "12345678000199";

using Relogio = std::chrono::steady_clock;

// Rows of one issuer numbered `de` to `ate`, with that queue status, each newer than the one before.
void Linhas(const BancoTemporario& banco, int de, int ate, const std::string& status)
{
    banco.Executa("insert into dashboard_movimento (chave_integracao, origem, operacao, tipo, status_movimento, cnpj_emitente, imei, "
                      "payload_json, status_fila, enviado_em, created_at) select 'B' || g, 'ENTREGA', 'FINALIZACAO', 'ENTREGA', 'FECHADA', '"
                      + std::string(Emissor) + "', 'I', '{\"movimento\":{\"chave_integracao\":\"B' || g || '\",\"observacoes\":\"' || "
                      "repeat('x', 1200) || '\"},\"itens\":[],\"pagamentos\":[]}', '" + status + "', "
                      + (status == "ENVIADO" ? "localtimestamp" : "null") + ", localtimestamp - interval '1 day' + g * interval '1 millisecond' "
                      "from generate_series(" + std::to_string(de) + ", " + std::to_string(ate) + ") g");
}

// `devidas` pending rows of one issuer, created after `enviadas` rows already sent. Returns the next
// row number.
int Enche(const BancoTemporario& banco, int devidas, int enviadas)
{
    banco.Executa("truncate dashboard_movimento cascade");
    if (enviadas > 0)
        Linhas(banco, 1, enviadas, "ENVIADO");
    Linhas(banco, enviadas + 1, enviadas + devidas, "PENDENTE");
    banco.Executa("vacuum analyze dashboard_movimento");
    banco.Executa("checkpoint");
    return enviadas + devidas + 1;
}

// The backlog back to `devidas` due rows after a drain: the rows it sent go (with their dead versions)
// and as many new ones arrive behind the rest, so each drain starts from the same queue.
void Repoe(const BancoTemporario& banco, int devidas, int enviadas, int& proxima)
{
    banco.Executa("delete from dashboard_movimento where status_fila <> 'PENDENTE' and substr(chave_integracao, 2)::integer > "
                  + std::to_string(enviadas));
    const int faltam = devidas - std::stoi(banco.Valor("select count(*) from dashboard_movimento where status_fila = 'PENDENTE'"));
    if (faltam > 0) {
        Linhas(banco, proxima, proxima + faltam - 1, "PENDENTE");
        proxima += faltam;
    }
    banco.Executa("vacuum analyze dashboard_movimento");
    banco.Executa("checkpoint");
}

// Commits of the database, read by a session of its own each time; a read counts in the next one.
// Commits of finished sessions reach the statistics a moment later: read until only our own read moved
// the count. `leituras` gets the number of reads made.
long long CommitsAssentados(const BancoTemporario& banco, int& leituras)
{
    const auto le = [&] {
        ++leituras;
        return std::stoll(banco.Valor("select xact_commit from pg_stat_database where datname = current_database()"));
    };
    leituras = 0;
    long long anterior = le();
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long long atual = le();
        if (atual == anterior + 1)
            return atual;
        anterior = atual;
    }
    return anterior;
}

struct Medida {
    int linhas = 0;
    double segundos = 0;
    double PorSegundo() const { return segundos > 0 ? linhas / segundos : 0; }
};

// Ours: the sender's own step on a worker connection, as a cycle runs it. The commits of opening the
// connection and reading the key are those of a run with no batch; the rest are the batches'.
Medida Nosso(const BancoTemporario& banco, int lotes, long long* commits = nullptr)
{
    const std::atomic<bool> continua{false};
    int leituras = 0;
    const long long antes = commits ? CommitsAssentados(banco, leituras) : 0;
    Medida m;
    {
        auto conexao = dashboard::CriarConexaoWorker();
        const QString chave = dashboard::LerApiKeyDashboard(*conexao);
        const auto inicio = Relogio::now();
        for (int i = 0; i < lotes; ++i) {
            const int n = dashboard::ProcessarLote(*conexao, chave, continua);
            if (n == 0)
                break;
            m.linhas += n;
        }
        m.segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
        TzvPoolQuery::RemoverConexao(conexao.get());
        conexao->Disconnect();
    }
    // The later reads hold the last read of `antes` and all of their own but the last.
    if (commits) {
        const long long depois = CommitsAssentados(banco, leituras);
        *commits = depois - antes - leituras;
    }
    return m;
}

// The hand-written sender: libpq with two prepared statements, libcurl for the post.
class EnviadorManual {
public:
    EnviadorManual(const std::string& connInfo, std::string url) : FUrl(std::move(url))
    {
        FConn = PQconnectdb(connInfo.c_str());
        if (PQstatus(FConn) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(FConn));
        // The least a claim can read: first sends only (no retry or takeover), oldest first, in the order
        // of the queue index the schema has always had (status_fila, proxima_tentativa_em, created_at).
        Prepara("reserva",
                "with primeiro as ("
                "  select cnpj_emitente from dashboard_movimento"
                "   where status_fila = 'PENDENTE' and proxima_tentativa_em is null"
                "   order by status_fila, proxima_tentativa_em, created_at limit 1"
                "), lote as ("
                "  select d.id from dashboard_movimento d"
                "   where d.status_fila = 'PENDENTE' and d.proxima_tentativa_em is null"
                "     and d.cnpj_emitente = (select cnpj_emitente from primeiro)"
                "   order by d.status_fila, d.proxima_tentativa_em, d.created_at limit 25 for update skip locked"
                ") update dashboard_movimento m set status_fila = 'ENVIANDO', tentativas = m.tentativas + 1,"
                "         ultima_tentativa_em = localtimestamp, proxima_tentativa_em = null, ultimo_erro = '', updated_at = localtimestamp"
                "    from lote where m.id = lote.id"
                "  returning m.id, m.payload_json, m.cnpj_emitente");
        Prepara("marca",
                "update dashboard_movimento set status_fila = 'ENVIADO', enviado_em = localtimestamp, proxima_tentativa_em = null,"
                " ultimo_erro = '', updated_at = localtimestamp where id = any($1::integer[])");
    }
    ~EnviadorManual() { PQfinish(FConn); }
    EnviadorManual(const EnviadorManual&) = delete;
    EnviadorManual& operator=(const EnviadorManual&) = delete;

    int Lote()
    {
        PGresult* r = PQexecPrepared(FConn, "reserva", 0, nullptr, nullptr, nullptr, 0);
        Confere(r, PGRES_TUPLES_OK);
        const int n = PQntuples(r);
        if (n == 0) {
            PQclear(r);
            return 0;
        }
        std::string corpo = n > 1 ? "[" : "", ids = "{";
        for (int i = 0; i < n; ++i) {
            if (i) {
                corpo += ',';
                ids += ',';
            }
            ids += PQgetvalue(r, i, 0);
            corpo += PQgetvalue(r, i, 1);
        }
        if (n > 1)
            corpo += ']';
        ids += '}';
        const std::string cnpj = PQgetvalue(r, 0, 2);
        PQclear(r);
        if (corpo.size() >= std::size_t(dashboard::TamanhoCompactacao))
            corpo = CompactaGZip(QString::fromStdString(corpo)).toStdString();
        Posta(cnpj, corpo);
        const char* valores[1] = {ids.c_str()};
        PGresult* m = PQexecPrepared(FConn, "marca", 1, valores, nullptr, nullptr, 0);
        Confere(m, PGRES_COMMAND_OK);
        PQclear(m);
        return n;
    }

private:
    void Prepara(const char* nome, const char* sql)
    {
        PGresult* r = PQprepare(FConn, nome, sql, 0, nullptr);
        Confere(r, PGRES_COMMAND_OK);
        PQclear(r);
    }
    void Confere(PGresult* r, ExecStatusType esperado)
    {
        if (PQresultStatus(r) != esperado) {
            const std::string erro = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(erro);
        }
    }
    static size_t Descarta(char*, size_t tamanho, size_t n, void*) { return tamanho * n; }
    void Posta(const std::string& cnpj, const std::string& corpo)
    {
        CURL* h = curl_easy_init();
        curl_slist* cab = nullptr;
        for (const std::string& c : {std::string("Expect:"), std::string("Content-Type: text/plain"), std::string("Accept: application/json"),
                                     "cnpj_emitente: " + cnpj, std::string("dados_emitente: 0"), std::string("testar_imei: nao"),
                                     std::string("apikeydashboard: ") + Chave})
            cab = curl_slist_append(cab, c.c_str());
        const std::string url = FUrl + "dashboard/Receber";
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, cab);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, corpo.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, long(corpo.size()));
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Descarta);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(dashboard::TimeoutEnvioMs));
        const CURLcode rc = curl_easy_perform(h);
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(cab);
        curl_easy_cleanup(h);
        if (rc != CURLE_OK || status < 200 || status > 299)
            throw std::runtime_error("hand-written post failed");
    }

    PGconn* FConn = nullptr;
    std::string FUrl;
};

Medida Manual(const BancoTemporario& banco, const std::string& url, int lotes)
{
    EnviadorManual enviador(banco.ConnInfo(), url);
    Medida m;
    const auto inicio = Relogio::now();
    for (int i = 0; i < lotes; ++i) {
        const int n = enviador.Lote();
        if (n == 0)
            break;
        m.linhas += n;
    }
    m.segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
    return m;
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Caso {
    const char* nome;
    int devidas, enviadas;
};

} // namespace

int main()
{
    if (!BancoTemporario::TemplateExiste()) {
        std::cerr << "no migrated template database (scripts/pg-env, quorvane-criabanco --template)\n";
        return 1;
    }
    zv::IniciaCurl();
    BancoTemporario banco;
    auto conexao = ConectaBancoTeste(banco);
    TDM1 dm1;
    dm1.DefineConexaoPrincipal(conexao.get());
    banco.Executa(std::string("update configuracao2 set apikeydashboard = '") + Chave + "'");
    // Autovacuum's own transactions would count as commits of the sender.
    banco.Executa("alter table dashboard_movimento set (autovacuum_enabled = false)");
    fake::FakeDashboard dashboardFalso(Chave);
    zv::DefineConfiguracaoTeste(QStringLiteral("zvapi"), QStringLiteral("url_base"), QString::fromStdString(dashboardFalso.UrlBase()));
    dashboard::CapturarParametrosConexao();

    // Opening a worker connection and reading the key, without a batch.
    long long commitsAbertura = 0;
    Nosso(banco, 0, &commitsAbertura);

    const Caso casos[] = {{"1,000", 1000, 0}, {"10,000", 10000, 0}, {"100,000", 100000, 0}, {"1,000 behind 100,000 sent", 1000, 100000}};
    std::vector<double> taxaNossa, taxaManual, commits;
    std::printf("%-28s %14s %20s %8s %20s\n", "backlog (due rows)", "ours rows/s", "hand-written rows/s", "ratio", "ours commits/batch");
    for (const Caso& c : casos) {
        std::vector<double> nossas, manuais, porLote;
        int proxima = Enche(banco, c.devidas, c.enviadas);
        for (int r = 0; r < Repeticoes; ++r) {
            // The commits are counted on the first drains only: reading them waits for the statistics to settle.
            long long k = 0;
            const Medida n = Nosso(banco, Lotes, r < ContagensDeCommits ? &k : nullptr);
            const int lotes = (n.linhas + dashboard::LinhasPorLote - 1) / dashboard::LinhasPorLote;
            nossas.push_back(n.PorSegundo());
            if (r < ContagensDeCommits)
                porLote.push_back(lotes ? double(k - commitsAbertura) / lotes : 0);
            Repoe(banco, c.devidas, c.enviadas, proxima);
            manuais.push_back(Manual(banco, dashboardFalso.UrlBase(), Lotes).PorSegundo());
            Repoe(banco, c.devidas, c.enviadas, proxima);
        }
        taxaNossa.push_back(Mediana(nossas));
        taxaManual.push_back(Mediana(manuais));
        commits.push_back(Mediana(porLote));
        std::printf("%-28s %14.0f %20.0f %8.2f %20.2f\n", c.nome, taxaNossa.back(), taxaManual.back(), taxaNossa.back() / taxaManual.back(),
                    commits.back());
        std::fflush(stdout);
    }
    const double queda = taxaNossa[2] / taxaNossa[0];
    std::printf("\nours from 100,000 / ours from 1,000: %.2f (goal at least 0.90)\n", queda);
    std::printf("ours / hand-written from 10,000: %.2f, from 100,000: %.2f (goal at least 0.80)\n", taxaNossa[1] / taxaManual[1],
                taxaNossa[2] / taxaManual[2]);
    std::printf("commits per batch: %.2f at 1,000, %.2f at 100,000 (least 2; goal not growing)\n", commits[0], commits[2]);

    TzvPoolQuery::RemoverConexao(conexao.get());
    zv::LimpaConfiguracoesTeste();
    dashboard::DefineSaidaLogDashboard([](const QString&) {});
    return 0;
}
