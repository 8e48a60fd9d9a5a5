#include "ui/relatorios/CFuncoesModuloRelatorio.h"
#include "ui/relatorios/CFuncoesModuloRelatorioComum.h"


#include "persistence/database/zvTransacao.h"
#include "platform/Dialogos.h"
#include "platform/FuncoesUteis.h"
#include "platform/Log.h"
#include "platform/Processos.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"
#include "session/dbDMConexao.h"
#include "ui/controles/DBGridC.h"
#include "ui/controles/EditFiltroC.h"
#include "ui/dialogos/uFuncoesJanelas.h"
#include "ui/relatorios/dbDMRelatorio.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"
#include "ui/formularios/uModuloPadrao.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

using namespace CFuncoesModuloRelatorio;
using namespace CFuncoesModuloRelatorio::comum;

namespace {

QWidget* Pagina(QTabWidget* abas, const QString& nome, const QString& titulo)
{
    auto* w = new QWidget;
    w->setObjectName(nome);
    abas->addTab(w, titulo);
    return w;
}

QPushButton* Botao(QWidget* pai, QLayout* layout, const QString& nome, const QString& texto, const QString& dica = QString())
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    if (!dica.isEmpty())
        b->setToolTip(dica);
    layout->addWidget(b);
    return b;
}

// The caption and its control side by side: on a new line of the grid, or at the line and column given,
// the control spanning `colunas` columns.
template <class T>
T* Rotulado(QWidget* pai, QGridLayout* grade, const QString& rotulo, const QString& nome, int linha = -1, int coluna = 0,
            int colunas = 1)
{
    auto* l = new QLabel(rotulo, pai);
    auto* c = new T(pai);
    c->setObjectName(nome);
    if (linha < 0)
        linha = grade->rowCount();
    grade->addWidget(l, linha, coluna);
    grade->addWidget(c, linha, coluna + 1, 1, colunas);
    if constexpr (std::is_base_of_v<zvui::TCampoC, T>)
        c->Set_02Titulo(l);
    return c;
}


} // namespace

// --- list and search --------------------------------------------------------------------------------------
TFListaRelatorio::TFListaRelatorio(QWidget* parent) : TFListaPadrao(parent)
{
    setObjectName(QStringLiteral("FListaRelatorio"));
    setWindowTitle(QStringLiteral("Lista Relatório"));
    setWindowFlags(Qt::Tool);
    BtnHistorico->hide();
    DGLista->SetDataSource(&DM().DSListaRelatorio);
    resize(644, 480);
}

void TFListaRelatorio::BtnNovoClick()
{
    TFListaPadrao::BtnNovoClick();
    RelatorioNovo(DSLista(), ModuloRelatorio, DGListaModulo);
}

void TFListaRelatorio::BtnAlterarClick()
{
    TFListaPadrao::BtnAlterarClick();
    RelatorioAlterar(DSLista(), DGListaModulo);
}

void TFListaRelatorio::BtnApagarClick()
{
    TFListaPadrao::BtnApagarClick();
    RelatorioExcluir(DSLista());
}

void TFListaRelatorio::BtnPesquisaClick()
{
    TFListaPadrao::BtnPesquisaClick();
    PesquisaRelatorio(DSLista(), ModuloRelatorio, DGListaModulo);
}

void TFListaRelatorio::BtnRelatorioClick()
{
    zvui::LiberaFoco(this);
    GradeModulo = DGListaModulo;
    ImprimeRelatorio(ChaveDaLista(DSLista(), QStringLiteral("codrelatorio")));
}

TFPesquisaRelatorio::TFPesquisaRelatorio(QWidget* parent) : TFPesquisaPadrao(parent)
{
    setObjectName(QStringLiteral("FPesquisaRelatorio"));
    setWindowTitle(QStringLiteral("Pesquisa Relatório"));
    DSPesquisa->SetDataSet(&DM().QPesquisaRelatorio);
}

void TFPesquisaRelatorio::BtnNovoClick()
{
    TFPesquisaPadrao::BtnNovoClick();
    RelatorioNovo(DSPesquisa, ModuloRelatorio, DGListaModulo);
}

