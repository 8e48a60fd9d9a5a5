#include "ui/controles/DBControlesC.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include <exception>

namespace zvui {

TField* TCampoC::Campo() const
{
    if (!FFonte || !FFonte->DataSet() || FCampo.isEmpty() || !FFonte->DataSet()->Active())
        return nullptr;
    return FFonte->DataSet()->FindField(FCampo);
}

void TCampoC::LigaFonte(TDataSource* fonte, const QString& campo)
{
    if (FConexaoDados)
        QObject::disconnect(FConexaoDados);
    FFonte = fonte;
    FCampo = campo;
    if (fonte) {
        fonte->RegistraControle(FWidget);
        FConexaoDados = QObject::connect(fonte, &TDataSource::DataChange, FWidget, [this] {
            if (!FEscrevendo)
                Recarrega();
        });
    }
    Recarrega();
}

bool TCampoC::PodeEditar() const
{
    TField* f = Campo();
    return f && !f->ReadOnly;
}

bool TCampoC::EscreveCampo(const Variant& valor)
{
    TField* f = Campo();
    if (!f || f->ReadOnly)
        return false;
    TzvDataSet* ds = FFonte->DataSet();
    FEscrevendo = true;
    try {
        if (ds->State() == dsBrowse) {
            if (!FFonte->AutoEdit || ds->IsEmpty()) {
                FEscrevendo = false;
                return false;
            }
            ds->Edit();
        }
        f->SetValue(valor);
    } catch (const std::exception&) {
        FEscrevendo = false;
        return false;
    }
    FEscrevendo = false;
    return true;
}

void TCampoC::Set_01Obrigatorio(bool obrigatorio)
{
    FObrigatorio = obrigatorio;
    if (FTitulo) {
        QFont f = FTitulo->font();
        f.setBold(obrigatorio);
        f.setUnderline(obrigatorio);
        FTitulo->setFont(f);
    }
}

void TCampoC::Set_02Titulo(QLabel* titulo)
{
    FTitulo = titulo;
}

void TCampoC::CampoEnter()
{
    if (FTitulo) {
        QFont f = FTitulo->font();
        oldStyle = {f.bold(), f.italic(), f.underline(), f.strikeOut()};
        f.setBold(true);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        FTitulo->setFont(f);
    }
    if (_OnEnter)
        _OnEnter(FWidget);
}

void TCampoC::CampoExit()
{
    if (FTitulo) {
        QFont f = FTitulo->font();
        f.setBold(oldStyle.Negrito);
        f.setItalic(oldStyle.Italico);
        f.setUnderline(oldStyle.Sublinhado);
        f.setStrikeOut(oldStyle.Riscado);
        FTitulo->setFont(f);
    }
    if (_OnExit)
        _OnExit(FWidget);
}

} // namespace zvui

// --- TDBEditC ---------------------------------------------------------------------------------------------
TDBEditC::TDBEditC(QWidget* parent) : QLineEdit(parent), TCampoC(this)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString& texto) { EscreveCampo(Variant(texto)); });
}

void TDBEditC::Recarrega()
{
    TField* f = Campo();
    const QString texto = f ? f->AsString() : QString();
    // A text column takes no more than its size: what the user types never makes the row unstorable.
    if (f && f->Size() > 0 && zv::EhTipoTexto(f->DataType()))
        setMaxLength(f->Size());
    if (texto != text())
        setText(texto);
    setReadOnly(!PodeEditar());
}

void TDBEditC::GravaCampo()
{
    TField* f = Campo();
    if (!f || f->ReadOnly || f->AsString() == text())
        return;
    if (DataSource()->DataSet()->State() == dsBrowse)
        return;
    EscreveCampo(text().isEmpty() ? Variant::Null() : Variant(text()));
}

void TDBEditC::keyPressEvent(QKeyEvent* e)
{
    if (_03SomenteNumeros) {
        const QString t = e->text();
        // Only characters are filtered; navigation and editing keys carry no text (or a control code).
        if (t.size() == 1 && t[0].unicode() >= 32 && !t[0].isDigit() && t[0] != u',' && t[0] != u'.') {
            e->accept();
            return;
        }
        if (t.size() == 1 && t[0].isDigit() && (t[0] < u'0' || t[0] > u'9')) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TDBEditC::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    CampoEnter();
}

void TDBEditC::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    GravaCampo();
    CampoExit();
}

