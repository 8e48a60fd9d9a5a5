#pragma once
// The issuer register ("Emitente"): the company's own row of DMConexao.TabEmitente, with its city and
// tax regime picked through the city and tax-regime modules. The login opens it when the company has no
// issuer (AbreCadastroEmitente is what the program installs for that).
#include "ui/controles/DataSourceC.h"

#include <QDialog>

class QPushButton;
class TDBEditC;
class TDBLookupComboBoxC;
class TEnterTabC;

class TFEmitente : public QDialog {
    Q_OBJECT
public:
    explicit TFEmitente(QWidget* parent = nullptr);
    ~TFEmitente() override;

    QWidget* PainelSuperior = nullptr;
    QWidget* PainelInferior = nullptr;
    TDBEditC *edtrazaosocial = nullptr, *edtnomefantasia = nullptr, *edtlogradouro = nullptr, *edtnumero = nullptr,
             *edtcomplemento = nullptr, *edtbairro = nullptr, *edtcep = nullptr, *edttelefone = nullptr, *edtfax = nullptr,
             *edtcelular = nullptr, *edtresponsavel = nullptr, *edtcnaeprimario = nullptr, *edtcnaesecundario = nullptr,
             *edtcnpjcpf = nullptr, *edtinscricaoestadualrg = nullptr, *edtinscricaomunicipal = nullptr, *edtemail = nullptr,
             *edtsite = nullptr, *edtcpfresponsavel = nullptr, *edtcei = nullptr;
    TDBLookupComboBoxC* DBLCidade = nullptr;
    TDBLookupComboBoxC* DBLRegimeTributario = nullptr;
    QPushButton* btnPesquisaCidade = nullptr;
    QPushButton* btnPesquisaRegime = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnSuporte = nullptr;
    QPushButton* BtnCancelar = nullptr;
    TEnterTabC* EnterTabC1 = nullptr;
    TDataSource* DSTabEmitente = nullptr;

    void BtnConfirmarClick();
    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// Puts the issuer row into edit state (a new row when there is none) and shows the register modally.
void AbreCadastroEmitente();
