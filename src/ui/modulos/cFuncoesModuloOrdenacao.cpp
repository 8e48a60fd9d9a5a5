#include "ui/modulos/cFuncoesModuloOrdenacao.h"

#include "persistence/database/zvTransacao.h"
#include "platform/Dialogos.h"
#include "platform/FuncoesUteis.h"
#include "session/dbDMConexao.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/formularios/UHistoricoPadrao.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"
#include "ui/formularios/uModuloPadrao.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

std::unique_ptr<TDMOrdenacao> TDMOrdenacao::DMOrdenacao;
std::unique_ptr<TDMCampos_Ordenacao> TDMCampos_Ordenacao::DMCampos_Ordenacao;

namespace {

const zvui::TModulo Ordenacao{QStringLiteral("Ordenacao"), QStringLiteral("ordenacao"), QStringLiteral("codordenacao")};
const zvui::TModulo Campos{QStringLiteral("Campos_Ordenacao"), QStringLiteral("ordenacaocampo"), QStringLiteral("codordenacaocampo")};

TDMOrdenacao& DMO()
{
    return *TDMOrdenacao::DMOrdenacao;
}

TDMCampos_Ordenacao& DMC()
{
    return *TDMCampos_Ordenacao::DMCampos_Ordenacao;
}

void Registro(TzvDataSet& q, const char* tabela, const char* chave)
{
    q.CachedUpdates = true;
    q.DefaultValues = true;
    q.UpdatingTable = QLatin1String(tabela);
    q.KeyFields = QLatin1String(chave);
}

void CamposOrdenacao(TzvDataSet& q, bool comModulo)
{
    q.AdicionaCampo(QStringLiteral("codordenacao"), ftInteger, 0, QStringLiteral("Código"));
    if (comModulo)
        q.AdicionaCampo(QStringLiteral("modulo"), ftString, 150, QStringLiteral("modulo")).Visible = false;
    q.AdicionaCampo(QStringLiteral("nomeordenacao"), ftString, 200, QStringLiteral("Nome Ordenação"));
    q.AdicionaCampo(QStringLiteral("posicionainiciolista"), ftBoolean, 0, QStringLiteral("Posicionar no Início da Lista"));
}

void CamposDaOrdenacao(TzvDataSet& q, bool lista)
{
    q.AdicionaCampo(QStringLiteral("codordenacaocampo"), ftInteger, 0, QStringLiteral("Código")).Visible = !lista;
    q.AdicionaCampo(QStringLiteral("codordenacao"), ftInteger, 0, QStringLiteral("Código Ordenação")).Visible = !lista;
    q.AdicionaCampo(QStringLiteral("campo"), ftString, 150, QStringLiteral("Campo")).Visible = !lista;
    q.AdicionaCampo(QStringLiteral("caption"), ftString, 150, QStringLiteral("Coluna"));
    q.AdicionaCampo(QStringLiteral("decrescente"), ftBoolean, 0, QStringLiteral("Decrescente"));
    q.AdicionaCampo(QStringLiteral("posicao"), ftInteger, 0, QStringLiteral("Sequência"));
}

QString Literal(const QString& s)
{
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

template <class T>
T* Rotulado(QWidget* painel, const QString& rotulo, const QString& nome)
{
    auto* grade = static_cast<QGridLayout*>(painel->layout());
    auto* l = new QLabel(rotulo, painel);
    auto* c = new T(painel);
    c->setObjectName(nome);
    const int linha = grade->rowCount();
    grade->addWidget(l, linha, 0);
    grade->addWidget(c, linha, 1);
    c->Set_02Titulo(l);
    return c;
}

// Positions 1, 2, 3 … in their present order, so that the movers always find a neighbour.
void RenumeraPosicoes(TzvConexao& conexao, int codOrdenacao)
{
    TzvDataSet q(&conexao);
    q.SetSQL(QStringLiteral("update ordenacaocampo o set posicao = n.nova from (select codordenacaocampo, "
                            "row_number() over (order by posicao, codordenacaocampo) as nova from ordenacaocampo "
                            "where codordenacao = :codordenacao) n where o.codordenacaocampo = n.codordenacaocampo "
                            "and o.posicao is distinct from n.nova"));
    q.ParamByName(QStringLiteral("codordenacao")).SetAsInteger(codOrdenacao);
    q.ExecSQL();
}

// Swaps the positions of the list's current column and the one `passo` rows away.
void TrocaComVizinho(TDataSource* lista, int passo)
{
    TzvDataSet* l = lista ? lista->DataSet() : nullptr;
    if (!l || !l->Active() || l->IsEmpty())
        return;
    const int atual = l->RecNo();
    const int vizinho = atual + passo;
    if (vizinho < 1 || vizinho > l->RecordCount())
        return;
    const int codAtual = l->FieldByName(QStringLiteral("codordenacaocampo")).AsInteger();
    const int posAtual = l->FieldByName(QStringLiteral("posicao")).AsInteger();
    const int codOrdenacao = l->FieldByName(QStringLiteral("codordenacao")).AsInteger();
    l->SetRecNo(vizinho);
    const int codVizinho = l->FieldByName(QStringLiteral("codordenacaocampo")).AsInteger();
    const int posVizinho = l->FieldByName(QStringLiteral("posicao")).AsInteger();
    TzvConexao& conexao = *l->Connection();
    {
        TzvTransacao t(conexao, TzvTransacao::Participante);
        TzvDataSet q(&conexao);
        q.SetSQL(QStringLiteral("update ordenacaocampo set posicao = :posicao where codordenacaocampo = :codordenacaocampo"));
        q.ParamByName(QStringLiteral("posicao")).SetAsInteger(posVizinho);
        q.ParamByName(QStringLiteral("codordenacaocampo")).SetAsInteger(codAtual);
        q.ExecSQL();
        q.ParamByName(QStringLiteral("posicao")).SetAsInteger(posAtual);
        q.ParamByName(QStringLiteral("codordenacaocampo")).SetAsInteger(codVizinho);
        q.ExecSQL();
        RenumeraPosicoes(conexao, codOrdenacao);
        t.Commit();
    }
    l->Refresh();
    l->Locate(QStringLiteral("codordenacaocampo"), Variant(codAtual));
}

class TFHistoricoOrdenacao : public TFHistoricoPadrao {
public:
    TFHistoricoOrdenacao(QWidget* parent, TzvDataSet& historico) : TFHistoricoPadrao(parent)
    {
        setObjectName(QStringLiteral("FHistoricoOrdenacao"));
        setWindowTitle(QStringLiteral("Histórico Ordenação Filtro"));
        dsHistoricoRegistro->SetDataSet(&historico);
    }
};

} // namespace

// --- data modules -----------------------------------------------------------------------------------------
TDMOrdenacao::TDMOrdenacao()
{
    TzvConexao* c = &TDMConexao::Instancia().DBPostgres;
    for (TzvDataSet* q : {&QListaOrdenacao, &TabOrdenacao, &QListaLoockupOrdenacao})
        q->SetConnection(c);
    QListaOrdenacao.SetSQL(QStringLiteral("select codordenacao, nomeordenacao, posicionainiciolista from ordenacao "
                                          "where modulo = :modulo"));
    CamposOrdenacao(QListaOrdenacao, false);
    Registro(QListaOrdenacao, "ordenacao", "codordenacao");
    TabOrdenacao.SetSQL(QStringLiteral("select codordenacao, modulo, nomeordenacao, posicionainiciolista from ordenacao "
                                       "where codordenacao = :codordenacao"));
    CamposOrdenacao(TabOrdenacao, true);
    Registro(TabOrdenacao, "ordenacao", "codordenacao");
    QListaLoockupOrdenacao.SetSQL(QStringLiteral("select codordenacao, nomeordenacao from ordenacao"));
    DSListaOrdenacao.SetDataSet(&QListaOrdenacao);
    DSListaLoockupOrdenacao.SetDataSet(&QListaLoockupOrdenacao);
}

TDMOrdenacao::~TDMOrdenacao()
{
    DSListaOrdenacao.SetDataSet(nullptr);
    DSListaLoockupOrdenacao.SetDataSet(nullptr);
}

TDMCampos_Ordenacao::TDMCampos_Ordenacao()
{
    TzvConexao* c = &TDMConexao::Instancia().DBPostgres;
    for (TzvDataSet* q : {&TabCampos_Ordenacao, &QListaCampos_Ordenacao, &QCamposGrid})
        q->SetConnection(c);
    const QString colunas = QStringLiteral("select codordenacaocampo, codordenacao, campo, caption, decrescente, posicao "
                                           "from ordenacaocampo");
    TabCampos_Ordenacao.SetSQL(colunas + QStringLiteral(" where codordenacaocampo = :codordenacaocampo "
                                                        "and codordenacao = :codordenacao"));
    CamposDaOrdenacao(TabCampos_Ordenacao, false);
    Registro(TabCampos_Ordenacao, "ordenacaocampo", "codordenacaocampo");
    QListaCampos_Ordenacao.SetSQL(colunas + QStringLiteral(" where codordenacao = :codordenacao order by posicao"));
    CamposDaOrdenacao(QListaCampos_Ordenacao, true);
    Registro(QListaCampos_Ordenacao, "ordenacaocampo", "codordenacaocampo");
    QCamposGrid.SetIndexFieldNames(QStringLiteral("caption"));
    DSListaCampos_Ordenacao.SetDataSet(&QListaCampos_Ordenacao);
    DSCamposGrid.SetDataSet(&QCamposGrid);
}

TDMCampos_Ordenacao::~TDMCampos_Ordenacao()
{
    DSListaCampos_Ordenacao.SetDataSet(nullptr);
    DSCamposGrid.SetDataSet(nullptr);
}

// --- forms ------------------------------------------------------------------------------------------------
TFListaOrdenacao::TFListaOrdenacao(QWidget* parent) : TFListaPadrao(parent)
{
    setObjectName(QStringLiteral("FListaOrdenacao"));
    setWindowTitle(QStringLiteral("Lista Ordenação Filtro"));
    setWindowFlags(Qt::Tool);
    StatusBar->hide();
    Ordenao1->setVisible(false);
    Ordenao1->setEnabled(false);
    DGLista->SetDataSource(&DMO().DSListaOrdenacao);
    resize(600, 420);
}

void TFListaOrdenacao::BtnNovoClick()
{
    TFListaPadrao::BtnNovoClick();
    cFuncoesModuloOrdenacao::OrdenacaoNovo(DSLista(), ModuloOrigem, DGListaOrigem);
}

void TFListaOrdenacao::BtnAlterarClick()
{
    TFListaPadrao::BtnAlterarClick();
    cFuncoesModuloOrdenacao::OrdenacaoAlterar(DSLista(), DGListaOrigem);
}

void TFListaOrdenacao::BtnApagarClick()
{
    TFListaPadrao::BtnApagarClick();
    cFuncoesModuloOrdenacao::OrdenacaoExcluir(DSLista());
}

void TFListaOrdenacao::BtnHistoricoClick()
{
    TFListaPadrao::BtnHistoricoClick();
    cFuncoesModuloOrdenacao::ChamaHistoricoOrdenacao(DSLista());
}

TFCadastroOrdenacao::TFCadastroOrdenacao(QWidget* parent) : TFCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("FCadastroOrdenacao"));
    setWindowTitle(QStringLiteral("Cadastro Ordenação Filtro"));
    DSTabela->SetDataSet(&DMO().TabOrdenacao);
    auto* raiz = new QVBoxLayout(PainelSuperior);
    auto* campos = new QWidget(PainelSuperior);
    auto* grade = new QGridLayout(campos);
    grade->setColumnStretch(1, 1);
    raiz->addWidget(campos);
    edtcodordenacao = Rotulado<TDBEditC>(campos, QStringLiteral("Código"), QStringLiteral("edtcodordenacao"));
    edtcodordenacao->Set_01Obrigatorio(true);
    edtcodordenacao->_03SomenteNumeros = true;
    edtcodordenacao->setEnabled(false);
    edtcodordenacao->SetDataSource(DSTabela, QStringLiteral("codordenacao"));
    edtnomeordenacao = Rotulado<TDBEditC>(campos, QStringLiteral("Nome Ordenação"), QStringLiteral("edtnomeordenacao"));
    edtnomeordenacao->Set_01Obrigatorio(true);
    edtnomeordenacao->_04VerificaDuplicado = true;
    edtnomeordenacao->SetDataSource(DSTabela, QStringLiteral("nomeordenacao"));
    chkPosicionaInicio = new TDBCheckBox(campos);
    chkPosicionaInicio->setObjectName(QStringLiteral("chkPosicionaInicio"));
    chkPosicionaInicio->setText(QStringLiteral("Posicionar no Início da Lista"));
    chkPosicionaInicio->SetDataSource(DSTabela, QStringLiteral("posicionainiciolista"));
    grade->addWidget(chkPosicionaInicio, grade->rowCount(), 1);
    Panel1 = new QWidget(PainelSuperior);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* p1 = new QVBoxLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Panel1, 1);
    connect(DSTabela, &TDataSource::StateChange, this, [this] { EstadoMudou(); });
    resize(560, 480);
}

