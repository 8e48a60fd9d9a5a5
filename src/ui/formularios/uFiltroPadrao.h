#pragma once
// The typed filter dialogs of the search forms: the user picks an operator and types (or picks) a value;
// on Confirmar the dialog builds the condition on its column, with the value as a bound parameter named
// ":valor", and adds a readable description to the caller's memo of applied filters.
#include "ui/controles/uCondicaoSQL.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TEnterTabC;

class TFFiltroPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TFFiltroPadrao(QWidget* parent = nullptr);

    QWidget* PainelSuperior = nullptr;
    QWidget* PainelInferior = nullptr;
    QLabel* lbOperador = nullptr;
    QComboBox* cbOperador = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSuporte = nullptr;
    TEnterTabC* EnterTabC1 = nullptr;

    QString Coluna;
    QString Caption;
    TCondicaoSQL Retorno;
    QPointer<QPlainTextEdit> mFiltro;

    void BtnConfirmarClick();
    void BtnCancelarClick();
    void BtnSuporteClick();

protected:
    void showEvent(QShowEvent* e) override;
    // The value as typed or shown (empty: no value given), and whether it is one the column can take.
    virtual QString ValorDigitado() const = 0;
    // The condition for the chosen operator (empty when none is chosen); false when the value does not
    // fit the column (the dialog then stays open).
    virtual bool MontaCondicao(const QString& operador, const QString& valor, TCondicaoSQL& condicao) = 0;
    virtual void Prepara() = 0;
    virtual QString Descricao(const QString& operador, const QString& valor) const;
    void DefineOperadores(const QStringList& operadores);
    void LiberaFoco();
    QLabel* lbCampo = nullptr;
    QWidget* PainelValor = nullptr;
};

class TFFiltroString : public TFFiltroPadrao {
    Q_OBJECT
public:
    explicit TFFiltroString(QWidget* parent = nullptr);
    QLineEdit* edtcampo = nullptr;

protected:
    QString ValorDigitado() const override;
    bool MontaCondicao(const QString& operador, const QString& valor, TCondicaoSQL& condicao) override;
    void Prepara() override;
};

// The integer and the decimal dialogs share their operators and condition; the value is checked as a
// number of its kind before it reaches the condition.
class TFFiltroNumero : public TFFiltroPadrao {
    Q_OBJECT
public:
    QLineEdit* edtCampo = nullptr;

protected:
    TFFiltroNumero(QWidget* parent, bool decimal);
    QString ValorDigitado() const override;
    bool MontaCondicao(const QString& operador, const QString& valor, TCondicaoSQL& condicao) override;
    void Prepara() override;
    bool FDecimal;
};

class TFFiltroInteger : public TFFiltroNumero {
    Q_OBJECT
public:
    explicit TFFiltroInteger(QWidget* parent = nullptr) : TFFiltroNumero(parent, false) {}
};

class TFFiltroDouble : public TFFiltroNumero {
    Q_OBJECT
public:
    explicit TFFiltroDouble(QWidget* parent = nullptr) : TFFiltroNumero(parent, true) {}
};

class TFFiltroDate : public TFFiltroPadrao {
    Q_OBJECT
public:
    explicit TFFiltroDate(QWidget* parent = nullptr);
    QDateEdit* dtData = nullptr;

protected:
    QString ValorDigitado() const override;
    bool MontaCondicao(const QString& operador, const QString& valor, TCondicaoSQL& condicao) override;
    void Prepara() override;
};

class TFFiltroBoolean : public TFFiltroPadrao {
    Q_OBJECT
public:
    explicit TFFiltroBoolean(QWidget* parent = nullptr);
    QCheckBox* chCampo = nullptr;

protected:
    QString ValorDigitado() const override;
    bool MontaCondicao(const QString& operador, const QString& valor, TCondicaoSQL& condicao) override;
    void Prepara() override;
    QString Descricao(const QString& operador, const QString& valor) const override;
};
