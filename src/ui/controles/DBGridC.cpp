#include "ui/controles/DBGridC.h"

#include "persistence/sql/zvSQLTexto.h"
#include "platform/Log.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/uPaginacao.h"
#include "platform/Log.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <exception>
#include <utility>

namespace {

const QString SetaAbaixo = QStringLiteral(" ↓");
const QString SetaAcima = QStringLiteral(" ↑");

QString SemSetas(QString s)
{
    s.remove(SetaAbaixo);
    s.remove(SetaAcima);
    return s;
}

// Paints the marker pictures and then lets the form paint over the cell.
class TDelegadoGrade : public QStyledItemDelegate {
public:
    explicit TDelegadoGrade(TDBGridC& grade) : QStyledItemDelegate(&grade), FGrade(grade) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::paint(p, opcao, indice);
        const int coluna = indice.column();
        const bool selecionada = opcao.state & QStyle::State_Selected;
        if (FGrade.EhColunaMarcador(coluna)) {
            p->fillRect(opcao.rect, selecionada ? opcao.palette.highlight() : indice.data(Qt::BackgroundRole).value<QBrush>());
            const bool valor = indice.data(Qt::UserRole).toBool();
            const QPixmap& img = valor ? FGrade._12ImgTrue : FGrade._13ImgFalse;
            const int x = std::max(0, opcao.rect.left() + (opcao.rect.width() - FGrade._12ImgTrue.width()) / 2);
            p->drawPixmap(x, opcao.rect.top(), img);
        }
        if (FGrade._OnDrawColumnCell)
            FGrade._OnDrawColumnCell(p, opcao.rect, coluna, selecionada);
    }

private:
    TDBGridC& FGrade;
};

} // namespace

// --- model ------------------------------------------------------------------------------------------------
namespace zvui {

int TModeloGrade::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    TzvDataSet* ds = FGrade.DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

int TModeloGrade::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FGrade.FColunas.size());
}

QVariant TModeloGrade::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TColumn& c = FGrade.FColunas[static_cast<size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return FGrade.EhColunaMarcador(index.column()) ? QVariant() : QVariant(FGrade.TextoCelula(index.row(), index.column()));
    case Qt::UserRole: {
        TzvDataSet* ds = FGrade.DataSet();
        const TField* f = ds ? ds->FindField(c.FieldName) : nullptr;
        if (!f)
            return false;
        const Variant v = ds->ValorVisivel(index.row(), f->Index());
        return !v.IsNullOrEmpty() && v.ToBool();
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.Alinhamento);
    case Qt::BackgroundRole:
        // The first row (record number 1, odd) is grey.
        return QBrush(index.row() % 2 == 0 ? QColor(0xE9, 0xE9, 0xE9) : QColor(Qt::white));
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    default:
        return {};
    }
}

QVariant TModeloGrade::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const TColumn& c = FGrade.FColunas[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole)
        return c.Titulo;
    if (role == Qt::FontRole) {
        QFont f = FGrade.horizontalHeader()->font();
        f.setBold(c.TituloNegrito);
        return f;
    }
    return {};
}

void TModeloGrade::Recarrega()
{
    beginResetModel();
    endResetModel();
    FLinhas = rowCount();
    FColunas = columnCount();
}

void TModeloGrade::AtualizaValores()
{
    if (FLinhas > 0 && FColunas > 0)
        emit dataChanged(index(0, 0), index(FLinhas - 1, FColunas - 1));
}

} // namespace zvui

