#pragma once
// The program's data-aware grid: the rows of a dataset in columns of its own (field, title, width,
// alignment, visibility), zebra rows, click-to-sort titles with arrows (in memory, or on the server
// through a TPaginacao), and clickable Boolean marker columns drawn with two pictures.
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DataSourceC.h"
#include "ui/controles/uPaginacao.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QPixmap>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <vector>

class QPainter;

// One column of the grid.
struct TColumn {
    QString FieldName;
    QString Titulo;           // the title caption (with a sort mark " ↓" or " ↑" when sorted by it)
    bool TituloNegrito = false;
    int Largura = 64;
    bool Visivel = true;
    Qt::Alignment Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
};

using TGridClickEvent = std::function<void(int coluna)>;
using TFeriBeforeMarcador = std::function<void()>;
using TDrawColumnCellEvent = std::function<void(QPainter* painter, const QRect& rect, int coluna, bool selecionada)>;
using TMouseEvent = std::function<void(Qt::MouseButton botao, Qt::KeyboardModifiers modificadores, int x, int y)>;

class TDBGridC;

namespace zvui {
class TModeloGrade : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModeloGrade(TDBGridC& grade) : QAbstractTableModel(nullptr), FGrade(grade) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void Recarrega();
    // The values of every cell changed, not the rows or columns (the view keeps its place).
    void AtualizaValores();
    // The rows and columns the view was last given.
    int LinhasMostradas() const noexcept { return FLinhas; }
    int ColunasMostradas() const noexcept { return FColunas; }

private:
    TDBGridC& FGrade;
    int FLinhas = 0, FColunas = 0;
};
} // namespace zvui

class TDBGridC : public QTableView {
    Q_OBJECT
public:
    explicit TDBGridC(QWidget* parent = nullptr);
    ~TDBGridC() override;

    TDataSource* DataSource() const noexcept { return FFonte; }
    void SetDataSource(TDataSource* fonte);
    TzvDataSet* DataSet() const { return FFonte ? FFonte->DataSet() : nullptr; }

    bool _01OrdenaPorTitulo = false;
    TGridClickEvent _03AntesdeOrdenarLista;
    TGridClickEvent _04DepoisdeOrdenarLista;
    QPointer<TDBLookupComboBoxC> _09DBLookupOrdenacao;
    bool _10UsaCampoMarcador = false;
    QString _11CampoMarcador;
    bool _11ApplyAposMarcador = false;
    QPixmap _12ImgTrue, _13ImgFalse;
    TDrawColumnCellEvent _OnDrawColumnCell;
    TMouseEvent _OnMouseUP;
    TFeriBeforeMarcador _OnDepoisExecutarMarcador;
    QPointer<TPaginacao> _Paginacao;

    // The columns. Without columns of its own the grid shows one per visible field of the dataset,
    // rebuilt at every opening; once the columns are set (or loaded) they stay as they are.
    const std::vector<TColumn>& Columns() const noexcept { return FColunas; }
    std::vector<TColumn>& Columns() noexcept { return FColunas; }
    void SetColumns(std::vector<TColumn> colunas);
    bool ColunasPersonalizadas() const noexcept { return FPersonalizadas; }
    // Back to one column per field: visible when its caption differs from its field name and the field
    // is visible.
    void RebuildColumns();
    // The column set as stored in a form's layout, and back. False when the bytes are no column set.
    QByteArray SaveColumns() const;
    bool LoadColumns(const QByteArray& dados);
    // Applies the column set to the view (widths, visibility) after a change of Columns().
    void AtualizaColunas();

    void LimparTitulos();
    void Ordenar(const QString& campo);
    void OrdenarPorColuna(int coluna);
    void TituloClick(int coluna);
    // The marker click on the selected column (what a mouse-up of the left button does).
    void MarcadorMouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers modificadores = Qt::NoModifier, int x = 0, int y = 0);
    // The selected column (-1 when none).
    int SelectedIndex() const;
    void SetSelectedIndex(int coluna);
    bool EhColunaMarcador(int coluna) const;

    // Moves the dataset to a grid row (from 0), posting the pending edit of the row being left first.
    // False when the post is refused: the dataset stays on its row, still editing, and the reason is
    // shown.
    bool MudaLinha(int linha);

    // The column of a dataset field as a grid column shows it ("Sim"/"Não" for Boolean fields).
    QString TextoCelula(int linha, int coluna) const;
    // A column title without the arrow that marks the sort.
    static QString TituloSemSetas(const QString& titulo);

signals:
    void DuploClique();
    void EnterPressionado();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class zvui::TModeloGrade;
    void DadosMudaram();
    // Puts the current cell on the dataset's row, in the column given (-1: the current one).
    void SincronizaLinha(int coluna = -1);
    void LinhaEscolhida(const QModelIndex& atual);
    QStringList CamposMarcador() const;
    // The width a field's column starts with.
    int LarguraPadrao(const TField* f) const;

    QPointer<TDataSource> FFonte;
    zvui::TModeloGrade* FModelo;
    std::vector<TColumn> FColunas;
    bool FPersonalizadas = false;
    QStringList FAssinaturaCampos;   // the fields the default columns were built from
    bool FSincronizando = false;
    bool FCliqueRecusado = false;
};
