#include "ui/formularios/UPesquisaPadrao.h"

#include "platform/Log.h"
#include "session/dbDMConexao.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/relatorios/CFuncoesModuloRelatorio.h"
#include "ui/formularios/UCadastroPadrao.h"
#include "ui/modulos/cFuncoesModuloOrdenacao.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

void Registra(const std::exception& e, const QString& funcao)
{
    zv::GravaLog(QStringLiteral("TFPesquisaPadrao"), QString(), funcao, QString::fromUtf8(e.what()), true, false);
}

// A column of controls, one below the other, in a row of the panel.
QWidget* Coluna(QWidget* pai, QBoxLayout* linha, int peso)
{
    auto* c = new QWidget(pai);
    auto* l = new QVBoxLayout(c);
    l->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(c, peso);
    return c;
}

QLabel* Rotulo(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    pai->layout()->addWidget(l);
    return l;
}

} // namespace

TFPesquisaPadrao::TFPesquisaPadrao(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FPesquisaPadrao"));
    auto* raiz = new QVBoxLayout(this);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Panel2, 1);
    DGLista = new TDBGridC(Panel2);
    DGLista->setObjectName(QStringLiteral("DGLista"));
    DGLista->_01OrdenaPorTitulo = true;
    p2->addWidget(DGLista);

    // The grid takes the window's height; the search panel below keeps the height of its own controls.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Panel1);
    PcTipoPesquisa = new QTabWidget(Panel1);
    PcTipoPesquisa->setObjectName(QStringLiteral("PcTipoPesquisa"));
    p1->addWidget(PcTipoPesquisa, 1);

    TabPesquisaSimples = new QWidget;
    TabPesquisaSimples->setObjectName(QStringLiteral("TabPesquisaSimples"));
    new QVBoxLayout(TabPesquisaSimples);
    lbPesquisaSimples = Rotulo(TabPesquisaSimples, QStringLiteral("Pesquisas Simples"));
    lbPesquisaSimples->setObjectName(QStringLiteral("lbPesquisaSimples"));
    Rotulo(TabPesquisaSimples, QStringLiteral("* Selecione a coluna a ser pesquisada."));
    edtPesquisaSimples = new QLineEdit(TabPesquisaSimples);
    edtPesquisaSimples->setObjectName(QStringLiteral("edtPesquisaSimples"));
    TabPesquisaSimples->layout()->addWidget(edtPesquisaSimples);
    PcTipoPesquisa->addTab(TabPesquisaSimples, QStringLiteral("Simples"));

    TabPesquisaAvancada = new QWidget;
    TabPesquisaAvancada->setObjectName(QStringLiteral("TabPesquisaAvancada"));
    new QVBoxLayout(TabPesquisaAvancada);
    Rotulo(TabPesquisaAvancada, QStringLiteral("Pesquisas Avançada"));
    Rotulo(TabPesquisaAvancada, QStringLiteral("* Digite a informação a ser pesquisada em todos os campos e aperte ENTER."));
    edtPesquisaAvancada = new QLineEdit(TabPesquisaAvancada);
    edtPesquisaAvancada->setObjectName(QStringLiteral("edtPesquisaAvancada"));
    TabPesquisaAvancada->layout()->addWidget(edtPesquisaAvancada);
    Rotulo(TabPesquisaAvancada, QStringLiteral("Ordenação Personalizada"));
    dblOrdenacao = new TDBLookupComboBoxC(TabPesquisaAvancada);
    dblOrdenacao->setObjectName(QStringLiteral("dblOrdenacao"));
    TabPesquisaAvancada->layout()->addWidget(dblOrdenacao);
    PcTipoPesquisa->addTab(TabPesquisaAvancada, QStringLiteral("Avançada"));

    // The filter page in two columns (the column picker and its buttons; the filters applied), so that it
    // is no taller than the other pages; the list of filters takes whatever height the page has.
    TabFiltro = new QWidget;
    TabFiltro->setObjectName(QStringLiteral("TabFiltro"));
    auto* filtro = new QHBoxLayout(TabFiltro);
    QWidget* colunas = Coluna(TabFiltro, filtro, 1);
    Rotulo(colunas, QStringLiteral("Colunas"));
    DBLookupComboBoxC1 = new TDBLookupComboBoxC(colunas);
    DBLookupComboBoxC1->setObjectName(QStringLiteral("DBLookupComboBoxC1"));
    colunas->layout()->addWidget(DBLookupComboBoxC1);
    auto* botoesFiltro = new QWidget(colunas);
    new QHBoxLayout(botoesFiltro);
    botoesFiltro->layout()->setContentsMargins(0, 0, 0, 0);
    btnAdicionarFiltro = zvui::NovoBotao(botoesFiltro, QStringLiteral("btnAdicionarFiltro"), QStringLiteral("Adicionar "));
    btnLimparFiltro = zvui::NovoBotao(botoesFiltro, QStringLiteral("btnLimparFiltro"), QStringLiteral("Limpar "));
    btnAdicionarFiltro->setFlat(true);
    btnLimparFiltro->setFlat(true);
    colunas->layout()->addWidget(botoesFiltro);
    QWidget* aplicados = Coluna(TabFiltro, filtro, 2);
    Rotulo(aplicados, QStringLiteral("Filtros Aplicados"));
    mFiltroAplicado = new QPlainTextEdit(aplicados);
    mFiltroAplicado->setObjectName(QStringLiteral("mFiltroAplicado"));
    mFiltroAplicado->setReadOnly(true);
    mFiltroAplicado->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mFiltroAplicado->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    aplicados->layout()->addWidget(mFiltroAplicado);
    PcTipoPesquisa->addTab(TabFiltro, QStringLiteral("Filtro"));

    auto* botoes = new QWidget(Panel1);
    p1->addWidget(botoes);
    BtnConfirma = zvui::NovoBotao(botoes, QStringLiteral("BtnConfirma"), QStringLiteral("Confirmar"), QStringLiteral("F9"));
    BtnAlterar = zvui::NovoBotao(botoes, QStringLiteral("BtnAlterar"), QStringLiteral("Alterar"));
    BtnNovo = zvui::NovoBotao(botoes, QStringLiteral("BtnNovo"), QStringLiteral("Novo"), QStringLiteral("F1"));
    BtnImprimir = zvui::NovoBotao(botoes, QStringLiteral("BtnImprimir"), QStringLiteral("Imprimir"));
    BtnPesquisar = zvui::NovoBotao(botoes, QStringLiteral("BtnPesquisar"), QStringLiteral("Pesquisar"), QStringLiteral("F4"));
    // Two columns of buttons: Confirmar and Pesquisar first, then Novo, Alterar and Imprimir.
    auto* gradeBotoes = new QGridLayout(botoes);
    gradeBotoes->addWidget(BtnConfirma, 0, 0);
    gradeBotoes->addWidget(BtnPesquisar, 0, 1);
    gradeBotoes->addWidget(BtnNovo, 1, 0);
    gradeBotoes->addWidget(BtnAlterar, 1, 1);
    gradeBotoes->addWidget(BtnImprimir, 2, 0);
    gradeBotoes->setRowStretch(3, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    EditarLista1 = PopupMenu1->addAction(QStringLiteral("Colunas"));
    EditarLista1->setObjectName(QStringLiteral("EditarLista1"));
    Ordenao1 = PopupMenu1->addAction(QStringLiteral("Ordenação"));
    Ordenao1->setObjectName(QStringLiteral("Ordenao1"));
    DGLista->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DGLista, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DGLista->viewport()->mapToGlobal(p)); });

    DSPesquisa = new TDataSource(this);
    DSPesquisa->setObjectName(QStringLiteral("DSPesquisa"));
    DGLista->SetDataSource(DSPesquisa);
    TzvConexao* conexao = &TDMConexao::Instancia().DBPostgres;
    QListaOrdenacao.SetConnection(conexao);
    QListaOrdenacao.SetSQL(QStringLiteral("select codordenacao, modulo, nomeordenacao, posicionainiciolista from ordenacao "
                                          "where modulo = :modulo and tipo = 'ordenacao'"));
    DSListaOrdenacao = new TDataSource(this, &QListaOrdenacao);
    dblOrdenacao->SetListSource(DSListaOrdenacao, QStringLiteral("nomeordenacao"), QStringLiteral("codordenacao"));
    QListaColunas.SetConnection(conexao);
    QListaColunas.SetSQL(QStringLiteral("select cast('' as varchar(150)) as campo, cast('' as varchar(150)) as caption, "
                                        "cast('' as varchar(150)) as tipo"));
    QListaColunas.SetIndexFieldNames(QStringLiteral("caption"));
    DSListaColunas = new TDataSource(this, &QListaColunas);
    DBLookupComboBoxC1->SetListSource(DSListaColunas, QStringLiteral("caption"), QStringLiteral("campo"));
    DGLista->_09DBLookupOrdenacao = dblOrdenacao;
    DGLista->_04DepoisdeOrdenarLista = [this](int) {
        CodigoUltimaOrdenacao = 0;
        MudaLabelPesquisar();
    };

    connect(BtnConfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    connect(BtnNovo, &QPushButton::clicked, this, [this] { BtnNovoClick(); });
    connect(BtnAlterar, &QPushButton::clicked, this, [this] { BtnAlterarClick(); });
    connect(BtnPesquisar, &QPushButton::clicked, this, [this] { BtnPesquisarClick(); });
    connect(BtnImprimir, &QPushButton::clicked, this, [this] { BtnImprimirClick(); });
    connect(btnAdicionarFiltro, &QPushButton::clicked, this, [this] { btnAdicionarFiltroClick(); });
    connect(btnLimparFiltro, &QPushButton::clicked, this, [this] { btnLimparFiltroClick(); });
    connect(PcTipoPesquisa, &QTabWidget::currentChanged, this, [this] { PcTipoPesquisaChange(); });
    connect(dblOrdenacao, &QComboBox::activated, this, [this] { dblOrdenacaoClick(); });
    connect(EditarLista1, &QAction::triggered, this, [this] { EditarListaClick(); });
    connect(Ordenao1, &QAction::triggered, this, [this] { OrdenacaoClick(); });
    connect(edtPesquisaSimples, &QLineEdit::textChanged, this,
            [this](const QString& t) { PesquisaFiltrarLista(DGLista, DSPesquisa, t, 0); });
    connect(DGLista, &TDBGridC::EnterPressionado, BtnConfirma, &QPushButton::click);
    connect(DGLista, &TDBGridC::DuploClique, BtnAlterar, &QPushButton::click);
    edtPesquisaSimples->installEventFilter(this);
    edtPesquisaAvancada->installEventFilter(this);
    zvui::AtalhoBotao(this, Qt::Key_F4, BtnPesquisar);
    zvui::AtalhoBotao(this, Qt::Key_F9, BtnConfirma);
    zvui::AtalhoBotao(this, Qt::Key_F1, BtnNovo);
}

