#pragma once
// A dataset seen as a table model, for the grids of the forms: one row per visible row, one column per
// visible field (header: its display label). Editing a cell edits and posts that row; sorting a column
// sorts the dataset in memory. The model follows the dataset's changes while controls are enabled.
#include "persistence/database/zvDataSet.h"

#include <QAbstractTableModel>

class TzvModeloDataSet : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TzvModeloDataSet(TzvDataSet& dataSet, QObject* parent = nullptr);
    ~TzvModeloDataSet() override;

    TzvDataSet& DataSet() const noexcept { return FDs; }
    // The field shown in a column (nullptr when none).
    TField* CampoDaColuna(int coluna) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // The dataset's current row moved (row from 0; -1 when empty).
    void LinhaAtualMudou(int linha);

private:
    void Mudou();
    void RefazColunas();

    TzvDataSet& FDs;
    int FObservador = 0;
    std::vector<int> FColunas;   // field index of each column
    int FLinhas = 0;
    QStringList FNomes;
    int FLinhaAtual = -1;
    bool FAtivo = false;
};
