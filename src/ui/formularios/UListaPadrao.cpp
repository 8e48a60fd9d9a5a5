#include "ui/formularios/UListaPadrao.h"

#include "platform/Log.h"
#include "platform/Processos.h"
#include "session/dbDMConexao.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/relatorios/CFuncoesModuloRelatorio.h"
#include "ui/formularios/UCadastroPadrao.h"
#include "ui/modulos/cFuncoesModuloOrdenacao.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace zvui {

void AplicaParametrosLista(TzvDataSet& ds, const TParametros& parametros, bool exigeParametro)
{
    for (const TParametroC& p : parametros) {
        if (p.Campo.isEmpty() || p.valor.isEmpty())
            continue;
        if (exigeParametro)
            ds.ParamByName(p.Campo).SetAsString(p.valor);
        else if (TzvParametro* par = ds.FindParam(p.Campo))
            par->SetAsString(p.valor);
    }
}

} // namespace zvui

namespace {

QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica = QString())
{
    return zvui::NovoBotao(pai, nome, texto, dica);
}

} // namespace

// --- TFListaPadrao ----------------------------------------------------------------------------------------
TFListaPadrao::TFListaPadrao(QWidget* parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FListaPadrao"));
    auto* raiz = new QVBoxLayout(this);
    PainelBotoes = new QWidget(this);
    PainelBotoes->setObjectName(QStringLiteral("PainelBotoes"));
    new QHBoxLayout(PainelBotoes);
    raiz->addWidget(PainelBotoes);
    BtnNovo = Botao(PainelBotoes, QStringLiteral("BtnNovo"), QStringLiteral("Novo"), QStringLiteral("F1"));
    BtnAlterar = Botao(PainelBotoes, QStringLiteral("BtnAlterar"), QStringLiteral("Alterar"), QStringLiteral("F2"));
    BtnApagar = Botao(PainelBotoes, QStringLiteral("BtnApagar"), QStringLiteral("Excluir"), QStringLiteral("F3"));
    BtnPesquisa = Botao(PainelBotoes, QStringLiteral("BtnPesquisa"), QStringLiteral("Pesquisar"), QStringLiteral("F4"));
    BtnHistorico = Botao(PainelBotoes, QStringLiteral("BtnHistorico"), QStringLiteral("Histórico"), QStringLiteral("F6"));
    BtnRelatorio = Botao(PainelBotoes, QStringLiteral("BtnRelatorio"), QStringLiteral("Relatório"), QStringLiteral("F7"));
    BtnSuporte = Botao(PainelBotoes, QStringLiteral("BtnSuporte"), QStringLiteral("Suporte"), QStringLiteral("F8"));
    BtnSair = Botao(PainelBotoes, QStringLiteral("BtnSair"), QStringLiteral("Sair"), QStringLiteral("F9"));
    BtnContato = Botao(PainelBotoes, QStringLiteral("BtnContato"), QStringLiteral("Contato"));

    PainelLista = new QWidget(this);
    PainelLista->setObjectName(QStringLiteral("PainelLista"));
    raiz->addWidget(PainelLista, 1);
    auto* lista = new QVBoxLayout(PainelLista);
    DGLista = new TDBGridC(PainelLista);
    DGLista->setObjectName(QStringLiteral("DGLista"));
    DGLista->_01OrdenaPorTitulo = true;
    lista->addWidget(DGLista);

    PainelRodape = new QWidget(this);
    PainelRodape->setObjectName(QStringLiteral("PainelRodape"));
    auto* rodape = new QHBoxLayout(PainelRodape);
    raiz->addWidget(PainelRodape);
    GrupoOrdenacao = new QGroupBox(QStringLiteral(" Ordenação Personalizada "), PainelRodape);
    auto* grupo = new QHBoxLayout(GrupoOrdenacao);
    dblOrdenacao = new TDBLookupComboBoxC(GrupoOrdenacao);
    dblOrdenacao->setObjectName(QStringLiteral("dblOrdenacao"));
    grupo->addWidget(dblOrdenacao);
    rodape->addWidget(GrupoOrdenacao, 1);
    BtnPrimeiro = Botao(PainelRodape, QStringLiteral("BtnPrimeiro"), QStringLiteral("Primeiro"));
    BtnAnterior = Botao(PainelRodape, QStringLiteral("BtnAnterior"), QStringLiteral("Anterior"));
    BtnProximo = Botao(PainelRodape, QStringLiteral("BtnProximo"), QStringLiteral("Próximo"));
    BtnUltimo = Botao(PainelRodape, QStringLiteral("BtnUltimo"), QStringLiteral("Último"));

    StatusBar = new QWidget(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    auto* status = new QHBoxLayout(StatusBar);
    const int larguras[] = {300, 200, 200, 50};
    for (size_t i = 0; i < Panels.size(); ++i) {
        Panels[i] = new QLabel(StatusBar);
        Panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        Panels[i]->setFixedWidth(larguras[i]);
        status->addWidget(Panels[i]);
    }
    Panels[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    raiz->addWidget(StatusBar);

    PopupLayout = new QMenu(this);
    PopupLayout->setObjectName(QStringLiteral("PopupLayout"));
    EditarLayoutdaGrida1 = PopupLayout->addAction(QStringLiteral("Colunas"));
    EditarLayoutdaGrida1->setObjectName(QStringLiteral("EditarLayoutdaGrida1"));
    Ordenao1 = PopupLayout->addAction(QStringLiteral("Ordenação"));
    Ordenao1->setObjectName(QStringLiteral("Ordenao1"));
    DGLista->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DGLista, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupLayout->popup(DGLista->viewport()->mapToGlobal(p)); });

    QListaOrdenacao.SetConnection(&TDMConexao::Instancia().DBPostgres);
    QListaOrdenacao.SetSQL(QStringLiteral("select codordenacao, modulo, nomeordenacao, posicionainiciolista from ordenacao "
                                          "where modulo = :modulo and tipo = 'ordenacao'"));
    DSListaOrdenacao = new TDataSource(this, &QListaOrdenacao);
    DSListaOrdenacao->setObjectName(QStringLiteral("DSListaOrdenacao"));
    dblOrdenacao->SetListSource(DSListaOrdenacao, QStringLiteral("nomeordenacao"), QStringLiteral("codordenacao"));
    DGLista->_09DBLookupOrdenacao = dblOrdenacao;
    DGLista->_04DepoisdeOrdenarLista = [this](int) { DepoisOrdenar(); };

    connect(BtnNovo, &QPushButton::clicked, this, [this] { BtnNovoClick(); });
    connect(BtnAlterar, &QPushButton::clicked, this, [this] { BtnAlterarClick(); });
    connect(BtnApagar, &QPushButton::clicked, this, [this] { BtnApagarClick(); });
    connect(BtnPesquisa, &QPushButton::clicked, this, [this] { BtnPesquisaClick(); });
    connect(BtnHistorico, &QPushButton::clicked, this, [this] { BtnHistoricoClick(); });
    connect(BtnRelatorio, &QPushButton::clicked, this, [this] { BtnRelatorioClick(); });
    connect(BtnSuporte, &QPushButton::clicked, this, [this] { BtnSuporteClick(); });
    connect(BtnSair, &QPushButton::clicked, this, [this] { BtnSairClick(); });
    connect(BtnContato, &QPushButton::clicked, this, [this] { BtnContatoClick(); });
    connect(EditarLayoutdaGrida1, &QAction::triggered, this, [this] { EditarLayoutClick(); });
    connect(Ordenao1, &QAction::triggered, this, [this] { OrdenacaoClick(); });
    connect(dblOrdenacao, &QComboBox::activated, this, [this] { dblOrdenacaoClick(); });
    connect(DGLista, &TDBGridC::DuploClique, BtnAlterar, &QPushButton::click);
    connect(BtnPrimeiro, &QPushButton::clicked, this, [this] { if (auto* d = DGLista->DataSet()) d->First(); });
    connect(BtnAnterior, &QPushButton::clicked, this, [this] { if (auto* d = DGLista->DataSet()) d->Prior(); });
    connect(BtnProximo, &QPushButton::clicked, this, [this] { if (auto* d = DGLista->DataSet()) d->Next(); });
    connect(BtnUltimo, &QPushButton::clicked, this, [this] { if (auto* d = DGLista->DataSet()) d->Last(); });
    zvui::AtalhoBotao(this, Qt::Key_F1, BtnNovo);
    zvui::AtalhoBotao(this, Qt::Key_F2, BtnAlterar);
    zvui::AtalhoBotao(this, Qt::Key_F3, BtnApagar);
    zvui::AtalhoBotao(this, Qt::Key_F4, BtnPesquisa);
    zvui::AtalhoBotao(this, Qt::Key_F6, BtnHistorico);
    zvui::AtalhoBotao(this, Qt::Key_F7, BtnRelatorio);
    zvui::AtalhoBotao(this, Qt::Key_F8, BtnSuporte);
    zvui::AtalhoBotao(this, Qt::Key_F9, BtnSair);
    resize(900, 560);
}

