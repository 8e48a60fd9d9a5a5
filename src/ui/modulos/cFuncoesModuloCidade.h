#pragma once
// The city module ("Cidade", table cidade, key codcidade) and the tax-regime module ("Regime_Tributário",
// table regimetributario, key codregime): their forms and actions. The issuer register reaches both
// through their searches and lookups.
#include "ui/formularios/UCadastroPadrao.h"
#include "ui/formularios/UListaPadrao.h"
#include "ui/formularios/UPesquisaPadrao.h"

#include <QPointer>

class QCheckBox;
class TDBCheckBox;
class TDBComboBoxC;
class TDBEditC;
class TDBLookupComboBoxC;

class TFListaCidade : public TFListaPadrao {
    Q_OBJECT
public:
    explicit TFListaCidade(QWidget* parent = nullptr);
    void BtnNovoClick() override;
    void BtnAlterarClick() override;
    void BtnApagarClick() override;
    void BtnPesquisaClick() override;
    void BtnHistoricoClick() override;
};

class TFCadastroCidade : public TFCadastroPadrao {
    Q_OBJECT
public:
    explicit TFCadastroCidade(QWidget* parent = nullptr);
    TDBEditC* edtcodcidade = nullptr;
    TDBEditC* edtnomecidade = nullptr;
    TDBComboBoxC* dbcUF = nullptr;
    TDBEditC* edtcodigomunicipio = nullptr;
    TDBComboBoxC* dbcRegiao = nullptr;
    TDBCheckBox* chkExterior = nullptr;

    void BtnConfirmarClick() override;
    void BtnCancelarClick() override;
    void BtnPrimeiroClick() override;
    void BtnAnteriorClick() override;
    void BtnProximoClick() override;
    void BtnUltimoClick() override;

protected:
    void FormShow() override;
};

class TFPesquisaCidade : public TFPesquisaPadrao {
    Q_OBJECT
public:
    explicit TFPesquisaCidade(QWidget* parent = nullptr);
    void BtnNovoClick() override;
    void BtnAlterarClick() override;
};

class TFCadastroRegime_Tributario : public TFCadastroPadrao {
    Q_OBJECT
public:
    explicit TFCadastroRegime_Tributario(QWidget* parent = nullptr);
    TDBEditC* edtcodregime = nullptr;
    TDBEditC* edtnomeregime = nullptr;
    TDBEditC* edtaliquota = nullptr;

    void BtnConfirmarClick() override;
    void BtnCancelarClick() override;
    void BtnPrimeiroClick() override;
    void BtnAnteriorClick() override;
    void BtnProximoClick() override;
    void BtnUltimoClick() override;

protected:
    void FormShow() override;
};

class TFPesquisaRegime_Tributario : public TFPesquisaPadrao {
    Q_OBJECT
public:
    explicit TFPesquisaRegime_Tributario(QWidget* parent = nullptr);
    void BtnNovoClick() override;
    void BtnAlterarClick() override;
};

namespace cFuncoesModuloCidade {
inline const QString NomeModulo = QStringLiteral("Cidade");
inline const QString Tabela = QStringLiteral("cidade");
inline const QString CampoChave = QStringLiteral("codcidade");

void CriarDM();
void ChamaLista();
void Novo(TDataSource* lista);
void Alterar(TDataSource* lista);
void ChamaCadastro(TDataSource* lista);
void GravarCidade(bool fechar);
void CancelarCidade();
void Excluir(TDataSource* lista);
void ChamaHistorico(TDataSource* lista);
void Pesquisa(TDataSource* lista);
void Pesquisa(TDBLookupComboBoxC* combo);
void Lista(TDBLookupComboBoxC* combo);
// The forms while they are shown.
extern QPointer<TFListaCidade> FListaCidade;
extern QPointer<TFCadastroCidade> FCadastroCidade;
extern QPointer<TFPesquisaCidade> FPesquisaCidade;
} // namespace cFuncoesModuloCidade

namespace cFuncoesModuloRegime_Tributario {
inline const QString NomeModulo = QStringLiteral("Regime_Tributário");
inline const QString Tabela = QStringLiteral("regimetributario");
inline const QString CampoChave = QStringLiteral("codregime");

void CriarDM();
void Novo(TDataSource* lista);
void Alterar(TDataSource* lista);
void ChamaCadastro(TDataSource* lista);
void GravarRegimeTributario(bool fechar);
void CancelarRegimeTributario();
void Pesquisa(TDBLookupComboBoxC* combo);
void Lista(TDBLookupComboBoxC* combo);
extern QPointer<TFCadastroRegime_Tributario> FCadastroRegime_Tributario;
extern QPointer<TFPesquisaRegime_Tributario> FPesquisaRegime_Tributario;
} // namespace cFuncoesModuloRegime_Tributario
