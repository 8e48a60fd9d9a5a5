#pragma once
// Two copies of the program meeting on one row or lock: the other copy is a libpq connection of its own
// holding a transaction open, and ours runs on a thread until it waits for what the other holds.
#include "support/BancoTeste.h"

#include <libpq-fe.h>

#include <functional>
#include <string>

namespace QuorvaneTest {

// Another copy of the program on its own connection; throws std::runtime_error when it cannot connect.
class OutraCopia {
public:
    explicit OutraCopia(const std::string& connInfo);
    ~OutraCopia();
    OutraCopia(const OutraCopia&) = delete;
    OutraCopia& operator=(const OutraCopia&) = delete;
    // Runs SQL (several statements may go in one text); the first value of the last result, or "" when it
    // has no row. Throws std::runtime_error with the server's message on failure.
    std::string Executa(const std::string& sql);

private:
    PGconn* FConn;
};

struct FimDaEspera {
    std::string erro;   // what ours threw; empty when it ended normally
    bool esperou;       // ours was waiting on a lock when it was let go
};

// Runs `nossa` on a thread of its own. Once a session of `banco` waits on a lock (of the kind
// `evento` names, as pg_stat_activity.wait_event shows it, e.g. "advisory"; any when empty) or ours has
// ended without waiting, `libera` ends the other copy's transaction; then the thread is joined.
FimDaEspera RodaAteEsperarTrava(const BancoTemporario& banco, const std::function<void()>& nossa,
                                const std::function<void()>& libera, const std::string& evento = std::string());

} // namespace QuorvaneTest