TFListaPadrao::~TFListaPadrao()
{
    DSListaOrdenacao->SetDataSet(nullptr);
}

TDataSource* TFListaPadrao::DSLista() const
{
    return DGLista->DataSource();
}

void TFListaPadrao::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        IniciaLista();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFListaPadrao::IniciaLista()
{
    try {
        TzvDataSet* ds = DGLista->DataSet();
        if (!ds)
            return;
        zvui::AplicaParametrosLista(*ds, Parametros, false);
        if (ds->Active())
            ds->Refresh();
        else
            ds->Open();
        CarregaOrdenacaoLista(Modulo, QListaOrdenacao, dblOrdenacao, CodigoUltimaOrdenacao, DGLista);
        PreencheStatusBar();
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("TFListaPadrao"), QString(), QStringLiteral("IniciaLista"), QString::fromUtf8(e.what()), true, false);
    }
}

void TFListaPadrao::PreencheStatusBar()
{
    try {
        TzvDataSet* ds = DGLista->DataSet();
        Panels[0]->setText(windowTitle());
        Panels[1]->setText(QStringLiteral("Registros : ") + QString::number(ds && ds->Active() ? ds->RecordCount() : 0));
        if (CodigoUltimaOrdenacao <= 0 && ds) {
            const QStringList campos = zvui::CamposDaOrdenacao(zvui::OrdenacaoDe(*ds));
            if (!campos.isEmpty())
                if (const TField* f = ds->FindField(campos.join(QString())))
                    Panels[2]->setText(QStringLiteral("Ordenação :  ") + f->DisplayLabel);
        }
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("TFListaPadrao"), QString(), QStringLiteral("PreencheStatusBar"), QString::fromUtf8(e.what()), true, false);
    }
}