TFCadastroOrdenacao::~TFCadastroOrdenacao()
{
    cFuncoesModuloCampos_Ordenacao::LiberaListaCampos_Ordenacao();
}

void TFCadastroOrdenacao::EstadoMudou()
{
    // Columns go only into a stored ordering.
    Panel1->setEnabled(DSTabela->State() != dsInsert);
}

void TFCadastroOrdenacao::FormShow()
{
    TFCadastroPadrao::FormShow();
    HabilitaBotoesNavegacao(false);
    TzvDataSet& tab = DMO().TabOrdenacao;
    cFuncoesModuloCampos_Ordenacao::ChamaListaCampos_Ordenacao(
        Panel1, tab.IsEmpty() && tab.State() != dsInsert ? 0 : tab.FieldByName(QStringLiteral("codordenacao")).AsInteger(),
        DSTabela, DGListaOrigem);
    EstadoMudou();
}

void TFCadastroOrdenacao::BtnConfirmarClick()
{
    TFCadastroPadrao::BtnConfirmarClick();
    if (!VerificaCamposObrigatorios(this))
        return;
    if (!VerificaRegistroExistente(QStringLiteral("ordenacao"), QStringLiteral("codordenacao"), QString(), this))
        return;
    cFuncoesModuloOrdenacao::OrdenacaoGravar(ListaChamada);
}

