#include "app/uLogin.h"

#include "session/cFuncoesConexaoBanco.h"
#include "session/dbDMConexao.h"
#include "session/dmListaBancos.h"
#include "update/uAtualizador.h"
#include "platform/Dialogos.h"
#include "platform/Ini.h"
#include "platform/Log.h"
#include "platform/Processos.h"
#include "ui/dialogos/uFuncoesJanelas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

TFLogin* TFLogin::FLogin = nullptr;

namespace {

// The product logo.
QPixmap Logotipo()
{
    QPixmap p(300, 90);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fundo(0, 0, 0, 90);
    fundo.setColorAt(0, QColor(0, 0, 128));
    fundo.setColorAt(1, QColor(40, 90, 170));
    g.setBrush(fundo);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(0, 0, 300, 90), 14, 14);
    g.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(34);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRectF(0, 6, 300, 50), Qt::AlignCenter, QStringLiteral("Quorvane"));
    f.setPixelSize(16);
    f.setBold(false);
    g.setFont(f);
    g.drawText(QRectF(0, 50, 300, 30), Qt::AlignCenter, QStringLiteral("Integração"));
    return p;
}

QLabel* Rotulo(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
    return l;
}

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setMinimumHeight(32);
    return b;
}

// The version check before the company list: a newer version starts the family's updater beside us.
void VerificaNovaVersao()
{
    if (zv::atualizacaoapi::ExisteNovaVersao())
        zv::atualizacaoapi::ExecutaAtualizador(QString());
}

} // namespace