// --- grid -------------------------------------------------------------------------------------------------
TDBGridC::TDBGridC(QWidget* parent) : QTableView(parent), FModelo(new zvui::TModeloGrade(*this))
{
    FModelo->setParent(this);
    setModel(FModelo);
    setItemDelegate(new TDelegadoGrade(*this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { TituloClick(c); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int largura) {
        if (!FSincronizando && c >= 0 && c < static_cast<int>(FColunas.size()) && largura > 0)
            FColunas[static_cast<size_t>(c)].Largura = largura;
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual, const QModelIndex&) { LinhaEscolhida(atual); });
}

TDBGridC::~TDBGridC()
{
    if (FFonte)
        disconnect(FFonte, nullptr, this, nullptr);
}

void TDBGridC::SetDataSource(TDataSource* fonte)
{
    if (FFonte)
        disconnect(FFonte, nullptr, this, nullptr);
    FFonte = fonte;
    if (fonte)
        connect(fonte, &TDataSource::DataChange, this, [this] { DadosMudaram(); });
    DadosMudaram();
}

QString TDBGridC::TextoCelula(int linha, int coluna) const
{
    TzvDataSet* ds = DataSet();
    if (!ds || coluna < 0 || coluna >= static_cast<int>(FColunas.size()))
        return {};
    const TField* f = ds->FindField(FColunas[static_cast<size_t>(coluna)].FieldName);
    if (!f || linha < 0 || linha >= ds->RecordCount())
        return {};
    if (f->DataType() == ftBoolean) {
        const Variant v = ds->ValorVisivel(linha, f->Index());
        return v.IsNullOrEmpty() ? QString() : (v.ToBool() ? QStringLiteral("Sim") : QStringLiteral("Não"));
    }
    return ds->TextoVisivel(linha, f->Index());
}

QString TDBGridC::TituloSemSetas(const QString& titulo)
{
    return SemSetas(titulo);
}

void TDBGridC::DadosMudaram()
{
    // The reset below forgets the current cell: the row comes back from the dataset, the column from here.
    const int coluna = currentIndex().column();
    TzvDataSet* ds = DataSet();
    bool colunasNovas = false;
    if (!FPersonalizadas && ds && ds->Active()) {
        const QStringList campos = ds->FieldNames();
        if (campos != FAssinaturaCampos) {
            colunasNovas = true;
            FAssinaturaCampos = campos;
            FColunas.clear();
            for (int i = 0; i < ds->FieldCount(); ++i) {
                const TField* f = ds->Fields(i);
                TColumn c;
                c.FieldName = f->FieldName();
                c.Titulo = f->DisplayLabel;
                c.Visivel = f->Visible;
                c.Largura = LarguraPadrao(f);
                if (zv::EhTipoInteiro(f->DataType()) || zv::EhTipoReal(f->DataType()))
                    c.Alinhamento = Qt::AlignRight | Qt::AlignVCenter;
                FColunas.push_back(c);
            }
        }
    }
    // A move, an edit or a new order of the same rows changes only values: the view keeps its place
    // (a reset would scroll it back to the top at every move).
    const bool antes = FSincronizando;
    FSincronizando = true;
    if (colunasNovas || FModelo->rowCount() != FModelo->LinhasMostradas()
        || FModelo->columnCount() != FModelo->ColunasMostradas()) {
        FModelo->Recarrega();
        AtualizaColunas();
    } else
        FModelo->AtualizaValores();
    FSincronizando = antes;
    SincronizaLinha(coluna);
}

int TDBGridC::LarguraPadrao(const TField* f) const
{
    const int pelosDados = std::clamp(f->Size() > 0 ? f->Size() * 7 : 80, 40, 300);
    // A narrow field under a long title ("Código IBGE") takes the title's width, as the title shows when
    // the list is ordered by it (bold, with its arrow): the heading is never cut, and ordering does not
    // cut it either.
    QFont fonte = horizontalHeader()->font();
    fonte.setBold(true);
    const int margem = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    const int peloTitulo = QFontMetrics(fonte).horizontalAdvance(f->DisplayLabel + SetaAbaixo) + 2 * margem + 4;
    return std::max(pelosDados, peloTitulo);
}

void TDBGridC::AtualizaColunas()
{
    const bool antes = FSincronizando;
    FSincronizando = true;
    for (size_t i = 0; i < FColunas.size(); ++i) {
        setColumnHidden(static_cast<int>(i), !FColunas[i].Visivel);
        setColumnWidth(static_cast<int>(i), FColunas[i].Largura);
    }
    FSincronizando = antes;
    horizontalHeader()->viewport()->update();
}

void TDBGridC::SincronizaLinha(int coluna)
{
    TzvDataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->RecNo() < 1)
        return;
    if (coluna < 0)
        coluna = std::max(0, currentIndex().column());
    const bool antes = FSincronizando;
    FSincronizando = true;
    setCurrentIndex(FModelo->index(ds->RecNo() - 1, std::min(coluna, std::max(0, FModelo->columnCount() - 1))));
    FSincronizando = antes;
}