void TFCadastroOrdenacao::BtnCancelarClick()
{
    TFCadastroPadrao::BtnCancelarClick();
    cFuncoesModuloOrdenacao::OrdenacaoCancelar();
}

TFListaCampos_Ordenacao::TFListaCampos_Ordenacao(QWidget* parent) : TFListaBasicoPadrao(parent)
{
    setObjectName(QStringLiteral("FListaCampos_Ordenacao"));
    setWindowTitle(QStringLiteral("Campos Ordenação"));
    DGLista->_01OrdenaPorTitulo = false;
    DGLista->SetDataSource(&DMC().DSListaCampos_Ordenacao);
    auto* lateral = new QWidget(PainelLista);
    auto* l = new QVBoxLayout(lateral);
    BtnSubir = new QPushButton(QStringLiteral("▲"), lateral);
    BtnSubir->setObjectName(QStringLiteral("BtnSubir"));
    BtnDescer = new QPushButton(QStringLiteral("▼"), lateral);
    BtnDescer->setObjectName(QStringLiteral("BtnDescer"));
    l->addWidget(BtnSubir);
    l->addStretch(1);
    l->addWidget(BtnDescer);
    auto* lista = static_cast<QVBoxLayout*>(PainelLista->layout());
    auto* linha = new QHBoxLayout;
    lista->removeWidget(DGLista);
    linha->addWidget(DGLista, 1);
    linha->addWidget(lateral);
    lista->addLayout(linha);
    CampoPai = QStringLiteral("codordenacao");
    connect(BtnSubir, &QPushButton::clicked, this, [this] {
        zvui::LiberaFoco(window());
        zvui::Executa(Campos, QStringLiteral("SobeCampoOrdenacao"),
                      [this] { cFuncoesModuloCampos_Ordenacao::SobeCampoOrdenacao(DSLista()); });
    });
    connect(BtnDescer, &QPushButton::clicked, this, [this] {
        zvui::LiberaFoco(window());
        zvui::Executa(Campos, QStringLiteral("DesceCampoOrdenacao"),
                      [this] { cFuncoesModuloCampos_Ordenacao::DesceCampoOrdenacao(DSLista()); });
    });
}

