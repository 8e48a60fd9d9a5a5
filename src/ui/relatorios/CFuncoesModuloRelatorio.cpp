#include "ui/relatorios/CFuncoesModuloRelatorio.h"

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
#include "ui/relatorios/dbDMRelatorio.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"
#include "ui/formularios/uModuloPadrao.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace CFuncoesModuloRelatorio {
std::function<void(TRelatorioBandas&)> DestinoRelatorio = [](TRelatorioBandas& r) { r.Visualiza(); };
QPointer<TDBGridC> GradeModulo;
QPointer<TFListaRelatorio> FListaRelatorio;
QPointer<TFPesquisaRelatorio> FPesquisaRelatorio;
QPointer<TFCadastroRelatorio> FCadastroRelatorio;
QPointer<TFCadastroCampoCalculado> FCadastroCampoCalculado;
QPointer<TFCadastroFiltro> FCadastroFiltro;
QPointer<TFCadastroOrdenacaoRelatorio> FCadastroOrdenacaoRelatorio;
QPointer<TFFiltroRelatorio> FFiltroRelatorio;
QPointer<TFSelecionaOrientacao> FSelecionaOrientacao;
} // namespace CFuncoesModuloRelatorio

using namespace CFuncoesModuloRelatorio;

namespace {

const QString MensagemRelatorioFabricante =
    QStringLiteral("Relatório Elaborado Pela Ferivon, Caso Seja Necessário Altera-lo Entre em Contato Com o Suporte!");

TDMRelatorio& DM()
{
    return *TDMRelatorio::DMRelatorio;
}

void Registra(const QString& tabela, const QString& funcao, const std::exception& e, bool mostra = true)
{
    zv::GravaLog(NomeModulo, tabela, funcao, QString::fromUtf8(e.what()), mostra, false);
}

const zvui::TModulo ModRelatorio{NomeModulo, QStringLiteral("relatorio"), QStringLiteral("codrelatorio")};
const zvui::TModulo ModCampo{NomeModulo, QStringLiteral("relatoriocampo"), QStringLiteral("codrelatoriocampo")};
const zvui::TModulo ModFiltro{NomeModulo, QStringLiteral("relatoriofiltro"), QStringLiteral("codrelatoriofiltro")};
const zvui::TModulo ModOrdenacao{NomeModulo, QStringLiteral("relatorioordenacao"), QStringLiteral("codrelatorioordenacao")};

void Reabre(TzvDataSet& q, int codRelatorio)
{
    q.Close();
    q.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
    q.Open();
}

int ChaveDaLista(TDataSource* lista, const QString& campo)
{
    TzvDataSet* l = lista ? lista->DataSet() : nullptr;
    return l && l->Active() && !l->IsEmpty() ? l->FieldByName(campo).AsInteger() : 0;
}

// Runs an action; what it throws is logged under the table and function given and shown to the user.
template <class F>
void Protegido(const QString& tabela, const QString& funcao, F&& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        Registra(tabela, funcao, e);
    }
}

// A new child row (column, filter, sort key) of a report, already tied to it.
TzvDataSet& NovoFilho(TzvDataSet& tab, const zvui::TModulo& m, int codRelatorio)
{
    tab.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
    zvui::NovoRegistro(m, tab);
    tab.FieldByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
    return tab;
}

// Opens for editing the child row the list stands on.
bool AbreFilho(TzvDataSet& tab, const zvui::TModulo& m, TDataSource* lista, int codRelatorio)
{
    tab.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
    return zvui::AbreRegistroDaLista(m, tab, lista);
}

// A statement over the columns of the report the list shows; the list then shows what it did.
void ExecutaNosCampos(TDataSource* lista, const QString& sql)
{
    DM().Executa(sql, ChaveDaLista(lista, QStringLiteral("codrelatorio")));
    lista->DataSet()->Refresh();
}

// Moves a column or sort key one place: its neighbour's position changes the other way.
void Move(TDataSource* lista, const QString& tabela, const QString& chave, bool sobe)
{
    TzvDataSet* l = lista ? lista->DataSet() : nullptr;
    if (!l || !l->Active() || l->IsEmpty())
        return;
    if (sobe ? l->RecNo() <= 1 : l->RecNo() >= l->RecordCount())
        return;
    const int cod = l->FieldByName(chave).AsInteger();
    const int rel = l->FieldByName(QStringLiteral("codrelatorio")).AsInteger();
    const int pos = l->FieldByName(QStringLiteral("posicao")).AsInteger();
    TzvConexao& c = *l->Connection();
    TzvTransacao t(c, TzvTransacao::Participante);
    TzvDataSet q(&c);
    q.SetSQL(QStringLiteral("update %1 set posicao = posicao %2 1 where codrelatorio = :codrelatorio and posicao = :posicao")
                 .arg(tabela, sobe ? QStringLiteral("+") : QStringLiteral("-")));
    q.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(rel);
    q.ParamByName(QStringLiteral("posicao")).SetAsInteger(sobe ? pos - 1 : pos + 1);
    q.ExecSQL();
    q.SetSQL(QStringLiteral("update %1 set posicao = posicao %2 1 where %3 = :codigo").arg(tabela, sobe ? QStringLiteral("-") : QStringLiteral("+"), chave));
    q.ParamByName(QStringLiteral("codigo")).SetAsInteger(cod);
    q.ExecSQL();
    t.Commit();
    l->Refresh();
    l->Locate(chave, Variant(cod));
}

