#pragma once
// The iFood data module: the integration row (integracao), the polling rows (polling) and the stores the
// token can see (ifood_loja), all on the main connection, and the two 30-second timers that drive the
// integration. Statements take their values as parameters; every write edits or inserts the current row
// and applies it at once.
#include "persistence/database/zvConexao.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/values/zvTipos.h"
#include "platform/Configuracoes.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// The interval of both timers. The shop never changes it; tests of the whole program shorten it so a
// few cycles do not take minutes.
inline const zv::Configuracao cfgIfoodIntervaloTimers{"ifood", "intervalo_ms", "30000"};

class TDMIfood : public QObject {
public:
    static constexpr int IntervaloTimers = 30000;
    // [ifood] intervalo_ms, never below one second; IntervaloTimers when absent or not a number.
    static int Intervalo();

    // The datasets work on `conexao`; the module is a child of `dono` (the application object).
    TDMIfood(TzvConexao* conexao, QObject* dono = nullptr);
    ~TDMIfood() override;

    // The ten columns of the integration row, codintegracao to statusloja; the client uses its first row.
    TzvDataSet QIntegracao;
    // The polling row of one order (parameter orderid), locked for the transaction that reads it.
    TzvDataSet TabPolling;
    // Every store, by name.
    TzvDataSet TabLojas;
    // The store of one merchant id (parameter merchantid).
    TzvDataSet TabLoja;

    QTimer Polling;      // event polling
    QTimer StatusLoja;   // store status
    bool PollingAtivo = false;

    // What the timers run (the client sets them).
    std::function<void()> OnPolling;
    std::function<void()> OnStatusLoja;

    // The timers' events. Polling stays off while its cycle runs and is switched on again afterwards,
    // whatever the cycle did; neither ever raises.
    void PollingTimer();
    void StatusLojaTimer();

    TzvConexao* Conexao() const noexcept { return FConexao; }

    // Reads the integration row again.
    void RecarregaIntegracao();
    // A column of the integration row as last loaded; empty (or zero) without a row.
    QString Integracao(const QString& coluna) const;
    TDateTime IntegracaoData(const QString& coluna) const;
    // One update of the integration row (an insert when the table has none): `define` sets the fields of
    // QIntegracao in edit or insert state. A failed write leaves the loaded row as it was and raises.
    void GravaIntegracao(const std::function<void(TzvDataSet&)>& define);

private:
    TzvConexao* FConexao;
};