void TFListaCampos_Ordenacao::BtnNovoClick()
{
    TFListaBasicoPadrao::BtnNovoClick();
    cFuncoesModuloCampos_Ordenacao::Campos_OrdenacaoNovo(DSLista(), CodigoPai, DGListaOrigem);
}

void TFListaCampos_Ordenacao::BtnAlterarClick()
{
    TFListaBasicoPadrao::BtnAlterarClick();
    cFuncoesModuloCampos_Ordenacao::Campos_OrdenacaoAlterar(DSLista(), CodigoPai, DGListaOrigem);
}

void TFListaCampos_Ordenacao::BtnApagarClick()
{
    TFListaBasicoPadrao::BtnApagarClick();
    cFuncoesModuloCampos_Ordenacao::Campos_OrdenacaoExcluir(DSLista(), CodigoPai);
}

TFCadastroCampos_Ordenacao::TFCadastroCampos_Ordenacao(QWidget* parent) : TFCadastroBasicoPadrao(parent)
{
    setObjectName(QStringLiteral("FCadastroCampos_Ordenacao"));
    setWindowTitle(QStringLiteral("Campos Ordenação"));
    DSTabela->SetDataSet(&DMC().TabCampos_Ordenacao);
    auto* grade = new QGridLayout(PainelSuperior);
    grade->setColumnStretch(1, 1);
    DBLookupComboBoxC1 = Rotulado<TDBLookupComboBoxC>(PainelSuperior, QStringLiteral("Coluna"), QStringLiteral("DBLookupComboBoxC1"));
    DBLookupComboBoxC1->_04VerificaDuplicado = true;
    DBLookupComboBoxC1->SetListSource(&DMC().DSCamposGrid, QStringLiteral("caption"), QStringLiteral("campo"));
    DBLookupComboBoxC1->SetDataSource(DSTabela, QStringLiteral("campo"));
    chkDecrescente = new TDBCheckBox(PainelSuperior);
    chkDecrescente->setObjectName(QStringLiteral("chkDecrescente"));
    chkDecrescente->setText(QStringLiteral("Decrescente"));
    chkDecrescente->SetDataSource(DSTabela, QStringLiteral("decrescente"));
    grade->addWidget(chkDecrescente, grade->rowCount(), 1);
}