void TFListaPadrao::DepoisOrdenar()
{
    CodigoUltimaOrdenacao = 0;
    PreencheStatusBar();
}

void TFListaPadrao::dblOrdenacaoClick()
{
    try {
        bool inicio = false;
        if (QListaOrdenacao.Active() && QListaOrdenacao.Locate(QStringLiteral("codordenacao"), dblOrdenacao->KeyValue()))
            inicio = QListaOrdenacao.FieldByName(QStringLiteral("posicionainiciolista")).AsBoolean();
        AplicaOrdenacao(inicio, dblOrdenacao, DGLista, CodigoUltimaOrdenacao);
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("TFListaPadrao"), QString(), QStringLiteral("AplicaOrdenacao"), QString::fromUtf8(e.what()), true, false);
    }
}

void TFListaPadrao::BtnNovoClick() { zvui::LiberaFoco(this); }
void TFListaPadrao::BtnAlterarClick() { zvui::LiberaFoco(this); }
void TFListaPadrao::BtnApagarClick() { zvui::LiberaFoco(this); }
void TFListaPadrao::BtnPesquisaClick() { zvui::LiberaFoco(this); }
void TFListaPadrao::BtnHistoricoClick() { zvui::LiberaFoco(this); }
void TFListaPadrao::BtnRelatorioClick()
{
    zvui::LiberaFoco(this);
    CFuncoesModuloRelatorio::ChamaListaRelatorio(Modulo, DGLista);
}

void TFListaPadrao::BtnSuporteClick()
{
    zvui::LiberaFoco(this);
    zv::AbreSuporteRemoto();
}

void TFListaPadrao::BtnSairClick()
{
    zvui::LiberaFoco(this);
    close();
}

void TFListaPadrao::BtnContatoClick()
{
    zvui::LiberaFoco(this);
    ChamaSugestao();
}

