#include "ui/formularios/UCadastroPadrao.h"

#include "platform/Log.h"
#include "platform/Processos.h"
#include "ui/controles/EnterTabC.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <exception>

namespace zvui {

QPushButton* NovoBotao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    if (!dica.isEmpty())
        b->setToolTip(dica);
    if (pai->layout())
        pai->layout()->addWidget(b);
    return b;
}

void AtalhoBotao(QWidget* form, int tecla, QPushButton* botao)
{
    auto* atalho = new QShortcut(QKeySequence(tecla), form);
    QObject::connect(atalho, &QShortcut::activated, botao, [botao] {
        if (botao->isVisible())
            botao->click();
    });
}

void FocaPrimeiroControle(QWidget* form)
{
    QWidget* w = form->nextInFocusChain();
    while (w && w != form) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus();
            return;
        }
        w = w->nextInFocusChain();
    }
}

bool RecusaFechar(QCloseEvent* e, const TDataSource* fonte)
{
    const TDataSetState estado = fonte ? fonte->State() : dsInactive;
    if (estado != dsEdit && estado != dsInsert)
        return false;
    e->ignore();
    return true;
}

} // namespace zvui

namespace {

void Registra(const std::exception& e, const QString& funcao)
{
    zv::GravaLog(QStringLiteral("FCadastroPadrao"), QString(), funcao, QString::fromUtf8(e.what()), true, false);
}

QWidget* Painel(QWidget* pai, const QString& nome)
{
    auto* p = new QWidget(pai);
    p->setObjectName(nome);
    return p;
}

} // namespace

// --- TFCadastroPadrao -------------------------------------------------------------------------------------
TFCadastroPadrao::TFCadastroPadrao(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FCadastroPadrao"));
    auto* raiz = new QVBoxLayout(this);
    PainelSuperior = Painel(this, QStringLiteral("PainelSuperior"));
    raiz->addWidget(PainelSuperior, 1);
    PainelInferior = Painel(this, QStringLiteral("PainelInferior"));
    raiz->addWidget(PainelInferior);
    new QHBoxLayout(PainelInferior);
    BtnPrimeiro = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnPrimeiro"), QStringLiteral("Primeiro"));
    BtnAnterior = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnAnterior"), QStringLiteral("Anterior"));
    BtnProximo = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnProximo"), QStringLiteral("Próximo"));
    BtnUltimo = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnUltimo"), QStringLiteral("Último"));
    static_cast<QHBoxLayout*>(PainelInferior->layout())->addStretch(1);
    BtnSuporte = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnSuporte"), QStringLiteral("Suporte"), QStringLiteral("F7"));
    BtnConfirmar = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnConfirmar"), QStringLiteral("Confirmar"), QStringLiteral("F9"));
    BtnCancelar = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"), QStringLiteral("F10"));
    BtnSair = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnSair"), QStringLiteral("Sair"));
    BtnSair->hide();
    DSTabela = new TDataSource(this);
    DSTabela->setObjectName(QStringLiteral("DSTabela"));
    EnterTabC1 = new TEnterTabC(this);
    EnterTabC1->setObjectName(QStringLiteral("EnterTabC1"));
    EnterTabC1->SetEnterAsTab(true);
    PopupLayout = new QMenu(this);
    PopupLayout->setObjectName(QStringLiteral("PopupLayout"));

    connect(BtnConfirmar, &QPushButton::clicked, this, [this] { BtnConfirmarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    connect(BtnPrimeiro, &QPushButton::clicked, this, [this] { BtnPrimeiroClick(); });
    connect(BtnAnterior, &QPushButton::clicked, this, [this] { BtnAnteriorClick(); });
    connect(BtnProximo, &QPushButton::clicked, this, [this] { BtnProximoClick(); });
    connect(BtnUltimo, &QPushButton::clicked, this, [this] { BtnUltimoClick(); });
    connect(BtnSair, &QPushButton::clicked, this, [this] { BtnSairClick(); });
    connect(BtnSuporte, &QPushButton::clicked, this, [this] { BtnSuporteClick(); });
    connect(DSTabela, &TDataSource::StateChange, this, [this] { DSTabelaStateChange(); });
    zvui::AtalhoBotao(this, Qt::Key_F9, BtnConfirmar);
    zvui::AtalhoBotao(this, Qt::Key_F10, BtnCancelar);
    zvui::AtalhoBotao(this, Qt::Key_F7, BtnSuporte);
}

void TFCadastroPadrao::keyPressEvent(QKeyEvent* e)
{
    // A register holding a change is left only through Confirmar or Cancelar: Esc does not close it.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFCadastroPadrao::closeEvent(QCloseEvent* e)
{
    if (!zvui::RecusaFechar(e, DSTabela))
        QDialog::closeEvent(e);
}

void TFCadastroPadrao::DSTabelaStateChange()
{
    try {
        const TDataSetState estado = DSTabela->State();
        const bool alterando = estado == dsEdit || estado == dsInsert;
        BtnCancelar->setVisible(alterando);
        BtnSair->setVisible(!alterando);
        BtnConfirmar->setEnabled(alterando);
        if (estado == dsInsert)
            NavegacaoDesabilitar();
        else
            NavegacaoHabilitar();
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("DSTabelaStateChange"));
    }
}

void TFCadastroPadrao::HabilitaBotoesNavegacao(bool mostra)
{
    for (QPushButton* b : {BtnPrimeiro, BtnAnterior, BtnProximo, BtnUltimo})
        b->setVisible(mostra);
}

void TFCadastroPadrao::NavegacaoDesabilitar()
{
    for (QPushButton* b : {BtnPrimeiro, BtnAnterior, BtnProximo, BtnUltimo})
        b->setEnabled(false);
}

void TFCadastroPadrao::NavegacaoHabilitar()
{
    try {
        TzvDataSet* lista = ListaChamada ? ListaChamada->DataSet() : nullptr;
        if (!lista || !lista->Active()) {
            NavegacaoDesabilitar();
            return;
        }
        const bool primeiro = lista->RecNo() <= 1;
        const bool ultimo = lista->RecNo() >= lista->RecordCount();
        BtnPrimeiro->setEnabled(!primeiro);
        BtnAnterior->setEnabled(!primeiro);
        BtnProximo->setEnabled(!ultimo);
        BtnUltimo->setEnabled(!ultimo);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("NavegacaoHabilitar"));
    }
}

void TFCadastroPadrao::Navega(void (TzvDataSet::*movimento)())
{
    if (DSTabela->State() != dsBrowse || !ListaChamada || !ListaChamada->DataSet())
        return;
    (ListaChamada->DataSet()->*movimento)();
    PreencheParametro(DSTabela, ListaChamada);
    NavegacaoHabilitar();
}

void TFCadastroPadrao::NavegacaoPrimeiro()
{
    try {
        Navega(&TzvDataSet::First);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("NavegacaoPrimeiro"));
    }
}

