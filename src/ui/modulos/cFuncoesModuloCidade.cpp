#include "ui/modulos/cFuncoesModuloCidade.h"

#include "platform/FuncoesUteis.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/formularios/UHistoricoPadrao.h"
#include "session/dbDMConexao.h"
#include "ui/modulos/dmCidade.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"
#include "ui/formularios/uModuloPadrao.h"

#include <QGridLayout>
#include <QLabel>

#include <memory>

namespace {

const zvui::TModulo Cidade{cFuncoesModuloCidade::NomeModulo, cFuncoesModuloCidade::Tabela, cFuncoesModuloCidade::CampoChave};
const zvui::TModulo Regime{cFuncoesModuloRegime_Tributario::NomeModulo, cFuncoesModuloRegime_Tributario::Tabela,
                           cFuncoesModuloRegime_Tributario::CampoChave};

TDMCidade& DMCidade()
{
    return *TDMCidade::DMCidade;
}

TDMRegime_Tributario& DMRegime()
{
    return *TDMRegime_Tributario::DMRegime_Tributario;
}

// A labelled control on the next line of a register's panel.
template <class T>
T* Campo(QWidget* painel, const QString& rotulo, const QString& nome, TDataSource* fonte, const QString& campo,
         bool obrigatorio)
{
    auto* grade = static_cast<QGridLayout*>(painel->layout());
    auto* l = new QLabel(rotulo, painel);
    auto* c = new T(painel);
    c->setObjectName(nome);
    const int linha = grade->rowCount();
    grade->addWidget(l, linha, 0);
    grade->addWidget(c, linha, 1);
    c->Set_02Titulo(l);
    c->Set_01Obrigatorio(obrigatorio);
    c->SetDataSource(fonte, campo);
    return c;
}

QGridLayout* GradeCampos(QWidget* painel)
{
    auto* g = new QGridLayout(painel);
    g->setColumnStretch(1, 1);
    return g;
}

} // namespace

// --- city forms -------------------------------------------------------------------------------------------
TFListaCidade::TFListaCidade(QWidget* parent) : TFListaPadrao(parent)
{
    setObjectName(QStringLiteral("FListaCidade"));
    setWindowTitle(QStringLiteral("Lista Cidade"));
    DGLista->SetDataSource(&DMCidade().DSListaCidade);
}

void TFListaCidade::BtnNovoClick()
{
    TFListaPadrao::BtnNovoClick();
    cFuncoesModuloCidade::Novo(DSLista());
}

void TFListaCidade::BtnAlterarClick()
{
    TFListaPadrao::BtnAlterarClick();
    cFuncoesModuloCidade::Alterar(DSLista());
}

void TFListaCidade::BtnApagarClick()
{
    TFListaPadrao::BtnApagarClick();
    cFuncoesModuloCidade::Excluir(DSLista());
}

void TFListaCidade::BtnPesquisaClick()
{
    TFListaPadrao::BtnPesquisaClick();
    cFuncoesModuloCidade::Pesquisa(DSLista());
}

void TFListaCidade::BtnHistoricoClick()
{
    TFListaPadrao::BtnHistoricoClick();
    cFuncoesModuloCidade::ChamaHistorico(DSLista());
}

