#pragma once
// User-defined list reports ("Relatório", table relatorio, key codrelatorio): the report list, search and
// register of a module's list, their columns (calculated ones too), filters asked at print time and sort
// keys; and the printing of a report definition or of whatever a search grid shows, built at run time on
// the band model (uRelatorioBandas.h).
#include "ui/controles/DBControlesC.h"
#include "ui/formularios/UCadastroPadrao.h"
#include "ui/formularios/UListaPadrao.h"
#include "ui/formularios/UPesquisaPadrao.h"
#include "ui/relatorios/uRelatorioBandas.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QDateEdit;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class TEditFiltroC;

class TFListaRelatorio : public TFListaPadrao {
    Q_OBJECT
public:
    explicit TFListaRelatorio(QWidget* parent = nullptr);
    QString ModuloRelatorio;
    QPointer<TDBGridC> DGListaModulo;
    void BtnNovoClick() override;
    void BtnAlterarClick() override;
    void BtnApagarClick() override;
    void BtnPesquisaClick() override;
    void BtnRelatorioClick() override;
};

class TFPesquisaRelatorio : public TFPesquisaPadrao {
    Q_OBJECT
public:
    explicit TFPesquisaRelatorio(QWidget* parent = nullptr);
    QString ModuloRelatorio;
    QPointer<TDBGridC> DGListaModulo;
    void BtnNovoClick() override;
    void BtnAlterarClick() override;
    void BtnImprimirClick() override;
};

class TFCadastroRelatorio : public TFCadastroPadrao {
    Q_OBJECT
public:
    explicit TFCadastroRelatorio(QWidget* parent = nullptr);
    QPointer<TDBGridC> DGListaModulo;
    TDBEditC *edtcodrelatorio = nullptr, *edtnomerelatorio = nullptr, *edttamanhofonte = nullptr, *edtlargura = nullptr;
    TDBRadioGroup *rgOrientacao = nullptr, *rgAlinhamento = nullptr, *rgFormatacao = nullptr;
    TDBCheckBox *chkZebrado = nullptr, *chkTotalizar = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TDBGridC *DGCampos = nullptr, *DGFiltros = nullptr, *DGOrdenacao = nullptr;
    QPushButton *BtnSobeCampo = nullptr, *BtnDesceCampo = nullptr, *BtnNovoCampo = nullptr, *BtnAlterarCampo = nullptr,
                *BtnExcluirCampo = nullptr, *BtnNovoFiltro = nullptr, *BtnAlterarFiltro = nullptr, *BtnExcluirFiltro = nullptr,
                *BtnSobeOrdenacao = nullptr, *BtnDesceOrdenacao = nullptr, *BtnNovaOrdenacao = nullptr,
                *BtnAlterarOrdenacao = nullptr, *BtnExcluirOrdenacao = nullptr;
    QAction *DesmarcarTodos1 = nullptr, *MarcarTodos1 = nullptr, *ExcluirNaoMarcados1 = nullptr, *RestaurarCampos1 = nullptr;

    void BtnConfirmarClick() override;
    void BtnCancelarClick() override;
    int CodRelatorio() const;
    // "Totalizar" and " Formatação " only for decimal and calculated columns.
    void AplicaRegraTotalizar();

protected:
    void FormShow() override;
};

class TFCadastroCampoCalculado : public TFCadastroBasicoPadrao {
    Q_OBJECT
public:
    explicit TFCadastroCampoCalculado(QWidget* parent = nullptr);
    TDBEditC* edtcaption = nullptr;
    TDBMemoC* mFormula = nullptr;
    TDBLookupComboBoxC* DBLCampos = nullptr;
    QPushButton* BtnAdicionaCampo = nullptr;
    void BtnConfirmarClick() override;
    void BtnCancelarClick() override;
    void AdicionaCampo();
};

class TFCadastroFiltro : public TFCadastroBasicoPadrao {
    Q_OBJECT
public:
    explicit TFCadastroFiltro(QWidget* parent = nullptr);
    TDBLookupComboBoxC* DBLCampo = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QWidget *TabInteiroFloat = nullptr, *TabString = nullptr, *TabDate = nullptr;
    TDBComboBoxC *cbFiltroInteiro = nullptr, *cbFiltroString = nullptr, *cbFiltroDate = nullptr;
    TEditFiltroC* edtInteiro = nullptr;
    QLineEdit* edtString = nullptr;
    QDateEdit* edtDate = nullptr;
    void BtnConfirmarClick() override;
    void BtnCancelarClick() override;
    void MostraPagina(const QString& tipoCampo);
    QString ValorPadrao(const QString& tipoCampo) const;

protected:
    void showEvent(QShowEvent* e) override;
};

class TFCadastroOrdenacaoRelatorio : public TFCadastroBasicoPadrao {
    Q_OBJECT
public:
    explicit TFCadastroOrdenacaoRelatorio(QWidget* parent = nullptr);
    TDBLookupComboBoxC* DBLCampo = nullptr;
    TDBCheckBox* chkDecrescente = nullptr;
    void BtnConfirmarClick() override;
    void BtnCancelarClick() override;
};