TFPesquisaPadrao::~TFPesquisaPadrao()
{
    DSListaOrdenacao->SetDataSet(nullptr);
    DSListaColunas->SetDataSet(nullptr);
}

bool TFPesquisaPadrao::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (alvo == edtPesquisaAvancada)
                PesquisaFiltrarLista(DGLista, DSPesquisa, edtPesquisaAvancada->text(), 1);
            if (alvo == edtPesquisaSimples || alvo == edtPesquisaAvancada) {
                DGLista->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(alvo, e);
}

void TFPesquisaPadrao::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        codigo = 0;
        close();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFPesquisaPadrao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFPesquisaPadrao::FormShow()
{
    try {
        CarregaConfiguracaoFormulario(this, CodigoUltimaOrdenacao);
        HabilitaDicas(this);
        codigo = 0;
        PcTipoPesquisa->setCurrentWidget(TabPesquisaSimples);
        {
            const QSignalBlocker b(edtPesquisaSimples);
            edtPesquisaSimples->clear();
        }
        edtPesquisaSimples->setFocus();
        edtPesquisaAvancada->clear();
        SqlOriginal = Query() ? Query()->SQL() : QString();
        mFiltroAplicado->clear();
        IniciaLista();
        resize(917, 482);
        MudaLabelPesquisar();
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("FormShow"));
    }
}

