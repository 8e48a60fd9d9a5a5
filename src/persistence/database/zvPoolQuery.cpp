#include "persistence/database/zvPoolQuery.h"

#include "persistence/database/zvConexao.h"
#include "persistence/database/zvDataSet.h"

#include <QHash>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

// ---------------------------------------------------------------------------------------------------------
// Thread numbers: our own, never reused in a run (system thread ids are), with a record of which threads
// are still running.
namespace {

std::mutex& mutexThreads()
{
    static std::mutex m;
    return m;
}
std::set<uint32_t>& threadsVivas()
{
    static std::set<uint32_t> s;
    return s;
}
std::atomic<uint32_t> proximaThread{1};
uint32_t threadPrincipal = 0;

struct TMarcaThread {
    uint32_t Id;
    TMarcaThread() : Id(proximaThread++)
    {
        std::lock_guard l(mutexThreads());
        threadsVivas().insert(Id);
    }
    ~TMarcaThread()
    {
        std::lock_guard l(mutexThreads());
        threadsVivas().erase(Id);
    }
};

// The first thread that asks is the main thread (the program's data modules are created there).
const bool principalMarcada = [] {
    threadPrincipal = zv::IdThreadAtual();
    return true;
}();

} // namespace

namespace zv {
uint32_t IdThreadAtual()
{
    thread_local TMarcaThread marca;
    return marca.Id;
}

bool ThreadViva(uint32_t id)
{
    if (id == threadPrincipal)
        return true;
    std::lock_guard l(mutexThreads());
    return threadsVivas().count(id) > 0;
}
} // namespace zv

// ---------------------------------------------------------------------------------------------------------
namespace {

struct TEntrada {
    QString Chave;
    size_t Hash = 0;
    const TzvConexao* Conn = nullptr;
    std::unique_ptr<TzvDataSet> Query;
    bool EmUso = false;
    int64_t Uso = 0;
    uint32_t Thread = 0;

    ~TEntrada()
    {
        if (Query) {
            try {
                Query->Close();
            } catch (...) {
            }
            Query.reset();
        }
    }
};

struct TPool {
    std::vector<std::unique_ptr<TEntrada>> Entradas;   // in creation order
    int64_t Contador = 0;
    int Limite = 128;
};

// The lock lives as long as the process; the pool itself goes at shutdown (Finaliza).
std::mutex& mutexPool()
{
    static std::mutex* m = new std::mutex;
    return *m;
}
TPool* pool = new TPool;

struct TFinalizacao {
    ~TFinalizacao() { TzvPoolQuery::Finaliza(); }
} finalizacao;

std::unique_ptr<TzvDataSet> novaQuery(TzvConexao* conn, const QString& sql, bool pooled)
{
    auto q = std::make_unique<TzvDataSet>(conn);
    q->CachedUpdates = true;
    q->DefaultValues = true;
    q->AutoPrepare = pooled;
    q->SetSQL(sql);
    return q;
}

// Under the pool lock, after a new entry of the calling thread was added.
void limpa(TPool& p, uint32_t threadAtual)
{
    std::vector<uint32_t> vivas, mortas;
    for (size_t i = p.Entradas.size(); i-- > 0;) {
        TEntrada& e = *p.Entradas[i];
        if (e.Thread == threadAtual)
            continue;
        bool viva;
        if (std::find(vivas.begin(), vivas.end(), e.Thread) != vivas.end())
            viva = true;
        else if (std::find(mortas.begin(), mortas.end(), e.Thread) != mortas.end())
            viva = false;
        else {
            viva = zv::ThreadViva(e.Thread);
            (viva ? vivas : mortas).push_back(e.Thread);
        }
        if (!viva && !e.EmUso)
            p.Entradas.erase(p.Entradas.begin() + static_cast<std::ptrdiff_t>(i));
    }
    int daThread = 0;
    for (const auto& e : p.Entradas)
        if (e->Thread == threadAtual)
            ++daThread;
    while (daThread > p.Limite) {
        std::ptrdiff_t menor = -1;
        for (size_t i = 0; i < p.Entradas.size(); ++i) {
            const TEntrada& e = *p.Entradas[i];
            if (e.Thread == threadAtual && !e.EmUso && (menor < 0 || e.Uso < p.Entradas[static_cast<size_t>(menor)]->Uso))
                menor = static_cast<std::ptrdiff_t>(i);
        }
        if (menor < 0)
            break;   // every entry of the thread is busy: it keeps them all
        p.Entradas.erase(p.Entradas.begin() + menor);
        --daThread;
    }
}

} // namespace

QString TzvPoolQuery::MontaChave(const TzvConexao* aConn, const QString& aSQL)
{
    return QStringLiteral("%1|%2|")
               .arg(aConn ? aConn->Identidade() : 0, 8, 16, QLatin1Char('0'))
               .arg(zv::IdThreadAtual(), 8, 16, QLatin1Char('0'))
               .toUpper()
        + aSQL;
}