void TFPesquisaRelatorio::BtnAlterarClick()
{
    TFPesquisaPadrao::BtnAlterarClick();
    RelatorioAlterar(DSPesquisa, DGListaModulo);
}

void TFPesquisaRelatorio::BtnImprimirClick()
{
    zvui::LiberaFoco(this);
    GradeModulo = DGListaModulo;
    ImprimeRelatorio(ChaveDaLista(DSPesquisa, QStringLiteral("codrelatorio")));
}

// --- the report register ----------------------------------------------------------------------------------
TFCadastroRelatorio::TFCadastroRelatorio(QWidget* parent) : TFCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("FCadastroRelatorio"));
    setWindowTitle(QStringLiteral("Cadastro Relatório"));
    TDMRelatorio& dm = DM();
    DSTabela->SetDataSet(&dm.TabRelatorio);
    auto* raiz = new QVBoxLayout(PainelSuperior);
    auto* definicoes = new QGroupBox(QStringLiteral(" Definições Relatorio "), PainelSuperior);
    auto* g = new QGridLayout(definicoes);
    raiz->addWidget(definicoes);
    // The definitions on two lines, so that the column grid below gets the window's height.
    edtcodrelatorio = Rotulado<TDBEditC>(definicoes, g, QStringLiteral("Código"), QStringLiteral("edtcodrelatorio"), 0, 0);
    edtcodrelatorio->Set_01Obrigatorio(true);
    edtcodrelatorio->_03SomenteNumeros = true;
    edtcodrelatorio->setEnabled(false);
    edtcodrelatorio->SetDataSource(DSTabela, QStringLiteral("codrelatorio"));
    edtnomerelatorio =
        Rotulado<TDBEditC>(definicoes, g, QStringLiteral("Nome Relatório"), QStringLiteral("edtnomerelatorio"), 0, 2, 2);
    edtnomerelatorio->Set_01Obrigatorio(true);
    edtnomerelatorio->SetDataSource(DSTabela, QStringLiteral("nomerelatorio"));
    edttamanhofonte = Rotulado<TDBEditC>(definicoes, g, QStringLiteral("Tamanho"), QStringLiteral("edttamanhofonte"), 1, 0);
    edttamanhofonte->_03SomenteNumeros = true;
    edttamanhofonte->SetDataSource(DSTabela, QStringLiteral("tamanhofonte"));
    rgOrientacao = new TDBRadioGroup(QStringLiteral(" Orientação "), {QStringLiteral("Retrato"), QStringLiteral("Paisagem")}, definicoes, 2);
    rgOrientacao->setObjectName(QStringLiteral("rgOrientacao"));
    rgOrientacao->SetDataSource(DSTabela, QStringLiteral("orientacao"));
    g->addWidget(rgOrientacao, 1, 2, 1, 2);
    chkZebrado = new TDBCheckBox(definicoes);
    chkZebrado->setObjectName(QStringLiteral("chkZebrado"));
    chkZebrado->setText(QStringLiteral("Zebrar Linhas"));
    chkZebrado->SetDataSource(DSTabela, QStringLiteral("zebrado"));
    g->addWidget(chkZebrado, 1, 4);
    g->setColumnStretch(3, 1);

    PageControl1 = new QTabWidget(PainelSuperior);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    // Columns.
    QWidget* campos = Pagina(PageControl1, QStringLiteral("TabCampos"), QStringLiteral("Campos"));
    auto* lc = new QGridLayout(campos);
    DGCampos = new TDBGridC(campos);
    DGCampos->setObjectName(QStringLiteral("DGCampos"));
    DGCampos->SetDataSource(&dm.DSTabCampo);
    DGCampos->_10UsaCampoMarcador = true;
    DGCampos->_11CampoMarcador = QStringLiteral("visivel");
    QPixmap sim(12, 12), nao(12, 12);
    sim.fill(Qt::darkGreen);
    nao.fill(Qt::lightGray);
    DGCampos->_12ImgTrue = sim;
    DGCampos->_13ImgFalse = nao;
    DGCampos->_OnDepoisExecutarMarcador = [] {
        if (DM().TabCampo.State() == dsEdit)
            DM().TabCampo.Post();
    };
    lc->addWidget(DGCampos, 0, 0, 1, 3);
    // A report's columns are browsed here: the grid takes the page's spare height, never less than ten
    // rows under its titles, and the properties below keep their own.
    DGCampos->setMinimumHeight(10 * DGCampos->verticalHeader()->defaultSectionSize() + 2 * DGCampos->fontMetrics().height()
                               + 2 * DGCampos->frameWidth());
    lc->setRowStretch(0, 1);
    auto* lateral = new QVBoxLayout;
    BtnSobeCampo = Botao(campos, lateral, QStringLiteral("BtnSobeCampo"), QStringLiteral("▲"));
    BtnDesceCampo = Botao(campos, lateral, QStringLiteral("BtnDesceCampo"), QStringLiteral("▼"));
    lc->addLayout(lateral, 0, 3);
    auto* props = new QGridLayout;
    edtlargura = Rotulado<TDBEditC>(campos, props, QStringLiteral("Largura"), QStringLiteral("edtlargura"));
    edtlargura->SetDataSource(&dm.DSTabCampo, QStringLiteral("largura"));
    chkTotalizar = new TDBCheckBox(campos);
    chkTotalizar->setObjectName(QStringLiteral("chkTotalizar"));
    chkTotalizar->setText(QStringLiteral("Totalizar"));
    chkTotalizar->SetDataSource(&dm.DSTabCampo, QStringLiteral("totalizar"));
    props->addWidget(chkTotalizar, props->rowCount(), 1);
    lc->addLayout(props, 1, 0);
    rgAlinhamento = new TDBRadioGroup(QStringLiteral(" Alinhamento "),
                                      {QStringLiteral("Esquerda"), QStringLiteral("Centralizado"), QStringLiteral("Direita")}, campos);
    rgAlinhamento->setObjectName(QStringLiteral("rgAlinhamento"));
    rgAlinhamento->SetDataSource(&dm.DSTabCampo, QStringLiteral("alinhamento"));
    lc->addWidget(rgAlinhamento, 1, 1);
    rgFormatacao = new TDBRadioGroup(QStringLiteral(" Formatação "),
                                     {QStringLiteral("Nenhuma"), QStringLiteral("2 Casas Decimais"), QStringLiteral("4 Casas Decimais"),
                                      QStringLiteral("R$ 2 Casas Decimais"), QStringLiteral("R$ 4 Casas Decimais")},
                                     campos, 2);
    rgFormatacao->setObjectName(QStringLiteral("rgFormatacao"));
    rgFormatacao->SetDataSource(&dm.DSTabCampo, QStringLiteral("formato"));
    lc->addWidget(rgFormatacao, 1, 2);
    auto* botoesCampo = new QHBoxLayout;
    BtnNovoCampo = Botao(campos, botoesCampo, QStringLiteral("BtnNovoCampo"), QStringLiteral("Novo"), QStringLiteral("F1"));
    BtnAlterarCampo = Botao(campos, botoesCampo, QStringLiteral("BtnAlterarCampo"), QStringLiteral("Alterar"), QStringLiteral("F2"));
    BtnExcluirCampo = Botao(campos, botoesCampo, QStringLiteral("BtnExcluirCampo"), QStringLiteral("Excluir"), QStringLiteral("F3"));
    lc->addLayout(botoesCampo, 2, 0, 1, 3);
    auto* menu = new QMenu(DGCampos);
    DesmarcarTodos1 = menu->addAction(QStringLiteral("Desmarcar Todos"));
    MarcarTodos1 = menu->addAction(QStringLiteral("Marcar Todos"));
    ExcluirNaoMarcados1 = menu->addAction(QStringLiteral("Excluír Não Marcados"));
    RestaurarCampos1 = menu->addAction(QStringLiteral("Restaurar Campos"));
    DGCampos->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DGCampos, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(DGCampos->viewport()->mapToGlobal(p)); });
    // Filters.
    QWidget* filtros = Pagina(PageControl1, QStringLiteral("TabFiltros"), QStringLiteral("Filtro"));
    auto* lf = new QVBoxLayout(filtros);
    DGFiltros = new TDBGridC(filtros);
    DGFiltros->setObjectName(QStringLiteral("DGFiltros"));
    DGFiltros->SetDataSource(&dm.DSListaFiltro);
    lf->addWidget(DGFiltros, 1);
    auto* bf = new QHBoxLayout;
    BtnNovoFiltro = Botao(filtros, bf, QStringLiteral("BtnNovoFiltro"), QStringLiteral("Novo"));
    BtnAlterarFiltro = Botao(filtros, bf, QStringLiteral("BtnAlterarFiltro"), QStringLiteral("Alterar"));
    BtnExcluirFiltro = Botao(filtros, bf, QStringLiteral("BtnExcluirFiltro"), QStringLiteral("Excluir"));
    lf->addLayout(bf);
    // Sort keys.
    QWidget* ordem = Pagina(PageControl1, QStringLiteral("TabOrdenacao"), QStringLiteral("Ordenação"));
    auto* lo = new QGridLayout(ordem);
    DGOrdenacao = new TDBGridC(ordem);
    DGOrdenacao->setObjectName(QStringLiteral("DGOrdenacao"));
    DGOrdenacao->SetDataSource(&dm.DSListaOrdenacao);
    lo->addWidget(DGOrdenacao, 0, 0);
    auto* lo2 = new QVBoxLayout;
    BtnSobeOrdenacao = Botao(ordem, lo2, QStringLiteral("BtnSobeOrdenacao"), QStringLiteral("▲"));
    BtnDesceOrdenacao = Botao(ordem, lo2, QStringLiteral("BtnDesceOrdenacao"), QStringLiteral("▼"));
    lo->addLayout(lo2, 0, 1);
    auto* bo = new QHBoxLayout;
    BtnNovaOrdenacao = Botao(ordem, bo, QStringLiteral("BtnNovaOrdenacao"), QStringLiteral("Novo"));
    BtnAlterarOrdenacao = Botao(ordem, bo, QStringLiteral("BtnAlterarOrdenacao"), QStringLiteral("Alterar"));
    BtnExcluirOrdenacao = Botao(ordem, bo, QStringLiteral("BtnExcluirOrdenacao"), QStringLiteral("Excluir"));
    lo->addLayout(bo, 1, 0, 1, 2);

    auto acao = [this](QPushButton* b, auto f) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            zvui::LiberaFoco(this);
            f();
        });
    };
    TDataSource* dsCampo = &dm.DSTabCampo;
    TDataSource* dsFiltro = &dm.DSListaFiltro;
    TDataSource* dsOrdem = &dm.DSListaOrdenacao;
    acao(BtnSobeCampo, [dsCampo] { Protegido(QStringLiteral("relatorio"), QStringLiteral("SobeCampo"), [dsCampo] { SobeCampo(dsCampo); }); });
    acao(BtnDesceCampo, [dsCampo] { DesceCampo(dsCampo); });
    acao(BtnNovoCampo, [this, dsCampo] { CampoCalculadoNovo(dsCampo, CodRelatorio()); });
    acao(BtnAlterarCampo, [this, dsCampo] { CampoCalculadoAlterar(dsCampo, CodRelatorio()); });
    acao(BtnExcluirCampo, [this, dsCampo] { CampoCalculadoExcluir(dsCampo, CodRelatorio()); });
    acao(BtnNovoFiltro, [this, dsFiltro] { FiltroNovo(dsFiltro, CodRelatorio()); });
    acao(BtnAlterarFiltro, [this, dsFiltro] { FiltroAlterar(dsFiltro, CodRelatorio()); });
    acao(BtnExcluirFiltro, [this, dsFiltro] { FiltroExcluir(dsFiltro, CodRelatorio()); });
    acao(BtnSobeOrdenacao, [dsOrdem] { SobeOrdenacao(dsOrdem); });
    acao(BtnDesceOrdenacao, [dsOrdem] { DesceOrdenacao(dsOrdem); });
    acao(BtnNovaOrdenacao, [this, dsOrdem] { OrdenacaoRelatorioNovo(dsOrdem, CodRelatorio()); });
    acao(BtnAlterarOrdenacao, [this, dsOrdem] { OrdenacaoRelatorioAlterar(dsOrdem, CodRelatorio()); });
    acao(BtnExcluirOrdenacao, [this, dsOrdem] { OrdenacaoRelatorioExcluir(dsOrdem, CodRelatorio()); });
    connect(MarcarTodos1, &QAction::triggered, this, [dsCampo] { MarcarTodos(dsCampo); });
    connect(DesmarcarTodos1, &QAction::triggered, this, [dsCampo] { DesmarcarTodos(dsCampo); });
    connect(ExcluirNaoMarcados1, &QAction::triggered, this, [dsCampo] { ExcluirNaoMarcados(dsCampo); });
    connect(RestaurarCampos1, &QAction::triggered, this, [this] {
        if (zv::ExibeMensagem(QStringLiteral("Deseja Carregar Novamente os Campos Para Este Relatório"), zv::TASimNao))
            Protegido(QStringLiteral("relatorio"), QStringLiteral("CarregaCamposRelatorio"),
                      [this] { CarregaCamposRelatorio(CodRelatorio(), DGListaModulo); });
    });
    connect(dsCampo, &TDataSource::DataChange, this, [this] { AplicaRegraTotalizar(); });
    resize(397 * 2, 459 + 120);
}

