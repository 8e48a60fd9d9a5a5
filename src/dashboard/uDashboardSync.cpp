#include "dashboard/uDashboardSync.h"

#include "dashboard/ControllerDashboardMovimento.h"
#include "dashboard/uDashboardEntrega.h"
#include "dashboard/uDashboardEnvio.h"
#include "dashboard/uDashboardMesa.h"
#include "dashboard/uDashboardVendaPdv.h"
#include "orders/ControllerEntrega.h"
#include "persistence/database/dmDM1.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/database/zvPoolQuery.h"
#include "persistence/requests/zvRequest.h"
#include "platform/Log.h"

#include <cstdio>
#include <deque>
#include <optional>

namespace dashboard {

namespace {

using Relogio = std::chrono::steady_clock;
using Item = std::unique_ptr<TDashboardEnfileiramentoItem>;

// The module's state, one for the program; every member under Trava.
struct Estado {
    std::mutex Trava;
    std::unique_ptr<std::deque<Item>> Fila;
    std::shared_ptr<TEventoAutoReset> EventoEnfileiramento;
    std::unique_ptr<TDashboardEnfileiramentoThread> ThreadEnfileiramento;
    std::shared_ptr<TEventoAutoReset> EventoEnvio;
    std::unique_ptr<TDashboardSyncThread> ThreadEnvio;
    int ProfundidadeLote = 0;
    bool LoteHabilitado = false;
    bool SinalPendente = false;
    TParametrosConexao Parametros;
};

Estado& Modulo()
{
    static Estado e;
    return e;
}

std::mutex travaSaidaLog;
std::function<void(const QString&)> saidaLog;

// Pauses between stores of a payload that failed for a passing reason: 1 s, doubling up to a minute.
std::chrono::milliseconds PausaAposFalha(int aFalhas, bool aEncerrando)
{
    if (aEncerrando)
        return std::chrono::milliseconds(250);
    const int expoente = std::min(aFalhas - 1, 6);
    return std::chrono::milliseconds(std::min(1000 << std::max(expoente, 0), 60000));
}

QString MensagemDe(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

QString ChaveDoItem(const TDashboardEnfileiramentoItem& aItem)
{
    return aItem.Payload && aItem.Payload->Movimento ? aItem.Payload->Movimento->Chave_integracao : QString();
}

// Creates what is missing of the queue and the enqueue thread; under the lock.
void GaranteEnfileiramento(Estado& e)
{
    if (!e.Fila)
        e.Fila = std::make_unique<std::deque<Item>>();
    if (!e.EventoEnfileiramento)
        e.EventoEnfileiramento = std::make_shared<TEventoAutoReset>();
    if (!e.ThreadEnfileiramento) {
        e.ThreadEnfileiramento = std::make_unique<TDashboardEnfileiramentoThread>(e.EventoEnfileiramento);
        e.ThreadEnfileiramento->Start();
    }
}

// The queued payloads due now (all of them while the program is ending), in queue order; and when the
// next of the others is due.
std::vector<Item> RetiraDevidos(bool aEncerrando, Relogio::time_point& aProxima)
{
    Estado& e = Modulo();
    std::lock_guard l(e.Trava);
    std::vector<Item> r;
    aProxima = Relogio::time_point::max();
    if (!e.Fila)
        return r;
    const auto agora = Relogio::now();
    std::deque<Item> ficam;
    for (auto& i : *e.Fila) {
        if (aEncerrando || i->ProximaTentativa <= agora)
            r.push_back(std::move(i));
        else {
            aProxima = std::min(aProxima, i->ProximaTentativa);
            ficam.push_back(std::move(i));
        }
    }
    *e.Fila = std::move(ficam);
    return r;
}

// Puts back, ahead of newer ones, payloads to be stored again later.
void Devolve(std::vector<Item>& aItens)
{
    Estado& e = Modulo();
    std::lock_guard l(e.Trava);
    if (!e.Fila)
        e.Fila = std::make_unique<std::deque<Item>>();
    for (auto it = aItens.rbegin(); it != aItens.rend(); ++it)
        e.Fila->push_front(std::move(*it));
    aItens.clear();
}

Relogio::time_point ProximaDaFila()
{
    Estado& e = Modulo();
    std::lock_guard l(e.Trava);
    auto r = Relogio::time_point::max();
    if (e.Fila)
        for (const auto& i : *e.Fila)
            r = std::min(r, i->ProximaTentativa);
    return r;
}

bool FilaPossuiItens()
{
    Estado& e = Modulo();
    std::lock_guard l(e.Trava);
    return e.Fila && !e.Fila->empty();
}

void DescartaComLog(const TDashboardEnfileiramentoItem& aItem, const QString& aMotivo)
{
    const QString texto = QStringLiteral("Payload do dashboard descartado (chave %1): %2").arg(ChaveDoItem(aItem), aMotivo);
    LogDashboard(aItem.Contexto, texto);
    zv::GravaLog(QStringLiteral("DashboardSync"), QStringLiteral("dashboard_movimento"), aItem.Contexto, texto, false, false);
}

} // namespace

// ---- events and threads ----

void TEventoAutoReset::SetEvent()
{
    {
        std::lock_guard l(FMutex);
        FSinalizado = true;
    }
    FCond.notify_one();
}

bool TEventoAutoReset::WaitFor(int aMs)
{
    std::unique_lock l(FMutex);
    const bool ok = FCond.wait_for(l, std::chrono::milliseconds(std::max(aMs, 0)), [this] { return FSinalizado; });
    FSinalizado = false;
    return ok;
}

TThreadDashboard::~TThreadDashboard() { Encerra(); }

void TThreadDashboard::Encerra()
{
    Terminate();
    if (FEvento)
        FEvento->SetEvent();
    WaitFor();
}

void TThreadDashboard::Start()
{
    FThread = std::thread([this] {
        try {
            Execute();
        } catch (const std::exception& e) {
            LogDashboard(QStringLiteral("Thread"), MensagemDe(e));
        } catch (...) {
            LogDashboard(QStringLiteral("Thread"), QStringLiteral("erro desconhecido"));
        }
    });
}

void TThreadDashboard::WaitFor()
{
    if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id())
        FThread.join();
}

void TThreadDashboard::Espera(int aMs)
{
    if (FEvento)
        FEvento->WaitFor(aMs);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(aMs));
}