// The deletion of a child row (column, filter, sort key) of a report.
void ExcluiFilho(TDataSource* lista, TzvDataSet& tab, const zvui::TModulo& m, int codRelatorio, const QString& funcao,
                 const QString& mensagemFalha)
{
    TzvDataSet* l = lista ? lista->DataSet() : nullptr;
    if (!l || !l->Active() || l->IsEmpty()) {
        zv::ExibeMensagem(QStringLiteral("Não Existe Informação A Ser Excluída!"), zv::TAPressioneESC);
        return;
    }
    if (!zv::ExibeMensagem(QStringLiteral("Deseja Excluir O Registro Selecionado?"), zv::TASimNao))
        return;
    try {
        if (l->State() == dsEdit || l->State() == dsInsert)
            l->Post();
        const int cod = l->FieldByName(m.Chave).AsInteger();
        tab.Close();
        tab.ParamByName(m.Chave).SetAsInteger(cod);
        tab.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
        tab.Open();
        tab.Delete();
        tab.ApplyUpdates();
        AtualizaSequencia(m.Tabela, m.Chave);
        l->Prior();
        const Variant anterior = l->IsEmpty() ? Variant::Null() : l->FieldByName(m.Chave).Value();
        l->Refresh();
        if (!anterior.IsNullOrEmpty())
            l->Locate(m.Chave, anterior);
    } catch (const std::exception& e) {
        tab.CancelUpdates();
        Registra(m.Tabela, funcao, e, false);
        zv::ExibeMensagem(mensagemFalha, zv::TAPressioneESC);
    }
}

// Stores a child register (column, filter, sort key) and puts its list on the stored row.
bool GravaFilho(TDataSource* lista, TzvDataSet& tab, const zvui::TModulo& m, QWidget* form)
{
    if (tab.State() == dsEdit || tab.State() == dsInsert || tab.UpdatesPending())
        tab.ApplyUpdates();
    const int cod = tab.FieldByName(m.Chave).AsInteger();
    if (TzvDataSet* l = lista ? lista->DataSet() : nullptr; l && l->Active()) {
        l->Refresh();
        l->Locate(m.Chave, Variant(cod));
    }
    zv::ExibeMensagem(QStringLiteral("Operação realizada com sucesso!"), zv::TAPressioneESC);
    if (form)
        form->close();
    return true;
}

void CancelaFilho(TzvDataSet& tab, const zvui::TModulo& m, QWidget* form)
{
    if (tab.State() == dsInsert)
        AtualizaSequencia(m.Tabela, m.Chave);
    tab.Cancel();
    tab.CancelUpdates();
    zv::ExibeMensagem(QStringLiteral("Operação Cancelada Com Sucesso!"), zv::TAPressioneESC);
    if (form)
        form->close();
}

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

template <class T>
T* Rotulado(QWidget* pai, QGridLayout* grade, const QString& rotulo, const QString& nome)
{
    auto* l = new QLabel(rotulo, pai);
    auto* c = new T(pai);
    c->setObjectName(nome);
    const int linha = grade->rowCount();
    grade->addWidget(l, linha, 0);
    grade->addWidget(c, linha, 1);
    if constexpr (std::is_base_of_v<zvui::TCampoC, T>)
        c->Set_02Titulo(l);
    return c;
}

// The top-level WHERE-free end of a statement: where a trailing ORDER BY starts (or its length).
qsizetype FimSemOrdem(const QString& sql)
{
    int nivel = 0;
    bool aspas = false;
    qsizetype achou = sql.size();
    static const QRegularExpression ordem(QStringLiteral("^order\\s+by\\b"), QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'')
            aspas = !aspas;
        else if (aspas)
            continue;
        else if (c == u'(')
            ++nivel;
        else if (c == u')')
            --nivel;
        else if (nivel == 0 && (c == u'o' || c == u'O') && (i == 0 || !sql[i - 1].isLetterOrNumber())
                 && ordem.match(QStringView(sql).mid(i)).hasMatch())
            achou = i;
    }
    return achou;
}

} // namespace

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
    edtcodrelatorio = Rotulado<TDBEditC>(definicoes, g, QStringLiteral("Código"), QStringLiteral("edtcodrelatorio"));
    edtcodrelatorio->Set_01Obrigatorio(true);
    edtcodrelatorio->_03SomenteNumeros = true;
    edtcodrelatorio->setEnabled(false);
    edtcodrelatorio->SetDataSource(DSTabela, QStringLiteral("codrelatorio"));
    edtnomerelatorio = Rotulado<TDBEditC>(definicoes, g, QStringLiteral("Nome Relatório"), QStringLiteral("edtnomerelatorio"));
    edtnomerelatorio->Set_01Obrigatorio(true);
    edtnomerelatorio->SetDataSource(DSTabela, QStringLiteral("nomerelatorio"));
    edttamanhofonte = Rotulado<TDBEditC>(definicoes, g, QStringLiteral("Tamanho"), QStringLiteral("edttamanhofonte"));
    edttamanhofonte->_03SomenteNumeros = true;
    edttamanhofonte->SetDataSource(DSTabela, QStringLiteral("tamanhofonte"));
    rgOrientacao = new TDBRadioGroup(QStringLiteral(" Orientação "), {QStringLiteral("Retrato"), QStringLiteral("Paisagem")}, definicoes, 2);
    rgOrientacao->setObjectName(QStringLiteral("rgOrientacao"));
    rgOrientacao->SetDataSource(DSTabela, QStringLiteral("orientacao"));
    g->addWidget(rgOrientacao, g->rowCount(), 0, 1, 2);
    chkZebrado = new TDBCheckBox(definicoes);
    chkZebrado->setObjectName(QStringLiteral("chkZebrado"));
    chkZebrado->setText(QStringLiteral("Zebrar Linhas"));
    chkZebrado->SetDataSource(DSTabela, QStringLiteral("zebrado"));
    g->addWidget(chkZebrado, g->rowCount(), 1);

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
                                     campos);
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
    edtDate->setDisplayFormat(QString::fromLatin1(zv::Regional::FormatoDataCurta));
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
        return edtDate->text();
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
        edtDate->setDate(zv::Regional::LeData(valor));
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
}