int TFCadastroRelatorio::CodRelatorio() const
{
    TzvDataSet& t = DM().TabRelatorio;
    return t.Active() && (!t.IsEmpty() || t.State() == dsInsert) ? t.FieldByName(QStringLiteral("codrelatorio")).AsInteger() : 0;
}

void TFCadastroRelatorio::AplicaRegraTotalizar()
{
    TzvDataSet& t = DM().TabCampo;
    const QString tipo = t.Active() && !t.IsEmpty() ? t.FieldByName(QStringLiteral("tipocampo")).AsString() : QString();
    const bool numero = tipo == QLatin1String("TFloatField") || tipo == QLatin1String("Calculado");
    chkTotalizar->setEnabled(numero);
    rgFormatacao->setEnabled(numero);
}

void TFCadastroRelatorio::FormShow()
{
    TFCadastroPadrao::FormShow();
    NavegacaoDesabilitar();
    PageControl1->setCurrentIndex(0);
    AplicaRegraTotalizar();
}

void TFCadastroRelatorio::BtnConfirmarClick()
{
    TFCadastroPadrao::BtnConfirmarClick();
    if (!VerificaCamposObrigatorios(this))
        return;
    if (!VerificaRegistroExistente(QStringLiteral("relatorio"), QStringLiteral("codrelatorio"), QString(), this))
        return;
    RelatorioGravar(ListaChamada);
}