// ---- log ----

void LogDashboard(const QString& Contexto, const QString& Mensagem)
{
    const QString linha = QStringLiteral("DashboardSync[") + Contexto + QStringLiteral("]: ") + Mensagem.trimmed();
    std::function<void(const QString&)> saida;
    {
        std::lock_guard l(travaSaidaLog);
        saida = saidaLog;
    }
    if (saida) {
        saida(linha);
        return;
    }
    std::fprintf(stderr, "%s\n", linha.toUtf8().constData());
    std::fflush(stderr);
}

void DefineSaidaLogDashboard(std::function<void(const QString&)> aSaida)
{
    std::lock_guard l(travaSaidaLog);
    saidaLog = std::move(aSaida);
}

// ---- enabled check and connection settings ----

QString LerApiKeyDashboard(TzvConexao& aConexao)
{
    TzvDataSet q(&aConexao);
    q.SetSQL(QStringLiteral("select apikeydashboard from configuracao2 order by codconfiguracao limit 1"));
    q.Open();
    if (q.IsEmpty())
        return QString();
    return q.FieldByName(QStringLiteral("apikeydashboard")).AsString().trimmed();
}

bool DashboardHabilitado()
{
    if (!TDM1::DM1)
        return false;
    try {
        TzvConexao* c = TDM1::DM1->GetConn();
        if (!c || !c->Connected())
            return false;
        return !LerApiKeyDashboard(*c).isEmpty();
    } catch (...) {
        return false;
    }
}

bool DashboardHabilitadoNoLote()
{
    {
        Estado& e = Modulo();
        std::lock_guard l(e.Trava);
        if (e.ProfundidadeLote > 0)
            return e.LoteHabilitado;
    }
    return DashboardHabilitado();
}

