#pragma once
// The bases of the register forms: TFCadastroPadrao, the register of one record with confirm, cancel,
// exit, support and navigation along the calling list, and TFCadastroBasicoPadrao, the small register of
// a child record. A derived form puts its labelled data-aware controls in PainelSuperior, points DSTabela
// at the module's register query and adds the module's actions to the button handlers.
#include "ui/controles/DataSourceC.h"

#include <QDialog>
#include <QPointer>

class QCloseEvent;
class QMenu;
class QPushButton;
class TEnterTabC;

class TFCadastroPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TFCadastroPadrao(QWidget* parent = nullptr);

    QWidget* PainelSuperior = nullptr;
    QWidget* PainelInferior = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnPrimeiro = nullptr;
    QPushButton* BtnAnterior = nullptr;
    QPushButton* BtnProximo = nullptr;
    QPushButton* BtnUltimo = nullptr;
    QPushButton* BtnSair = nullptr;
    QPushButton* BtnSuporte = nullptr;
    TDataSource* DSTabela = nullptr;
    TEnterTabC* EnterTabC1 = nullptr;
    QMenu* PopupLayout = nullptr;
    QPointer<TDataSource> ListaChamada;

    void HabilitaBotoesNavegacao(bool mostra);
    void NavegacaoHabilitar();
    void NavegacaoDesabilitar();
    void NavegacaoPrimeiro();
    void NavegacaoAnterior();
    void NavegacaoProximo();
    void NavegacaoUltimo();
    void DSTabelaStateChange();

    // Each handler takes the focus away first; derived forms add the module's action after it.
    virtual void BtnConfirmarClick();
    virtual void BtnCancelarClick();
    virtual void BtnPrimeiroClick();
    virtual void BtnAnteriorClick();
    virtual void BtnProximoClick();
    virtual void BtnUltimoClick();
    void BtnSairClick();
    void BtnSuporteClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    virtual void FormShow();
    // Moves the calling list and reopens the register on its new row (only while browsing).
    void Navega(void (TzvDataSet::*movimento)());
};

class TFCadastroBasicoPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TFCadastroBasicoPadrao(QWidget* parent = nullptr);

    QWidget* PainelSuperior = nullptr;
    QWidget* PainelInferior = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSuporte = nullptr;
    TDataSource* DSTabela = nullptr;
    TEnterTabC* EnterTabC1 = nullptr;

    int CodigoPai = 0;
    QString CampoPai;
    QPointer<TDataSource> ListaChamada;

    virtual void BtnConfirmarClick();
    virtual void BtnCancelarClick();
    void BtnSuporteClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

namespace zvui {
// A register form's bottom bar with its buttons; the button's object name, caption and hint.
QPushButton* NovoBotao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica = QString());
// F-keys of a form: the key clicks the button when it is visible.
void AtalhoBotao(QWidget* form, int tecla, QPushButton* botao);
// The first control of the form that takes the focus.
void FocaPrimeiroControle(QWidget* form);
// Whether a request to close a register (the window manager's close, Alt+F4) is refused: while its
// dataset is being edited or inserted the change is left only through Confirmar or Cancelar.
bool RecusaFechar(QCloseEvent* e, const TDataSource* fonte);
} // namespace zvui
