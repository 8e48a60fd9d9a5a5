#include "integrations/ifood/uDMIfood.h"

#include "platform/Log.h"

#include <algorithm>

TDMIfood::TDMIfood(TzvConexao* conexao, QObject* dono) : QObject(dono), FConexao(conexao)
{
    QIntegracao.SetSQL(QStringLiteral(
        "select codintegracao, if_usercode, if_authorizationcodeverifier, if_authorizationcode, if_accesstoken,\n"
        "       if_refreshtoken, if_expiresin, if_merchantid, if_nomeloja, statusloja\n"
        "from integracao"));
    // One order may meet two programs at once (two computers reading the same stores): the row is locked
    // for the transaction that decides what to keep.
    TabPolling.SetSQL(QStringLiteral("SELECT *\nFROM polling\nwhere orderid=:orderid\norder by codpolling\nlimit 1\nfor update"));
    TabLojas.SetSQL(QStringLiteral("SELECT *\nFROM ifood_loja\nORDER BY nome"));
    TabLoja.SetSQL(QStringLiteral("SELECT *\nFROM ifood_loja\nWHERE merchantid=:merchantid"));
    for (TzvDataSet* ds : {&QIntegracao, &TabPolling, &TabLojas, &TabLoja}) {
        ds->CachedUpdates = true;
        ds->SetConnection(conexao);
    }

    Polling.setInterval(Intervalo());
    StatusLoja.setInterval(Intervalo());
    connect(&Polling, &QTimer::timeout, this, [this] { PollingTimer(); });
    connect(&StatusLoja, &QTimer::timeout, this, [this] { StatusLojaTimer(); });
    PollingAtivo = false;
}

int TDMIfood::Intervalo()
{
    const int ms = cfgIfoodIntervaloTimers.ValorInteiro();
    return ms > 0 ? std::max(ms, 1000) : IntervaloTimers;
}

TDMIfood::~TDMIfood()
{
    Polling.stop();
    StatusLoja.stop();
    for (TzvDataSet* ds : {&QIntegracao, &TabPolling, &TabLojas, &TabLoja})
        ds->SetConnection(nullptr);
}

void TDMIfood::PollingTimer()
{
    Polling.stop();
    const zv::TPassoAutomatico automatico;
    try {
        if (OnPolling)
            OnPolling();
    } catch (...) {
        // the cycle records its own failures; nothing may leave a timer event
    }
    Polling.start();
}

void TDMIfood::StatusLojaTimer()
{
    const zv::TPassoAutomatico automatico;
    try {
        if (OnStatusLoja)
            OnStatusLoja();
    } catch (...) {
    }
}

void TDMIfood::RecarregaIntegracao()
{
    QIntegracao.Close();
    QIntegracao.Open();
}

QString TDMIfood::Integracao(const QString& coluna) const
{
    if (!QIntegracao.Active() || QIntegracao.IsEmpty())
        return QString();
    return QIntegracao.FieldByName(coluna).AsString();
}

TDateTime TDMIfood::IntegracaoData(const QString& coluna) const
{
    if (!QIntegracao.Active() || QIntegracao.IsEmpty())
        return TDateTime();
    return QIntegracao.FieldByName(coluna).AsDateTime();
}

void TDMIfood::GravaIntegracao(const std::function<void(TzvDataSet&)>& define)
{
    if (!QIntegracao.Active())
        QIntegracao.Open();
    try {
        if (QIntegracao.IsEmpty())
            QIntegracao.Insert();
        else {
            QIntegracao.First();
            QIntegracao.Edit();
        }
        define(QIntegracao);
        QIntegracao.Post();
        QIntegracao.ApplyUpdates();
    } catch (...) {
        QIntegracao.Cancel();
        QIntegracao.CancelUpdates();
        throw;
    }
}