void TFSelecionaOrientacao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    orientacao = 0;
}

// --- actions ----------------------------------------------------------------------------------------------
namespace CFuncoesModuloRelatorio {

void CriarDMRelatorio()
{
    if (!TDMRelatorio::DMRelatorio)
        TDMRelatorio::DMRelatorio = std::make_unique<TDMRelatorio>();
}

void ChamaListaRelatorio(const QString& Modulo, TDBGridC* Grid)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("ChamaListaRelatorio"), [&] {
        CriarDMRelatorio();
        zvui::UsaForm(FListaRelatorio, [&](TFListaRelatorio& form) {
            form.Parametros[0] = {QStringLiteral("modulo"), Modulo};
            form.ModuloRelatorio = Modulo;
            form.DGListaModulo = Grid;
            GradeModulo = Grid;
            form.Modulo = NomeModulo;
            form.exec();
        });
    });
}

void PesquisaRelatorio(TDataSource* Lista, const QString& Modulo, TDBGridC* Grid)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("PesquisaRelatorio"), [&] {
        CriarDMRelatorio();
        zvui::UsaForm(FPesquisaRelatorio, [&](TFPesquisaRelatorio& form) {
            form.ListaChamada = Lista;
            form.CampoCodigo = QStringLiteral("codrelatorio");
            form.Modulo = NomeModulo;
            form.ModuloRelatorio = Modulo;
            form.DGListaModulo = Grid;
            form.Parametros[0] = {QStringLiteral("modulo"), Modulo};
            form.exec();
            PesquisaPadrao(QStringLiteral("codrelatorio"), form.codigo, Lista);
        });
    });
}

void ChamaCadastroRelatorio(TDataSource* Lista, TDBGridC* Grid)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("ChamaCadastroRelatorio"), [&] {
        CriarDMRelatorio();
        zvui::UsaForm(FCadastroRelatorio, [&](TFCadastroRelatorio& form) {
            form.ListaChamada = Lista;
            form.DGListaModulo = Grid;
            form.exec();
        });
    });
}

template <class TForm>
void ChamaFilho(TDataSource* Lista, int CodRelatorio, TzvDataSet& picker, QPointer<TForm>& global, const QString& tabela,
                const QString& funcao)
{
    Protegido(tabela, funcao, [&] {
        CriarDMRelatorio();
        Reabre(picker, CodRelatorio);
        zvui::UsaForm(global, [&](TForm& form) {
            form.ListaChamada = Lista;
            form.CodigoPai = CodRelatorio;
            form.CampoPai = QStringLiteral("codrelatorio");
            form.exec();
        });
    });
}

void ChamaCadastroCampoCalculado(TDataSource* Lista, int CodRelatorio)
{
    ChamaFilho(Lista, CodRelatorio, DM().QListaCampoCalcular, FCadastroCampoCalculado, QStringLiteral("relatorio"),
               QStringLiteral("ChamaCadastroCampoCalculado"));
}

void ChamaCadastroFiltro(TDataSource* Lista, int CodRelatorio)
{
    ChamaFilho(Lista, CodRelatorio, DM().QListaCamposFiltro, FCadastroFiltro, QStringLiteral("relatoriofiltro"),
               QStringLiteral("ChamaCadastroFiltro"));
}

void ChamaCadastroOrdenacaoRelatorio(TDataSource* Lista, int CodRelatorio)
{
    ChamaFilho(Lista, CodRelatorio, DM().QListaCamposOrdenacao, FCadastroOrdenacaoRelatorio, QStringLiteral("relatorioordenacao"),
               QStringLiteral("ChamaCadastroOrdenacaoRelatorio"));
}

void AbreDadosRelatorio(int CodRelatorio)
{
    Reabre(DM().TabCampo, CodRelatorio);
    Reabre(DM().QListaFiltro, CodRelatorio);
    Reabre(DM().QListaOrdenacao, CodRelatorio);
}

void CarregaCamposRelatorio(int CodRelatorio, TDBGridC* Grid)
{
    TzvDataSet& t = DM().TabCampo;
    if (t.Active())
        t.Cancel();
    ExcluirCampos(CodRelatorio);
    Reabre(t, CodRelatorio);
    TzvDataSet* ds = Grid ? Grid->DataSet() : nullptr;
    if (Grid)
        for (size_t i = 0; i < Grid->Columns().size(); ++i) {
            const TColumn& c = Grid->Columns()[i];
            const TField* f = ds ? ds->FindField(c.FieldName) : nullptr;
            t.Append();
            t.FieldByName(QStringLiteral("codrelatorio")).SetAsInteger(CodRelatorio);
            t.FieldByName(QStringLiteral("campo")).SetAsString(c.FieldName);
            t.FieldByName(QStringLiteral("caption")).SetAsString(f ? f->DisplayLabel : c.Titulo);
            t.FieldByName(QStringLiteral("posicao")).SetAsInteger(static_cast<int>(i));
            t.FieldByName(QStringLiteral("visivel")).SetAsBoolean(c.Visivel);
            t.FieldByName(QStringLiteral("largura")).SetAsFloat(Grid->columnWidth(static_cast<int>(i)) > 0 ? Grid->columnWidth(static_cast<int>(i)) : c.Largura);
            t.FieldByName(QStringLiteral("tipocampo")).SetAsString(f ? f->ClassName() : QString());
            if (f && f->DataType() == ftCurrency)
                t.FieldByName(QStringLiteral("formato")).SetAsString(QStringLiteral("R$ 2 Casas Decimais"));
            t.Post();
        }
    t.First();
}