void TDBGridC::LinhaEscolhida(const QModelIndex& atual)
{
    if (FSincronizando || !atual.isValid())
        return;
    // A refused move puts the grid back on the dataset's row.
    if (!MudaLinha(atual.row()))
        SincronizaLinha(atual.column());
}

bool TDBGridC::MudaLinha(int linha)
{
    TzvDataSet* ds = DataSet();
    if (!ds || !ds->Active() || linha < 0 || linha >= ds->RecordCount())
        return true;
    const TDataSetState estado = ds->State();
    const bool alterando = estado == dsEdit || estado == dsInsert;
    // Staying on the row being edited keeps the edit open; a new row is not among the rows yet.
    if (estado != dsInsert && ds->RecNo() == linha + 1)
        return true;
    const bool antes = FSincronizando;
    FSincronizando = true;
    try {
        if (alterando) {
            // The row being left keeps what its controls hold, then is posted before the move; a
            // new row appears among the rows once posted, so the rows after it move one down.
            FFonte->AtualizaRegistro();
            ds->Post();
            if (estado == dsInsert && ds->RecNo() - 1 <= linha)
                ++linha;
        }
        if (ds->RecNo() != linha + 1)
            ds->SetRecNo(std::min(linha + 1, ds->RecordCount()));
    } catch (const std::exception& e) {
        FSincronizando = antes;
        // The post was refused: the grid stays on the row being edited, and says why.
        zv::GravaLog(QStringLiteral("TDBGridC"), QString(), QStringLiteral("MudaLinha"), QString::fromUtf8(e.what()), true, false);
        return false;
    }
    FSincronizando = antes;
    return true;
}

void TDBGridC::SetColumns(std::vector<TColumn> colunas)
{
    FColunas = std::move(colunas);
    FPersonalizadas = true;
    FSincronizando = true;
    FModelo->Recarrega();
    AtualizaColunas();
    FSincronizando = false;
    SincronizaLinha();
}

void TDBGridC::RebuildColumns()
{
    std::vector<TColumn> colunas;
    if (TzvDataSet* ds = DataSet(); ds && ds->Active())
        for (int i = 0; i < ds->FieldCount(); ++i) {
            const TField* f = ds->Fields(i);
            TColumn c;
            c.FieldName = f->FieldName();
            c.Titulo = f->DisplayLabel;
            c.Visivel = f->Visible && f->DisplayLabel != f->FieldName();
            c.Largura = LarguraPadrao(f);
            if (zv::EhTipoInteiro(f->DataType()) || zv::EhTipoReal(f->DataType()))
                c.Alinhamento = Qt::AlignRight | Qt::AlignVCenter;
            colunas.push_back(c);
        }
    SetColumns(std::move(colunas));
}

QByteArray TDBGridC::SaveColumns() const
{
    QJsonArray colunas;
    for (const TColumn& c : FColunas)
        colunas.append(QJsonObject{{QStringLiteral("campo"), c.FieldName},
                                   {QStringLiteral("titulo"), c.Titulo},
                                   {QStringLiteral("negrito"), c.TituloNegrito},
                                   {QStringLiteral("largura"), c.Largura},
                                   {QStringLiteral("visivel"), c.Visivel},
                                   {QStringLiteral("alinhamento"), static_cast<int>(c.Alinhamento)}});
    return QJsonDocument(QJsonObject{{QStringLiteral("colunas"), colunas}}).toJson(QJsonDocument::Compact);
}

