#pragma once
// The authorisation window behind SolicitaAutorizacaoADM: an administrator (or any active user) confirms
// with a password chosen from the staff list, or with an employee card.
#include "persistence/database/zvDataSet.h"

#include <QDialog>

#include <exception>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace zvui {
class TEnterComoTab;
}

// The configuration switches the window depends on.
QString PrefixoCartao();        // configuracao.pdvprefixocartao
bool UsaCartaoSenhaADM();       // configuracao2.retaguardausacartaosenhaadm
bool NaoExibirUsuarioInativo(); // configuracao2.naoexibir_usuario_inativo

class TFADM : public QDialog {
    Q_OBJECT
public:
    explicit TFADM(QWidget* parent = nullptr);
    ~TFADM() override;

    zvui::TEnterComoTab* ACBrEnterTab1 = nullptr;
    // codfuncionario, nome, administrador, inativo of funcionario f, ordered by nome.
    TzvDataSet QListaUsuariosAdm;
    QWidget* pnFundo = nullptr;
    QWidget* pnPrincipal = nullptr;
    QWidget* pnTeclado = nullptr;
    QWidget* TouchKeyboard1 = nullptr;
    QStackedWidget* pcPrincipal = nullptr;
    QWidget* TabSenha = nullptr;
    QWidget* TabCartao = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;   // the listed staff; item data = codfuncionario
    QLabel* Label2 = nullptr;
    QLineEdit* edtSenha = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edtCartao = nullptr;
    QLabel* lbMenuFiscal = nullptr;
    QWidget* Panel3 = nullptr;
    QPushButton* BitBtn1 = nullptr;   // Confirmar
    QPushButton* BitBtn2 = nullptr;   // Cancelar

    QString CartaoDigitado;
    // An error of the window's own queries: the window closes and SolicitaAutorizacaoADM raises it.
    std::exception_ptr FErro;

    bool SolicitaCartao() const { return FSolicitaCartao; }
    void SetSolicitaCartao(bool valor);
    // The in-memory filter of the staff list ("Administrador=true", or empty for everyone), applied on.
    void FiltraUsuarios(const QString& filtro);
    // The chosen employee's code, 0 when none is chosen.
    int CodigoEscolhido() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void PreparaPaginaCartao();
    void PreparaPaginaSenha();
    void PreencheLista();
    void Confirmar();
    void Cancelar();
    bool TrataTecla(QKeyEvent* e);

    bool FSolicitaCartao = false;
};

// Checks what the closed window holds (card or password page) and sets TDM1.CodFuncionarioLiberacao;
// shows the reason of a refusal. Tipo 0 asks for an administrator, 1 for any active user.
bool AvaliaAutorizacao(TFADM& janela, int tipo);
// The whole routine: window, modal answer, checks.
bool SolicitaAutorizacaoADMJanela(int tipo, const QString& tipoOperacao, const QString& formulario);