// --- TDBComboBoxC -----------------------------------------------------------------------------------------
TDBComboBoxC::TDBComboBoxC(QWidget* parent) : QComboBox(parent), TCampoC(this)
{
    connect(this, &QComboBox::activated, this, [this](int i) { EscreveCampo(Variant(itemText(i))); });
    // What is typed is an edit of the field whether or not the control holds the keyboard focus, which a
    // window gets only once the window system has made it active: what was typed before then would be
    // lost. The text the combo sets itself is not: its own reload blocks the signal, and a change of the
    // items may put an item's text in the edit, which must not touch the field.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& texto) {
        if (isEditable() && !FMudandoItens)
            EscreveCampo(Variant(texto));
    });
    // A form may bind the control before it adds the items: the field's value is shown again whenever
    // the items change, so a stored value is never shown as the empty item.
    auto mudando = [this] { FMudandoItens = true; };
    auto mostraDeNovo = [this] {
        FMudandoItens = false;
        Recarrega();
    };
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this, mudando);
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, mudando);
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, mudando);
    connect(model(), &QAbstractItemModel::rowsInserted, this, mostraDeNovo);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, mostraDeNovo);
    connect(model(), &QAbstractItemModel::modelReset, this, mostraDeNovo);
}

void TDBComboBoxC::Recarrega()
{
    TField* f = Campo();
    const QString texto = f ? f->AsString() : QString();
    const QSignalBlocker bloqueio(this);
    if (isEditable())
        setEditText(texto);
    else
        setCurrentIndex(findText(texto));
    setEnabled(PodeEditar());
}

void TDBComboBoxC::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    CampoEnter();
}

void TDBComboBoxC::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    CampoExit();
}

// --- TDBLookupComboBoxC -----------------------------------------------------------------------------------
TDBLookupComboBoxC::TDBLookupComboBoxC(QWidget* parent) : QComboBox(parent), TCampoC(this)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    Limpar1 = PopupMenu1->addAction(QStringLiteral("Limpar"));
    connect(Limpar1, &QAction::triggered, this, [this] { Limpar(); });
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    connect(this, &QComboBox::activated, this, [this](int i) { Escolheu(i); });
    // The menu and its item are named after the control once it has its own name.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& nome) {
        PopupMenu1->setObjectName(QStringLiteral("pm") + nome);
        Limpar1->setObjectName(QStringLiteral("mi") + nome);
    });
}

TzvDataSet* TDBLookupComboBoxC::ListaDataSet() const
{
    return FLista ? FLista->DataSet() : nullptr;
}

void TDBLookupComboBoxC::SetListSource(TDataSource* lista, const QString& campoLista, const QString& campoChave)
{
    if (FLista)
        disconnect(FLista, nullptr, this, nullptr);
    FLista = lista;
    FCampoLista = campoLista;
    FCampoChave = campoChave;
    if (lista)
        connect(lista, &TDataSource::DataChange, this, [this] { RecarregaLista(); });
    RecarregaLista();
}

void TDBLookupComboBoxC::RecarregaLista()
{
    if (FMontando)
        return;
    TzvDataSet* ds = ListaDataSet();
    FMontando = true;
    {
        const QSignalBlocker bloqueio(this);
        QStringList textos;
        FChaves.clear();
        if (ds && ds->Active() && ds->State() == dsBrowse) {
            const TField* chave = ds->FindField(FCampoChave);
            const TField* lista = ds->FindField(FCampoLista);
            if (chave && lista)
                for (int i = 0; i < ds->RecordCount(); ++i) {
                    FChaves.push_back(ds->ValorVisivel(i, chave->Index()));
                    textos << ds->TextoVisivel(i, lista->Index());
                }
        }
        const bool igual = textos.size() == count() && [&] {
            for (int i = 0; i < count(); ++i)
                if (itemText(i) != textos[i])
                    return false;
            return true;
        }();
        if (!igual) {
            clear();
            addItems(textos);
        }
    }
    FMontando = false;
    MostraChave();
}

void TDBLookupComboBoxC::MostraChave()
{
    int indice = -1;
    if (!FChave.IsNullOrEmpty())
        for (size_t i = 0; i < FChaves.size(); ++i)
            if (!FChaves[i].IsNullOrEmpty() && VarToStr(FChaves[i]) == VarToStr(FChave)) {
                indice = static_cast<int>(i);
                break;
            }
    const QSignalBlocker bloqueio(this);
    setCurrentIndex(indice);
}