void TFCadastroPadrao::NavegacaoAnterior()
{
    try {
        Navega(&TzvDataSet::Prior);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("NavegacaoAnterior"));
    }
}

void TFCadastroPadrao::NavegacaoProximo()
{
    try {
        Navega(&TzvDataSet::Next);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("NavegacaoProximo"));
    }
}

void TFCadastroPadrao::NavegacaoUltimo()
{
    try {
        Navega(&TzvDataSet::Last);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("NavegacaoUltimo"));
    }
}

void TFCadastroPadrao::BtnConfirmarClick() { zvui::LiberaFoco(this); }
void TFCadastroPadrao::BtnCancelarClick() { zvui::LiberaFoco(this); }
void TFCadastroPadrao::BtnPrimeiroClick() { zvui::LiberaFoco(this); NavegacaoPrimeiro(); }
void TFCadastroPadrao::BtnAnteriorClick() { zvui::LiberaFoco(this); NavegacaoAnterior(); }
void TFCadastroPadrao::BtnProximoClick() { zvui::LiberaFoco(this); NavegacaoProximo(); }
void TFCadastroPadrao::BtnUltimoClick() { zvui::LiberaFoco(this); NavegacaoUltimo(); }

void TFCadastroPadrao::BtnSairClick()
{
    zvui::LiberaFoco(this);
    close();
}

void TFCadastroPadrao::BtnSuporteClick()
{
    zvui::LiberaFoco(this);
    zv::AbreSuporteRemoto();
}

void TFCadastroPadrao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFCadastroPadrao::FormShow()
{
    try {
        DSTabelaStateChange();
        HabilitaDicas(this);
        zvui::FocaPrimeiroControle(PainelSuperior);
    } catch (const std::exception& e) {
        Registra(e, QStringLiteral("FormShow"));
    }
}

// --- TFCadastroBasicoPadrao -------------------------------------------------------------------------------
TFCadastroBasicoPadrao::TFCadastroBasicoPadrao(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FCadastroBasicoPadrao"));
    auto* raiz = new QVBoxLayout(this);
    PainelSuperior = Painel(this, QStringLiteral("PainelSuperior"));
    raiz->addWidget(PainelSuperior, 1);
    PainelInferior = Painel(this, QStringLiteral("PainelInferior"));
    raiz->addWidget(PainelInferior);
    auto* inf = new QHBoxLayout(PainelInferior);
    BtnSuporte = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnSuporte"), QStringLiteral("Suporte"), QStringLiteral("F7"));
    inf->addStretch(1);
    BtnConfirmar = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnConfirmar"), QStringLiteral("Confirmar"), QStringLiteral("F9"));
    BtnCancelar = zvui::NovoBotao(PainelInferior, QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"), QStringLiteral("F10"));
    DSTabela = new TDataSource(this);
    DSTabela->setObjectName(QStringLiteral("DSTabela"));
    EnterTabC1 = new TEnterTabC(this);
    EnterTabC1->setObjectName(QStringLiteral("EnterTabC1"));
    EnterTabC1->SetEnterAsTab(true);
    connect(BtnConfirmar, &QPushButton::clicked, this, [this] { BtnConfirmarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    connect(BtnSuporte, &QPushButton::clicked, this, [this] { BtnSuporteClick(); });
    zvui::AtalhoBotao(this, Qt::Key_F9, BtnConfirmar);
    zvui::AtalhoBotao(this, Qt::Key_F10, BtnCancelar);
    zvui::AtalhoBotao(this, Qt::Key_F7, BtnSuporte);
}

void TFCadastroBasicoPadrao::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFCadastroBasicoPadrao::closeEvent(QCloseEvent* e)
{
    if (!zvui::RecusaFechar(e, DSTabela))
        QDialog::closeEvent(e);
}

void TFCadastroBasicoPadrao::BtnConfirmarClick() { zvui::LiberaFoco(this); }
void TFCadastroBasicoPadrao::BtnCancelarClick() { zvui::LiberaFoco(this); }

void TFCadastroBasicoPadrao::BtnSuporteClick()
{
    zvui::LiberaFoco(this);
    zv::AbreSuporteRemoto();
}

void TFCadastroBasicoPadrao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    HabilitaDicas(this);
    zvui::FocaPrimeiroControle(PainelSuperior);
}