namespace {
// Under the module lock.
void CapturaParametros(Estado& e)
{
    const TzvConexao* c = TDM1::DM1 ? TDM1::DM1->GetConn() : nullptr;
    if (!c)
        return;
    e.Parametros.ProviderName = c->ProviderName;
    e.Parametros.Server = c->Server;
    e.Parametros.Database = c->Database;
    e.Parametros.Username = c->Username;
    e.Parametros.Password = c->Password;
    e.Parametros.ApplicationName = c->ApplicationName;
    e.Parametros.Port = c->Port;
    e.Parametros.ConnectTimeout = c->ConnectTimeout;
}
} // namespace

void CapturarParametrosConexao()
{
    Estado& e = Modulo();
    std::lock_guard l(e.Trava);
    CapturaParametros(e);
}

TParametrosConexao ParametrosCapturados()
{
    Estado& e = Modulo();
    std::lock_guard l(e.Trava);
    return e.Parametros;
}

std::unique_ptr<TzvConexao> CriarConexaoWorker()
{
    const TParametrosConexao p = ParametrosCapturados();
    if (p.ProviderName.trimmed().isEmpty())
        throw Exception(QStringLiteral("Serviço do dashboard não iniciado: sem dados de conexão."));
    auto c = std::make_unique<TzvConexao>();
    c->ProviderName = p.ProviderName;
    c->Server = p.Server;
    c->Database = p.Database;
    c->Username = p.Username;
    c->Password = p.Password;
    c->ApplicationName = p.ApplicationName;
    c->Port = p.Port;
    c->ConnectTimeout = p.ConnectTimeout;
    c->Connect();
    return c;
}

// ---- queue ----

void Enfileirar(std::unique_ptr<TDashboardMovimentoPayload>& Payload, int EmpresaId, const QString& Contexto)
{
    if (!Payload)
        return;
    TDashboardSync::Iniciar();
    auto item = std::make_unique<TDashboardEnfileiramentoItem>();
    item->Payload = std::move(Payload);
    item->EmpresaId = EmpresaId;
    item->Contexto = Contexto;
    {
        Estado& e = Modulo();
        std::lock_guard l(e.Trava);
        GaranteEnfileiramento(e);
        e.Fila->push_back(std::move(item));
    }
    SinalizarEnfileiramento();
}

void SinalizarEnfileiramento()
{
    std::shared_ptr<TEventoAutoReset> ev;
    {
        Estado& e = Modulo();
        std::lock_guard l(e.Trava);
        ev = e.EventoEnfileiramento;
    }
    if (ev)
        ev->SetEvent();
}

void ProcessarFila(bool aEncerrando)
{
    Relogio::time_point proxima;
    std::vector<Item> itens = RetiraDevidos(aEncerrando, proxima);
    if (itens.empty())
        return;
    std::vector<Item> depois;
    // One connection of our own for the cycle when the service captured the main connection's
    // settings; else each store copies the main connection.
    std::unique_ptr<TzvConexao> conexao;
    QString falhaConexao;
    if (!ParametrosCapturados().ProviderName.trimmed().isEmpty()) {
        try {
            conexao = CriarConexaoWorker();
        } catch (const std::exception& e) {
            falhaConexao = MensagemDe(e);
        }
    }
    bool passageira = !falhaConexao.isEmpty();
    for (auto& item : itens) {
        if (passageira) {
            // The database is out of reach for this cycle: the rest waits with the failed one.
            ++item->Falhas;
            item->ProximaTentativa = Relogio::now() + PausaAposFalha(item->Falhas, aEncerrando);
            if (!falhaConexao.isEmpty()) {
                LogDashboard(item->Contexto, falhaConexao);
                falhaConexao.clear();
            }
            depois.push_back(std::move(item));
            continue;
        }
        try {
            if (conexao)
                controller::dashboardmovimento::SalvarPayload(item->Payload.get(), item->EmpresaId, *conexao);
            else
                controller::dashboardmovimento::SalvarPayload(item->Payload.get(), item->EmpresaId);
            SinalizarAposGravar();
        } catch (const std::exception& e) {
            if (controller::dashboardmovimento::ErroDefinitivo(e)) {
                DescartaComLog(*item, MensagemDe(e));
                continue;
            }
            LogDashboard(item->Contexto, MensagemDe(e));
            ++item->Falhas;
            item->ProximaTentativa = Relogio::now() + PausaAposFalha(item->Falhas, aEncerrando);
            depois.push_back(std::move(item));
            passageira = true;
        }
    }
    if (conexao) {
        TzvPoolQuery::RemoverConexao(conexao.get());
        conexao->Disconnect();
    }
    if (!depois.empty())
        Devolve(depois);
}

