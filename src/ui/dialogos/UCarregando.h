#pragma once
// The non-modal loading window behind Carregando and AtualizaCarregando.
#include "platform/uTipos.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QProgressBar;
class QTimer;

class TFCarregando : public QDialog {
    Q_OBJECT
public:
    explicit TFCarregando(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    void Avanca();   // one tick: +5, back to 1 at 100 or more

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};

// The window shown by Carregando(TCInicio), nullptr when none is.
TFCarregando* JanelaCarregando();
// Never raise: errors are logged ("Carregando.TCInicio" / "Carregando.TCFim").
void CarregandoJanela(zv::TAcaoCarregando acao);
void AtualizaCarregandoJanela(const QString& texto);