void RelatorioNovo(TDataSource* Lista, const QString& Modulo, TDBGridC* Grid)
{
    try {
        CriarDMRelatorio();
        TzvDataSet& t = DM().TabRelatorio;
        zvui::NovoRegistro(ModRelatorio, t);
        t.FieldByName(QStringLiteral("modulo")).SetAsString(Modulo);
        const int cod = t.FieldByName(QStringLiteral("codrelatorio")).AsInteger();
        AbreDadosRelatorio(cod);
        CarregaCamposRelatorio(cod, Grid);
        ChamaCadastroRelatorio(Lista, Grid);
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("RelatorioNovo"), e);
    }
}

void RelatorioAlterar(TDataSource* Lista, TDBGridC* Grid)
{
    try {
        CriarDMRelatorio();
        TzvDataSet* l = Lista ? Lista->DataSet() : nullptr;
        if (!l || !l->Active() || l->IsEmpty()) {
            zv::ExibeMensagem(QStringLiteral("Não Existe Informação A Ser Alterada!"), zv::TAPressioneESC);
            return;
        }
        TzvDataSet& t = DM().TabRelatorio;
        Reabre(t, l->FieldByName(QStringLiteral("codrelatorio")).AsInteger());
        AbreDadosRelatorio(t.FieldByName(QStringLiteral("codrelatorio")).AsInteger());
        if (t.FieldByName(QStringLiteral("numerorelatorio")).AsInteger() > 0) {
            zv::ExibeMensagem(MensagemRelatorioFabricante, zv::TAPressioneESC);
            return;
        }
        t.Edit();
        ChamaCadastroRelatorio(Lista, Grid);
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("RelatorioAlterar"), e);
    }
}

void RelatorioGravar(TDataSource* Lista)
{
    try {
        TzvDataSet& campos = DM().TabCampo;
        if (campos.State() == dsEdit || campos.State() == dsInsert)
            campos.Post();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("RelatorioGravar"), e);
        return;
    }
    Gravar(Lista, NomeModulo, QStringLiteral("relatorio"), DM().TabRelatorio, QStringLiteral("codrelatorio"), FCadastroRelatorio, true);
}

void RelatorioCancelar()
{
    try {
        TzvDataSet& t = DM().TabRelatorio;
        if (t.State() == dsInsert) {
            const int cod = t.FieldByName(QStringLiteral("codrelatorio")).AsInteger();
            ExcluirCampos(cod);
            ExcluirFiltros(cod);
            ExcluirOrdenacoes(cod);
            AtualizaSequencia(QStringLiteral("relatorio"), QStringLiteral("codrelatorio"));
        }
        t.Cancel();
        t.CancelUpdates();
        zv::ExibeMensagem(QStringLiteral("Operação Cancelada Com Sucesso!"), zv::TAPressioneESC);
        if (FCadastroRelatorio)
            FCadastroRelatorio->close();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("RelatorioCancelar"), e);
    }
}

void RelatorioExcluir(TDataSource* Lista)
{
    CriarDMRelatorio();
    TzvDataSet* l = Lista ? Lista->DataSet() : nullptr;
    if (l && l->Active() && !l->IsEmpty() && l->FieldByName(QStringLiteral("numerorelatorio")).AsInteger() > 0) {
        zv::ExibeMensagem(MensagemRelatorioFabricante, zv::TAPressioneESC);
        return;
    }
    const int cod = l && l->Active() && !l->IsEmpty() ? l->FieldByName(QStringLiteral("codrelatorio")).AsInteger() : 0;
    zvui::ExcluiRegistro(ModRelatorio, DM().TabRelatorio, Lista,
                         QStringLiteral("Não Foi Possível Excluir o Registro Selecionado!"), [cod] {
                             ExcluirCampos(cod);
                             ExcluirFiltros(cod);
                             ExcluirOrdenacoes(cod);
                         });
}

void ExcluirCampos(int CodRelatorio)
{
    DM().Executa(QStringLiteral("delete from relatoriocampo where codrelatorio =:codrelatorio"), CodRelatorio);
}

void ExcluirFiltros(int CodRelatorio)
{
    DM().Executa(QStringLiteral("delete from relatoriofiltro where codrelatorio =:codrelatorio"), CodRelatorio);
}

void ExcluirOrdenacoes(int CodRelatorio)
{
    DM().Executa(QStringLiteral("delete from relatorioordenacao where codrelatorio =:codrelatorio"), CodRelatorio);
}

void MarcarTodos(TDataSource* Lista)
{
    ExecutaNosCampos(Lista, QStringLiteral("update relatoriocampo set visivel = true where codrelatorio =:codrelatorio"));
}

void DesmarcarTodos(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("DesmarcarTodos"),
              [&] { ExecutaNosCampos(Lista, QStringLiteral("update relatoriocampo set visivel = false where codrelatorio =:codrelatorio")); });
}

void ExcluirNaoMarcados(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("ExcluirNaoMarcados"), [&] {
        ExecutaNosCampos(Lista, QStringLiteral("delete from relatoriocampo where codrelatorio =:codrelatorio and visivel = false"));
    });
}

void SobeCampo(TDataSource* Lista)
{
    Move(Lista, QStringLiteral("relatoriocampo"), QStringLiteral("codrelatoriocampo"), true);
}

void DesceCampo(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("DesceCampo"),
              [&] { Move(Lista, QStringLiteral("relatoriocampo"), QStringLiteral("codrelatoriocampo"), false); });
}

void SobeOrdenacao(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("SobeOrdenacao"),
              [&] { Move(Lista, QStringLiteral("relatorioordenacao"), QStringLiteral("codrelatorioordenacao"), true); });
}

void DesceOrdenacao(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("DesceOrdenacao"),
              [&] { Move(Lista, QStringLiteral("relatorioordenacao"), QStringLiteral("codrelatorioordenacao"), false); });
}