void TFCadastroRelatorio::BtnCancelarClick()
{
    TFCadastroPadrao::BtnCancelarClick();
    RelatorioCancelar();
}

// --- child registers --------------------------------------------------------------------------------------
TFCadastroCampoCalculado::TFCadastroCampoCalculado(QWidget* parent) : TFCadastroBasicoPadrao(parent)
{
    setObjectName(QStringLiteral("FCadastroCampoCalculado"));
    setWindowTitle(QStringLiteral("Cadastro Campo"));
    DSTabela->SetDataSet(&DM().TabCampoCalculado);
    auto* g = new QGridLayout(PainelSuperior);
    edtcaption = Rotulado<TDBEditC>(PainelSuperior, g, QStringLiteral("Campo"), QStringLiteral("edtcaption"));
    edtcaption->Set_01Obrigatorio(true);
    edtcaption->_04VerificaDuplicado = true;
    edtcaption->SetDataSource(DSTabela, QStringLiteral("caption"));
    mFormula = Rotulado<TDBMemoC>(PainelSuperior, g, QStringLiteral("Fórmula"), QStringLiteral("mFormula"));
    mFormula->SetDataSource(DSTabela, QStringLiteral("formula"));
    DBLCampos = Rotulado<TDBLookupComboBoxC>(PainelSuperior, g, QStringLiteral("Lista de Campos"), QStringLiteral("DBLCampos"));
    DBLCampos->SetListSource(&DM().DSListaCampoCalcular, QStringLiteral("caption"), QStringLiteral("codrelatoriocampo"));
    BtnAdicionaCampo = new QPushButton(QStringLiteral("+"), PainelSuperior);
    BtnAdicionaCampo->setObjectName(QStringLiteral("BtnAdicionaCampo"));
    g->addWidget(BtnAdicionaCampo, g->rowCount() - 1, 2);
    connect(BtnAdicionaCampo, &QPushButton::clicked, this, [this] { AdicionaCampo(); });
}

