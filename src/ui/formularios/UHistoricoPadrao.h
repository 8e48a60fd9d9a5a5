#pragma once
// The change-history viewer of a module: the historicoregistro rows of a period (whole days), of the
// logged-in employee or of everybody (an administrator's authorisation), of the selected record or of
// the whole module; a double click shows one entry's text.
#include "ui/controles/DataSourceC.h"

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDBGridC;
class TDBMemoC;

class TFHistoricoPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TFHistoricoPadrao(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabRegistros = nullptr;
    TDBGridC* DGLista = nullptr;
    QWidget* Panel1 = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QPushButton* btnFiltroData = nullptr;
    QGroupBox* rgUsuario = nullptr;
    QRadioButton* rbLogado = nullptr;
    QRadioButton* rbTodosUsuarios = nullptr;
    QGroupBox* rgFiltroRegistro = nullptr;
    QRadioButton* rbSelecionado = nullptr;
    QRadioButton* rbTodosRegistros = nullptr;
    QLineEdit* edtFiltro = nullptr;
    TDataSource* dsHistoricoRegistro = nullptr;

    QString modulo;
    int CodigoSelecionado = 0;
    int codigoultimaordenacao = 0;

    void FiltrarHistoricoRegistro();
    void VisualizaHistorico();
    void rgUsuarioClick();
    void rgFiltroRegistroClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class TFVisualizaHistoricoRegistro : public QDialog {
    Q_OBJECT
public:
    explicit TFVisualizaHistoricoRegistro(QWidget* parent = nullptr);
    TDBMemoC* dbmHistorico = nullptr;
};

namespace zvui {
// The history query of a module: historicoregistro rows with the employee's name and the module's record
// column (the row's key as text, or its name, or "Excluído" when the row is gone), for the parameters
// d1 and d2 (the first day, and the day after the last), modulo, tipofuncionario ('Logado' or 'Todos'),
// codfuncionario, tiporegistro ('Selecionado' or 'Todos') and codigo.
void MontaHistoricoRegistro(TzvDataSet& q, const QString& tabela, const QString& chave, const QString& expressaoRegistro,
                            const QString& nomeRegistro, const QString& rotuloRegistro, int tamanhoRegistro);
} // namespace zvui