void TFPesquisaPadrao::IniciaLista()
{
    try {
        TzvDataSet* q = Query();
        if (!q)
            return;
        q->Close();
        q->SetFilter(QString());
        q->SetFiltered(true);
        zvui::AplicaParametrosLista(*q, Parametros, true);
        q->Open();
        CarregaOrdenacaoLista(Modulo, QListaOrdenacao, dblOrdenacao, CodigoUltimaOrdenacao, DGLista);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("IniciaLista"));
    }
}

bool TFPesquisaPadrao::AplicaOrdenacaoTitulo()
{
    TzvDataSet* q = Query();
    if (!q || DGLista->_Paginacao)
        return false;
    for (const TColumn& c : DGLista->Columns()) {
        const bool marcada = c.TituloNegrito || c.Titulo.endsWith(QStringLiteral("↑")) || c.Titulo.endsWith(QStringLiteral("↓"));
        if (!marcada)
            continue;
        if (c.FieldName.isEmpty() || !q->FindField(c.FieldName))
            return false;
        zvui::DefineOrdenacao(*q, c.FieldName + (c.Titulo.endsWith(QStringLiteral("↑")) ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
        return true;
    }
    return false;
}

void TFPesquisaPadrao::MudaLabelPesquisar()
{
    try {
        if (PcTipoPesquisa->currentWidget() != TabPesquisaSimples || !Query())
            return;
        TzvDataSet* q = Query();
        QString ordem = zvui::OrdenacaoDe(*q).trimmed();
        if (ordem.isEmpty()) {
            if (AplicaOrdenacaoTitulo())
                ordem = zvui::OrdenacaoDe(*q).trimmed();
            if (ordem.isEmpty())
                return;
        }
        QStringList rotulos;
        for (const QString& campo : zvui::CamposDaOrdenacao(ordem))
            if (const TField* f = q->FindField(campo))
                rotulos << f->DisplayLabel;
        lbPesquisaSimples->setText(rotulos.join(QStringLiteral(", ")));
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("MudaLabelPesquisar"));
    }
}

void TFPesquisaPadrao::BtnConfirmaClick()
{
    zvui::LiberaFoco(this);
    try {
        TzvDataSet* q = Query();
        const bool temLinhas = q && q->Active() && !q->IsEmpty();
        codigo = temLinhas ? q->FieldByName(CampoCodigo).AsInteger() : 0;
        if (temLinhas && !Campo.isEmpty())
            ValorCampo = q->FieldByName(Campo).AsString();
        close();
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("BtnConfirmaClick"));
    }
}