void TFCadastroCampoCalculado::AdicionaCampo()
{
    TzvDataSet& t = DM().TabCampoCalculado;
    if (DBLCampos->currentIndex() < 0 || (t.State() != dsEdit && t.State() != dsInsert))
        return;
    TField& f = t.FieldByName(QStringLiteral("formula"));
    f.SetAsString(f.AsString() + QStringLiteral(" \"") + DBLCampos->currentText() + QStringLiteral("\" "));
}

void TFCadastroCampoCalculado::BtnConfirmarClick()
{
    TFCadastroBasicoPadrao::BtnConfirmarClick();
    if (!VerificaCamposObrigatorios(this))
        return;
    if (!VerificaRegistroExistente(QStringLiteral("relatoriocampo"), QStringLiteral("codrelatoriocampo"), QStringLiteral("codrelatorio"), this))
        return;
    CampoCalculadoGravar(ListaChamada);
}

void TFCadastroCampoCalculado::BtnCancelarClick()
{
    TFCadastroBasicoPadrao::BtnCancelarClick();
    CampoCalculadoCancelar();
}

TFCadastroFiltro::TFCadastroFiltro(QWidget* parent) : TFCadastroBasicoPadrao(parent)
{
    setObjectName(QStringLiteral("FCadastroFiltro"));
    setWindowTitle(QStringLiteral("Cadastro Filtro"));
    DSTabela->SetDataSet(&DM().TabFiltro);
    auto* raiz = new QVBoxLayout(PainelSuperior);
    auto* topo = new QWidget(PainelSuperior);
    auto* g = new QGridLayout(topo);
    raiz->addWidget(topo);
    DBLCampo = Rotulado<TDBLookupComboBoxC>(topo, g, QStringLiteral("Campo"), QStringLiteral("DBLCampo"));
    DBLCampo->Set_01Obrigatorio(true);
    DBLCampo->SetListSource(&DM().DSListaCamposFiltro, QStringLiteral("caption"), QStringLiteral("campo"));
    DBLCampo->SetDataSource(DSTabela, QStringLiteral("campo"));
    PageControl1 = new QStackedWidget(PainelSuperior);
    raiz->addWidget(PageControl1);
    auto pagina = [this](const QString& nome, const QStringList& ops, TDBComboBoxC*& combo, QWidget* valor) {
        auto* w = new QWidget;
        w->setObjectName(nome);
        auto* l = new QGridLayout(w);
        l->addWidget(new QLabel(QStringLiteral("Filtro"), w), 0, 0);
        combo = new TDBComboBoxC(w);
        combo->setObjectName(QStringLiteral("cbFiltro") + nome.mid(3));
        combo->addItems(ops);
        combo->SetDataSource(DSTabela, QStringLiteral("filtro"));
        l->addWidget(combo, 0, 1);
        l->addWidget(new QLabel(QStringLiteral("Valor Padrão"), w), 1, 0);
        valor->setParent(w);
        l->addWidget(valor, 1, 1);
        PageControl1->addWidget(w);
        return w;
    };
    edtInteiro = new TEditFiltroC;
    edtInteiro->setObjectName(QStringLiteral("edtInteiro"));
    edtString = new QLineEdit;
    edtString->setObjectName(QStringLiteral("edtString"));
    edtDate = new QDateEdit;
    edtDate->setObjectName(QStringLiteral("edtDate"));
    DataOpcional(edtDate);
    TabInteiroFloat = pagina(QStringLiteral("TabInteiroFloat"),
                             {QStringLiteral("Maior ou Igual"), QStringLiteral("Menor ou Igual"), QStringLiteral("Maior"),
                              QStringLiteral("Menor"), QStringLiteral("Igual"), QStringLiteral("Diferente")},
                             cbFiltroInteiro, edtInteiro);
    TabString = pagina(QStringLiteral("TabString"),
                       {QStringLiteral("Igual"), QStringLiteral("Diferente"), QStringLiteral("Contém"), QStringLiteral("Não Contém")},
                       cbFiltroString, edtString);
    TabDate = pagina(QStringLiteral("TabDate"),
                     {QStringLiteral("Igual"), QStringLiteral("Menor ou Igual"), QStringLiteral("Menor"), QStringLiteral("Maior"),
                      QStringLiteral("Maior ou Igual")},
                     cbFiltroDate, edtDate);
    DBLCampo->_OnChange = [this](QObject*) {
        TzvDataSet& l = DM().QListaCamposFiltro;
        if (l.Active() && !l.IsEmpty() && DBLCampo->currentIndex() >= 0) {
            MostraPagina(l.FieldByName(QStringLiteral("tipocampo")).AsString());
            edtString->clear();
            edtInteiro->clear();
            MostraDataOpcional(edtDate, QString());
        }
    };
}

