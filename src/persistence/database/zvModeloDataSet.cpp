#include "persistence/database/zvModeloDataSet.h"

TzvModeloDataSet::TzvModeloDataSet(TzvDataSet& dataSet, QObject* parent) : QAbstractTableModel(parent), FDs(dataSet)
{
    RefazColunas();
    FObservador = FDs.AdicionaObservador([this] { Mudou(); });
}

TzvModeloDataSet::~TzvModeloDataSet()
{
    FDs.RemoveObservador(FObservador);
}

void TzvModeloDataSet::RefazColunas()
{
    FColunas.clear();
    FNomes.clear();
    FAtivo = FDs.Active();
    if (FAtivo)
        for (int i = 0; i < FDs.FieldCount(); ++i)
            if (FDs.Fields(i)->Visible) {
                FColunas.push_back(i);
                FNomes << FDs.Fields(i)->FieldName();
            }
    FLinhas = FAtivo ? FDs.RecordCount() : 0;
    FLinhaAtual = FAtivo ? FDs.RecNo() - 1 : -1;
}

void TzvModeloDataSet::Mudou()
{
    const bool ativo = FDs.Active();
    QStringList nomes;
    if (ativo)
        for (int i = 0; i < FDs.FieldCount(); ++i)
            if (FDs.Fields(i)->Visible)
                nomes << FDs.Fields(i)->FieldName();
    if (ativo != FAtivo || nomes != FNomes || (ativo && FDs.RecordCount() != FLinhas)) {
        beginResetModel();
        RefazColunas();
        endResetModel();
    } else if (FLinhas > 0 && !FColunas.empty()) {
        emit dataChanged(index(0, 0), index(FLinhas - 1, static_cast<int>(FColunas.size()) - 1));
    }
    const int atual = ativo ? FDs.RecNo() - 1 : -1;
    if (atual != FLinhaAtual) {
        FLinhaAtual = atual;
        emit LinhaAtualMudou(atual);
    }
}

TField* TzvModeloDataSet::CampoDaColuna(int coluna) const
{
    if (coluna < 0 || coluna >= static_cast<int>(FColunas.size()) || !FDs.Active())
        return nullptr;
    return FDs.Fields(FColunas[static_cast<size_t>(coluna)]);
}

int TzvModeloDataSet::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FLinhas;
}

int TzvModeloDataSet::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FColunas.size());
}

QVariant TzvModeloDataSet::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !FDs.Active() || index.row() >= FLinhas)
        return QVariant();
    const int campo = FColunas[static_cast<size_t>(index.column())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return FDs.TextoVisivel(index.row(), campo);
    if (role == Qt::TextAlignmentRole) {
        const TFieldType t = FDs.Fields(campo)->DataType();
        if (zv::EhTipoInteiro(t) || zv::EhTipoReal(t))
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    return QVariant();
}

QVariant TzvModeloDataSet::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    const TField* f = CampoDaColuna(section);
    return f ? QVariant(f->DisplayLabel) : QVariant();
}

Qt::ItemFlags TzvModeloDataSet::flags(const QModelIndex& index) const
{
    Qt::ItemFlags r = QAbstractTableModel::flags(index);
    if (const TField* f = CampoDaColuna(index.column()); f && !f->ReadOnly)
        r |= Qt::ItemIsEditable;
    return r;
}

bool TzvModeloDataSet::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TField* f = CampoDaColuna(index.column());
    if (role != Qt::EditRole || !f || f->ReadOnly)
        return false;
    try {
        FDs.SetRecNo(index.row() + 1);
        FDs.Edit();
        if (value.isNull())
            f->Clear();
        else
            f->SetValue(Variant(value.toString()));
        FDs.Post();
        return true;
    } catch (const std::exception&) {
        FDs.Cancel();
        return false;
    }
}

void TzvModeloDataSet::sort(int column, Qt::SortOrder order)
{
    const TField* f = CampoDaColuna(column);
    if (!f)
        return;
    FDs.SetIndexFieldNames(f->FieldName() + (order == Qt::DescendingOrder ? QStringLiteral(" DESC") : QString()));
}