bool TDBGridC::LoadColumns(const QByteArray& dados)
{
    const QJsonDocument doc = QJsonDocument::fromJson(dados);
    if (!doc.isObject() || !doc.object().value(QStringLiteral("colunas")).isArray())
        return false;
    std::vector<TColumn> colunas;
    for (const QJsonValue& v : doc.object().value(QStringLiteral("colunas")).toArray()) {
        const QJsonObject o = v.toObject();
        TColumn c;
        c.FieldName = o.value(QStringLiteral("campo")).toString();
        c.Titulo = o.value(QStringLiteral("titulo")).toString();
        c.TituloNegrito = o.value(QStringLiteral("negrito")).toBool();
        c.Largura = o.value(QStringLiteral("largura")).toInt(64);
        c.Visivel = o.value(QStringLiteral("visivel")).toBool(true);
        c.Alinhamento = Qt::Alignment(o.value(QStringLiteral("alinhamento")).toInt(Qt::AlignLeft | Qt::AlignVCenter));
        // A stored layout is outside input, and a column's name reaches the statements of searches,
        // filters and reports: one that is not a plain column name is left out.
        if (!c.FieldName.isEmpty() && !zv::sql::IdentificadorSimples(c.FieldName)) {
            zv::GravaLog(QStringLiteral("DBGridC"), QString(), QStringLiteral("LoadColumns"),
                         QStringLiteral("Coluna \"%1\" da lista %2 ignorada: nome inválido").arg(c.FieldName, objectName()), false, false);
            continue;
        }
        if (!c.FieldName.isEmpty())
            colunas.push_back(c);
    }
    SetColumns(std::move(colunas));
    return true;
}

void TDBGridC::LimparTitulos()
{
    for (TColumn& c : FColunas) {
        c.TituloNegrito = false;
        c.Titulo = SemSetas(c.Titulo);
    }
    if (!FColunas.empty())
        emit FModelo->headerDataChanged(Qt::Horizontal, 0, static_cast<int>(FColunas.size()) - 1);
}

void TDBGridC::Ordenar(const QString& campo)
{
    for (size_t i = 0; i < FColunas.size(); ++i)
        if (FColunas[i].FieldName.compare(campo, Qt::CaseInsensitive) == 0) {
            OrdenarPorColuna(static_cast<int>(i));
            return;
        }
}

void TDBGridC::TituloClick(int coluna)
{
    if (_01OrdenaPorTitulo)
        OrdenarPorColuna(coluna);
}

void TDBGridC::OrdenarPorColuna(int coluna)
{
    if (coluna < 0 || coluna >= static_cast<int>(FColunas.size()))
        return;
    if (_03AntesdeOrdenarLista)
        _03AntesdeOrdenarLista(coluna);
    LimparTitulos();
    TColumn& c = FColunas[static_cast<size_t>(coluna)];
    TzvDataSet* ds = DataSet();
    if (_Paginacao) {
        const TField* f = ds ? ds->FindField(c.FieldName) : nullptr;
        const QString origem = f && !f->Origem().isEmpty() ? f->Origem() : c.FieldName;
        QString ordem;
        if (_Paginacao->CampoOrdenacao != origem + QStringLiteral(" ASC")) {
            c.Titulo += SetaAbaixo;
            ordem = origem + QStringLiteral(" ASC");
        } else {
            c.Titulo += SetaAcima;
            ordem = origem + QStringLiteral(" DESC");
        }
        const QString titulo = c.Titulo;
        _Paginacao->TextoCampoOrdenado = titulo;
        _Paginacao->CampoOrdenacao = ordem;
        _Paginacao->PaginaAtual = 1;
        _Paginacao->AbrirLista();
        for (TColumn& outra : FColunas)
            if (outra.Titulo == titulo) {
                outra.TituloNegrito = true;
                break;
            }
    } else if (ds) {
        if (ds->IndexFieldNames() != c.FieldName + QStringLiteral(" ASC")) {
            c.Titulo += SetaAbaixo;
            ds->SetIndexFieldNames(c.FieldName + QStringLiteral(" ASC"));
        } else {
            c.Titulo += SetaAcima;
            ds->SetIndexFieldNames(c.FieldName + QStringLiteral(" DESC"));
        }
        c.TituloNegrito = true;
    }
    if (!FColunas.empty())
        emit FModelo->headerDataChanged(Qt::Horizontal, 0, static_cast<int>(FColunas.size()) - 1);
    if (_09DBLookupOrdenacao)
        _09DBLookupOrdenacao->SetKeyValue(Variant(0));
    if (_04DepoisdeOrdenarLista)
        _04DepoisdeOrdenarLista(coluna);
}

