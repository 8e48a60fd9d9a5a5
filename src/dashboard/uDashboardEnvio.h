#pragma once
// The dashboard sender: posts the outbox rows of dashboard_movimento to the family's cloud dashboard
// ([zvapi] url_base + "dashboard/Receber") from its own thread. Each cycle opens a database connection
// of its own, reads the dashboard key, and repeats one step until a step finds nothing: claim up to 25
// due rows of one issuer, post them in one request, mark each row sent or failed. A batch that fails is
// sent again row by row; a failed row waits 30 s times its attempt (30 to 300 s) and is retried without
// limit; a claim older than 600 s is taken over.
//
// - The claim and the read are one statement over a FOR UPDATE SKIP LOCKED pick, so two senders never
//   post one claim twice, and the marks are fenced on the claim: a row that the store rewrote while it
//   was being sent (a cancellation after the finish) stays pending and goes out again.
// - The status alone says whether a post was taken: once a 2xx status line has arrived, a body that then
//   stalls past the time-out ([dashboard] tempo_limite_ms), is cut short or reset still settles its rows.
// - Every time is the database's clock.
// - The dashboard key travels only over verified TLS, or plain HTTP to this computer (127.0.0.1,
//   localhost, ::1); it never reaches a log line or ultimo_erro. Header values with control characters
//   are refused.
// - A stop request is seen between steps and between single posts. A post under way when the program
//   ends may finish within [dashboard] espera_finalizacao_ms and is aborted only past it, so a dashboard
//   that already took the rows does not get them again at the next start, and a dead one never holds
//   the program's end; the rows of an interrupted batch are due again at once.
// - Without a usable address ([zvapi] url_base empty, or one the key may not travel to) nothing is
//   claimed and the rows stay due as they are; the service says so in the log when it starts and then
//   at most once an hour while rows are due.
// - The key travels URL-encoded in its header, as the family's client sends it.
#include "persistence/database/zvConexao.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "dashboard/uDashboardSync.h"

namespace dashboard {

inline constexpr int LinhasPorLote = 25;
inline constexpr int SegundosReservaAbandonada = 600;
inline constexpr int TamanhoCompactacao = 2048;
inline constexpr int CaracteresRespostaNoErro = 400;
inline constexpr qsizetype BytesRespostaGuardados = 4 * 1024 * 1024;   // of an answer; the rest is not read
inline constexpr int CaracteresUltimoErro = 1000;
inline constexpr int TimeoutEnvioMs = 15000;
// The time-out of one post (connecting and the whole exchange); not a number or not above 0: TimeoutEnvioMs.
inline const zv::Configuracao cfgTempoLimiteEnvio{"dashboard", "tempo_limite_ms", "15000"};
inline constexpr int SegundosEntreAvisosEndereco = 3600;

// One claimed row, with what became of it in this step.
struct TDashboardFilaItem {
    int Id = 0;
    int TentativaAtual = 0;
    QString PayloadJson;
    QString CnpjEmitente;
    QString Reserva;        // the claim time as the database wrote it: the marks' fence
    bool Entregue = false;  // the dashboard accepted it
    bool Marcado = false;   // its outcome is written
};
using TLoteDashboard = std::vector<TDashboardFilaItem>;

struct TRespostaDashboard {
    int StatusCode = 0;
    QString Conteudo;
};

// One cycle of the sender; aParada is the thread's stop request.
void ProcessarPendentes(const std::atomic<bool>& aParada);
// One step: claims and posts one batch; the number of rows put into it.
int ProcessarLote(TzvConexao& aConexao, const QString& aChave, const std::atomic<bool>& aParada);
// Claims up to LinhasPorLote due rows of the first issuer among the due rows, in their order.
TLoteDashboard ReservarLote(TzvConexao& aConexao);
// The marks; false when the row was no longer under this claim (the store rewrote it, or another
// sender took it over).
bool MarcarEnviado(TzvConexao& aConexao, const TDashboardFilaItem& aItem);
// Every row of an accepted batch in one statement; the number of rows still under the claim.
int MarcarLoteEnviado(TzvConexao& aConexao, const TLoteDashboard& aLote);
bool MarcarErro(TzvConexao& aConexao, const TDashboardFilaItem& aItem, const QString& aErro);
// An interrupted send: the row is due again at once.
bool LiberarReserva(TzvConexao& aConexao, const TDashboardFilaItem& aItem);
int SegundosAteNovaTentativa(int aTentativa);
QString MontarLoteJSON(const TLoteDashboard& aLote);
QString CompactarSeNecessario(const QString& aTexto);
// The dashboard's address, or an exception saying why there is none to use.
QString EnderecoDashboard();
TRespostaDashboard EnviarParaDashboard(const QString& aChave, const QString& aCnpjEmitente, const QString& aCorpo,
                                       const std::atomic<bool>* aParada = nullptr);
void EnviarIndividual(TzvConexao& aConexao, const QString& aChave, TDashboardFilaItem& aItem,
                      const std::atomic<bool>& aParada);

// The rows due now (what a step would claim first, of every issuer).
int MovimentosDevidos(TzvConexao& aConexao);
// The line saying why the configured address cannot be used (there is none, or the key may not travel to
// it); empty when it can.
QString AvisoEnderecoDashboard();
// Writes that line, with aDetalhe after it, to the synchronisation's and the program's logs, unless one
// was written in the last hour (by the program's clock); true when written, false also when the address
// is usable.
bool AvisaEnderecoInutilizavel(const QString& aDetalhe = QString());
// The service stopped: the next start says it again.
void EsqueceAvisoEndereco();
// The program is ending: a post under way may finish until aPrazo, and is aborted past it once the
// sender was asked to stop. Until the first call, a stop aborts it at once.
void DefinePrazoEnvioEmCurso(std::chrono::steady_clock::time_point aPrazo);

} // namespace dashboard

class TDashboardSyncThread : public dashboard::TThreadDashboard {
public:
    using TThreadDashboard::TThreadDashboard;
    ~TDashboardSyncThread() override { Encerra(); }

protected:
    void Execute() override;
};