void SinalizarAposGravar()
{
    {
        Estado& e = Modulo();
        std::lock_guard l(e.Trava);
        if (e.ProfundidadeLote > 0) {
            e.SinalPendente = true;
            return;
        }
    }
    TDashboardSync::Sinalizar();
}

} // namespace dashboard

using namespace dashboard;

void TDashboardEnfileiramentoThread::Execute()
{
    std::optional<std::chrono::steady_clock::time_point> prazo;
    for (;;) {
        const bool encerrando = Terminated();
        if (encerrando) {
            if (!FilaPossuiItens())
                break;
            if (!prazo)
                prazo = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(cfgEsperaFinalizacao.ValorInteiro(), 0));
            if (std::chrono::steady_clock::now() >= *prazo) {
                // The program is ending and these could not be stored in time.
                std::chrono::steady_clock::time_point nada;
                for (auto& item : RetiraDevidos(true, nada))
                    DescartaComLog(*item, QStringLiteral("não gravado até o encerramento do programa"));
                break;
            }
        }
        const auto proxima = ProximaDaFila();
        const auto agora = std::chrono::steady_clock::now();
        const int espera = proxima <= agora ? 0
            : int(std::min<std::chrono::steady_clock::duration>(proxima - agora, std::chrono::milliseconds(EsperaCicloMs)) / std::chrono::milliseconds(1));
        if (!encerrando || espera > 0)
            Espera(encerrando ? std::min(espera, 250) : std::max(espera, 1));
        try {
            ProcessarFila(Terminated());
        } catch (const std::exception& e) {
            LogDashboard(QStringLiteral("EnfileiramentoWorker"), MensagemDe(e));
        }
    }
}

void TDashboardSync::EnfileirarEntrega(int CodEntrega, const QString& Operacao)
{
    if (CodEntrega <= 0 || !DashboardHabilitadoNoLote())
        return;
    const QString contexto = QStringLiteral("EnfileirarEntrega %1 %2").arg(CodEntrega).arg(Operacao);
    try {
        std::unique_ptr<TDashboardMovimentoPayload> payload = MontarPayloadEntrega(CodEntrega, Operacao);
        Enfileirar(payload, EmpresaIdAtual(), contexto);
    } catch (const std::exception& e) {
        LogDashboard(contexto, MensagemDe(e));
    }
}

void TDashboardSync::EnfileirarMesa(int CodMesa, int CodPedido, const QString& Operacao)
{
    if (CodMesa <= 0 || CodPedido <= 0 || !DashboardHabilitadoNoLote())
        return;
    const QString contexto = QStringLiteral("EnfileirarMesa %1/%2 %3").arg(CodMesa).arg(CodPedido).arg(Operacao);
    try {
        std::unique_ptr<TDashboardMovimentoPayload> payload = MontarPayloadMesa(CodMesa, CodPedido, Operacao);
        Enfileirar(payload, EmpresaIdAtual(), contexto);
    } catch (const std::exception& e) {
        LogDashboard(contexto, MensagemDe(e));
    }
}

void TDashboardSync::EnfileirarVendaPdv(int CodVenda, const QString& Operacao, const QString& Tipo)
{
    if (CodVenda <= 0 || !DashboardHabilitadoNoLote())
        return;
    const QString contexto = QStringLiteral("EnfileirarVendaPdv %1 %2 %3").arg(CodVenda).arg(Operacao, Tipo);
    try {
        std::unique_ptr<TDashboardMovimentoPayload> payload = MontarPayloadVendaPdv(CodVenda, Operacao, Tipo);
        Enfileirar(payload, EmpresaIdAtual(), contexto);
    } catch (const std::exception& e) {
        LogDashboard(contexto, MensagemDe(e));
    }
}

void NotificarDashboardEntrega(int CodEntrega, const QString& Operacao)
{
    if (CodEntrega <= 0)
        return;
    try {
        TDashboardSync::EnfileirarEntrega(CodEntrega, Operacao);
    } catch (...) {
        // the delivery save never fails because of the dashboard
    }
}

