#pragma once
// Saved orderings of a module's lists ("Ordenacao", table ordenacao) and their columns
// ("Campos_Ordenacao", table ordenacaocampo): the list of a module's orderings, the ordering register
// with its embedded column list, the column register, and the movers. A list or search form applies a
// chosen ordering by sorting its fetched rows in memory.
#include "persistence/database/zvDataSet.h"
#include "ui/controles/DataSourceC.h"
#include "ui/formularios/UCadastroPadrao.h"
#include "ui/formularios/UListaPadrao.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QPushButton;
class TDBCheckBox;
class TDBEditC;
class TDBGridC;
class TDBLookupComboBoxC;

class TDMOrdenacao {
public:
    TDMOrdenacao();
    ~TDMOrdenacao();
    static std::unique_ptr<TDMOrdenacao> DMOrdenacao;

    TzvDataSet QListaOrdenacao;
    TzvDataSet TabOrdenacao;
    TzvDataSet QListaLoockupOrdenacao;
    TDataSource DSListaOrdenacao;
    TDataSource DSListaLoockupOrdenacao;
};

class TDMCampos_Ordenacao {
public:
    TDMCampos_Ordenacao();
    ~TDMCampos_Ordenacao();
    static std::unique_ptr<TDMCampos_Ordenacao> DMCampos_Ordenacao;

    TzvDataSet TabCampos_Ordenacao;
    TzvDataSet QListaCampos_Ordenacao;
    TzvDataSet QCamposGrid;
    TDataSource DSListaCampos_Ordenacao;
    TDataSource DSCamposGrid;
};

class TFListaOrdenacao : public TFListaPadrao {
    Q_OBJECT
public:
    explicit TFListaOrdenacao(QWidget* parent = nullptr);
    QString ModuloOrigem;
    QPointer<TDBGridC> DGListaOrigem;
    void BtnNovoClick() override;
    void BtnAlterarClick() override;
    void BtnApagarClick() override;
    void BtnHistoricoClick() override;
};

class TFListaCampos_Ordenacao;

class TFCadastroOrdenacao : public TFCadastroPadrao {
    Q_OBJECT
public:
    explicit TFCadastroOrdenacao(QWidget* parent = nullptr);
    ~TFCadastroOrdenacao() override;
    TDBEditC* edtcodordenacao = nullptr;
    TDBEditC* edtnomeordenacao = nullptr;
    TDBCheckBox* chkPosicionaInicio = nullptr;
    QWidget* Panel1 = nullptr;
    QPointer<TDBGridC> DGListaOrigem;

    void BtnConfirmarClick() override;
    void BtnCancelarClick() override;
    void EstadoMudou();

protected:
    void FormShow() override;
};

class TFListaCampos_Ordenacao : public TFListaBasicoPadrao {
    Q_OBJECT
public:
    explicit TFListaCampos_Ordenacao(QWidget* parent = nullptr);
    QPushButton* BtnSubir = nullptr;
    QPushButton* BtnDescer = nullptr;
    QPointer<TDBGridC> DGListaOrigem;
    void BtnNovoClick() override;
    void BtnAlterarClick() override;
    void BtnApagarClick() override;
};

class TFCadastroCampos_Ordenacao : public TFCadastroBasicoPadrao {
    Q_OBJECT
public:
    explicit TFCadastroCampos_Ordenacao(QWidget* parent = nullptr);
    TDBLookupComboBoxC* DBLookupComboBoxC1 = nullptr;
    TDBCheckBox* chkDecrescente = nullptr;
    void BtnConfirmarClick() override;
    void BtnCancelarClick() override;
};

namespace cFuncoesModuloOrdenacao {
inline const QString NomeModulo = QStringLiteral("Ordenacao");

void CriarDMOrdenacao();
void ChamaListaOrdenacao(const QString& Modulo, TDBGridC* Grid);
void OrdenacaoNovo(TDataSource* Lista, const QString& Modulo, TDBGridC* Grid);
void OrdenacaoAlterar(TDataSource* Lista, TDBGridC* Grid);
void ChamaCadastroOrdenacao(TDataSource* Lista, TDBGridC* Grid);
void OrdenacaoGravar(TDataSource* Lista);
void OrdenacaoCancelar();
void OrdenacaoExcluir(TDataSource* Lista);
void ChamaHistoricoOrdenacao(TDataSource* Lista);
extern QPointer<TFListaOrdenacao> FListaOrdenacao;
extern QPointer<TFCadastroOrdenacao> FCadastroOrdenacao;
} // namespace cFuncoesModuloOrdenacao

namespace cFuncoesModuloCampos_Ordenacao {
inline const QString NomeModulo = QStringLiteral("Campos_Ordenacao");

void CriarDMCampos_Ordenacao();
void ChamaListaCampos_Ordenacao(QWidget* Painel, int CodOrdenacao, TDataSource* Pai, TDBGridC* Grid);
void LiberaListaCampos_Ordenacao();
void Campos_OrdenacaoNovo(TDataSource* Lista, int CodOrdenacao, TDBGridC* Grid);
void Campos_OrdenacaoAlterar(TDataSource* Lista, int CodOrdenacao, TDBGridC* Grid);
void ChamaCadastroCampos_Ordenacao(TDataSource* Lista, int CodOrdenacao, TDBGridC* Grid);
void Campos_OrdenacaoGravar(TDataSource* Lista);
void Campos_OrdenacaoCancelar();
void Campos_OrdenacaoExcluir(TDataSource* Lista, int CodOrdenacao);
void MontaCamposGrid(TDBGridC* Grid);
// Moves the child list's current column one place up or down, swapping positions with its neighbour.
void SobeCampoOrdenacao(TDataSource* Lista);
void DesceCampoOrdenacao(TDataSource* Lista);
int ProximaPosicaoCampo(int CodOrdenacao);
extern QPointer<TFListaCampos_Ordenacao> FListaCampos_Ordenacao;
extern QPointer<TFCadastroCampos_Ordenacao> FCadastroCampos_Ordenacao;
} // namespace cFuncoesModuloCampos_Ordenacao
