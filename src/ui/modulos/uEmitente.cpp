#include "ui/modulos/uEmitente.h"

#include "platform/Dialogos.h"
#include "platform/Log.h"
#include "platform/Processos.h"
#include "session/dbDMConexao.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/EnterTabC.h"
#include "ui/dialogos/uFuncoesJanelas.h"
#include "ui/formularios/UCadastroPadrao.h"
#include "ui/modulos/cFuncoesModuloCidade.h"
#include "ui/modulos/uFuncoesDocumentos.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The room of a field, in average characters of its font.
constexpr int CaracteresCampo = 30;

QWidget* PainelBranco(QWidget* pai, const QString& nome)
{
    auto* p = new QWidget(pai);
    p->setObjectName(nome);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    return p;
}

} // namespace

TFEmitente::TFEmitente(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FEmitente"));
    setWindowTitle(QStringLiteral("Emitente"));
    auto* raiz = new QVBoxLayout(this);
    PainelSuperior = PainelBranco(this, QStringLiteral("PainelSuperior"));
    raiz->addWidget(PainelSuperior, 1);
    PainelInferior = PainelBranco(this, QStringLiteral("PainelInferior"));
    raiz->addWidget(PainelInferior);
    DSTabEmitente = new TDataSource(this, &TDMConexao::Instancia().TabEmitente);
    DSTabEmitente->setObjectName(QStringLiteral("DSTabEmitente"));

    // The fields take the window's width: a value as long as a company's name or a CNPJ is seen whole at
    // this computer's font, and the search buttons take only what their caption needs.
    auto* grade = new QGridLayout(PainelSuperior);
    grade->setColumnStretch(1, 1);
    grade->setColumnMinimumWidth(1, CaracteresCampo * fontMetrics().averageCharWidth());
    auto linha = [&](const QString& rotulo, QWidget* controle, QPushButton* botao = nullptr) {
        const int l = grade->rowCount();
        auto* r = new QLabel(rotulo, PainelSuperior);
        grade->addWidget(r, l, 0);
        grade->addWidget(controle, l, 1, 1, botao ? 1 : 2);
        if (botao) {
            botao->setFixedWidth(std::max(zvui::LarguraDaLegenda(botao), botao->sizeHint().height()));
            grade->addWidget(botao, l, 2);
        }
        return r;
    };
    auto edit = [&](const QString& rotulo, const QString& campo, bool obrigatorio) {
        auto* e = new TDBEditC(PainelSuperior);
        e->setObjectName(QStringLiteral("edt") + campo);
        e->Set_02Titulo(linha(rotulo, e));
        e->Set_01Obrigatorio(obrigatorio);
        e->SetDataSource(DSTabEmitente, campo);
        return e;
    };
    edtrazaosocial = edit(QStringLiteral("Razão Social"), QStringLiteral("razaosocial"), true);
    edtnomefantasia = edit(QStringLiteral("Nome Fantasia"), QStringLiteral("nomefantasia"), true);
    edtlogradouro = edit(QStringLiteral("Logradouro"), QStringLiteral("logradouro"), true);
    edtnumero = edit(QStringLiteral("Número"), QStringLiteral("numero"), true);
    edtcomplemento = edit(QStringLiteral("Complemento"), QStringLiteral("complemento"), false);
    edtbairro = edit(QStringLiteral("Bairro"), QStringLiteral("bairro"), true);
    edtcep = edit(QStringLiteral("CEP"), QStringLiteral("cep"), true);
    DBLCidade = new TDBLookupComboBoxC(PainelSuperior);
    DBLCidade->setObjectName(QStringLiteral("DBLCidade"));
    btnPesquisaCidade = zvui::NovoBotao(PainelSuperior, QStringLiteral("btnPesquisaCidade"), QStringLiteral("..."));
    DBLCidade->Set_02Titulo(linha(QStringLiteral("Cidade"), DBLCidade, btnPesquisaCidade));
    DBLCidade->Set_01Obrigatorio(true);
    DBLCidade->SetDataSource(DSTabEmitente, QStringLiteral("codcidade"));
    edttelefone = edit(QStringLiteral("Telefone"), QStringLiteral("telefone"), true);
    edtfax = edit(QStringLiteral("Fax"), QStringLiteral("fax"), false);
    edtcelular = edit(QStringLiteral("Celular"), QStringLiteral("celular"), false);
    edtresponsavel = edit(QStringLiteral("Responsável"), QStringLiteral("responsavel"), true);
    edtcnaeprimario = edit(QStringLiteral("CNAE Primário"), QStringLiteral("cnaeprimario"), false);
    edtcnaesecundario = edit(QStringLiteral("CNAE Secundário"), QStringLiteral("cnaesecundario"), false);
    edtcnpjcpf = edit(QStringLiteral("CNPJ / CPF"), QStringLiteral("cnpjcpf"), true);
    edtinscricaoestadualrg = edit(QStringLiteral("Insc. Est. / RG"), QStringLiteral("inscricaoestadualrg"), false);
    edtinscricaomunicipal = edit(QStringLiteral("Inscrição Municipal"), QStringLiteral("inscricaomunicipal"), false);
    edtemail = edit(QStringLiteral("E-mail"), QStringLiteral("email"), false);
    edtsite = edit(QStringLiteral("Site"), QStringLiteral("site"), false);
    DBLRegimeTributario = new TDBLookupComboBoxC(PainelSuperior);
    DBLRegimeTributario->setObjectName(QStringLiteral("DBLRegimeTributario"));
    btnPesquisaRegime = zvui::NovoBotao(PainelSuperior, QStringLiteral("btnPesquisaRegime"), QStringLiteral("..."));
    DBLRegimeTributario->Set_02Titulo(linha(QStringLiteral("Regime Tributário"), DBLRegimeTributario, btnPesquisaRegime));
    // The issuer's row is read with its regime and stored only with one: the form asks for it.
    DBLRegimeTributario->Set_01Obrigatorio(true);
    DBLRegimeTributario->SetDataSource(DSTabEmitente, QStringLiteral("codregime"));
    edtcpfresponsavel = edit(QStringLiteral("CPF Responsável"), QStringLiteral("cpfresponsavel"), false);
    edtcpfresponsavel->_03SomenteNumeros = true;
    edtcei = edit(QStringLiteral("CEI"), QStringLiteral("cei"), false);
    edtcei->_03SomenteNumeros = true;

    for (TDBEditC* telefone : {edttelefone, edtfax, edtcelular})
        telefone->_OnExit = [telefone](QObject*) {
            if (TField* f = telefone->Campo())
                FormatarTelefone(*f);
        };
    for (TDBEditC* documento : {edtcnpjcpf, edtcpfresponsavel})
        documento->_OnExit = [documento](QObject*) {
            if (TField* f = documento->Campo(); f && !f->AsString().isEmpty())
                VerificaDocumentoCampo(*f);
        };

    auto* inf = new QHBoxLayout(PainelInferior);
    BtnSuporte = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnSuporte"), QStringLiteral("S&uporte"));
    inf->addStretch(1);
    BtnConfirmar = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnConfirmar"), QStringLiteral("&Confirmar"));
    BtnCancelar = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnCancelar"), QStringLiteral("C&ancelar"));
    EnterTabC1 = new TEnterTabC(this);
    EnterTabC1->setObjectName(QStringLiteral("EnterTabC1"));
    EnterTabC1->SetEnterAsTab(true);

    connect(BtnConfirmar, &QPushButton::clicked, this, [this] { BtnConfirmarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    connect(BtnSuporte, &QPushButton::clicked, this, [this] {
        zvui::LiberaFoco(this);
        zv::AbreSuporteRemoto();
    });
    connect(btnPesquisaCidade, &QPushButton::clicked, this, [this] { cFuncoesModuloCidade::Pesquisa(DBLCidade); });
    connect(btnPesquisaRegime, &QPushButton::clicked, this,
            [this] { cFuncoesModuloRegime_Tributario::Pesquisa(DBLRegimeTributario); });
}

TFEmitente::~TFEmitente()
{
    DSTabEmitente->SetDataSet(nullptr);
}

void TFEmitente::keyPressEvent(QKeyEvent* e)
{
    // The register is left through Confirmar or Cancelar.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFEmitente::closeEvent(QCloseEvent* e)
{
    // The issuer's row is edited in the shared query: a close that left it editing would carry the
    // change into whatever reads or stores that query next.
    if (!zvui::RecusaFechar(e, DSTabEmitente))
        QDialog::closeEvent(e);
}

void TFEmitente::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    cFuncoesModuloCidade::Lista(DBLCidade);
    cFuncoesModuloRegime_Tributario::Lista(DBLRegimeTributario);
}

void TFEmitente::BtnConfirmarClick()
{
    zvui::LiberaFoco(this);
    try {
        if (!VerificaCamposObrigatorios(this))
            return;
        TDMConexao& dm = TDMConexao::Instancia();
        TzvDataSet& tab = dm.TabEmitente;
        if (tab.State() == dsEdit || tab.State() == dsInsert || tab.UpdatesPending()) {
            tab.ApplyUpdates();
            dm.AbreTabEmitente();
        }
        zv::ExibeMensagem(QStringLiteral("Operação realizada com sucesso!"), zv::TAPressioneESC);
        accept();
    } catch (const std::exception& ex) {
        zv::GravaLog(QStringLiteral("Emitente"), QStringLiteral("Emitente"), QStringLiteral("GravarEmitente"),
                     QString::fromUtf8(ex.what()), true, false);
    }
}

void TFEmitente::BtnCancelarClick()
{
    zvui::LiberaFoco(this);
    try {
        TzvDataSet& tab = TDMConexao::Instancia().TabEmitente;
        tab.Cancel();
        tab.CancelUpdates();
        zv::ExibeMensagem(QStringLiteral("Operação Cancelada Com Sucesso!"), zv::TAPressioneESC);
        reject();
    } catch (const std::exception& ex) {
        zv::GravaLog(QStringLiteral("Emitente"), QStringLiteral("Emitente"), QStringLiteral("FecharEmitente"),
                     QString::fromUtf8(ex.what()), true, false);
    }
}

void AbreCadastroEmitente()
{
    try {
        TzvDataSet& tab = TDMConexao::Instancia().TabEmitente;
        if (!tab.Active())
            TDMConexao::Instancia().AbreTabEmitente();
        if (tab.IsEmpty())
            tab.Append();
        else
            tab.Edit();
        auto form = std::make_unique<TFEmitente>();
        form->exec();
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("Emitente"), QStringLiteral("Emitente"), QStringLiteral("ChamaEmitente"),
                     QString::fromUtf8(e.what()), true, false);
    }
}
