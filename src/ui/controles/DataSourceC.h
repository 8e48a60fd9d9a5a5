#pragma once
// The link between a dataset and the controls that show it: the controls follow the dataset's rows and
// state through it, and the forms ask it for the state of their register (browse, edit, insert).
#include "persistence/database/zvDataSet.h"

#include <QObject>
#include <QPointer>
#include <vector>

class TDataSource : public QObject {
    Q_OBJECT

public:
    explicit TDataSource(QObject* parent = nullptr, TzvDataSet* dataSet = nullptr);
    ~TDataSource() override;

    TzvDataSet* DataSet() const noexcept { return FDataSet; }
    void SetDataSet(TzvDataSet* dataSet);
    // dsInactive without a dataset.
    TDataSetState State() const noexcept;
    // Typing into a control of a browsing dataset puts it into edit state.
    bool AutoEdit = true;

    // Writes what every bound control holds into its field (the controls write as the user types; a
    // control whose text did not convert yet tries again here).
    void AtualizaRegistro();
    // Controls register themselves so that AtualizaRegistro reaches them.
    void RegistraControle(QObject* controle);

signals:
    void StateChange();
    void DataChange();

private:
    void Mudou();
    TzvDataSet* FDataSet = nullptr;
    int FObservador = 0;
    TDataSetState FUltimoEstado = dsInactive;
    std::vector<QPointer<QObject>> FControles;
};

namespace zvui {
// A control that can hand a pending value to its field.
class IControleDados {
public:
    virtual ~IControleDados() = default;
    virtual void GravaCampo() = 0;
};
} // namespace zvui
