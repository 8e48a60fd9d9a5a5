#include "support/OutraCopia.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace QuorvaneTest {

OutraCopia::OutraCopia(const std::string& connInfo) : FConn(PQconnectdb(connInfo.c_str()))
{
    if (PQstatus(FConn) != CONNECTION_OK) {
        const std::string msg = PQerrorMessage(FConn);
        PQfinish(FConn);
        throw std::runtime_error("test database connection failed: " + msg);
    }
}

OutraCopia::~OutraCopia() { PQfinish(FConn); }

std::string OutraCopia::Executa(const std::string& sql)
{
    PGresult* r = PQexec(FConn, sql.c_str());
    const ExecStatusType s = PQresultStatus(r);
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) {
        const std::string msg = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("the other copy's SQL failed: " + msg);
    }
    std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

FimDaEspera RodaAteEsperarTrava(const BancoTemporario& banco, const std::function<void()>& nossa,
                                const std::function<void()>& libera, const std::string& evento)
{
    // Watched from a connection of its own, which never waits itself.
    OutraCopia vigia(banco.ConnInfo());
    std::string espera = "select count(*) from pg_stat_activity where wait_event_type = 'Lock' and datname = '" + banco.Nome() + "'";
    if (!evento.empty())
        espera += " and wait_event = '" + evento + "'";

    FimDaEspera fim{std::string(), false};
    std::atomic<bool> terminou{false};
    std::thread t([&] {
        try {
            nossa();
        } catch (const std::exception& e) {
            fim.erro = e.what();
        }
        terminou = true;
    });
    try {
        while (!fim.esperou && !terminou) {
            fim.esperou = vigia.Executa(espera) != "0";
            std::this_thread::yield();
        }
        libera();
    } catch (...) {
        // Ours may still be waiting on the other copy: let it go before the thread is joined.
        try {
            libera();
        } catch (...) {
        }
        t.join();
        throw;
    }
    t.join();
    return fim;
}

} // namespace QuorvaneTest
