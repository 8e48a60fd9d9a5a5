#pragma once
// The one-value prompt behind ObterCampo.
#include "platform/uTipos.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFObterCampo : public QDialog {
    Q_OBJECT
public:
    explicit TFObterCampo(QWidget* parent = nullptr);

    QWidget* pnFundo = nullptr;
    QWidget* pnPrincipal = nullptr;
    QWidget* pnTeclado = nullptr;
    QWidget* TouchKeyboard1 = nullptr;
    QWidget* Panel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lbTitulo = nullptr;
    QLabel* lbDetalhe = nullptr;   // hidden unless the prompt carries a detail
    QLineEdit* Edit1 = nullptr;
    QWidget* Panel2 = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnCancelar = nullptr;

    zv::TCOperacaoCampo Operacao = zv::tcString;
    int TamanhoMinimo = 0;
    int TamanhoMaximo = 0;
    double ValorInicial = 0;

    // The window as ObterCampo shows it: caption, title, limits, initial value and the detail under the
    // title (none when empty).
    void Prepara(const QString& caption, const QString& titulo, const QString& valor, int tamanhoMaximo,
                 int tamanhoMinimo, zv::TCOperacaoCampo operacao, const QString& detalhe = QString());
    // Whether a typed character is accepted by Edit1 for the kind and length.
    bool AceitaCaractere(QChar c) const;

    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;
};

// The modal prompt; Valor carries the initial value in and the trimmed answer out (empty when cancelled).
bool ObterCampoJanela(const QString& caption, const QString& titulo, QString& valor, int tamanhoMaximo,
                      int tamanhoMinimo, zv::TCOperacaoCampo operacao, const QString& detalhe = QString());