TFCadastroCidade::TFCadastroCidade(QWidget* parent) : TFCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("FCadastroCidade"));
    setWindowTitle(QStringLiteral("Cadastro Cidade"));
    DSTabela->SetDataSet(&DMCidade().TabCidade);
    GradeCampos(PainelSuperior);
    edtcodcidade = Campo<TDBEditC>(PainelSuperior, QStringLiteral("Código"), QStringLiteral("edtcodcidade"), DSTabela,
                                   QStringLiteral("codcidade"), true);
    edtcodcidade->_03SomenteNumeros = true;
    edtcodcidade->_04VerificaDuplicado = true;
    edtnomecidade = Campo<TDBEditC>(PainelSuperior, QStringLiteral("Cidade"), QStringLiteral("edtnomecidade"), DSTabela,
                                    QStringLiteral("nomecidade"), true);
    edtnomecidade->_04VerificaDuplicado = true;
    // Many municipalities share a name: a city is a duplicate only in the same state.
    edtnomecidade->_04VerificaDuplicadoCom = QStringLiteral("uf");
    edtnomecidade->setMaxLength(41);
    dbcUF = Campo<TDBComboBoxC>(PainelSuperior, QStringLiteral("UF"), QStringLiteral("dbcUF"), DSTabela, QStringLiteral("uf"), true);
    dbcUF->addItems({QString(), QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
                     QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("EX"),
                     QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"),
                     QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"),
                     QStringLiteral("RJ"), QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"),
                     QStringLiteral("SC"), QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")});
    edtcodigomunicipio = Campo<TDBEditC>(PainelSuperior, QStringLiteral("Código IBGE"), QStringLiteral("edtcodigomunicipio"),
                                         DSTabela, QStringLiteral("codigomunicipio"), true);
    edtcodigomunicipio->_03SomenteNumeros = true;
    edtcodigomunicipio->_04VerificaDuplicado = true;
    dbcRegiao = Campo<TDBComboBoxC>(PainelSuperior, QStringLiteral("Região"), QStringLiteral("dbcRegiao"), DSTabela,
                                    QStringLiteral("regiao"), false);
    dbcRegiao->addItems({QString(), QStringLiteral("Norte"), QStringLiteral("Nordeste"), QStringLiteral("Centro-Oeste"),
                         QStringLiteral("Sul"), QStringLiteral("Sudeste")});
    chkExterior = new TDBCheckBox(PainelSuperior);
    chkExterior->setObjectName(QStringLiteral("chkExterior"));
    chkExterior->setText(QStringLiteral("Exterior"));
    chkExterior->SetDataSource(DSTabela, QStringLiteral("exterior"));
    static_cast<QGridLayout*>(PainelSuperior->layout())->addWidget(chkExterior, 6, 1);
}

void TFCadastroCidade::FormShow()
{
    TFCadastroPadrao::FormShow();
    HabilitaBotoesNavegacao(true);
}

void TFCadastroCidade::BtnConfirmarClick()
{
    TFCadastroPadrao::BtnConfirmarClick();
    cFuncoesModuloCidade::GravarCidade(true);
}

void TFCadastroCidade::BtnCancelarClick()
{
    TFCadastroPadrao::BtnCancelarClick();
    cFuncoesModuloCidade::CancelarCidade();
}

void TFCadastroCidade::BtnPrimeiroClick()
{
    zvui::LiberaFoco(this);
    cFuncoesModuloCidade::GravarCidade(false);
    NavegacaoPrimeiro();
}

void TFCadastroCidade::BtnAnteriorClick()
{
    zvui::LiberaFoco(this);
    cFuncoesModuloCidade::GravarCidade(false);
    NavegacaoAnterior();
}

void TFCadastroCidade::BtnProximoClick()
{
    zvui::LiberaFoco(this);
    cFuncoesModuloCidade::GravarCidade(false);
    NavegacaoProximo();
}

void TFCadastroCidade::BtnUltimoClick()
{
    zvui::LiberaFoco(this);
    cFuncoesModuloCidade::GravarCidade(false);
    NavegacaoUltimo();
}

TFPesquisaCidade::TFPesquisaCidade(QWidget* parent) : TFPesquisaPadrao(parent)
{
    setObjectName(QStringLiteral("FPesquisaCidade"));
    setWindowTitle(QStringLiteral("Pesquisa Cidade"));
    DSPesquisa->SetDataSet(&DMCidade().QPesquisaCidade);
}

void TFPesquisaCidade::BtnNovoClick()
{
    TFPesquisaPadrao::BtnNovoClick();
    cFuncoesModuloCidade::Novo(DSPesquisa);
}

void TFPesquisaCidade::BtnAlterarClick()
{
    TFPesquisaPadrao::BtnAlterarClick();
    cFuncoesModuloCidade::Alterar(DSPesquisa);
}

class TFHistoricoCidade : public TFHistoricoPadrao {
public:
    explicit TFHistoricoCidade(QWidget* parent, TzvDataSet& historico) : TFHistoricoPadrao(parent)
    {
        setObjectName(QStringLiteral("FHistoricoCidade"));
        setWindowTitle(QStringLiteral("Histórico Cidade"));
        dsHistoricoRegistro->SetDataSet(&historico);
    }
};

// --- city actions -----------------------------------------------------------------------------------------
namespace cFuncoesModuloCidade {

QPointer<TFListaCidade> FListaCidade;
QPointer<TFCadastroCidade> FCadastroCidade;
QPointer<TFPesquisaCidade> FPesquisaCidade;

void CriarDM()
{
    zvui::Executa(Cidade, QStringLiteral("CriarDM"), [] {
        if (!TDMCidade::DMCidade)
            TDMCidade::DMCidade = std::make_unique<TDMCidade>();
    });
}

void ChamaLista()
{
    zvui::Executa(Cidade, QStringLiteral("ChamaLista"), [] {
        CriarDM();
        zvui::UsaForm(FListaCidade, [](TFListaCidade& form) {
            form.Modulo = NomeModulo;
            form.exec();
        });
    });
}

void Novo(TDataSource* lista)
{
    zvui::Executa(Cidade, QStringLiteral("Novo"), [lista] {
        CriarDM();
        zvui::NovoRegistro(Cidade, DMCidade().TabCidade);
        ChamaCadastro(lista);
    });
}

void Alterar(TDataSource* lista)
{
    zvui::Executa(Cidade, QStringLiteral("Alterar"), [lista] {
        CriarDM();
        if (zvui::AbreRegistroDaLista(Cidade, DMCidade().TabCidade, lista))
            ChamaCadastro(lista);
    });
}

void ChamaCadastro(TDataSource* lista)
{
    zvui::Executa(Cidade, QStringLiteral("ChamaCadastro"), [lista] {
        CriarDM();
        zvui::UsaForm(FCadastroCidade, [lista](TFCadastroCidade& form) {
            form.ListaChamada = lista;
            form.exec();
        });
    });
}

void GravarCidade(bool fechar)
{
    if (!FCadastroCidade)
        return;
    zvui::GravaCadastro(Cidade, DMCidade().TabCidade, FCadastroCidade, FCadastroCidade->ListaChamada, fechar);
}

void CancelarCidade()
{
    zvui::CancelaCadastro(Cidade, DMCidade().TabCidade, FCadastroCidade);
}

void Excluir(TDataSource* lista)
{
    CriarDM();
    zvui::ExcluiRegistro(Cidade, DMCidade().TabCidade, lista);
}

void ChamaHistorico(TDataSource* lista)
{
    zvui::Executa(Cidade, QStringLiteral("ChamaHistorico"), [lista] {
        CriarDM();
        zvui::ExibeHistorico(Cidade, lista, QStringLiteral("cast(t.codcidade as varchar)"), QStringLiteral("codcidade"),
                             QStringLiteral("Código"), 8,
                             [](TzvDataSet& historico) { return std::make_unique<TFHistoricoCidade>(nullptr, historico); });
    });
}

void Pesquisa(TDataSource* lista)
{
    zvui::Executa(Cidade, QStringLiteral("Pesquisa"), [lista] {
        CriarDM();
        zvui::UsaForm(FPesquisaCidade, [lista](TFPesquisaCidade& form) { zvui::PesquisaNaLista(Cidade, form, lista); });
    });
}

void Pesquisa(TDBLookupComboBoxC* combo)
{
    zvui::Executa(Cidade, QStringLiteral("Pesquisa"), [combo] {
        if (const TField* f = combo->Campo(); f && f->ReadOnly)
            return;
        CriarDM();
        zvui::UsaForm(FPesquisaCidade, [combo](TFPesquisaCidade& form) { zvui::PesquisaNoLookup(Cidade, form, combo); });
    });
}

void Lista(TDBLookupComboBoxC* combo)
{
    zvui::Executa(Cidade, QStringLiteral("Lista"), [combo] {
        CriarDM();
        zvui::ListaLookup(DMCidade().QListaLoockupCidade, &DMCidade().DSListaLoockupCidade, combo, QStringLiteral("nomecidade"),
                          CampoChave);
    });
}

} // namespace cFuncoesModuloCidade

// --- tax-regime forms and actions -------------------------------------------------------------------------
TFCadastroRegime_Tributario::TFCadastroRegime_Tributario(QWidget* parent) : TFCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("FCadastroRegime_Tributario"));
    setWindowTitle(QStringLiteral("Cadastro Regime_Tributário"));
    DSTabela->SetDataSet(&DMRegime().TabRegime_Tributario);
    GradeCampos(PainelSuperior);
    edtcodregime = Campo<TDBEditC>(PainelSuperior, QStringLiteral("Código"), QStringLiteral("edtcodregime"), DSTabela,
                                   QStringLiteral("codregime"), true);
    edtcodregime->_03SomenteNumeros = true;
    edtcodregime->_04VerificaDuplicado = true;
    edtnomeregime = Campo<TDBEditC>(PainelSuperior, QStringLiteral("Regime Tributário"), QStringLiteral("edtnomeregime"),
                                    DSTabela, QStringLiteral("nomeregime"), true);
    edtnomeregime->_04VerificaDuplicado = true;
    edtaliquota = Campo<TDBEditC>(PainelSuperior, QStringLiteral("Alíquota"), QStringLiteral("edtaliquota"), DSTabela,
                                  QStringLiteral("aliquota"), false);
    edtaliquota->_03SomenteNumeros = true;
}