void TDashboardSync::Iniciar()
{
    controller::entrega::DefineNotificacaoDashboard(&NotificarDashboardEntrega);
    if (!DashboardHabilitado())
        return;
    // A key without a usable address: the rows wait, and the shop's technician reads why.
    AvisaEnderecoInutilizavel();
    std::shared_ptr<TEventoAutoReset> evEnfileiramento;
    {
        Estado& e = Modulo();
        std::lock_guard l(e.Trava);
        CapturaParametros(e);
        GaranteEnfileiramento(e);
        if (!e.EventoEnvio)
            e.EventoEnvio = std::make_shared<TEventoAutoReset>();
        if (!e.ThreadEnvio) {
            e.ThreadEnvio = std::make_unique<TDashboardSyncThread>(e.EventoEnvio);
            e.ThreadEnvio->Start();
        }
        evEnfileiramento = e.EventoEnfileiramento;
    }
    evEnfileiramento->SetEvent();
    Sinalizar();
}

void TDashboardSync::Finalizar()
{
    std::unique_ptr<TDashboardEnfileiramentoThread> enfileiramento;
    std::unique_ptr<TDashboardSyncThread> envio;
    {
        Estado& e = Modulo();
        std::lock_guard l(e.Trava);
        // A post under way is completed within the same wait as the queue's store, and aborted past it
        // (settings are read only when there is a sender: this also runs at static destruction).
        if (e.ThreadEnvio)
            DefinePrazoEnvioEmCurso(std::chrono::steady_clock::now()
                                    + std::chrono::milliseconds(std::max(cfgEsperaFinalizacao.ValorInteiro(), 0)));
        enfileiramento = std::move(e.ThreadEnfileiramento);
        if (enfileiramento) {
            enfileiramento->Terminate();
            if (e.EventoEnfileiramento)
                e.EventoEnfileiramento->SetEvent();
        }
        envio = std::move(e.ThreadEnvio);
        if (envio) {
            envio->Terminate();
            if (e.EventoEnvio)
                e.EventoEnvio->SetEvent();
        }
    }
    if (enfileiramento)
        enfileiramento->WaitFor();
    enfileiramento.reset();
    if (envio)
        envio->WaitFor();
    envio.reset();
    Estado& e = Modulo();
    std::lock_guard l(e.Trava);
    e.Fila.reset();
    e.EventoEnfileiramento.reset();
    e.EventoEnvio.reset();
    e.Parametros = TParametrosConexao();
    EsqueceAvisoEndereco();
}

void TDashboardSync::IniciarLote()
{
    const bool habilitado = DashboardHabilitado();
    Estado& e = Modulo();
    std::lock_guard l(e.Trava);
    if (e.ProfundidadeLote++ == 0) {
        e.LoteHabilitado = habilitado;
        e.SinalPendente = false;
    }
}

void TDashboardSync::FinalizarLote()
{
    bool acorda = false;
    {
        Estado& e = Modulo();
        std::lock_guard l(e.Trava);
        if (e.ProfundidadeLote <= 0)
            return;
        if (--e.ProfundidadeLote == 0) {
            acorda = e.LoteHabilitado && e.SinalPendente;
            e.LoteHabilitado = false;
            e.SinalPendente = false;
        }
    }
    if (acorda)
        Sinalizar();
}

void TDashboardSync::Sinalizar()
{
    std::shared_ptr<TEventoAutoReset> ev;
    {
        Estado& e = Modulo();
        std::lock_guard l(e.Trava);
        ev = e.EventoEnvio;
    }
    if (ev)
        ev->SetEvent();
}

int TDashboardSync::QuantidadeNaFila()
{
    Estado& e = Modulo();
    std::lock_guard l(e.Trava);
    return e.Fila ? int(e.Fila->size()) : 0;
}

namespace {
// The program's end stops the threads even when nobody called Finalizar.
struct FinalizaNoEncerramento {
    // The module's state is built first, so that it outlives this object.
    FinalizaNoEncerramento() { Modulo(); }
    ~FinalizaNoEncerramento() { TDashboardSync::Finalizar(); }
} finalizaNoEncerramento;
} // namespace