void CampoCalculadoNovo(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("RelatorioCampo"), QStringLiteral("CampoCalculadoNovo"), [&] {
        CriarDMRelatorio();
        TzvDataSet& t = NovoFilho(DM().TabCampoCalculado, ModCampo, CodRelatorio);
        t.FieldByName(QStringLiteral("tipocampo")).SetAsString(QStringLiteral("Calculado"));
        t.FieldByName(QStringLiteral("largura")).SetAsInteger(65);
        t.FieldByName(QStringLiteral("posicao")).SetAsInteger(DM().ProximaPosicao(QStringLiteral("relatoriocampo"), CodRelatorio));
        ChamaCadastroCampoCalculado(Lista, CodRelatorio);
    });
}

void CampoCalculadoAlterar(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("RelatorioCampo"), QStringLiteral("CampoCalculadoAlterar"), [&] {
        CriarDMRelatorio();
        TzvDataSet* l = Lista ? Lista->DataSet() : nullptr;
        if (!l || !l->Active() || l->IsEmpty() || l->FieldByName(QStringLiteral("tipocampo")).AsString() != QLatin1String("Calculado")) {
            zv::ExibeMensagem(QStringLiteral("Apenas Campo Calculado Pode Ser Alterado!"), zv::TAPressioneESC);
            return;
        }
        if (AbreFilho(DM().TabCampoCalculado, ModCampo, Lista, CodRelatorio))
            ChamaCadastroCampoCalculado(Lista, CodRelatorio);
    });
}

void CampoCalculadoExcluir(TDataSource* Lista, int CodRelatorio)
{
    CriarDMRelatorio();
    ExcluiFilho(Lista, DM().TabCampoCalculado, ModCampo, CodRelatorio, QStringLiteral("CampoCalculadoExcluir"),
                QStringLiteral("Não Foi Possível Excluir O Registro Selecionado!"));
}

void CampoCalculadoGravar(TDataSource* Lista)
{
    Protegido(QStringLiteral("RelatorioCampo"), QStringLiteral("CampoCalculadoGravar"),
              [&] { GravaFilho(Lista, DM().TabCampoCalculado, ModCampo, FCadastroCampoCalculado); });
}

void CampoCalculadoCancelar()
{
    Protegido(QStringLiteral("relatoriocampo"), QStringLiteral("CampoCalculadoCancelar"),
              [] { CancelaFilho(DM().TabCampoCalculado, ModCampo, FCadastroCampoCalculado); });
}

void FiltroNovo(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("RelatorioFiltro"), QStringLiteral("FiltroNovo"), [&] {
        CriarDMRelatorio();
        NovoFilho(DM().TabFiltro, ModFiltro, CodRelatorio);
        ChamaCadastroFiltro(Lista, CodRelatorio);
    });
}

void FiltroAlterar(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("RelatorioFiltro"), QStringLiteral("FiltroAlterar"), [&] {
        CriarDMRelatorio();
        if (AbreFilho(DM().TabFiltro, ModFiltro, Lista, CodRelatorio))
            ChamaCadastroFiltro(Lista, CodRelatorio);
    });
}

void FiltroExcluir(TDataSource* Lista, int CodRelatorio)
{
    CriarDMRelatorio();
    ExcluiFilho(Lista, DM().TabFiltro, ModFiltro, CodRelatorio, QStringLiteral("FiltroExcluir"),
                QStringLiteral("Não Foi Possível Excluir O Registro Selecionado!"));
}

void FiltroGravar(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorio"), QStringLiteral("FiltroGravar"), [&] {
        TzvDataSet& t = DM().TabFiltro;
        TzvDataSet& picker = DM().QListaCamposFiltro;
        if (t.State() == dsEdit || t.State() == dsInsert) {
            if (picker.Locate(QStringLiteral("campo"), t.FieldByName(QStringLiteral("campo")).Value())) {
                const QString tipo = picker.FieldByName(QStringLiteral("tipocampo")).AsString();
                t.FieldByName(QStringLiteral("caption")).SetAsString(picker.FieldByName(QStringLiteral("caption")).AsString());
                t.FieldByName(QStringLiteral("tipocampo")).SetAsString(tipo);
                if (FCadastroFiltro)
                    t.FieldByName(QStringLiteral("valorpadrao")).SetAsString(FCadastroFiltro->ValorPadrao(tipo));
            }
        }
        GravaFilho(Lista, t, ModFiltro, FCadastroFiltro);
    });
}

void FiltroCancelar()
{
    Protegido(QStringLiteral("relatoriofiltro"), QStringLiteral("FiltroCancelar"),
              [] { CancelaFilho(DM().TabFiltro, ModFiltro, FCadastroFiltro); });
}

void OrdenacaoRelatorioNovo(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("OrdenacaoRelatorioNovo"), [&] {
        CriarDMRelatorio();
        // The next position is read before the new row exists.
        const int posicao = DM().ProximaPosicao(QStringLiteral("relatorioordenacao"), CodRelatorio);
        NovoFilho(DM().TabOrdenacaoRelatorio, ModOrdenacao, CodRelatorio).FieldByName(QStringLiteral("posicao")).SetAsInteger(posicao);
        ChamaCadastroOrdenacaoRelatorio(Lista, CodRelatorio);
    });
}

void OrdenacaoRelatorioAlterar(TDataSource* Lista, int CodRelatorio)
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("OrdenacaoRelatorioAlterar"), [&] {
        CriarDMRelatorio();
        if (AbreFilho(DM().TabOrdenacaoRelatorio, ModOrdenacao, Lista, CodRelatorio))
            ChamaCadastroOrdenacaoRelatorio(Lista, CodRelatorio);
    });
}

void OrdenacaoRelatorioExcluir(TDataSource* Lista, int CodRelatorio)
{
    CriarDMRelatorio();
    ExcluiFilho(Lista, DM().TabOrdenacaoRelatorio, ModOrdenacao, CodRelatorio, QStringLiteral("OrdenacaoRelatorioExcluir"),
                QStringLiteral("Não Foi Possível Excluir O Registro Selecionado!"));
}