class TFFiltroRelatorio : public QDialog {
    Q_OBJECT
public:
    explicit TFFiltroRelatorio(QWidget* parent = nullptr);
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* Conteudo = nullptr;
    QPushButton *BtnConfirmar = nullptr, *BtnCancelar = nullptr, *BtnSuporte = nullptr;
    bool Confirmou = false;

protected:
    void showEvent(QShowEvent* e) override;
};

class TFSelecionaOrientacao : public QDialog {
    Q_OBJECT
public:
    explicit TFSelecionaOrientacao(QWidget* parent = nullptr);
    QPushButton *BtnRetrato = nullptr, *BtnPaisagem = nullptr;
    int orientacao = 0;

protected:
    void showEvent(QShowEvent* e) override;
};

namespace CFuncoesModuloRelatorio {
inline const QString NomeModulo = QStringLiteral("Relatório");

void CriarDMRelatorio();
void ChamaListaRelatorio(const QString& Modulo, TDBGridC* Grid);
void PesquisaRelatorio(TDataSource* Lista, const QString& Modulo, TDBGridC* Grid);
void ChamaCadastroRelatorio(TDataSource* Lista, TDBGridC* Grid);
void ChamaCadastroCampoCalculado(TDataSource* Lista, int CodRelatorio);
void ChamaCadastroFiltro(TDataSource* Lista, int CodRelatorio);
void ChamaCadastroOrdenacaoRelatorio(TDataSource* Lista, int CodRelatorio);
void RelatorioNovo(TDataSource* Lista, const QString& Modulo, TDBGridC* Grid);
void RelatorioAlterar(TDataSource* Lista, TDBGridC* Grid);
void RelatorioGravar(TDataSource* Lista);
void RelatorioCancelar();
void RelatorioExcluir(TDataSource* Lista);
void AbreDadosRelatorio(int CodRelatorio);
void CarregaCamposRelatorio(int CodRelatorio, TDBGridC* Grid);
void MarcarTodos(TDataSource* Lista);
void DesmarcarTodos(TDataSource* Lista);
void ExcluirNaoMarcados(TDataSource* Lista);
void ExcluirCampos(int CodRelatorio);
void ExcluirFiltros(int CodRelatorio);
void ExcluirOrdenacoes(int CodRelatorio);
void SobeCampo(TDataSource* Lista);
void DesceCampo(TDataSource* Lista);
void SobeOrdenacao(TDataSource* Lista);
void DesceOrdenacao(TDataSource* Lista);
void CampoCalculadoNovo(TDataSource* Lista, int CodRelatorio);
void CampoCalculadoAlterar(TDataSource* Lista, int CodRelatorio);
void CampoCalculadoExcluir(TDataSource* Lista, int CodRelatorio);
void CampoCalculadoGravar(TDataSource* Lista);
void CampoCalculadoCancelar();
void FiltroNovo(TDataSource* Lista, int CodRelatorio);
void FiltroAlterar(TDataSource* Lista, int CodRelatorio);
void FiltroExcluir(TDataSource* Lista, int CodRelatorio);
void FiltroGravar(TDataSource* Lista);
void FiltroCancelar();
void OrdenacaoRelatorioNovo(TDataSource* Lista, int CodRelatorio);
void OrdenacaoRelatorioAlterar(TDataSource* Lista, int CodRelatorio);
void OrdenacaoRelatorioExcluir(TDataSource* Lista, int CodRelatorio);
void OrdenacaoRelatorioGravar(TDataSource* Lista);
void OrdenacaoRelatorioCancelar();

// Printing.
void ImprimeRelatorio(int CodRelatorio);
void ImprimeLista(TDBGridC* Grid, const QString& Modulo, const QString& TextoPesquisa, const QString& TextoFiltro);
bool AbreConsultaRelatorio();
double AlturaLinha(int TamanhoFonte);
void AplicaFormatoColuna(TMemoRelatorio& Memo, const QString& Alinhamento, const QString& Formato);
TMemoRelatorio& CriaMemo(TBandaRelatorio& Banda, const QString& Texto);
// The expression of a calculated column: every "heading" of the report's integer and decimal columns
// becomes a reference to its field. Empty when the formula cannot be read.
QString MontaExpressaoCalculada(const QString& Formula, bool Rodape);
// Where a built report goes: the preview by default (tests send it to a PDF file).
extern std::function<void(TRelatorioBandas&)> DestinoRelatorio;
// The module grid of the report list or search form in use.
extern QPointer<TDBGridC> GradeModulo;

extern QPointer<TFListaRelatorio> FListaRelatorio;
extern QPointer<TFPesquisaRelatorio> FPesquisaRelatorio;
extern QPointer<TFCadastroRelatorio> FCadastroRelatorio;
extern QPointer<TFCadastroCampoCalculado> FCadastroCampoCalculado;
extern QPointer<TFCadastroFiltro> FCadastroFiltro;
extern QPointer<TFCadastroOrdenacaoRelatorio> FCadastroOrdenacaoRelatorio;
extern QPointer<TFFiltroRelatorio> FFiltroRelatorio;
extern QPointer<TFSelecionaOrientacao> FSelecionaOrientacao;
} // namespace CFuncoesModuloRelatorio