void TFCadastroCampos_Ordenacao::BtnConfirmarClick()
{
    TFCadastroBasicoPadrao::BtnConfirmarClick();
    if (!VerificaCamposObrigatorios(this))
        return;
    if (!VerificaRegistroExistente(QStringLiteral("ordenacaocampo"), QStringLiteral("codordenacaocampo"), QStringLiteral("codordenacao"), this))
        return;
    cFuncoesModuloCampos_Ordenacao::Campos_OrdenacaoGravar(ListaChamada);
}

void TFCadastroCampos_Ordenacao::BtnCancelarClick()
{
    TFCadastroBasicoPadrao::BtnCancelarClick();
    cFuncoesModuloCampos_Ordenacao::Campos_OrdenacaoCancelar();
}

// --- ordering actions -------------------------------------------------------------------------------------
namespace cFuncoesModuloOrdenacao {

QPointer<TFListaOrdenacao> FListaOrdenacao;
QPointer<TFCadastroOrdenacao> FCadastroOrdenacao;

void CriarDMOrdenacao()
{
    zvui::Executa(Ordenacao, QStringLiteral("CriarDMOrdenacao"), [] {
        if (!TDMOrdenacao::DMOrdenacao)
            TDMOrdenacao::DMOrdenacao = std::make_unique<TDMOrdenacao>();
    });
}

void ChamaListaOrdenacao(const QString& Modulo, TDBGridC* Grid)
{
    zvui::Executa(Ordenacao, QStringLiteral("ChamaListaOrdenacao"), [&] {
        CriarDMOrdenacao();
        cFuncoesModuloCampos_Ordenacao::CriarDMCampos_Ordenacao();
        zvui::UsaForm(FListaOrdenacao, [&](TFListaOrdenacao& form) {
            form.Modulo = NomeModulo;
            form.ModuloOrigem = Modulo;
            form.DGListaOrigem = Grid;
            form.Parametros[0] = {QStringLiteral("modulo"), Modulo};
            form.exec();
        });
    });
}

void OrdenacaoNovo(TDataSource* Lista, const QString& Modulo, TDBGridC* Grid)
{
    zvui::Executa(Ordenacao, QStringLiteral("OrdenacaoNovo"), [&] {
        CriarDMOrdenacao();
        zvui::NovoRegistro(Ordenacao, DMO().TabOrdenacao);
        DMO().TabOrdenacao.FieldByName(QStringLiteral("modulo")).SetAsString(Modulo);
        ChamaCadastroOrdenacao(Lista, Grid);
    });
}

void OrdenacaoAlterar(TDataSource* Lista, TDBGridC* Grid)
{
    zvui::Executa(Ordenacao, QStringLiteral("OrdenacaoAlterar"), [&] {
        CriarDMOrdenacao();
        if (zvui::AbreRegistroDaLista(Ordenacao, DMO().TabOrdenacao, Lista))
            ChamaCadastroOrdenacao(Lista, Grid);
    });
}

void ChamaCadastroOrdenacao(TDataSource* Lista, TDBGridC* Grid)
{
    zvui::Executa(Ordenacao, QStringLiteral("ChamaCadastroOrdenacao"), [&] {
        CriarDMOrdenacao();
        cFuncoesModuloCampos_Ordenacao::CriarDMCampos_Ordenacao();
        zvui::UsaForm(FCadastroOrdenacao, [&](TFCadastroOrdenacao& form) {
            form.ListaChamada = Lista;
            form.DGListaOrigem = Grid;
            form.exec();
        });
    });
}

void OrdenacaoGravar(TDataSource* Lista)
{
    // The register stays open, browsing, so that columns can now be added to the stored ordering.
    if (Gravar(Lista, Ordenacao.Modulo, Ordenacao.Tabela, DMO().TabOrdenacao, Ordenacao.Chave, FCadastroOrdenacao, false)) {
        zv::ExibeMensagem(QStringLiteral("Operação realizada com sucesso!"), zv::TAPressioneESC);
        if (FCadastroOrdenacao)
            FCadastroOrdenacao->EstadoMudou();
    }
}

void OrdenacaoCancelar()
{
    zvui::CancelaCadastro(Ordenacao, DMO().TabOrdenacao, FCadastroOrdenacao);
}

void OrdenacaoExcluir(TDataSource* Lista)
{
    CriarDMOrdenacao();
    zvui::ExcluiRegistro(Ordenacao, DMO().TabOrdenacao, Lista);
}

void ChamaHistoricoOrdenacao(TDataSource* Lista)
{
    zvui::Executa(Ordenacao, QStringLiteral("ChamaHistoricoOrdenacao"), [Lista] {
        CriarDMOrdenacao();
        zvui::ExibeHistorico(Ordenacao, Lista, QStringLiteral("t.nomeordenacao"), QStringLiteral("nomeordenacao"),
                             QStringLiteral("Nome Ordenação"), 200,
                             [](TzvDataSet& historico) { return std::make_unique<TFHistoricoOrdenacao>(nullptr, historico); });
    });
}

} // namespace cFuncoesModuloOrdenacao