void OrdenacaoRelatorioGravar(TDataSource* Lista)
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("OrdenacaoRelatorioGravar"), [&] {
        TzvDataSet& t = DM().TabOrdenacaoRelatorio;
        TzvDataSet& picker = DM().QListaCamposOrdenacao;
        if ((t.State() == dsEdit || t.State() == dsInsert)
            && picker.Locate(QStringLiteral("campo"), t.FieldByName(QStringLiteral("campo")).Value()))
            t.FieldByName(QStringLiteral("caption")).SetAsString(picker.FieldByName(QStringLiteral("caption")).AsString());
        GravaFilho(Lista, t, ModOrdenacao, FCadastroOrdenacaoRelatorio);
    });
}

void OrdenacaoRelatorioCancelar()
{
    Protegido(QStringLiteral("relatorioordenacao"), QStringLiteral("OrdenacaoRelatorioCancelar"),
              [] { CancelaFilho(DM().TabOrdenacaoRelatorio, ModOrdenacao, FCadastroOrdenacaoRelatorio); });
}

// --- printing ---------------------------------------------------------------------------------------------
double AlturaLinha(int TamanhoFonte)
{
    return TRelatorioBandas::AlturaLinha(TamanhoFonte);
}

TMemoRelatorio& CriaMemo(TBandaRelatorio& Banda, const QString& Texto)
{
    return Banda.CriaMemo(Texto);
}

void AplicaFormatoColuna(TMemoRelatorio& Memo, const QString& Alinhamento, const QString& Formato)
{
    if (Alinhamento == QLatin1String("Esquerda"))
        Memo.Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    else if (Alinhamento == QLatin1String("Centralizado"))
        Memo.Alinhamento = Qt::AlignHCenter | Qt::AlignVCenter;
    else if (Alinhamento == QLatin1String("Direita"))
        Memo.Alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    if (Formato == QLatin1String("2 Casas Decimais"))
        Memo.Formato = QStringLiteral("%2.2f");
    else if (Formato == QLatin1String("4 Casas Decimais"))
        Memo.Formato = QStringLiteral("%2.4f");
    else if (Formato == QLatin1String("R$ 2 Casas Decimais"))
        Memo.Formato = QStringLiteral("%2.2m");
    else if (Formato == QLatin1String("R$ 4 Casas Decimais"))
        Memo.Formato = QStringLiteral("%2.4m");
    else
        Memo.Formato.clear();
}

QString MontaExpressaoCalculada(const QString& Formula, bool Rodape)
{
    try {
        QString expressao = Rodape ? QStringLiteral("[sum(") + Formula + QStringLiteral(" ,MasterData1)]")
                                   : QStringLiteral("[") + Formula + QStringLiteral("]");
        TzvDataSet& campos = DM().QListaCampoCalcular;
        if (campos.Active())
            for (campos.First(); !campos.Eof(); campos.Next()) {
                const QString nome = QLatin1Char('"') + campos.FieldByName(QStringLiteral("caption")).AsString() + QLatin1Char('"');
                expressao.replace(nome,
                                  QStringLiteral("<DSImprimeRelatorio.\"") + campos.FieldByName(QStringLiteral("campo")).AsString()
                                      + QStringLiteral("\">"),
                                  Qt::CaseInsensitive);
            }
        return expressao;
    } catch (const std::exception&) {
        return QString();
    }
}

