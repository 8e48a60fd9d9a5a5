#include "ui/cFuncoesModuloCidade.h"

#include "platform/FuncoesUteis.h"
#include "ui/DBControlesC.h"
#include "ui/DBGridC.h"
#include "ui/UHistoricoPadrao.h"
#include "session/dbDMConexao.h"
#include "ui/dmCidade.h"
#include "ui/uFuncoesFormulariosPadrao.h"
#include "ui/uModuloPadrao.h"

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
    try {
        if (!TDMCidade::DMCidade)
            TDMCidade::DMCidade = std::make_unique<TDMCidade>();
    } catch (const std::exception& e) {
        Cidade.Registra(QStringLiteral("CriarDM"), e);
    }
}

void ChamaLista()
{
    try {
        CriarDM();
        auto form = std::make_unique<TFListaCidade>();
        FListaCidade = form.get();
        form->Modulo = NomeModulo;
        form->exec();
        form.reset();
        zv::LiberaMemoria();
    } catch (const std::exception& e) {
        Cidade.Registra(QStringLiteral("ChamaLista"), e);
    }
}

void Novo(TDataSource* lista)
{
    try {
        CriarDM();
        zvui::NovoRegistro(Cidade, DMCidade().TabCidade);
        ChamaCadastro(lista);
    } catch (const std::exception& e) {
        Cidade.Registra(QStringLiteral("Novo"), e);
    }
}

void Alterar(TDataSource* lista)
{
    try {
        CriarDM();
        if (zvui::AbreRegistroDaLista(Cidade, DMCidade().TabCidade, lista))
            ChamaCadastro(lista);
    } catch (const std::exception& e) {
        Cidade.Registra(QStringLiteral("Alterar"), e);
    }
}

void ChamaCadastro(TDataSource* lista)
{
    try {
        CriarDM();
        auto form = std::make_unique<TFCadastroCidade>();
        FCadastroCidade = form.get();
        form->ListaChamada = lista;
        form->exec();
        form.reset();
        zv::LiberaMemoria();
    } catch (const std::exception& e) {
        Cidade.Registra(QStringLiteral("ChamaCadastro"), e);
    }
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
    try {
        CriarDM();
        TzvDataSet historico(&TDMConexao::Instancia().DBPostgres);
        zvui::MontaHistoricoRegistro(historico, Tabela, CampoChave, QStringLiteral("cast(t.codcidade as varchar)"),
                                     QStringLiteral("codcidade"), QStringLiteral("Código"), 8);
        auto form = std::make_unique<TFHistoricoCidade>(nullptr, historico);
        form->modulo = NomeModulo;
        TzvDataSet* l = lista ? lista->DataSet() : nullptr;
        form->CodigoSelecionado = l && l->Active() && !l->IsEmpty() ? l->FieldByName(CampoChave).AsInteger() : 0;
        form->exec();
    } catch (const std::exception& e) {
        Cidade.Registra(QStringLiteral("ChamaHistorico"), e);
    }
}

void Pesquisa(TDataSource* lista)
{
    try {
        CriarDM();
        auto form = std::make_unique<TFPesquisaCidade>();
        FPesquisaCidade = form.get();
        zvui::PesquisaNaLista(Cidade, *form, lista);
        form.reset();
        zv::LiberaMemoria();
    } catch (const std::exception& e) {
        Cidade.Registra(QStringLiteral("Pesquisa"), e);
    }
}

void Pesquisa(TDBLookupComboBoxC* combo)
{
    try {
        if (const TField* f = combo->Campo(); f && f->ReadOnly)
            return;
        CriarDM();
        auto form = std::make_unique<TFPesquisaCidade>();
        FPesquisaCidade = form.get();
        zvui::PesquisaNoLookup(Cidade, *form, combo);
        form.reset();
        zv::LiberaMemoria();
    } catch (const std::exception& e) {
        Cidade.Registra(QStringLiteral("Pesquisa"), e);
    }
}

void Lista(TDBLookupComboBoxC* combo)
{
    try {
        CriarDM();
        zvui::ListaLookup(DMCidade().QListaLoockupCidade, &DMCidade().DSListaLoockupCidade, combo, QStringLiteral("nomecidade"),
                          CampoChave);
    } catch (const std::exception& e) {
        Cidade.Registra(QStringLiteral("Lista"), e);
    }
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
    try {
        if (!TDMRegime_Tributario::DMRegime_Tributario)
            TDMRegime_Tributario::DMRegime_Tributario = std::make_unique<TDMRegime_Tributario>();
    } catch (const std::exception& e) {
        Regime.Registra(QStringLiteral("CriarDM"), e);
    }
}

void Novo(TDataSource* lista)
{
    try {
        CriarDM();
        zvui::NovoRegistro(Regime, DMRegime().TabRegime_Tributario);
        ChamaCadastro(lista);
    } catch (const std::exception& e) {
        Regime.Registra(QStringLiteral("Novo"), e);
    }
}

void Alterar(TDataSource* lista)
{
    try {
        CriarDM();
        if (zvui::AbreRegistroDaLista(Regime, DMRegime().TabRegime_Tributario, lista))
            ChamaCadastro(lista);
    } catch (const std::exception& e) {
        Regime.Registra(QStringLiteral("Alterar"), e);
    }
}

void ChamaCadastro(TDataSource* lista)
{
    try {
        CriarDM();
        auto form = std::make_unique<TFCadastroRegime_Tributario>();
        FCadastroRegime_Tributario = form.get();
        form->ListaChamada = lista;
        form->exec();
        form.reset();
        zv::LiberaMemoria();
    } catch (const std::exception& e) {
        Regime.Registra(QStringLiteral("ChamaCadastro"), e);
    }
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
    try {
        if (const TField* f = combo->Campo(); f && f->ReadOnly)
            return;
        CriarDM();
        auto form = std::make_unique<TFPesquisaRegime_Tributario>();
        FPesquisaRegime_Tributario = form.get();
        zvui::PesquisaNoLookup(Regime, *form, combo);
        form.reset();
        zv::LiberaMemoria();
    } catch (const std::exception& e) {
        Regime.Registra(QStringLiteral("Pesquisa"), e);
    }
}

void Lista(TDBLookupComboBoxC* combo)
{
    try {
        CriarDM();
        TzvDataSet& q = DMRegime().QListaLoockupRegime_Tributario;
        zvui::ListaLookup(q, &DMRegime().DSListaLoockupRegime_Tributario, combo, QStringLiteral("nomeregime"), CampoChave);
        q.SetIndexFieldNames(QStringLiteral("nomeregime"));
    } catch (const std::exception& e) {
        Regime.Registra(QStringLiteral("Lista"), e);
    }
}

} // namespace cFuncoesModuloRegime_Tributario
