#pragma once
// The bases of the list forms: TFListaPadrao, the list of a module with its action buttons, saved
// orderings, status bar, column editor and up to 20 query parameters, and TFListaBasicoPadrao, a child
// list embedded in a register and filtered by its parent's key. A derived form points DGLista at the
// module's list query and adds the module's actions to the button handlers.
#include "persistence/database/zvDataSet.h"
#include "ui/controles/DataSourceC.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TDBGridC;
class TDBLookupComboBoxC;

// A parameter of a list or search query and its value.
struct TParametroC {
    QString Campo;
    QString valor;
};
using TParametros = std::array<TParametroC, 20>;

class TFListaPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TFListaPadrao(QWidget* parent = nullptr);
    ~TFListaPadrao() override;

    QWidget* PainelBotoes = nullptr;
    QPushButton* BtnNovo = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnApagar = nullptr;
    QPushButton* BtnPesquisa = nullptr;
    QPushButton* BtnHistorico = nullptr;
    QPushButton* BtnRelatorio = nullptr;
    QPushButton* BtnSuporte = nullptr;
    QPushButton* BtnSair = nullptr;
    QPushButton* BtnContato = nullptr;
    QWidget* PainelLista = nullptr;
    TDBGridC* DGLista = nullptr;
    QWidget* PainelRodape = nullptr;
    QGroupBox* GrupoOrdenacao = nullptr;
    TDBLookupComboBoxC* dblOrdenacao = nullptr;
    QPushButton* BtnPrimeiro = nullptr;
    QPushButton* BtnAnterior = nullptr;
    QPushButton* BtnProximo = nullptr;
    QPushButton* BtnUltimo = nullptr;
    QWidget* StatusBar = nullptr;
    std::array<QLabel*, 4> Panels{};
    QMenu* PopupLayout = nullptr;
    QAction* EditarLayoutdaGrida1 = nullptr;
    QAction* Ordenao1 = nullptr;
    TzvDataSet QListaOrdenacao;
    TDataSource* DSListaOrdenacao = nullptr;

    QString Modulo;
    TParametros Parametros;
    int CodigoUltimaOrdenacao = 0;

    void IniciaLista();
    void PreencheStatusBar();
    // The grid's data source (the module's list).
    TDataSource* DSLista() const;

    virtual void BtnNovoClick();
    virtual void BtnAlterarClick();
    virtual void BtnApagarClick();
    virtual void BtnPesquisaClick();
    virtual void BtnHistoricoClick();
    virtual void BtnRelatorioClick();
    void BtnSuporteClick();
    void BtnSairClick();
    void BtnContatoClick();
    void EditarLayoutClick();
    void OrdenacaoClick();
    void dblOrdenacaoClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int resultado) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void DepoisOrdenar();
    bool FSalvo = false;
};

class TFListaBasicoPadrao : public QWidget {
    Q_OBJECT
public:
    explicit TFListaBasicoPadrao(QWidget* parent = nullptr);
    ~TFListaBasicoPadrao() override;

    QWidget* PainelBotoes = nullptr;
    QPushButton* BtnNovo = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnApagar = nullptr;
    QWidget* PainelLista = nullptr;
    TDBGridC* DGLista = nullptr;

    int CodigoPai = 0;
    QString CampoPai;
    QPointer<TDataSource> DSPai;
    int CodigoUltimaOrdenacao = 0;

    void IniciaLista();
    TDataSource* DSLista() const;

    virtual void BtnNovoClick();
    virtual void BtnAlterarClick();
    virtual void BtnApagarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool FSalvo = false;
};

namespace zvui {
// The form's query parameters that name a parameter of the query, as text.
void AplicaParametrosLista(TzvDataSet& ds, const TParametros& parametros, bool exigeParametro);
} // namespace zvui