void TFCadastroFiltro::MostraPagina(const QString& tipoCampo)
{
    if (tipoCampo == QLatin1String("TIntegerField") || tipoCampo == QLatin1String("TFloatField")) {
        PageControl1->setCurrentWidget(TabInteiroFloat);
        edtInteiro->SetTipoValor(tipoCampo == QLatin1String("TIntegerField") ? TInteiro : TFloat);
    } else if (tipoCampo == QLatin1String("TDateField"))
        PageControl1->setCurrentWidget(TabDate);
    else
        PageControl1->setCurrentWidget(TabString);
}

QString TFCadastroFiltro::ValorPadrao(const QString& tipoCampo) const
{
    if (tipoCampo == QLatin1String("TStringField"))
        return edtString->text();
    if (tipoCampo == QLatin1String("TIntegerField") || tipoCampo == QLatin1String("TFloatField"))
        return edtInteiro->text();
    if (tipoCampo == QLatin1String("TDateField"))
        return TextoDataOpcional(edtDate);
    return DM().TabFiltro.FieldByName(QStringLiteral("valorpadrao")).AsString();
}

void TFCadastroFiltro::showEvent(QShowEvent* e)
{
    TFCadastroBasicoPadrao::showEvent(e);
    TzvDataSet& t = DM().TabFiltro;
    if (t.State() == dsInsert) {
        PageControl1->setCurrentWidget(TabString);
        return;
    }
    const QString tipo = t.FieldByName(QStringLiteral("tipocampo")).AsString();
    const QString valor = t.FieldByName(QStringLiteral("valorpadrao")).AsString();
    MostraPagina(tipo);
    if (PageControl1->currentWidget() == TabString)
        edtString->setText(valor);
    else if (PageControl1->currentWidget() == TabInteiroFloat)
        edtInteiro->setText(valor);
    else
        MostraDataOpcional(edtDate, valor);
}