TFLogin::TFLogin(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FLogin"));
    setWindowTitle(QStringLiteral("Login"));
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, QColor(102, 153, 216));   // colour 14194534
    setPalette(fundo);
    setAutoFillBackground(true);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(Logotipo());
    Image2->setScaledContents(true);
    Image2->setFixedSize(300, 90);

    Usuario = Rotulo(QStringLiteral("Usuario"), QStringLiteral("Usuário"), this);
    Senha = Rotulo(QStringLiteral("Senha"), QStringLiteral("Senha"), this);
    Label4 = Rotulo(QStringLiteral("Label4"), QStringLiteral("Empresa"), this);
    EdtUsuario = new QLineEdit(this);
    EdtUsuario->setObjectName(QStringLiteral("EdtUsuario"));
    EdtSenha = new QLineEdit(this);
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    EdtSenha->setEchoMode(QLineEdit::Password);
    EdtSenha->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(300);
    BtnConfirmar = Botao(QStringLiteral("BtnConfirmar"), QStringLiteral("&Confirmar"), this);
    BtnCancelar = Botao(QStringLiteral("BtnCancelar"), QStringLiteral("C&ancelar"), this);
    PngBitBtn1 = Botao(QStringLiteral("PngBitBtn1"), QStringLiteral("Suporte"), this);

    auto* campos = new QGridLayout;
    campos->addWidget(Usuario, 0, 0);
    campos->addWidget(EdtUsuario, 0, 1);
    campos->addWidget(Senha, 1, 0);
    campos->addWidget(EdtSenha, 1, 1);
    campos->addWidget(Label4, 2, 0);
    campos->addWidget(DBLookupComboBox1, 2, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(PngBitBtn1);
    botoes->addStretch();
    botoes->addWidget(BtnConfirmar);
    botoes->addWidget(BtnCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(16, 16, 16, 16);
    raiz->setSpacing(12);
    raiz->addWidget(Image2, 0, Qt::AlignHCenter);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    EnterTabC1 = zvui::TEnterComoTab::Instala(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);

    connect(BtnConfirmar, &QPushButton::clicked, this, [this] { BtnConfirmarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    connect(PngBitBtn1, &QPushButton::clicked, this, [this] { PngBitBtn1Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { SincronizaLista(i); });

    if (!FLogin) {
        FLogin = this;
        zv::DefineJanelaLogin(this);
    }
}

TFLogin::~TFLogin()
{
    senhaini.fill(QChar(0));
    if (FLogin == this) {
        FLogin = nullptr;
        if (zv::JanelaLogin() == this)
            zv::DefineJanelaLogin(nullptr);
    }
}

void TFLogin::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (FMostrado)
        return;
    FMostrado = true;
    zvui::CentraNaTela(this);
    // After the window is up, so the messages of the company list have a window beneath them.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TFLogin::keyPressEvent(QKeyEvent* e)
{
    // The window has no close button: Esc does not cancel the login.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFLogin::FormShow()
{
    try {
        VerificaNovaVersao();
        zv::ListarBancos();
        if (zv::EncerramentoSolicitado())
            return;
        const zv::TIniFile ini(zv::ArquivoIniBanco());
        usuarioini = ini.ReadString(QStringLiteral("bd"), QStringLiteral("usuario"));
        senhaini = ini.ReadString(QStringLiteral("bd"), QStringLiteral("senha"));
        if (!usuarioini.isEmpty() && !senhaini.isEmpty())
            Timer1->start();
        else
            senhaini.clear();
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("Login"), QString(), QStringLiteral("FormShow"), QString::fromUtf8(e.what()), true, false);
    }
}

void TFLogin::CarregaEmpresas(const QString& banco)
{
    TzvDataSet& lista = TDMListaBancos::Instancia().QListaEmpresas;
    const QSignalBlocker bloqueio(DBLookupComboBox1);
    DBLookupComboBox1->clear();
    if (lista.Active())
        for (lista.First(); !lista.Eof(); lista.Next())
            DBLookupComboBox1->addItem(lista.FieldByName(QStringLiteral("empresa")).AsString(),
                                       lista.FieldByName(QStringLiteral("banco")).AsString());
    const int indice = DBLookupComboBox1->findData(banco);
    DBLookupComboBox1->setCurrentIndex(indice);
    SincronizaLista(indice);
}

void TFLogin::SincronizaLista(int indice)
{
    // The list's current row follows the box, as the company activation reads it there.
    if (indice < 0 || !TDMListaBancos::DMListaBancos)
        return;
    TzvDataSet& lista = TDMListaBancos::DMListaBancos->QListaEmpresas;
    if (lista.Active())
        lista.Locate(QStringLiteral("banco"), Variant(DBLookupComboBox1->itemData(indice).toString()));
}

void TFLogin::Encerra()
{
    Timer1->stop();
    reject();
}

void TFLogin::Timer1Timer()
{
    Timer1->stop();
    if (FConfirmando)
        return;
    EdtUsuario->setText(usuarioini);
    EdtSenha->setText(senhaini);
    senhaini.fill(QChar(0));
    senhaini.clear();
    BtnConfirmarClick();
}

void TFLogin::BtnConfirmarClick()
{
    // The automatic login must never start a second confirmation, nor one start while another runs
    // (the company activation processes window messages while the migrations run).
    Timer1->stop();
    if (FConfirmando)
        return;
    const QScopedValueRollback<bool> emCurso(FConfirmando, true);
    // Neither button acts while the company is activated and its migrations run.
    BtnConfirmar->setEnabled(false);
    BtnCancelar->setEnabled(false);
    const auto reabilita = qScopeGuard([this] {
        BtnConfirmar->setEnabled(true);
        BtnCancelar->setEnabled(true);
    });
    try {
        if (!DBLookupComboBox1->currentText().isEmpty())
            zv::AtivarDB();
        TDMConexao& dm = TDMConexao::Instancia();
        if (!dm.VerificaFuncionario(EdtUsuario->text(), EdtSenha->text())) {
            zv::ExibeMensagem(QStringLiteral("Senha ou Usuário incorreto, por favor tente novamente."), zv::TAPressioneESC);
            EdtUsuario->clear();
            EdtSenha->clear();
            EdtUsuario->setFocus();
        } else {
            EdtSenha->clear();
            hide();
            if (TDMListaBancos::DMListaBancos)
                TDMListaBancos::DMListaBancos->DBLogin.Disconnect();
            accept();
        }
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("Login"), QString(), QStringLiteral("BtnConfirmarClick"), QString::fromUtf8(e.what()), true, false);
    }
    Timer1->stop();
}

void TFLogin::BtnCancelarClick()
{
    if (FConfirmando)
        return;
    Timer1->stop();
    reject();
}

void TFLogin::PngBitBtn1Click()
{
    try {
        zv::AbreSuporteRemoto();
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("Login"), QString(), QStringLiteral("PngBitBtn1Click"), QString::fromUtf8(e.what()), true, false);
    }
}
