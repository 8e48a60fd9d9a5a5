#include "dashboard/uDashboardEnvio.h"

#include "persistence/database/zvDataSet.h"
#include "persistence/database/zvPoolQuery.h"
#include "persistence/requests/zvRequest.h"
#include "persistence/requests/zvRequestBase.h"
#include "persistence/compression/zvUtils.h"
#include "platform/Log.h"
#include "platform/Relogio.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <optional>

namespace dashboard {

namespace {

// A send cut short by the stop request.
class EEnvioInterrompido : public Exception {
public:
    EEnvioInterrompido() : Exception(QStringLiteral("Envio ao dashboard interrompido pelo encerramento do programa")) {}
};

// A row is due when it waits for its first send or its retry time has come, or when its claim is so
// old that its sender must have stopped mid-send.
QString Devido(const QString& a)
{
    return QStringLiteral("((%1.status_fila in ('PENDENTE', 'ERRO') and (%1.proxima_tentativa_em is null or %1.proxima_tentativa_em <= localtimestamp))"
                          " or (%1.status_fila = 'ENVIANDO' and coalesce(%1.ultima_tentativa_em, %1.created_at) <= localtimestamp - interval '%2 seconds'))")
        .arg(a)
        .arg(SegundosReservaAbandonada);
}

// The states of the rows still to settle: the condition of the outbox's partial indexes, so the planner
// takes them for the claim.
QString AindaNaFila(const QString& a) { return QStringLiteral("%1.status_fila in ('PENDENTE', 'ERRO', 'ENVIANDO')").arg(a); }

const QString CercaReserva = QStringLiteral(" where id = :id and status_fila = 'ENVIANDO' and ultima_tentativa_em = cast(:reserva as timestamp)");

bool Marca(TzvConexao& aConexao, const TDashboardFilaItem& aItem, const QString& aSet,
           const std::function<void(TzvDataSet&)>& aParametros = {})
{
    TzvDataSet q(&aConexao);
    q.SetSQL(QStringLiteral("update dashboard_movimento set ") + aSet + CercaReserva);
    q.ParamByName(QStringLiteral("id")).SetAsInteger(aItem.Id);
    q.ParamByName(QStringLiteral("reserva")).SetAsString(aItem.Reserva);
    if (aParametros)
        aParametros(q);
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

QString MensagemDe(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

QByteArray ChaveCodificada(const QString& aChave) { return QUrl::toPercentEncoding(aChave); }

// A text about to be stored or logged never carries the dashboard key, whatever the dashboard echoed:
// neither as stored nor as it travels.
QString SemChave(QString aTexto, const QString& aChave)
{
    if (aChave.isEmpty())
        return aTexto;
    aTexto.replace(aChave, QStringLiteral("***"));
    aTexto.replace(QString::fromLatin1(ChaveCodificada(aChave)), QStringLiteral("***"), Qt::CaseInsensitive);
    return aTexto;
}

QString ErroHttp(const TRespostaDashboard& r, const QString& aChave)
{
    return SemChave(QStringLiteral("HTTP %1 %2").arg(r.StatusCode).arg(CortaCaracteres(r.Conteudo, CaracteresRespostaNoErro)), aChave);
}

bool Sucesso(const TRespostaDashboard& r) { return r.StatusCode >= 200 && r.StatusCode <= 299; }

bool TemControle(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

using Relogio = std::chrono::steady_clock;

// Until when a post under way may still finish once the program is ending (steady-clock ticks); the
// earliest instant until Finalizar gives a deadline, so a stop request alone aborts at once.
std::atomic<Relogio::rep> prazoEnvioEmCurso{Relogio::time_point::min().time_since_epoch().count()};

int Progresso(void* parada, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    if (!parada || !static_cast<const std::atomic<bool>*>(parada)->load())
        return 0;
    return Relogio::now().time_since_epoch().count() >= prazoEnvioEmCurso.load() ? 1 : 0;
}

// The last time the missing address was written to the log; none since the service started. Never
// destroyed: the service also stops from the program's static destruction.
struct TAvisoEndereco {
    std::mutex Trava;
    std::optional<QDateTime> Ultimo;
};
TAvisoEndereco& AvisoEndereco()
{
    static auto* const a = new TAvisoEndereco;
    return *a;
}

QString TextoSemEndereco()
{
    return QStringLiteral("Dashboard sem endereço: informe [zvapi] url_base em QuorvaneIntegracao.ini "
                          "(ex.: https://nuvem.exemplo.com.br/api/). Os movimentos ficam na fila até lá.");
}

QString TextoEnderecoRecusado(const QString& aBase)
{
    // Whatever a user or a query of the address may carry stays out of the log, whatever its shape.
    const QString mostrado = zv::EnderecoParaExibir(aBase);
    return QStringLiteral("Dashboard com endereço recusado: [zvapi] url_base em QuorvaneIntegracao.ini é \"%1\", e a chave "
                          "só é enviada por HTTPS (HTTP apenas para este computador). Os movimentos ficam na fila até lá.")
        .arg(mostrado);
}

// The rows not yet settled are due again at once: the program is ending, not the dashboard failing.
void LiberaPendentes(TzvConexao& aConexao, TLoteDashboard& aLote)
{
    for (auto& item : aLote)
        if (!item.Marcado) {
            if (item.Entregue)
                MarcarEnviado(aConexao, item);
            else
                LiberarReserva(aConexao, item);
            item.Marcado = true;
        }
}

} // namespace

int SegundosAteNovaTentativa(int aTentativa) { return std::clamp(30 * aTentativa, 30, 300); }

QString MontarLoteJSON(const TLoteDashboard& aLote)
{
    if (aLote.size() == 1)
        return aLote.front().PayloadJson;
    QString r = QStringLiteral("[");
    for (std::size_t i = 0; i < aLote.size(); ++i) {
        if (i)
            r += QLatin1Char(',');
        r += aLote[i].PayloadJson;
    }
    return r + QLatin1Char(']');
}

QString CompactarSeNecessario(const QString& aTexto)
{
    return aTexto.size() < TamanhoCompactacao ? aTexto : CompactaGZip(aTexto);
}

QString EnderecoDashboard()
{
    QString base = zv::cfgZvApiUrl.Valor().trimmed();
    if (base.isEmpty())
        throw Exception(QStringLiteral("Endereço da API da nuvem não configurado (QuorvaneIntegracao.ini, [zvapi] url_base)."));
    if (!zv::BaseUrlPermitida(QUrl(base)))
        throw Exception(QStringLiteral("Endereço do dashboard recusado: a chave só é enviada por HTTPS (HTTP apenas para este computador)."));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

TRespostaDashboard EnviarParaDashboard(const QString& aChave, const QString& aCnpjEmitente, const QString& aCorpo,
                                       const std::atomic<bool>* aParada)
{
    const QByteArray url = (EnderecoDashboard() + QStringLiteral("dashboard/Receber")).toUtf8();
    zv::ValidaCabecalho(QStringLiteral("cnpj_emitente"), aCnpjEmitente);
    zv::ValidaCabecalho(QStringLiteral("apikeydashboard"), aChave);
    // The status alone says whether the rows were taken; of the content only its start reaches an error
    // text, so a long answer is cut there and the rest is not read: a 2xx with a large body is still an
    // acceptance, never a failure that would post its rows again.
    const int tempoLimite = cfgTempoLimiteEnvio.ValorInteiro() > 0 ? cfgTempoLimiteEnvio.ValorInteiro() : TimeoutEnvioMs;
    zv::TTrocaCurl troca(url, tempoLimite, tempoLimite, BytesRespostaGuardados);
    troca.CortaRespostaNoLimite();
    troca.AdicionaCabecalho("Expect:");
    troca.AdicionaCabecalho("Content-Type: text/plain");
    troca.AdicionaCabecalho("Accept: application/json");
    troca.AdicionaCabecalho("cnpj_emitente: " + aCnpjEmitente.toUtf8());
    troca.AdicionaCabecalho("dados_emitente: 0");
    troca.AdicionaCabecalho("testar_imei: nao");
    // The key travels URL-encoded, as the family's client sends it and the dashboard decodes it: a "+",
    // "/" or "=" of the key sent as it is would reach the dashboard changed.
    troca.AdicionaCabecalho("apikeydashboard: " + ChaveCodificada(aChave));
    troca.EnviaCorpo(aCorpo.toUtf8());
    CURL* h = troca.Handle();
    curl_easy_setopt(h, CURLOPT_USERAGENT, "QuorvaneIntegracao/1.0");
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, Progresso);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(aParada));

    const int rc = troca.Realiza();
    if (rc == CURLE_OK)
        return TRespostaDashboard{troca.StatusCode(), QString::fromUtf8(troca.Corpo)};
    // Once a 2xx status line has arrived the dashboard has taken the rows, whatever becomes of the body
    // after it (stalled past the time-out, cut short, reset, or aborted as the program ends): posting them
    // again would only deliver them twice.
    const TRespostaDashboard recebida{troca.StatusRecebido(), QString::fromUtf8(troca.Corpo)};
    if (Sucesso(recebida))
        return recebida;
    if (rc == CURLE_ABORTED_BY_CALLBACK)
        throw EEnvioInterrompido();
    troca.LancaFalha(rc, QStringLiteral("no envio ao dashboard"));
}

TLoteDashboard ReservarLote(TzvConexao& aConexao)
{
    // The rows still to settle have indexes of their own (the sent history is not in them): one in the
    // order the first issuer is chosen by, one by the issuer as batches group it, in claim order. So the
    // first pick reads the head of the first and the batch reads its own rows of the second, whatever
    // the backlog, instead of sorting every due row twice.
    TzvDataSet q(&aConexao);
    q.SetSQL(QStringLiteral(
                 "with primeiro as ("
                 "  select m.cnpj_emitente from dashboard_movimento m where %1 and %2"
                 "   order by m.cnpj_emitente, m.created_at, m.id limit 1 for update skip locked"
                 "), escolhidos as ("
                 "  select d.id from dashboard_movimento d"
                 "   where upper(trim(d.cnpj_emitente)) = (select upper(trim(p.cnpj_emitente)) from primeiro p) and %3 and %4"
                 "   order by upper(trim(d.cnpj_emitente)), d.created_at, d.id limit %5 for update of d skip locked"
                 "), reservados as ("
                 "  update dashboard_movimento r"
                 "     set status_fila = 'ENVIANDO', tentativas = coalesce(r.tentativas, 0) + 1,"
                 "         ultima_tentativa_em = localtimestamp, proxima_tentativa_em = null, ultimo_erro = '',"
                 "         updated_at = localtimestamp"
                 "    from escolhidos e where r.id = e.id"
                 "  returning r.id, r.payload_json, r.tentativas, r.cnpj_emitente, r.created_at,"
                 "            to_char(r.ultima_tentativa_em, 'YYYY-MM-DD HH24:MI:SS.US') as reserva"
                 ") select id, payload_json, tentativas, cnpj_emitente, reserva from reservados order by created_at, id")
                 .arg(AindaNaFila(QStringLiteral("m")), Devido(QStringLiteral("m")), AindaNaFila(QStringLiteral("d")),
                      Devido(QStringLiteral("d")))
                 .arg(LinhasPorLote));
    q.Open();
    TLoteDashboard r;
    for (q.First(); !q.Eof(); q.Next()) {
        TDashboardFilaItem i;
        i.Id = q.FieldByName(QStringLiteral("id")).AsInteger();
        i.PayloadJson = q.FieldByName(QStringLiteral("payload_json")).AsString().trimmed();
        i.TentativaAtual = q.FieldByName(QStringLiteral("tentativas")).AsInteger();
        i.CnpjEmitente = q.FieldByName(QStringLiteral("cnpj_emitente")).AsString().trimmed();
        i.Reserva = q.FieldByName(QStringLiteral("reserva")).AsString();
        r.push_back(std::move(i));
    }
    return r;
}

bool MarcarEnviado(TzvConexao& aConexao, const TDashboardFilaItem& aItem)
{
    return Marca(aConexao, aItem,
                 QStringLiteral("status_fila = 'ENVIADO', enviado_em = localtimestamp, proxima_tentativa_em = null,"
                                " ultimo_erro = '', updated_at = localtimestamp"));
}

int MarcarLoteEnviado(TzvConexao& aConexao, const TLoteDashboard& aLote)
{
    // One statement for the batch: the rows of one claim share its time.
    QStringList ids;
    for (const auto& item : aLote)
        ids << QString::number(item.Id);
    TzvDataSet q(&aConexao);
    q.SetSQL(QStringLiteral("update dashboard_movimento set status_fila = 'ENVIADO', enviado_em = localtimestamp,"
                            " proxima_tentativa_em = null, ultimo_erro = '', updated_at = localtimestamp"
                            " where id = any(string_to_array(:ids, ',')::integer[]) and status_fila = 'ENVIANDO'"
                            " and ultima_tentativa_em = cast(:reserva as timestamp)"));
    q.ParamByName(QStringLiteral("ids")).SetAsString(ids.join(QLatin1Char(',')));
    q.ParamByName(QStringLiteral("reserva")).SetAsString(aLote.empty() ? QString() : aLote.front().Reserva);
    q.ExecSQL();
    return int(q.RowsAffected());
}

bool MarcarErro(TzvConexao& aConexao, const TDashboardFilaItem& aItem, const QString& aErro)
{
    const int atraso = SegundosAteNovaTentativa(aItem.TentativaAtual);
    const QString erro = CortaCaracteres(aErro.trimmed(), CaracteresUltimoErro);
    return Marca(aConexao, aItem,
                 QStringLiteral("status_fila = 'ERRO', proxima_tentativa_em = localtimestamp + :atraso * interval '1 second',"
                                " ultimo_erro = :ultimo_erro, updated_at = localtimestamp"),
                 [&](TzvDataSet& q) {
                     q.ParamByName(QStringLiteral("atraso")).SetAsInteger(atraso);
                     q.ParamByName(QStringLiteral("ultimo_erro")).SetAsString(erro);
                 });
}

bool LiberarReserva(TzvConexao& aConexao, const TDashboardFilaItem& aItem)
{
    return Marca(aConexao, aItem,
                 QStringLiteral("status_fila = 'ERRO', proxima_tentativa_em = localtimestamp, ultimo_erro = :ultimo_erro,"
                                " updated_at = localtimestamp"),
                 [](TzvDataSet& q) { q.ParamByName(QStringLiteral("ultimo_erro")).SetAsString(EEnvioInterrompido().Message()); });
}

void EnviarIndividual(TzvConexao& aConexao, const QString& aChave, TDashboardFilaItem& aItem, const std::atomic<bool>& aParada)
{
    if (aItem.Marcado)
        return;
    if (aItem.Entregue) {
        // Accepted already; only its mark is missing.
        MarcarEnviado(aConexao, aItem);
        aItem.Marcado = true;
        return;
    }
    if (aParada)
        throw EEnvioInterrompido();
    if (aItem.PayloadJson.trimmed().isEmpty()) {
        MarcarErro(aConexao, aItem, QStringLiteral("payload_json vazio"));
        aItem.Marcado = true;
        return;
    }
    TRespostaDashboard r;
    try {
        r = EnviarParaDashboard(aChave, aItem.CnpjEmitente, CompactarSeNecessario(aItem.PayloadJson), &aParada);
    } catch (const EEnvioInterrompido&) {
        throw;
    } catch (const std::exception& e) {
        MarcarErro(aConexao, aItem, SemChave(MensagemDe(e), aChave));
        aItem.Marcado = true;
        return;
    }
    if (Sucesso(r)) {
        aItem.Entregue = true;
        MarcarEnviado(aConexao, aItem);
    } else {
        MarcarErro(aConexao, aItem, ErroHttp(r, aChave));
    }
    aItem.Marcado = true;
}

int ProcessarLote(TzvConexao& aConexao, const QString& aChave, const std::atomic<bool>& aParada)
{
    TLoteDashboard lote;
    for (auto& item : ReservarLote(aConexao)) {
        if (item.PayloadJson.isEmpty())
            MarcarErro(aConexao, item, QStringLiteral("payload_json vazio"));
        else if (TemControle(item.CnpjEmitente))
            MarcarErro(aConexao, item, QStringLiteral("cnpj_emitente com caracteres de controle: a linha não pode ser enviada"));
        else
            lote.push_back(std::move(item));
    }
    if (lote.empty())
        return 0;
    const int quantidade = int(lote.size());
    const QString emissor = lote.front().CnpjEmitente;
    const QString contexto = QStringLiteral("WorkerBatch ") + emissor;
    try {
        if (aParada)
            throw EEnvioInterrompido();
        try {
            const TRespostaDashboard r = EnviarParaDashboard(aChave, emissor, CompactarSeNecessario(MontarLoteJSON(lote)), &aParada);
            if (Sucesso(r)) {
                for (auto& item : lote)
                    item.Entregue = true;
                MarcarLoteEnviado(aConexao, lote);
                for (auto& item : lote)
                    item.Marcado = true;
            } else if (lote.size() == 1) {
                MarcarErro(aConexao, lote.front(), ErroHttp(r, aChave));
                lote.front().Marcado = true;
            } else {
                LogDashboard(contexto, QStringLiteral("Fallback individual apos falha do lote: ") + ErroHttp(r, aChave));
                for (auto& item : lote)
                    EnviarIndividual(aConexao, aChave, item, aParada);
            }
        } catch (const EEnvioInterrompido&) {
            throw;
        } catch (const std::exception& e) {
            const QString msg = SemChave(MensagemDe(e), aChave);
            if (lote.size() == 1 && !lote.front().Entregue) {
                MarcarErro(aConexao, lote.front(), msg);
                lote.front().Marcado = true;
            } else {
                // Each row once more, alone, unless its outcome is already known.
                LogDashboard(contexto, QStringLiteral("Fallback individual apos excecao no lote: ") + msg);
                for (auto& item : lote)
                    EnviarIndividual(aConexao, aChave, item, aParada);
            }
        }
    } catch (const EEnvioInterrompido&) {
        LiberaPendentes(aConexao, lote);
        return 0;
    }
    return quantidade;
}

int MovimentosDevidos(TzvConexao& aConexao)
{
    TzvDataSet q(&aConexao);
    q.SetSQL(QStringLiteral("select count(*) as devidas from dashboard_movimento m where ") + Devido(QStringLiteral("m")));
    q.Open();
    return q.FieldByName(QStringLiteral("devidas")).AsInteger();
}

QString AvisoEnderecoDashboard()
{
    const QString base = zv::cfgZvApiUrl.Valor().trimmed();
    if (base.isEmpty())
        return TextoSemEndereco();
    if (!zv::BaseUrlPermitida(QUrl(base)))
        return TextoEnderecoRecusado(base);
    return QString();
}

bool AvisaEnderecoInutilizavel(const QString& aDetalhe)
{
    const QString aviso = AvisoEnderecoDashboard();
    if (aviso.isEmpty())
        return false;
    const QDateTime agora = zv::Agora();
    {
        TAvisoEndereco& a = AvisoEndereco();
        std::lock_guard l(a.Trava);
        if (a.Ultimo && *a.Ultimo <= agora && a.Ultimo->secsTo(agora) < SegundosEntreAvisosEndereco)
            return false;
        a.Ultimo = agora;
    }
    const QString texto = aviso + aDetalhe;
    LogDashboard(QStringLiteral("Worker"), texto);
    zv::GravaLog(QStringLiteral("DashboardSync"), QStringLiteral("dashboard_movimento"), QStringLiteral("Envio"), texto, false, false);
    return true;
}

void EsqueceAvisoEndereco()
{
    TAvisoEndereco& a = AvisoEndereco();
    std::lock_guard l(a.Trava);
    a.Ultimo.reset();
}

void DefinePrazoEnvioEmCurso(std::chrono::steady_clock::time_point aPrazo)
{
    prazoEnvioEmCurso = aPrazo.time_since_epoch().count();
}

void ProcessarPendentes(const std::atomic<bool>& aParada)
{
    if (ParametrosCapturados().ProviderName.trimmed().isEmpty())
        return;
    // An address that cannot be used is said in the program's log like a missing one, not raised at
    // every cycle where only the synchronisation's own output would show it.
    const bool semEndereco = !AvisoEnderecoDashboard().isEmpty();
    std::unique_ptr<TzvConexao> conexao = CriarConexaoWorker();
    struct Libera {
        TzvConexao& c;
        ~Libera()
        {
            TzvPoolQuery::RemoverConexao(&c);
            c.Disconnect();
        }
    } libera{*conexao};
    const QString chave = LerApiKeyDashboard(*conexao);
    if (chave.isEmpty())
        return;
    if (semEndereco) {
        // Nothing is claimed, so the rows stay due as they are and no attempt is counted.
        const int devidas = MovimentosDevidos(*conexao);
        if (devidas > 0)
            AvisaEnderecoInutilizavel(QStringLiteral(" %1 movimento(s) aguardando envio.").arg(devidas));
        return;
    }
    if (TemControle(chave))
        throw Exception(QStringLiteral("Chave do dashboard com caracteres de controle: recusada."));
    while (!aParada && ProcessarLote(*conexao, chave, aParada) > 0) {
    }
}

} // namespace dashboard

void TDashboardSyncThread::Execute()
{
    while (!Terminated()) {
        Espera(dashboard::EsperaCicloMs);
        if (Terminated())
            break;
        try {
            dashboard::ProcessarPendentes(Parada());
        } catch (const std::exception& e) {
            const auto* ex = dynamic_cast<const Exception*>(&e);
            dashboard::LogDashboard(QStringLiteral("Worker"), ex ? ex->Message() : QString::fromUtf8(e.what()));
        }
    }
}