QStringList TDBGridC::CamposMarcador() const
{
    QStringList r;
    for (const QString& s : _11CampoMarcador.split(u','))
        r << s.trimmed();
    return r;
}

bool TDBGridC::EhColunaMarcador(int coluna) const
{
    if (!_10UsaCampoMarcador || _11CampoMarcador.isEmpty() || _12ImgTrue.isNull() || _13ImgFalse.isNull())
        return false;
    if (coluna < 0 || coluna >= static_cast<int>(FColunas.size()))
        return false;
    return CamposMarcador().contains(FColunas[static_cast<size_t>(coluna)].FieldName, Qt::CaseInsensitive);
}

int TDBGridC::SelectedIndex() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void TDBGridC::SetSelectedIndex(int coluna)
{
    TzvDataSet* ds = DataSet();
    const int linha = ds && ds->RecNo() > 0 ? ds->RecNo() - 1 : 0;
    FSincronizando = true;
    setCurrentIndex(FModelo->index(linha, coluna));
    FSincronizando = false;
}

void TDBGridC::MarcadorMouseUp(Qt::MouseButton botao, Qt::KeyboardModifiers modificadores, int x, int y)
{
    TzvDataSet* ds = DataSet();
    if (_10UsaCampoMarcador && !_11CampoMarcador.isEmpty() && ds && ds->Active() && botao == Qt::LeftButton) {
        const int coluna = SelectedIndex();
        if (coluna >= 0 && coluna < static_cast<int>(FColunas.size()) && !ds->IsEmpty()) {
            const QString campo = FColunas[static_cast<size_t>(coluna)].FieldName;
            for (const QString& nome : CamposMarcador())
                if (nome.compare(campo, Qt::CaseInsensitive) == 0) {
                    if (ds->State() != dsEdit && ds->State() != dsInsert)
                        ds->Edit();
                    TField& f = ds->FieldByName(nome);
                    f.SetAsBoolean(!f.AsBoolean());
                }
        }
        if (_11ApplyAposMarcador)
            ds->ApplyUpdates();
        if (_OnDepoisExecutarMarcador)
            _OnDepoisExecutarMarcador();
    }
    if (_OnMouseUP)
        _OnMouseUP(botao, modificadores, x, y);
}

void TDBGridC::mousePressEvent(QMouseEvent* e)
{
    // The dataset moves to the row clicked before the view takes the click, so that the cell clicked
    // (a marker among them) is the current one of the dataset's new row; a refused move keeps the
    // grid where it was, and its mouse-up marks nothing.
    FCliqueRecusado = false;
    const QModelIndex alvo = indexAt(e->position().toPoint());
    if (!alvo.isValid()) {
        QTableView::mousePressEvent(e);
        return;
    }
    if (!MudaLinha(alvo.row())) {
        FCliqueRecusado = true;
        e->accept();
        return;
    }
    // Moving may have scrolled the rows (a row half shown is brought into view): the view takes the
    // click on the cell clicked, wherever it is now.
    TzvDataSet* ds = DataSet();
    const int linha = ds && ds->Active() && ds->RecNo() > 0 ? ds->RecNo() - 1 : alvo.row();
    const QRect celula = visualRect(FModelo->index(linha, alvo.column()));
    if (!celula.isValid() || celula.contains(e->position().toPoint())) {
        QTableView::mousePressEvent(e);
        return;
    }
    const QPointF ponto(celula.center());
    QMouseEvent noLugar(e->type(), ponto, viewport()->mapTo(window(), ponto), viewport()->mapToGlobal(ponto), e->button(),
                        e->buttons(), e->modifiers(), e->pointingDevice());
    QTableView::mousePressEvent(&noLugar);
    e->setAccepted(noLugar.isAccepted());
}

void TDBGridC::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    const bool recusado = std::exchange(FCliqueRecusado, false);
    if (!viewport()->rect().contains(e->position().toPoint()))
        return;
    if (recusado) {
        if (_OnMouseUP)
            _OnMouseUP(e->button(), e->modifiers(), static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
        return;
    }
    MarcadorMouseUp(e->button(), e->modifiers(), static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

void TDBGridC::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    emit DuploClique();
}

void TDBGridC::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit EnterPressionado();
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}