void TFCadastroRegime_Tributario::FormShow()
{
    TFCadastroPadrao::FormShow();
    HabilitaBotoesNavegacao(true);
}

void TFCadastroRegime_Tributario::BtnConfirmarClick()
{
    TFCadastroPadrao::BtnConfirmarClick();
    cFuncoesModuloRegime_Tributario::GravarRegimeTributario(true);
}

void TFCadastroRegime_Tributario::BtnCancelarClick()
{
    TFCadastroPadrao::BtnCancelarClick();
    cFuncoesModuloRegime_Tributario::CancelarRegimeTributario();
}

void TFCadastroRegime_Tributario::BtnPrimeiroClick()
{
    zvui::LiberaFoco(this);
    cFuncoesModuloRegime_Tributario::GravarRegimeTributario(false);
    NavegacaoPrimeiro();
}

void TFCadastroRegime_Tributario::BtnAnteriorClick()
{
    zvui::LiberaFoco(this);
    cFuncoesModuloRegime_Tributario::GravarRegimeTributario(false);
    NavegacaoAnterior();
}

void TFCadastroRegime_Tributario::BtnProximoClick()
{
    zvui::LiberaFoco(this);
    cFuncoesModuloRegime_Tributario::GravarRegimeTributario(false);
    NavegacaoProximo();
}

