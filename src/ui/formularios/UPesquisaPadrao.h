#pragma once
// The search form of a module: the module's search query in a grid, narrowed in memory by a simple
// search (in the sorted column) or an advanced one (every word in some visible column), or by typed
// filters that rewrite the query; it orders the rows by a saved ordering, opens a record for editing or
// creates one, and hands back the key of the chosen row (codigo, 0 for none) and, when Campo names a
// column, that column's text (ValorCampo).
#include "persistence/database/zvDataSet.h"
#include "ui/controles/DataSourceC.h"
#include "ui/formularios/UListaPadrao.h"
#include "ui/formularios/uFuncoesModuloFiltro.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDBGridC;
class TDBLookupComboBoxC;

class TFPesquisaPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TFPesquisaPadrao(QWidget* parent = nullptr);
    ~TFPesquisaPadrao() override;

    QWidget* Panel1 = nullptr;
    QTabWidget* PcTipoPesquisa = nullptr;
    QWidget* TabPesquisaSimples = nullptr;
    QWidget* TabPesquisaAvancada = nullptr;
    QWidget* TabFiltro = nullptr;
    QLabel* lbPesquisaSimples = nullptr;
    QLineEdit* edtPesquisaSimples = nullptr;
    QLineEdit* edtPesquisaAvancada = nullptr;
    TDBLookupComboBoxC* dblOrdenacao = nullptr;
    TDBLookupComboBoxC* DBLookupComboBoxC1 = nullptr;
    QPushButton* btnAdicionarFiltro = nullptr;
    QPushButton* btnLimparFiltro = nullptr;
    QPlainTextEdit* mFiltroAplicado = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnNovo = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnPesquisar = nullptr;
    QWidget* Panel2 = nullptr;
    TDBGridC* DGLista = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* EditarLista1 = nullptr;
    QAction* Ordenao1 = nullptr;
    TDataSource* DSPesquisa = nullptr;
    TzvDataSet QListaOrdenacao;
    TDataSource* DSListaOrdenacao = nullptr;
    TzvDataSet QListaColunas;
    TDataSource* DSListaColunas = nullptr;

    int codigo = 0;
    QString CampoCodigo;
    QPointer<TDataSource> ListaChamada;
    QString Modulo;
    int CodigoUltimaOrdenacao = 0;
    TParametros Parametros;
    QString SqlOriginal;
    TFiltroAcumulado parametro;
    QString Campo;
    QString ValorCampo;

    void IniciaLista();
    void MudaLabelPesquisar();
    bool AplicaOrdenacaoTitulo();

    void BtnConfirmaClick();
    virtual void BtnNovoClick();
    virtual void BtnAlterarClick();
    void BtnPesquisarClick();
    virtual void BtnImprimirClick();
    void btnAdicionarFiltroClick();
    void btnLimparFiltroClick();
    void PcTipoPesquisaChange();
    void dblOrdenacaoClick();
    void OrdenacaoClick();
    void EditarListaClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int resultado) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;
    TzvDataSet* Query() const { return DSPesquisa->DataSet(); }

private:
    void FormShow();
    void FormClose();
    bool FFechado = false;
};