void TFPesquisaPadrao::BtnNovoClick() { zvui::LiberaFoco(this); }
void TFPesquisaPadrao::BtnAlterarClick() { zvui::LiberaFoco(this); }

void TFPesquisaPadrao::BtnPesquisarClick()
{
    zvui::LiberaFoco(this);
    if (PcTipoPesquisa->currentWidget() == TabPesquisaSimples)
        PesquisaFiltrarLista(DGLista, DSPesquisa, edtPesquisaSimples->text(), 0);
    else if (PcTipoPesquisa->currentWidget() == TabPesquisaAvancada)
        PesquisaFiltrarLista(DGLista, DSPesquisa, edtPesquisaAvancada->text(), 1);
    DGLista->setFocus();
}

void TFPesquisaPadrao::BtnImprimirClick()
{
    zvui::LiberaFoco(this);
    CFuncoesModuloRelatorio::ImprimeLista(DGLista, Modulo, edtPesquisaSimples->text() + edtPesquisaAvancada->text(),
                                          mFiltroAplicado->toPlainText());
}

void TFPesquisaPadrao::PcTipoPesquisaChange()
{
    try {
        if (PcTipoPesquisa->currentWidget() == TabPesquisaSimples) {
            edtPesquisaSimples->clear();
            edtPesquisaSimples->setFocus();
        } else if (PcTipoPesquisa->currentWidget() == TabPesquisaAvancada) {
            edtPesquisaAvancada->clear();
            edtPesquisaAvancada->setFocus();
        } else
            MontaCamposPesquisa(QListaColunas, DGLista);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("PcTipoPesquisaChange"));
    }
}