void TFListaPadrao::EditarLayoutClick()
{
    try {
        EditarColunasLista(Modulo, DGLista);
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("TFListaPadrao"), QString(), QStringLiteral("EditarColunasLista"), QString::fromUtf8(e.what()), true, false);
    }
}

void TFListaPadrao::OrdenacaoClick()
{
    try {
        cFuncoesModuloOrdenacao::ChamaListaOrdenacao(Modulo, DGLista);
        CarregaOrdenacaoLista(Modulo, QListaOrdenacao, dblOrdenacao, CodigoUltimaOrdenacao, DGLista);
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("TFListaPadrao"), QString(), QStringLiteral("Ordenacao"), QString::fromUtf8(e.what()), true, false);
    }
}

void TFListaPadrao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CarregaConfiguracaoFormulario(this, CodigoUltimaOrdenacao);
    HabilitaDicas(this);
    IniciaLista();
}

void TFListaPadrao::done(int resultado)
{
    if (!FSalvo) {
        FSalvo = true;
        SalvaConfiguracaoFormulario(this, CodigoUltimaOrdenacao);
    }
    QDialog::done(resultado);
}

// --- TFListaBasicoPadrao ----------------------------------------------------------------------------------
TFListaBasicoPadrao::TFListaBasicoPadrao(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FListaBasicoPadrao"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    PainelBotoes = new QWidget(this);
    PainelBotoes->setObjectName(QStringLiteral("PainelBotoes"));
    new QHBoxLayout(PainelBotoes);
    raiz->addWidget(PainelBotoes);
    BtnNovo = Botao(PainelBotoes, QStringLiteral("BtnNovo"), QStringLiteral("Novo"), QStringLiteral("F1"));
    BtnAlterar = Botao(PainelBotoes, QStringLiteral("BtnAlterar"), QStringLiteral("Alterar"), QStringLiteral("F2"));
    BtnApagar = Botao(PainelBotoes, QStringLiteral("BtnApagar"), QStringLiteral("Excluir"), QStringLiteral("F3"));
    PainelLista = new QWidget(this);
    PainelLista->setObjectName(QStringLiteral("PainelLista"));
    auto* lista = new QVBoxLayout(PainelLista);
    lista->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(PainelLista, 1);
    DGLista = new TDBGridC(PainelLista);
    DGLista->setObjectName(QStringLiteral("DGLista"));
    DGLista->_01OrdenaPorTitulo = true;
    lista->addWidget(DGLista);
    connect(BtnNovo, &QPushButton::clicked, this, [this] { BtnNovoClick(); });
    connect(BtnAlterar, &QPushButton::clicked, this, [this] { BtnAlterarClick(); });
    connect(BtnApagar, &QPushButton::clicked, this, [this] { BtnApagarClick(); });
    connect(DGLista, &TDBGridC::DuploClique, BtnAlterar, &QPushButton::click);
}

TFListaBasicoPadrao::~TFListaBasicoPadrao()
{
    if (!FSalvo) {
        FSalvo = true;
        SalvaConfiguracaoFormulario(this, CodigoUltimaOrdenacao);
    }
}

TDataSource* TFListaBasicoPadrao::DSLista() const
{
    return DGLista->DataSource();
}

void TFListaBasicoPadrao::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5: IniciaLista(); break;
    case Qt::Key_F1: BtnNovo->click(); break;
    case Qt::Key_F2: BtnAlterar->click(); break;
    case Qt::Key_F3: BtnApagar->click(); break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void TFListaBasicoPadrao::IniciaLista()
{
    try {
        TzvDataSet* ds = DGLista->DataSet();
        if (!ds)
            return;
        ds->Close();
        ds->ParamByName(CampoPai).SetAsInteger(CodigoPai);
        ds->Open();
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("TFListaBasicoPadrao"), QString(), QStringLiteral("IniciaLista"), QString::fromUtf8(e.what()), true, false);
    }
}

void TFListaBasicoPadrao::BtnNovoClick() { zvui::LiberaFoco(window()); }
void TFListaBasicoPadrao::BtnAlterarClick() { zvui::LiberaFoco(window()); }
void TFListaBasicoPadrao::BtnApagarClick() { zvui::LiberaFoco(window()); }

void TFListaBasicoPadrao::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    CarregaConfiguracaoFormulario(this, CodigoUltimaOrdenacao);
    HabilitaDicas(this);
    IniciaLista();
}