void TFCadastroFiltro::BtnConfirmarClick()
{
    TFCadastroBasicoPadrao::BtnConfirmarClick();
    auto* combo = PageControl1->currentWidget() == TabString ? cbFiltroString
                  : PageControl1->currentWidget() == TabDate ? cbFiltroDate
                                                              : cbFiltroInteiro;
    if (combo->currentText().isEmpty()) {
        zv::ExibeMensagem(QStringLiteral("Selecione o Filtro Para Continuar!"), zv::TAPressioneESC);
        return;
    }
    if (VerificaCamposObrigatorios(this))
        FiltroGravar(ListaChamada);
}

void TFCadastroFiltro::BtnCancelarClick()
{
    TFCadastroBasicoPadrao::BtnCancelarClick();
    FiltroCancelar();
}

TFCadastroOrdenacaoRelatorio::TFCadastroOrdenacaoRelatorio(QWidget* parent) : TFCadastroBasicoPadrao(parent)
{
    setObjectName(QStringLiteral("FCadastroOrdenacaoRelatorio"));
    setWindowTitle(QStringLiteral("Ordenação"));
    DSTabela->SetDataSet(&DM().TabOrdenacaoRelatorio);
    auto* g = new QGridLayout(PainelSuperior);
    DBLCampo = Rotulado<TDBLookupComboBoxC>(PainelSuperior, g, QStringLiteral("Campo"), QStringLiteral("DBLCampo"));
    DBLCampo->_04VerificaDuplicado = true;
    DBLCampo->SetListSource(&DM().DSListaCamposOrdenacao, QStringLiteral("caption"), QStringLiteral("campo"));
    DBLCampo->SetDataSource(DSTabela, QStringLiteral("campo"));
    chkDecrescente = new TDBCheckBox(PainelSuperior);
    chkDecrescente->setObjectName(QStringLiteral("chkDecrescente"));
    chkDecrescente->setText(QStringLiteral("Decrescente"));
    chkDecrescente->SetDataSource(DSTabela, QStringLiteral("decrescente"));
    g->addWidget(chkDecrescente, g->rowCount(), 1);
}