bool AbreConsultaRelatorio()
{
    TDMRelatorio& dm = DM();
    TzvDataSet& q = dm.QImprimeRelatorio;
    q.Close();
    TzvDataSet* lista = GradeModulo ? GradeModulo->DataSet() : nullptr;
    if (!lista)
        throw Exception(QStringLiteral("A lista do módulo não está aberta"));
    // The list's own conditions and parameters stay: the report prints what the list selects, narrowed
    // by the report's filters, which name the list's fields.
    QString sql = lista->SQL();
    sql.truncate(FimSemOrdem(sql));
    QStringList condicoes;
    std::vector<std::pair<QString, Variant>> parametros;
    TzvDataSet& filtros = dm.QFiltro;
    if (!filtros.IsEmpty()) {
        auto dialogo = std::make_unique<TFFiltroRelatorio>();
        FFiltroRelatorio = dialogo.get();
        struct TEntrada {
            TEditFiltroC* Edit = nullptr;
            QDateEdit* Data = nullptr;
            QString Campo, Filtro;
        };
        std::vector<TEntrada> entradas;
        int t = 4;
        for (filtros.First(); !filtros.Eof(); filtros.Next()) {
            const QString tipo = filtros.FieldByName(QStringLiteral("tipocampo")).AsString();
            const QString filtro = filtros.FieldByName(QStringLiteral("filtro")).AsString();
            const QString campo = filtros.FieldByName(QStringLiteral("campo")).AsString();
            const QString padrao = filtros.FieldByName(QStringLiteral("valorpadrao")).AsString();
            auto* rotulo = new QLabel(filtros.FieldByName(QStringLiteral("caption")).AsString() + QStringLiteral(" (") + filtro
                                          + QStringLiteral(")"),
                                      dialogo->Conteudo);
            rotulo->setGeometry(4, t, 220, 13);
            TEntrada e{nullptr, nullptr, campo, filtro};
            if (tipo == QLatin1String("TDateField")) {
                e.Data = new QDateEdit(dialogo->Conteudo);
                e.Data->setDisplayFormat(QString::fromLatin1(zv::Regional::FormatoDataCurta));
                bool ok = false;
                const QDate d = zv::Regional::LeData(padrao, &ok);
                e.Data->setDate(ok ? d : zv::Agora().date());
                e.Data->setGeometry(4, t + 16, 220, 21);
            } else {
                e.Edit = new TEditFiltroC(dialogo->Conteudo);
                e.Edit->SetCampo(campo);
                e.Edit->SetFiltro(filtro);
                e.Edit->SetTipoValor(tipo == QLatin1String("TIntegerField") ? TInteiro
                                     : tipo == QLatin1String("TFloatField") ? TFloat
                                                                             : TNenhum);
                e.Edit->setText(padrao);
                e.Edit->setGeometry(4, t + 16, 220, 21);
            }
            entradas.push_back(e);
            t += 40;
        }
        dialogo->Conteudo->setMinimumSize(226, t);
        if (t + 85 < 650)
            dialogo->resize(dialogo->width(), t + 85);
        else
            dialogo->resize(255, dialogo->height());
        dialogo->exec();
        if (!dialogo->Confirmou)
            return false;
        for (const TEntrada& e : entradas) {
            TCondicaoSQL c;
            if (e.Edit)
                c = e.Edit->FormulaWhare();
            else {
                static const std::pair<const char*, const char*> ops[] = {
                    {"Igual", " = "}, {"Menor ou Igual", " <= "}, {"Menor", " < "}, {"Maior", " > "}, {"Maior ou Igual", " >= "}};
                for (const auto& [nome, sinal] : ops)
                    if (e.Filtro == QString::fromUtf8(nome)) {
                        c.Texto = e.Campo + QString::fromLatin1(sinal) + QStringLiteral("cast(:valor as date)");
                        c.Parametros = {{QStringLiteral("valor"), Variant(e.Data->date().toString(QStringLiteral("yyyy-MM-dd")))}};
                    }
            }
            if (c.Vazia())
                continue;
            const QString nome = QStringLiteral("relfiltro%1").arg(parametros.size() + 1);
            QString texto = c.Texto;
            texto.replace(QStringLiteral(":valor"), QLatin1Char(':') + nome);
            for (auto& [n, v] : c.Parametros)
                parametros.emplace_back(nome, v);
            condicoes << QStringLiteral("(") + texto + QStringLiteral(")");
        }
    }
    QString texto = QStringLiteral("select * from ( ") + sql + QStringLiteral(" ) as relatorio");
    if (!condicoes.isEmpty())
        texto += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
    q.SetSQL(texto);
    zvui::CopiaParametros(*lista, q);
    zvui::AplicaParametros(q, parametros);
    QStringList ordem;
    TzvDataSet& ordenacao = dm.QOrdenacao;
    for (ordenacao.First(); !ordenacao.Eof(); ordenacao.Next())
        ordem << ordenacao.FieldByName(QStringLiteral("campo")).AsString()
                     + (ordenacao.FieldByName(QStringLiteral("decrescente")).AsBoolean() ? QStringLiteral(" DESC") : QString());
    q.SetIndexFieldNames(ordem.isEmpty() ? QString(lista->IndexFieldNames()) : ordem.join(u';'));
    q.Open();
    return true;
}

void ImprimeRelatorio(int CodRelatorio)
{
    try {
        CriarDMRelatorio();
        if (CodRelatorio <= 0) {
            zv::ExibeMensagem(QStringLiteral("Não Existe Relatório Para Ser Impresso!"), zv::TAPressioneESC);
            return;
        }
        TDMRelatorio& dm = DM();
        for (TzvDataSet* q : {&dm.QRelatorio, &dm.QCampos, &dm.QFiltro, &dm.QOrdenacao, &dm.QListaCampoCalcular})
            Reabre(*q, CodRelatorio);
        if (!AbreConsultaRelatorio())
            return;
        TzvDataSet& rel = dm.QRelatorio;
        TRelatorioBandas r(rel.FieldByName(QStringLiteral("orientacao")).AsString() == QLatin1String("Retrato") ? TRelatorioBandas::Retrato
                                                                                                               : TRelatorioBandas::Paisagem);
        r.Titulo = rel.FieldByName(QStringLiteral("nomerelatorio")).AsString();
        r.Zebrado = rel.FieldByName(QStringLiteral("zebrado")).AsBoolean();
        if (TzvDataSet& e = TDMConexao::Instancia().TabEmitente; e.Active() && !e.IsEmpty())
            r.RazaoSocial = e.FieldByName(QStringLiteral("razaosocial")).AsString();
        int tamanho = rel.FieldByName(QStringLiteral("tamanhofonte")).AsInteger();
        if (tamanho <= 0)
            tamanho = 10;
        const double h = AlturaLinha(tamanho);
        r.PageHeader1.Altura = h + 4;
        r.PageFooter1.Altura = h;
        r.MasterData1.Altura = h;
        r.Footer1.Altura = h;
        r.DataSet = &dm.QImprimeRelatorio;
        r.NomeDataSet = QStringLiteral("DSImprimeRelatorio");
        TMemoRelatorio& moldura = CriaMemo(r.PageHeader1, QString());
        moldura.Caixa = QRectF(0, 0, r.LarguraBanda(), r.PageHeader1.Altura - 1);
        moldura.Bordas = bmTodas;
        TMemoRelatorio& linha = CriaMemo(r.Footer1, QString());
        linha.Caixa = QRectF(0, 0, r.LarguraBanda(), r.Footer1.Altura);
        linha.Bordas = bmTopo;
        double x = 2;
        QFont fonte(QStringLiteral("Arial"), tamanho);
        TzvDataSet& campos = dm.QCampos;
        for (campos.First(); !campos.Eof(); campos.Next()) {
            const QString caption = campos.FieldByName(QStringLiteral("caption")).AsString();
            const QString campo = campos.FieldByName(QStringLiteral("campo")).AsString();
            const QString tipo = campos.FieldByName(QStringLiteral("tipocampo")).AsString();
            const QString alinhamento = campos.FieldByName(QStringLiteral("alinhamento")).AsString();
            const QString formato = campos.FieldByName(QStringLiteral("formato")).AsString();
            const double largura = campos.FieldByName(QStringLiteral("largura")).AsFloat();
            const bool calculado = tipo == QLatin1String("Calculado");
            TMemoRelatorio& titulo = CriaMemo(r.PageHeader1, caption);
            titulo.Fonte = fonte;
            titulo.Caixa = QRectF(x, 0, largura, r.PageHeader1.Altura);
            TMemoRelatorio& detalhe = CriaMemo(r.MasterData1, QString());
            AplicaFormatoColuna(detalhe, alinhamento, formato);
            detalhe.Fonte = fonte;
            detalhe.Caixa = QRectF(x, 0, largura, r.MasterData1.Altura);
            TMemoRelatorio& rodape = CriaMemo(r.Footer1, QString());
            AplicaFormatoColuna(rodape, alinhamento, formato);
            rodape.Fonte = fonte;
            rodape.Caixa = QRectF(x, 0, largura, r.Footer1.Altura);
            if (calculado) {
                const QString formula = campos.FieldByName(QStringLiteral("formula")).AsString();
                try {
                    detalhe.Expressao = TExpressaoCalculada::Compila(MontaExpressaoCalculada(formula, false));
                    rodape.Expressao = TExpressaoCalculada::Compila(MontaExpressaoCalculada(formula, true));
                } catch (const std::exception& e) {
                    throw Exception(QStringLiteral("Fórmula inválida na coluna \"%1\": %2").arg(caption, QString::fromUtf8(e.what())));
                }
            } else {
                detalhe.Campo = campo;
                if (campos.FieldByName(QStringLiteral("totalizar")).AsBoolean())
                    rodape.CampoSoma = campo;
            }
            x += largura + 2;
        }
        dm.QImprimeRelatorio.DisableControls();
        try {
            DestinoRelatorio(r);
        } catch (...) {
            dm.QImprimeRelatorio.EnableControls();
            throw;
        }
        dm.QImprimeRelatorio.EnableControls();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("ImprimeRelatorio"), e);
    }
}