void TDBLookupComboBoxC::Recarrega()
{
    if (!DataSource() || DataField().isEmpty()) {
        setEnabled(true);
        return;
    }
    TField* f = Campo();
    const Variant antes = FChave;
    FChave = f ? f->Value() : Variant::Null();
    MostraChave();
    setEnabled(PodeEditar());
    if (VarToStr(antes) != VarToStr(FChave) || antes.IsNullOrEmpty() != FChave.IsNullOrEmpty())
        AlterouChave();
}

void TDBLookupComboBoxC::Escolheu(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(FChaves.size()))
        return;
    const Variant chave = FChaves[static_cast<size_t>(indice)];
    if (TzvDataSet* ds = ListaDataSet())
        ds->Locate(FCampoChave, chave);
    if (DataSource() && !DataField().isEmpty()) {
        if (!EscreveCampo(chave)) {
            MostraChave();   // the field refused: show what it holds
            return;
        }
    }
    FChave = chave;
    MostraChave();
    AlterouChave();
}

void TDBLookupComboBoxC::SetKeyValue(const Variant& chave)
{
    FChave = chave;
    if (!chave.IsNullOrEmpty() && VarToStr(chave) != QLatin1String("0"))
        if (TzvDataSet* ds = ListaDataSet(); ds && ds->Active())
            ds->Locate(FCampoChave, chave);
    MostraChave();
    AlterouChave();
}

void TDBLookupComboBoxC::Limpar()
{
    FChave = Variant(0);
    MostraChave();
    if (TField* f = Campo()) {
        const TDataSetState estado = DataSource()->State();
        if (estado == dsEdit || estado == dsInsert) {
            FEscrevendo = true;
            f->Clear();
            FEscrevendo = false;
        }
    }
    AlterouChave();
}

void TDBLookupComboBoxC::AlterouChave()
{
    if (_OnChange)
        _OnChange(this);
}

void TDBLookupComboBoxC::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    CampoEnter();
}

void TDBLookupComboBoxC::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    CampoExit();
}

// --- TDBMemoC ---------------------------------------------------------------------------------------------
TDBMemoC::TDBMemoC(QWidget* parent) : QPlainTextEdit(parent), TCampoC(this)
{
    // Every change of the text but the control's own reload (which blocks the signal) is an edit of the
    // field. It does not wait for the keyboard focus: a window gets that only once the window system has
    // made it active, and what was typed before then would be lost.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { EscreveCampo(Variant(toPlainText())); });
}

void TDBMemoC::Recarrega()
{
    TField* f = Campo();
    const QString texto = f ? f->AsString() : QString();
    if (texto != toPlainText()) {
        const QSignalBlocker bloqueio(this);
        setPlainText(texto);
    }
    setReadOnly(!PodeEditar());
}

void TDBMemoC::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    CampoEnter();
}

void TDBMemoC::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    CampoExit();
}

// --- TDBCheckBox ------------------------------------------------------------------------------------------
TDBCheckBox::TDBCheckBox(QWidget* parent) : QCheckBox(parent), TCampoC(this)
{
    connect(this, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!EscreveCampo(Variant(marcado)))
            Recarrega();
    });
}

void TDBCheckBox::Recarrega()
{
    TField* f = Campo();
    const QSignalBlocker bloqueio(this);
    setChecked(f && f->AsBoolean());
    setEnabled(PodeEditar());
}

// --- TDBRadioGroup ----------------------------------------------------------------------------------------
TDBRadioGroup::TDBRadioGroup(const QString& titulo, const QStringList& itens, QWidget* parent, int colunas)
    : QGroupBox(titulo, parent), TCampoC(this)
{
    Botoes = new QButtonGroup(this);
    auto* grade = new QGridLayout(this);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], this);
        Botoes->addButton(r, i);
        grade->addWidget(r, i / colunas, i % colunas);
    }
    connect(Botoes, &QButtonGroup::idClicked, this, [this](int id) {
        if (!EscreveCampo(Variant(Botoes->button(id)->text())))
            Recarrega();
    });
}

QString TDBRadioGroup::TextoTestado() const
{
    return Botoes->checkedButton() ? Botoes->checkedButton()->text() : QString();
}

int TDBRadioGroup::ItemIndex() const
{
    return Botoes->checkedId();
}

void TDBRadioGroup::Recarrega()
{
    TField* f = Campo();
    const QString valor = f ? f->AsString() : QString();
    Botoes->setExclusive(false);
    for (QAbstractButton* b : Botoes->buttons())
        b->setChecked(b->text() == valor);
    Botoes->setExclusive(true);
    setEnabled(PodeEditar());
}