void TFPesquisaPadrao::btnAdicionarFiltroClick()
{
    zvui::LiberaFoco(this);
    try {
        if (!Query() || !QListaColunas.Active() || QListaColunas.IsEmpty())
            return;
        // The column picked is the picker's list row.
        AdicionaFiltro(QListaColunas.FieldByName(QStringLiteral("campo")).AsString(),
                       QListaColunas.FieldByName(QStringLiteral("caption")).AsString(),
                       QListaColunas.FieldByName(QStringLiteral("tipo")).AsString(), *Query(), SqlOriginal, mFiltroAplicado, parametro);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("AdicionaFiltro"));
    }
}

void TFPesquisaPadrao::btnLimparFiltroClick()
{
    zvui::LiberaFoco(this);
    try {
        if (Query())
            LimpaFiltro(*Query(), SqlOriginal, mFiltroAplicado, parametro);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("LimpaFiltro"));
    }
}

void TFPesquisaPadrao::dblOrdenacaoClick()
{
    try {
        bool inicio = false;
        if (QListaOrdenacao.Active() && QListaOrdenacao.Locate(QStringLiteral("codordenacao"), dblOrdenacao->KeyValue()))
            inicio = QListaOrdenacao.FieldByName(QStringLiteral("posicionainiciolista")).AsBoolean();
        AplicaOrdenacao(inicio, dblOrdenacao, DGLista, CodigoUltimaOrdenacao);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("AplicaOrdenacao"));
    }
}

void TFPesquisaPadrao::OrdenacaoClick()
{
    try {
        cFuncoesModuloOrdenacao::ChamaListaOrdenacao(Modulo, DGLista);
        CarregaOrdenacaoLista(Modulo, QListaOrdenacao, dblOrdenacao, CodigoUltimaOrdenacao, DGLista);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("Ordenacao"));
    }
}

void TFPesquisaPadrao::EditarListaClick()
{
    try {
        EditarColunasLista(Modulo, DGLista);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("EditarColunasLista"));
    }
}

void TFPesquisaPadrao::done(int resultado)
{
    if (!FFechado) {
        FFechado = true;
        FormClose();
    }
    QDialog::done(resultado);
}

void TFPesquisaPadrao::FormClose()
{
    try {
        SalvaConfiguracaoFormulario(this, CodigoUltimaOrdenacao);
        TzvDataSet* q = Query();
        if (!q)
            return;
        q->SetFilter(QString());
        if (ListaChamada && ListaChamada->DataSet() && ListaChamada->DataSet()->Active()
            && ListaChamada->DataSet()->RecordCount() != q->RecordCount())
            ListaChamada->DataSet()->Refresh();
        q->Close();
        q->SetSQL(SqlOriginal);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("FormClose"));
    }
}
