#pragma once
// The process-wide pool of queries: a thread that runs the same SQL text again on the same connection gets
// back the query it used before instead of a new one. The server-side prepared statement belongs to the
// connection (keyed by the text, shared by every query with that text); pooled queries ask for it from
// their first run.
//
// Key: the connection's identity, the thread and the complete SQL text. Each thread keeps at most
// LimitePorThread() idle entries: a miss that goes beyond it evicts the thread's least recently used idle
// entry (busy entries are never evicted, so a thread holding more at once keeps them all). Entries of
// threads that ended are purged by the next miss of another thread. A connection that disconnects,
// reconnects, loses its session or is destroyed drops its entries; a query of such a connection that a
// caller still holds stays usable and is freed when it is given back.
//
// The lock guards only the entry list, the use counter and the in-use flags; queries never run under it.
#include <QString>

#include <cstdint>

class TzvConexao;
class TzvDataSet;

class TzvPoolQuery {
public:
    // A query for aSQL on aConn: pooled, or private when aSemPool (or when the pool is off or gone).
    // Give it back with DevolverQuery in every case, also after an error. Raises only when building a
    // new query fails.
    static TzvDataSet* ObterQuery(TzvConexao* aConn, const QString& aSQL, bool aSemPool);
    // Resets the query (pending changes cancelled, closed, parameter values cleared) and keeps it for
    // reuse; a private query, or one whose reset failed, is freed. nullptr is ignored.
    static void DevolverQuery(TzvDataSet* aQuery);
    // Drops every entry of aConn: idle ones are freed, busy ones leave the pool with their holders.
    static void RemoverConexao(const TzvConexao* aConn);

    static QString MontaChave(const TzvConexao* aConn, const QString& aSQL);

    // The per-thread limit (128); below 1 switches pooling off. Tests shorten it.
    static int LimitePorThread();
    static void DefineLimitePorThread(int limite);
    // What the pool holds now: all entries, or those of the calling thread.
    static int QuantidadeEntradas();
    static int QuantidadeEntradasDaThread();
    // Frees the pool at shutdown (busy entries leave it); afterwards every query is private.
    static void Finaliza();
};

namespace zv {
// A number for the calling thread that no other thread of this run ever gets, and whether the thread
// that had a number is still running.
uint32_t IdThreadAtual();
bool ThreadViva(uint32_t id);
} // namespace zv
