#include "ui/controles/DataSourceC.h"

TDataSource::TDataSource(QObject* parent, TzvDataSet* dataSet) : QObject(parent)
{
    SetDataSet(dataSet);
}

TDataSource::~TDataSource()
{
    // Whoever listens may be going away with us (a form deleting its children): nobody is told.
    if (FDataSet && FObservador)
        FDataSet->RemoveObservador(FObservador);
}

void TDataSource::SetDataSet(TzvDataSet* dataSet)
{
    if (dataSet == FDataSet)
        return;
    if (FDataSet && FObservador)
        FDataSet->RemoveObservador(FObservador);
    FObservador = 0;
    FDataSet = dataSet;
    if (FDataSet)
        FObservador = FDataSet->AdicionaObservador([this] { Mudou(); });
    Mudou();
}

TDataSetState TDataSource::State() const noexcept
{
    return FDataSet ? FDataSet->State() : dsInactive;
}

void TDataSource::Mudou()
{
    const TDataSetState estado = State();
    const bool mudouEstado = estado != FUltimoEstado;
    FUltimoEstado = estado;
    emit DataChange();
    if (mudouEstado)
        emit StateChange();
}

void TDataSource::RegistraControle(QObject* controle)
{
    FControles.emplace_back(controle);
}

void TDataSource::AtualizaRegistro()
{
    for (auto& c : FControles)
        if (auto* d = dynamic_cast<zvui::IControleDados*>(c.data()))
            d->GravaCampo();
}
