#pragma once
// The dashboard synchronisation service: the way into the synchronisation and the owner of its two
// worker threads. A caller hands a movement's payload to the service (the delivery save does so through
// NotificarDashboardEntrega); the enqueue thread stores queued payloads as outbox rows and wakes the
// sender thread, which posts due rows to the family's cloud dashboard (uDashboardEnvio.h).
//
// The service is enabled exactly when the first configuration row holds a dashboard key
// (configuracao2.apikeydashboard). Iniciar starts both threads when it is; the program calls it after
// the login, so rows left pending by an earlier run, or written by the family's other programs, go out
// without waiting for a new movement. Finalizar stops the threads at the end: the enqueue thread first
// stores what is still queued (within dashboard/espera_finalizacao_ms), and each payload it could not
// store is written to the log by its key; a post under way finishes within the same wait.
//
// A store that fails for a passing reason (the database briefly unreachable, a conflict with another
// writer) keeps the payload in the queue and tries again after a growing pause; only a payload that can
// never be stored is dropped, and every drop is written to the log.
//
// Threads: the module lock guards the queue, both events, both thread references, the batch state and
// the captured connection settings; it is never held while a payload is built, stored or sent, while
// the database is queried or while a thread is waited for.
#include "dashboard/DTODashboardMovimento.h"
#include "persistence/database/zvConexao.h"
#include "platform/Configuracoes.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace dashboard {

// Longest wait, at the end of the program, for the queue to be stored.
inline const zv::Configuracao cfgEsperaFinalizacao{"dashboard", "espera_finalizacao_ms", "10000"};
// Longest wait of a worker thread between two cycles when nothing wakes it.
inline constexpr int EsperaCicloMs = 15000;

// An event that resets itself when a waiting thread wakes; several signals before a wake-up give one.
class TEventoAutoReset {
public:
    void SetEvent();
    // True when signalled within aMs milliseconds (the signal is consumed).
    bool WaitFor(int aMs);

private:
    std::mutex FMutex;
    std::condition_variable FCond;
    bool FSinalizado = false;
};

// A worker thread created running; Terminate asks it to end, WaitFor waits until it has.
class TThreadDashboard {
public:
    explicit TThreadDashboard(std::shared_ptr<TEventoAutoReset> aEvento) : FEvento(std::move(aEvento)) {}
    virtual ~TThreadDashboard();
    void Start();
    void Terminate() { FTerminated = true; }
    bool Terminated() const noexcept { return FTerminated.load(); }
    const std::atomic<bool>& Parada() const noexcept { return FTerminated; }
    void WaitFor();
    // Terminate, wake and wait; every derived class calls it in its destructor, before its own part of
    // the object is gone.
    void Encerra();

protected:
    virtual void Execute() = 0;
    // Waits for the thread's event at most aMs milliseconds (sleeps when it has none).
    void Espera(int aMs);

private:
    std::shared_ptr<TEventoAutoReset> FEvento;
    std::atomic<bool> FTerminated{false};
    std::thread FThread;
};

// The log of the synchronisation: "DashboardSync[" + context + "]: " + the trimmed message, on the
// debugger output (standard error), or to the function a test installs.
void LogDashboard(const QString& Contexto, const QString& Mensagem);
void DefineSaidaLogDashboard(std::function<void(const QString&)> aSaida);

// The main connection's settings, from which the workers open their own connections.
struct TParametrosConexao {
    QString ProviderName, Server, Database, Username, Password, ApplicationName;
    int Port = 0;
    int ConnectTimeout = 15;
};

QString LerApiKeyDashboard(TzvConexao& aConexao);
bool DashboardHabilitado();
bool DashboardHabilitadoNoLote();
void CapturarParametrosConexao();
// A copy of the captured settings, taken under the module lock; an empty provider when never captured.
TParametrosConexao ParametrosCapturados();
std::unique_ptr<TzvConexao> CriarConexaoWorker();

// Queues a payload (taking it over) and wakes the enqueue thread; nothing for no payload.
void Enfileirar(std::unique_ptr<TDashboardMovimentoPayload>& Payload, int EmpresaId, const QString& Contexto);
void SinalizarEnfileiramento();
// Stores every due queued payload; one connection for the whole cycle. aEncerrando: the program is
// ending, so passing failures are retried at short intervals.
void ProcessarFila(bool aEncerrando = false);
void SinalizarAposGravar();


} // namespace dashboard

// One queued payload, owned by the queue until it is stored or dropped.
struct TDashboardEnfileiramentoItem {
    std::unique_ptr<TDashboardMovimentoPayload> Payload;
    int EmpresaId = 0;
    QString Contexto;
    // Stores that failed for a passing reason, and when the next one is due.
    int Falhas = 0;
    std::chrono::steady_clock::time_point ProximaTentativa{};
};

class TDashboardEnfileiramentoThread : public dashboard::TThreadDashboard {
public:
    using TThreadDashboard::TThreadDashboard;
    ~TDashboardEnfileiramentoThread() override { Encerra(); }

protected:
    void Execute() override;
};

class TDashboardSync {
public:
    // Builds the payload of a delivery or counter order on the caller's thread and queues it; a
    // failure is logged and swallowed.
    static void EnfileirarEntrega(int CodEntrega, const QString& Operacao);
    // The same for a table order (both codes above 0) and for a point-of-sale sale.
    static void EnfileirarMesa(int CodMesa, int CodPedido, const QString& Operacao);
    static void EnfileirarVendaPdv(int CodVenda, const QString& Operacao, const QString& Tipo);
    // Starts the service when it is enabled, and from then on takes the deliveries that the delivery
    // save announces.
    static void Iniciar();
    static void Finalizar();
    static void IniciarLote();
    static void FinalizarLote();
    static void Sinalizar();
    // Queue length (for the main window and tests).
    static int QuantidadeNaFila();
};

// Hands a saved delivery over to the dashboard; never lets an exception reach the delivery save.
void NotificarDashboardEntrega(int CodEntrega, const QString& Operacao);
