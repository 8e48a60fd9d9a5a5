#pragma once
// The Anota AI integration's module object: the partner token every request sends, the bell that rings
// when a new open order (state "0" or "1") shows up in the local order table while orders are not
// accepted automatically, and the three order lists of an order panel. One instance (DMAnotaAI), made
// by CarregarTokenAnotaAI when the integration is switched on and owned by the application object.
#include "persistence/database/zvDataSet.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class TDMAnotaAI : public QObject {
    Q_OBJECT
public:
    explicit TDMAnotaAI(QObject* aOwner = nullptr);
    ~TDMAnotaAI() override;

    // Every 5000 ms, running from creation.
    QTimer tmAlertanovoPedido;
    // The open orders on the main connection, not opened here: in analysis ("0"), in production ("1")
    // and ready ("2"), the last two with their delivery's daily number.
    TzvDataSet QEmAnalise;
    TzvDataSet QEmProducao;
    TzvDataSet QPronto;

    // The partner token (a secret: never logged or shown).
    QString Token;
    // The highest open order code the last tick saw.
    int CodUltimoPedido = 0;
    // With automatic acceptance: the highest code of an order this program accepted and could not import.
    int CodUltimoPedidoNaoImportado = 0;
    // Slots for an order panel's cancel and finish actions; nothing here sets or calls them.
    std::function<void()> funCancelaEntrega;
    std::function<void()> funFinalizaEntrega;

public slots:
    // The bell's tick: when the highest open code differs from the last one seen (also when it drops)
    // and automatic acceptance is off, plays "campainha.wav" in a loop. With automatic acceptance on,
    // orders come in by themselves, so it rings only for a failure the shop must hear about: an order
    // this program accepted that holds an error and no delivery (warnings of unlinked products or
    // payments, a failed import), when the highest such code changes to another order.
    // Errors are logged, never raised.
    void tmAlertanovoPedidoTimer();
};

// The program's instance; nullptr until CarregarTokenAnotaAI makes it (and again once it is freed).
extern TDMAnotaAI* DMAnotaAI;