void ImprimeLista(TDBGridC* Grid, const QString& Modulo, const QString& TextoPesquisa, const QString& TextoFiltro)
{
    try {
        CriarDMRelatorio();
        auto orientacao = std::make_unique<TFSelecionaOrientacao>();
        FSelecionaOrientacao = orientacao.get();
        orientacao->exec();
        TRelatorioBandas r(orientacao->orientacao == 1 ? TRelatorioBandas::Paisagem : TRelatorioBandas::Retrato);
        orientacao.reset();
        r.Titulo = QStringLiteral("Relatório de ") + Modulo;
        if (TzvDataSet& e = TDMConexao::Instancia().TabEmitente; e.Active() && !e.IsEmpty())
            r.RazaoSocial = e.FieldByName(QStringLiteral("razaosocial")).AsString();
        TzvDataSet* ds = Grid ? Grid->DataSet() : nullptr;
        r.DataSet = ds;
        r.NomeDataSet = Grid && Grid->DataSource() ? Grid->DataSource()->objectName() : QString();
        const int tamanho = Grid ? std::max(1, Grid->font().pointSize()) : 10;
        const double h = AlturaLinha(tamanho);
        r.MasterData1.Altura = h;
        r.PageHeader1.Altura = h + 4;
        TMemoRelatorio& moldura = CriaMemo(r.PageHeader1, QString());
        moldura.Caixa = QRectF(0, 0, r.LarguraBanda(), r.PageHeader1.Altura - 1);
        moldura.Bordas = bmTodas;
        TMemoRelatorio& linha = CriaMemo(r.Footer1, QString());
        linha.Caixa = QRectF(0, 0, r.LarguraBanda(), r.Footer1.Altura);
        linha.Bordas = bmTopo;
        double x = 2;
        if (Grid)
            for (size_t i = 0; i < Grid->Columns().size(); ++i) {
                const TColumn& c = Grid->Columns()[i];
                if (!c.Visivel)
                    continue;
                const int largura = Grid->columnWidth(static_cast<int>(i)) > 0 ? Grid->columnWidth(static_cast<int>(i)) : c.Largura;
                TMemoRelatorio& titulo = CriaMemo(r.PageHeader1, c.Titulo);
                titulo.Fonte = Grid->font();
                titulo.Caixa = QRectF(x, 0, largura, r.PageHeader1.Altura);
                TMemoRelatorio& detalhe = CriaMemo(r.MasterData1, QString());
                detalhe.Fonte = Grid->font();
                detalhe.Campo = c.FieldName;
                if (const TField* f = ds ? ds->FindField(c.FieldName) : nullptr; f && f->DataType() == ftCurrency)
                    detalhe.Formato = QStringLiteral("%2.2m");
                detalhe.Caixa = QRectF(x, 0, largura, h);
                x += largura + 2;
            }
        if (!TextoPesquisa.isEmpty() || !TextoFiltro.isEmpty()) {
            TMemoRelatorio& filtro = CriaMemo(r.Footer1, QStringLiteral("Filtro Aplicado: ") + TextoPesquisa + QLatin1Char(' ') + TextoFiltro);
            filtro.Caixa = QRectF(0, 0, r.LarguraBanda(), 19);
            filtro.Bordas = bmTodas;
        }
        if (ds)
            ds->DisableControls();
        try {
            DestinoRelatorio(r);
        } catch (...) {
            if (ds)
                ds->EnableControls();
            throw;
        }
        if (ds)
            ds->EnableControls();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("relatorio"), QStringLiteral("ImprimeLista"), e);
    }
}

} // namespace CFuncoesModuloRelatorio
