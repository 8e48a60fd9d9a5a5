#include "support/BancoTeste.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace QuorvaneTest {
namespace {
std::string ambiente(const char* nome, const char* padrao)
{
    const char* v = std::getenv(nome);
    return v && *v ? v : padrao;
}

struct Conexao {
    PGconn* c = nullptr;
    explicit Conexao(const std::string& info) : c(PQconnectdb(info.c_str()))
    {
        if (PQstatus(c) != CONNECTION_OK) {
            std::string msg = PQerrorMessage(c);
            PQfinish(c);
            c = nullptr;
            throw std::runtime_error("test database connection failed: " + msg);
        }
    }
    ~Conexao() { if (c) PQfinish(c); }
};

std::string aspas(const std::string& ident)
{
    std::string r = "\"";
    for (char ch : ident) { if (ch == '"') r += '"'; r += ch; }
    return r + "\"";
}
} // namespace

ServidorTeste ServidorTeste::DoAmbiente()
{
    if (!std::getenv("PGPORT"))
        throw std::runtime_error("no PostgreSQL for the tests: run them with scripts/test, or source scripts/pg-env");
    return {ambiente("PGHOST", "127.0.0.1"), ambiente("PGPORT", "5432"), ambiente("PGUSER", "postgres")};
}

std::string ServidorTeste::ConnInfo(const std::string& banco) const
{
    return "host=" + host + " port=" + porta + " user=" + usuario + " dbname=" + banco + " connect_timeout=10";
}

void ExecutaSql(const std::string& connInfo, const std::string& sql)
{
    Conexao c(connInfo);
    PGresult* r = PQexec(c.c, sql.c_str());
    const auto st = PQresultStatus(r);
    std::string msg = PQresultErrorMessage(r);
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error("SQL failed: " + msg + " in: " + sql.substr(0, 400));
}

std::vector<std::string> ConsultaColuna(const std::string& connInfo, const std::string& sql)
{
    Conexao c(connInfo);
    PGresult* r = PQexec(c.c, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::string msg = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("SQL failed: " + msg + " in: " + sql.substr(0, 400));
    }
    std::vector<std::string> v;
    for (int i = 0; i < PQntuples(r); ++i)
        v.push_back(PQgetisnull(r, i, 0) ? "<null>" : PQgetvalue(r, i, 0));
    PQclear(r);
    return v;
}

std::string ConsultaValor(const std::string& connInfo, const std::string& sql)
{
    auto v = ConsultaColuna(connInfo, sql);
    return v.empty() ? std::string("<none>") : v.front();
}

const char* BancoTemporario::NomeTemplate() { return "quorvane_template"; }

bool BancoTemporario::TemplateExiste()
{
    const auto s = ServidorTeste::DoAmbiente();
    return ConsultaValor(s.ConnInfo("postgres"),
                         std::string("select count(*) from pg_database where datname = '") + NomeTemplate() + "'") == "1";
}

BancoTemporario::BancoTemporario(const std::string& modelo, bool vazio) : FServidor(ServidorTeste::DoAmbiente())
{
    static std::atomic<int> contador{0};
    std::random_device rd;
    FNome = "qt_" + std::to_string(getpid()) + "_" + std::to_string(contador++) + "_" + std::to_string(rd() % 100000);
    std::string origem = modelo;
    if (origem.empty() && !vazio && TemplateExiste())
        origem = NomeTemplate();
    std::string sql = "CREATE DATABASE " + aspas(FNome);
    sql += origem.empty() ? " TEMPLATE template0 ENCODING 'UTF8'" : " TEMPLATE " + aspas(origem);
    // Cloning waits while another session is connected to the template; retry a little.
    for (int tentativa = 0;; ++tentativa) {
        try {
            ExecutaSql(FServidor.ConnInfo("postgres"), sql);
            break;
        } catch (const std::exception&) {
            if (tentativa >= 50)
                throw;
            usleep(100000);
        }
    }
}

BancoTemporario::~BancoTemporario()
{
    try {
        ExecutaSql(FServidor.ConnInfo("postgres"), "DROP DATABASE IF EXISTS " + aspas(FNome) + " WITH (FORCE)");
    } catch (...) {
    }
}

void BancoTeste::SetUp() { FBanco = std::make_unique<BancoTemporario>(std::string(), FBancoVazio); }
void BancoTeste::TearDown() { FBanco.reset(); }

} // namespace QuorvaneTest
