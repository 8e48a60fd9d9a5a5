#pragma once
// The message window behind ExibeMensagem: a borderless window sized to its text (TFAlerta), and the
// screen-sized variant the point-of-sale program uses (TFAlertaTelaCheia; this program never does).
#include "platform/uTipos.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

class TFAlerta : public QDialog {
    Q_OBJECT
public:
    explicit TFAlerta(QWidget* parent = nullptr);

    QWidget* Panel2 = nullptr;
    QLabel* texto = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* GridPanel1 = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnCancelar = nullptr;

    bool Resposta = false;
    QString Tecla;   // "esc" or "f1": the key that closes the window
    zv::TTipoAlerta TipoAlerta = zv::TAConfirmaCancela;

    // Sizes and centres the window for the text: wrapped within half the screen's width, at least 406 x 136.
    void AjustaTamanhoAlerta(const QString& mensagem);
    // Sets the buttons, captions and text for the kind (the state ExibeAlerta shows modally).
    void Prepara(const QString& mensagem, zv::TTipoAlerta tipo, const QString& captionConfirmar,
                 const QString& captionCancelar);

protected:
    TFAlerta(QWidget* parent, bool telaCheia);
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    bool TrataTecla(QKeyEvent* e);
    void Monta(bool telaCheia);
};

class TFAlertaTelaCheia : public TFAlerta {
    Q_OBJECT
public:
    explicit TFAlertaTelaCheia(QWidget* parent = nullptr);
    QTimer* tmFechaAlerta = nullptr;   // closes the window; off unless touch mode turns it on
};

// The two switches of the family that shape the message windows; constants in this program.
bool ModoAutoAtendimento();   // touch (self-service) mode: false
bool AlertaFechaComEsc();     // message windows close with ESC (not F1): true
// The screen-sized window is for the point-of-sale program with its switch on; this program is the
// back office ("RETAGUARDA"), so this is false and the configuration is not read.
bool UsaAlertaTelaCheia();

// Modal message in the sized window / in the screen-sized window; true only for the confirming button.
bool ExibeAlerta(const QString& texto, zv::TTipoAlerta tipo, const QString& captionConfirmar,
                 const QString& captionCancelar);
bool ExibeAlertaTelaCheia(const QString& texto, zv::TTipoAlerta tipo, const QString& captionConfirmar,
                          const QString& captionCancelar);