void TFCadastroOrdenacaoRelatorio::BtnConfirmarClick()
{
    TFCadastroBasicoPadrao::BtnConfirmarClick();
    if (!VerificaCamposObrigatorios(this))
        return;
    if (!VerificaRegistroExistente(QStringLiteral("relatorioordenacao"), QStringLiteral("codrelatorioordenacao"),
                                   QStringLiteral("codrelatorio"), this))
        return;
    OrdenacaoRelatorioGravar(ListaChamada);
}

void TFCadastroOrdenacaoRelatorio::BtnCancelarClick()
{
    TFCadastroBasicoPadrao::BtnCancelarClick();
    OrdenacaoRelatorioCancelar();
}

TFFiltroRelatorio::TFFiltroRelatorio(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FFiltroRelatorio"));
    setWindowTitle(QStringLiteral("Filtro Relatório"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    Conteudo = new QWidget;
    ScrollBox1->setWidget(Conteudo);
    raiz->addWidget(ScrollBox1, 1);
    auto* inferior = new QWidget(this);
    auto* li = new QHBoxLayout(inferior);
    BtnConfirmar = Botao(inferior, li, QStringLiteral("BtnConfirmar"), QStringLiteral("Confirmar"), QStringLiteral("F9"));
    BtnCancelar = Botao(inferior, li, QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"), QStringLiteral("F10"));
    BtnSuporte = Botao(inferior, li, QStringLiteral("BtnSuporte"), QStringLiteral("Suporte"), QStringLiteral("F7"));
    raiz->addWidget(inferior);
    connect(BtnConfirmar, &QPushButton::clicked, this, [this] {
        Confirmou = true;
        close();
    });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        Confirmou = false;
        close();
    });
    connect(BtnSuporte, &QPushButton::clicked, this, [] { zv::AbreSuporteRemoto(); });
    resize(230, 440);
}

void TFFiltroRelatorio::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Confirmou = false;
}

TFSelecionaOrientacao::TFSelecionaOrientacao(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FSelecionaOrientacao"));
    setWindowTitle(QStringLiteral("Orientação de Impressão"));
    auto* l = new QHBoxLayout(this);
    BtnRetrato = Botao(this, l, QStringLiteral("BtnRetrato"), QStringLiteral("Retrato"), QStringLiteral("F9"));
    BtnPaisagem = Botao(this, l, QStringLiteral("BtnPaisagem"), QStringLiteral("Paisagem"), QStringLiteral("F10"));
    connect(BtnRetrato, &QPushButton::clicked, this, [this] {
        orientacao = 0;
        close();
    });
    connect(BtnPaisagem, &QPushButton::clicked, this, [this] {
        orientacao = 1;
        close();
    });
    resize(163, 69);
    zvui::AlargaAoTitulo(this);
}

void TFSelecionaOrientacao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    orientacao = 0;
}