// --- column actions ---------------------------------------------------------------------------------------
namespace cFuncoesModuloCampos_Ordenacao {

QPointer<TFListaCampos_Ordenacao> FListaCampos_Ordenacao;
QPointer<TFCadastroCampos_Ordenacao> FCadastroCampos_Ordenacao;

void CriarDMCampos_Ordenacao()
{
    zvui::Executa(Campos, QStringLiteral("CriarDMCampos_Ordenacao"), [] {
        if (!TDMCampos_Ordenacao::DMCampos_Ordenacao)
            TDMCampos_Ordenacao::DMCampos_Ordenacao = std::make_unique<TDMCampos_Ordenacao>();
    });
}

void ChamaListaCampos_Ordenacao(QWidget* Painel, int CodOrdenacao, TDataSource* Pai, TDBGridC* Grid)
{
    try {
        CriarDMCampos_Ordenacao();
        if (!FListaCampos_Ordenacao) {
            FListaCampos_Ordenacao = new TFListaCampos_Ordenacao(Painel);
            Painel->layout()->addWidget(FListaCampos_Ordenacao);
        }
        FListaCampos_Ordenacao->CodigoPai = CodOrdenacao;
        FListaCampos_Ordenacao->CampoPai = QStringLiteral("codordenacao");
        FListaCampos_Ordenacao->DSPai = Pai;
        FListaCampos_Ordenacao->DGListaOrigem = Grid;
        FListaCampos_Ordenacao->show();
        FListaCampos_Ordenacao->IniciaLista();
    } catch (const std::exception& e) {
        Campos.Registra(QStringLiteral("ChamaListaCampos_Ordenacao"), e);
    }
}

void LiberaListaCampos_Ordenacao()
{
    zvui::Executa(Campos, QStringLiteral("LiberaListaCampos_Ordenacao"), [] { delete FListaCampos_Ordenacao.data(); });
}

int ProximaPosicaoCampo(int CodOrdenacao)
{
    TzvDataSet q(&TDMConexao::Instancia().DBPostgres);
    q.SetSQL(QStringLiteral("select max(posicao) as posicao from ordenacaocampo where codordenacao = :codordenacao"));
    q.ParamByName(QStringLiteral("codordenacao")).SetAsInteger(CodOrdenacao);
    q.Open();
    const int maior = q.FieldByName(QStringLiteral("posicao")).AsInteger();
    return maior <= 0 ? 1 : maior + 1;
}

void MontaCamposGrid(TDBGridC* Grid)
{
    QStringList selects;
    if (Grid)
        for (const TColumn& c : Grid->Columns())
            if (c.Visivel)
                selects << QStringLiteral("select cast( ") + Literal(c.FieldName) + QStringLiteral(" as varchar(150)) as campo, cast( ")
                               + Literal(QString(c.Titulo).remove(QStringLiteral(" ↓")).remove(QStringLiteral(" ↑")))
                               + QStringLiteral(" as varchar(150)) as caption");
    if (selects.isEmpty())
        selects << QStringLiteral("select cast('' as varchar(150)) as campo, cast('' as varchar(150)) as caption where false");
    TzvDataSet& q = DMC().QCamposGrid;
    q.Close();
    q.SetSQL(selects.join(QStringLiteral(" union all ")));
    q.Open();
    for (int i = 0; i < q.FieldCount(); ++i)
        q.Fields(i)->ReadOnly = true;
}

void Campos_OrdenacaoNovo(TDataSource* Lista, int CodOrdenacao, TDBGridC* Grid)
{
    zvui::Executa(Campos, QStringLiteral("Campos_OrdenacaoNovo"), [&] {
        CriarDMCampos_Ordenacao();
        TzvDataSet& tab = DMC().TabCampos_Ordenacao;
        tab.ParamByName(QStringLiteral("codordenacao")).SetAsInteger(CodOrdenacao);
        zvui::NovoRegistro(Campos, tab);
        tab.FieldByName(QStringLiteral("codordenacao")).SetAsInteger(CodOrdenacao);
        tab.FieldByName(QStringLiteral("posicao")).SetAsInteger(ProximaPosicaoCampo(CodOrdenacao));
        ChamaCadastroCampos_Ordenacao(Lista, CodOrdenacao, Grid);
    });
}

void Campos_OrdenacaoAlterar(TDataSource* Lista, int CodOrdenacao, TDBGridC* Grid)
{
    zvui::Executa(Campos, QStringLiteral("Campos_OrdenacaoAlterar"), [&] {
        CriarDMCampos_Ordenacao();
        TzvDataSet& tab = DMC().TabCampos_Ordenacao;
        tab.ParamByName(QStringLiteral("codordenacao")).SetAsInteger(CodOrdenacao);
        if (zvui::AbreRegistroDaLista(Campos, tab, Lista))
            ChamaCadastroCampos_Ordenacao(Lista, CodOrdenacao, Grid);
    });
}

void ChamaCadastroCampos_Ordenacao(TDataSource* Lista, int CodOrdenacao, TDBGridC* Grid)
{
    zvui::Executa(Campos, QStringLiteral("ChamaCadastroCampos_Ordenacao"), [&] {
        CriarDMCampos_Ordenacao();
        MontaCamposGrid(Grid);
        zvui::UsaForm(FCadastroCampos_Ordenacao, [&](TFCadastroCampos_Ordenacao& form) {
            form.ListaChamada = Lista;
            form.CodigoPai = CodOrdenacao;
            form.CampoPai = QStringLiteral("codordenacao");
            form.exec();
        });
    });
}

void Campos_OrdenacaoGravar(TDataSource* Lista)
{
    try {
        TzvDataSet& tab = DMC().TabCampos_Ordenacao;
        TzvDataSet& grid = DMC().QCamposGrid;
        if ((tab.State() == dsEdit || tab.State() == dsInsert)
            && grid.Locate(QStringLiteral("campo"), tab.FieldByName(QStringLiteral("campo")).Value()))
            tab.FieldByName(QStringLiteral("caption")).SetAsString(grid.FieldByName(QStringLiteral("caption")).AsString());
    } catch (const std::exception& e) {
        Campos.Registra(QStringLiteral("Campos_OrdenacaoGravar"), e);
        return;
    }
    Gravar(Lista, Campos.Modulo, Campos.Tabela, DMC().TabCampos_Ordenacao, Campos.Chave, FCadastroCampos_Ordenacao, true);
}

void Campos_OrdenacaoCancelar()
{
    zvui::CancelaCadastro(Campos, DMC().TabCampos_Ordenacao, FCadastroCampos_Ordenacao);
}

void Campos_OrdenacaoExcluir(TDataSource* Lista, int CodOrdenacao)
{
    CriarDMCampos_Ordenacao();
    TzvDataSet& tab = DMC().TabCampos_Ordenacao;
    tab.ParamByName(QStringLiteral("codordenacao")).SetAsInteger(CodOrdenacao);
    zvui::ExcluiRegistro(Campos, tab, Lista, QStringLiteral("Não Foi Possível Excluir O Registro Selecionado!"),
                         [&tab, CodOrdenacao] { RenumeraPosicoes(*tab.Connection(), CodOrdenacao); });
}

void SobeCampoOrdenacao(TDataSource* Lista)
{
    TrocaComVizinho(Lista, -1);
}

void DesceCampoOrdenacao(TDataSource* Lista)
{
    TrocaComVizinho(Lista, +1);
}

} // namespace cFuncoesModuloCampos_Ordenacao