TzvDataSet* TzvPoolQuery::ObterQuery(TzvConexao* aConn, const QString& aSQL, bool aSemPool)
{
    // The pool learns of ended sessions from the connection layer; no entry exists before the first call.
    static std::once_flag observando;
    std::call_once(observando, [] { TzvConexao::AdicionaObservadorFimSessao(&TzvPoolQuery::RemoverConexao); });
    {
        std::lock_guard l(mutexPool());
        if (aSemPool || !pool || pool->Limite < 1)
            aSemPool = true;
    }
    if (aSemPool)
        return novaQuery(aConn, aSQL, false).release();

    const QString chave = MontaChave(aConn, aSQL);
    const size_t hash = qHash(chave);
    {
        std::lock_guard l(mutexPool());
        if (pool) {
            for (auto& e : pool->Entradas) {
                if (!e->EmUso && e->Hash == hash && e->Conn == aConn && e->Chave == chave) {
                    e->EmUso = true;
                    e->Uso = ++pool->Contador;
                    return e->Query.get();
                }
            }
        }
    }
    // Built outside the lock: building touches nothing shared.
    auto e = std::make_unique<TEntrada>();
    e->Chave = chave;
    e->Hash = hash;
    e->Conn = aConn;
    e->Query = novaQuery(aConn, aSQL, true);
    e->EmUso = true;
    e->Thread = zv::IdThreadAtual();
    TzvDataSet* q = e->Query.get();
    std::lock_guard l(mutexPool());
    if (!pool) {
        e->Query.release();
        return q;   // the pool went away meanwhile: the query is private
    }
    e->Uso = ++pool->Contador;
    const uint32_t thread = e->Thread;
    pool->Entradas.push_back(std::move(e));
    limpa(*pool, thread);
    return q;
}

void TzvPoolQuery::DevolverQuery(TzvDataSet* aQuery)
{
    if (!aQuery)
        return;
    bool falhou = false;
    try {
        if (aQuery->Active()) {
            if (aQuery->CachedUpdates && aQuery->UpdatesPending())
                aQuery->CancelUpdates();
            aQuery->Close();
        }
        aQuery->ClearParamValues();
    } catch (...) {
        falhou = true;
    }
    {
        std::lock_guard l(mutexPool());
        if (pool) {
            for (size_t i = 0; i < pool->Entradas.size(); ++i) {
                if (pool->Entradas[i]->Query.get() == aQuery) {
                    if (falhou)
                        pool->Entradas.erase(pool->Entradas.begin() + static_cast<std::ptrdiff_t>(i));
                    else
                        pool->Entradas[i]->EmUso = false;
                    return;
                }
            }
        }
    }
    // Not (or no longer) an entry: a private query, or one whose connection left the pool meanwhile.
    try {
        delete aQuery;
    } catch (...) {
    }
}

void TzvPoolQuery::RemoverConexao(const TzvConexao* aConn)
{
    std::vector<std::unique_ptr<TEntrada>> livres;
    {
        std::lock_guard l(mutexPool());
        if (!pool)
            return;
        for (size_t i = pool->Entradas.size(); i-- > 0;) {
            auto& e = pool->Entradas[i];
            if (e->Conn != aConn)
                continue;
            if (e->EmUso)
                e->Query.release();   // lives on with whoever holds it; DevolverQuery frees it
            else
                livres.push_back(std::move(e));
            pool->Entradas.erase(pool->Entradas.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // idle queries freed outside the lock
}

int TzvPoolQuery::LimitePorThread()
{
    std::lock_guard l(mutexPool());
    return pool ? pool->Limite : 0;
}

void TzvPoolQuery::DefineLimitePorThread(int limite)
{
    std::lock_guard l(mutexPool());
    if (pool)
        pool->Limite = limite;
}

int TzvPoolQuery::QuantidadeEntradas()
{
    std::lock_guard l(mutexPool());
    return pool ? static_cast<int>(pool->Entradas.size()) : 0;
}

int TzvPoolQuery::QuantidadeEntradasDaThread()
{
    const uint32_t t = zv::IdThreadAtual();
    std::lock_guard l(mutexPool());
    int n = 0;
    if (pool)
        for (const auto& e : pool->Entradas)
            n += e->Thread == t ? 1 : 0;
    return n;
}

void TzvPoolQuery::Finaliza()
{
    TPool* p = nullptr;
    {
        std::lock_guard l(mutexPool());
        p = pool;
        pool = nullptr;
        if (!p)
            return;
        for (auto& e : p->Entradas)
            if (e->EmUso)
                e->Query.release();
    }
    delete p;
}
