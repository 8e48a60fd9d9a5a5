#pragma once
// The login window: the first window of the program, shown modally by the entry point. When shown it
// checks for a newer version, lists the company databases and, when arquivo.ini holds a user and a
// password (bd/usuario, bd/senha), logs in by itself three seconds later. It closes with the OK result
// only for a staff member whose user name and password match.
#include "session/cFuncoesConexaoBanco.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace zvui {
class TEnterComoTab;
}

class TFLogin : public QDialog, public zv::IJanelaLogin {
    Q_OBJECT
public:
    explicit TFLogin(QWidget* parent = nullptr);
    ~TFLogin() override;

    // The window while it exists (the company list fills it through zv::JanelaLogin).
    static TFLogin* FLogin;

    QLabel* Usuario = nullptr;
    QLabel* Senha = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* EdtUsuario = nullptr;
    QLineEdit* EdtSenha = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;   // shows empresa; item data = banco
    QLabel* Image2 = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* PngBitBtn1 = nullptr;        // Suporte
    zvui::TEnterComoTab* EnterTabC1 = nullptr;
    QTimer* Timer1 = nullptr;                 // the automatic login, 3000 ms, once

    QString usuarioini;
    QString versaoatualizacao;   // nothing sets it

    // Fills the company box from DMListaBancos.QListaEmpresas and selects `banco` (nothing when absent).
    void CarregaEmpresas(const QString& banco) override;
    // The list could not be built: the window closes without OK.
    void Encerra() override;

    void FormShow();
    void BtnConfirmarClick();
    void BtnCancelarClick();
    void PngBitBtn1Click();
    void Timer1Timer();

    // A confirmation is running (the company activation processes window messages meanwhile).
    bool Confirmando() const { return FConfirmando; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void SincronizaLista(int indice);
    bool FConfirmando = false;
    bool FMostrado = false;
    // Only from the moment arquivo.ini is read until the automatic login puts it into EdtSenha.
    QString senhaini;
};