void TFCadastroRegime_Tributario::BtnUltimoClick()
{
    zvui::LiberaFoco(this);
    cFuncoesModuloRegime_Tributario::GravarRegimeTributario(false);
    NavegacaoUltimo();
}

TFPesquisaRegime_Tributario::TFPesquisaRegime_Tributario(QWidget* parent) : TFPesquisaPadrao(parent)
{
    setObjectName(QStringLiteral("FPesquisaRegime_Tributario"));
    setWindowTitle(QStringLiteral("Pesquisa Regime_Tributário"));
    DSPesquisa->SetDataSet(&DMRegime().QPesquisaRegime_Tributario);
}

void TFPesquisaRegime_Tributario::BtnNovoClick()
{
    TFPesquisaPadrao::BtnNovoClick();
    cFuncoesModuloRegime_Tributario::Novo(DSPesquisa);
}

void TFPesquisaRegime_Tributario::BtnAlterarClick()
{
    TFPesquisaPadrao::BtnAlterarClick();
    cFuncoesModuloRegime_Tributario::Alterar(DSPesquisa);
}

namespace cFuncoesModuloRegime_Tributario {

QPointer<TFCadastroRegime_Tributario> FCadastroRegime_Tributario;
QPointer<TFPesquisaRegime_Tributario> FPesquisaRegime_Tributario;

void CriarDM()
{
    zvui::Executa(Regime, QStringLiteral("CriarDM"), [] {
        if (!TDMRegime_Tributario::DMRegime_Tributario)
            TDMRegime_Tributario::DMRegime_Tributario = std::make_unique<TDMRegime_Tributario>();
    });
}

void Novo(TDataSource* lista)
{
    zvui::Executa(Regime, QStringLiteral("Novo"), [lista] {
        CriarDM();
        zvui::NovoRegistro(Regime, DMRegime().TabRegime_Tributario);
        ChamaCadastro(lista);
    });
}

void Alterar(TDataSource* lista)
{
    zvui::Executa(Regime, QStringLiteral("Alterar"), [lista] {
        CriarDM();
        if (zvui::AbreRegistroDaLista(Regime, DMRegime().TabRegime_Tributario, lista))
            ChamaCadastro(lista);
    });
}

void ChamaCadastro(TDataSource* lista)
{
    zvui::Executa(Regime, QStringLiteral("ChamaCadastro"), [lista] {
        CriarDM();
        zvui::UsaForm(FCadastroRegime_Tributario, [lista](TFCadastroRegime_Tributario& form) {
            form.ListaChamada = lista;
            form.exec();
        });
    });
}

void GravarRegimeTributario(bool fechar)
{
    if (!FCadastroRegime_Tributario)
        return;
    zvui::GravaCadastro(Regime, DMRegime().TabRegime_Tributario, FCadastroRegime_Tributario,
                        FCadastroRegime_Tributario->ListaChamada, fechar);
}

void CancelarRegimeTributario()
{
    zvui::CancelaCadastro(Regime, DMRegime().TabRegime_Tributario, FCadastroRegime_Tributario);
}

void Pesquisa(TDBLookupComboBoxC* combo)
{
    zvui::Executa(Regime, QStringLiteral("Pesquisa"), [combo] {
        if (const TField* f = combo->Campo(); f && f->ReadOnly)
            return;
        CriarDM();
        zvui::UsaForm(FPesquisaRegime_Tributario, [combo](TFPesquisaRegime_Tributario& form) { zvui::PesquisaNoLookup(Regime, form, combo); });
    });
}

void Lista(TDBLookupComboBoxC* combo)
{
    zvui::Executa(Regime, QStringLiteral("Lista"), [combo] {
        CriarDM();
        TzvDataSet& q = DMRegime().QListaLoockupRegime_Tributario;
        zvui::ListaLookup(q, &DMRegime().DSListaLoockupRegime_Tributario, combo, QStringLiteral("nomeregime"), CampoChave);
        q.SetIndexFieldNames(QStringLiteral("nomeregime"));
    });
}

} // namespace cFuncoesModuloRegime_Tributario
