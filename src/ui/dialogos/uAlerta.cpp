#include "ui/dialogos/uAlerta.h"

#include "ui/dialogos/uFuncoesJanelas.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

QFont Fonte(const char* familia, int pixels)
{
    QFont f{QString::fromLatin1(familia)};
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// One window of each class at a time, as long as its routine runs.
QPointer<TFAlerta> FAlerta;
QPointer<TFAlertaTelaCheia> FAlertaTelaCheia;

} // namespace

bool ModoAutoAtendimento() { return false; }
bool AlertaFechaComEsc() { return true; }
bool UsaAlertaTelaCheia() { return false; }

TFAlerta::TFAlerta(QWidget* parent) : TFAlerta(parent, false) {}

TFAlerta::TFAlerta(QWidget* parent, bool telaCheia) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    Monta(telaCheia);
}

void TFAlerta::Monta(bool telaCheia)
{
    setObjectName(telaCheia ? QStringLiteral("FAlertaTelaCheia") : QStringLiteral("FAlerta"));
    zvui::AplicaCorFundo(this);
    auto* fundo = new QVBoxLayout(this);
    fundo->setContentsMargins(3, 3, 3, 3);

    Panel2 = zvui::NovoPainelBranco(this, QStringLiteral("Panel2"));
    fundo->addWidget(Panel2);
    auto* painel = new QVBoxLayout(Panel2);
    painel->setContentsMargins(0, 0, 0, 0);
    painel->setSpacing(0);

    const QFont fonte = telaCheia ? Fonte("Segoe UI", 32) : Fonte("MS Reference Sans Serif", 16);
    texto = new QLabel(Panel2);
    texto->setObjectName(QStringLiteral("texto"));
    texto->setAlignment(Qt::AlignCenter);
    texto->setWordWrap(true);
    texto->setFont(fonte);
    texto->setTextFormat(Qt::PlainText);
    painel->addWidget(texto, 1);

    GridPanel1 = new QWidget(Panel2);
    GridPanel1->setObjectName(QStringLiteral("GridPanel1"));
    GridPanel1->setFixedHeight(telaCheia ? 76 : 28);
    auto* grade = new QGridLayout(GridPanel1);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);
    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar"), GridPanel1);
    BtnConfirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), GridPanel1);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    if (telaCheia) {
        BtnConfirmar->setFixedSize(201, 76);
        BtnCancelar->setFixedSize(238, 76);
        BtnConfirmar->setFont(Fonte("Segoe UI", 32));
        BtnCancelar->setFont(Fonte("Segoe UI", 32));
    } else {
        BtnConfirmar->setFixedSize(75, 28);
        BtnCancelar->setFixedSize(75, 28);
    }
    // The two buttons meet in the middle.
    grade->addWidget(BtnConfirmar, 0, 0, Qt::AlignRight);
    grade->addWidget(BtnCancelar, 0, 1, Qt::AlignLeft);
    painel->addWidget(GridPanel1);

    Label2 = new QLabel(QStringLiteral("Pressione ESC para continuar."), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFixedHeight(telaCheia ? 40 : 17);
    if (telaCheia)
        Label2->setFont(Fonte("Segoe UI", 32));
    painel->addWidget(Label2);

    connect(BtnConfirmar, &QPushButton::clicked, this, [this] {
        Resposta = true;
        accept();
    });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        Resposta = false;
        reject();
    });
    for (QWidget* w : {Panel2, static_cast<QWidget*>(texto), static_cast<QWidget*>(Label2), GridPanel1,
                       static_cast<QWidget*>(BtnConfirmar), static_cast<QWidget*>(BtnCancelar)})
        w->installEventFilter(this);

    if (!telaCheia)
        resize(406, 136);
}

void TFAlerta::AjustaTamanhoAlerta(const QString& mensagem)
{
    QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect g = tela ? tela->geometry() : QRect(0, 0, 1024, 768);
    const QFontMetrics fm(texto->font());
    const QRect medida = fm.boundingRect(QRect(0, 0, g.width() / 2, 1 << 20),
                                         Qt::TextWordWrap | Qt::TextExpandTabs, mensagem.trimmed());
    const int largura = std::max(medida.width() + 16, 406);
    const int altura = std::max(medida.height() + 75, 136);
    resize(largura, altura);
    move(g.x() + g.width() / 2 - largura / 2, g.y() + g.height() / 2 - altura / 2);
}

void TFAlerta::Prepara(const QString& mensagem, zv::TTipoAlerta tipo, const QString& captionConfirmar,
                       const QString& captionCancelar)
{
    GridPanel1->hide();
    switch (tipo) {
    case zv::TAConfirmaCancela:
        BtnConfirmar->setText(QStringLiteral("Confirmar"));
        BtnCancelar->setText(QStringLiteral("Cancelar"));
        break;
    case zv::TASimNao:
    case zv::TANaoSim:
        BtnConfirmar->setText(QStringLiteral("Sim"));
        BtnCancelar->setText(QStringLiteral("Não"));
        break;
    case zv::TAPersonalizado:
        BtnConfirmar->setText(captionConfirmar);
        BtnCancelar->setText(captionCancelar);
        break;
    case zv::TAPressioneESC:
        break;
    }
    const bool comBotoes = tipo != zv::TAPressioneESC;
    GridPanel1->setVisible(comBotoes);
    Label2->setVisible(!comBotoes);
    texto->setText(mensagem);
    TipoAlerta = tipo;
}

void TFAlerta::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    raise();
    activateWindow();
    Resposta = false;
    if (BtnConfirmar->isVisibleTo(this)) {
        if (TipoAlerta == zv::TANaoSim)
            BtnCancelar->setFocus(Qt::OtherFocusReason);
        else
            BtnConfirmar->setFocus(Qt::OtherFocusReason);
    }
    Tecla = AlertaFechaComEsc() ? QStringLiteral("esc") : QStringLiteral("f1");
    if (ModoAutoAtendimento())
        Label2->setText(qobject_cast<TFAlertaTelaCheia*>(this) ? QStringLiteral("Toque Na Tela Para Continuar.")
                                                                : QStringLiteral("Toque Aqui Para Continuar."));
    else
        Label2->setText(Tecla == QLatin1String("esc") ? QStringLiteral("Pressione ESC ou Click Aqui Para Continuar")
                                                      : QStringLiteral("Pressione F1 ou Click Aqui Para Continuar"));
}

bool TFAlerta::TrataTecla(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Escape && Tecla == QLatin1String("esc"))
        || (e->key() == Qt::Key_F1 && Tecla == QLatin1String("f1"))) {
        Resposta = false;
        reject();
        return true;
    }
    if (e->key() == Qt::Key_Escape)
        return true;   // ESC only closes when it is the closing key
    if (e->key() == Qt::Key_C && (e->modifiers() & Qt::ControlModifier)) {
        QGuiApplication::clipboard()->setText(texto->text());
        return true;
    }
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier))
        return true;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter presses the focused button; with no button there is nothing to press.
        auto* botao = qobject_cast<QPushButton*>(focusWidget());
        if (botao && botao->isVisibleTo(this))
            botao->click();
        return true;
    }
    return false;
}

void TFAlerta::keyPressEvent(QKeyEvent* e)
{
    if (!TrataTecla(e))
        QDialog::keyPressEvent(e);
}

bool TFAlerta::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::KeyPress)
        return TrataTecla(static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::MouseButtonRelease && TipoAlerta == zv::TAPressioneESC
        && (alvo == texto || alvo == Label2 || alvo == Panel2)) {
        reject();
        return true;
    }
    return false;
}

TFAlertaTelaCheia::TFAlertaTelaCheia(QWidget* parent) : TFAlerta(parent, true)
{
    tmFechaAlerta = new QTimer(this);
    tmFechaAlerta->setObjectName(QStringLiteral("tmFechaAlerta"));
    tmFechaAlerta->setInterval(10000);
    connect(tmFechaAlerta, &QTimer::timeout, this, [this] {
        tmFechaAlerta->stop();
        reject();
    });
    // The screen's size is taken once, when the window is made.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        resize(tela->geometry().size());
    setWindowState(Qt::WindowMaximized);
}

namespace {

template <typename TJanela>
bool Exibe(QPointer<TJanela>& global, bool ajusta, const QString& texto, zv::TTipoAlerta tipo,
           const QString& captionConfirmar, const QString& captionCancelar)
{
    // A new window for every call: a message raised while another is shown (a timer's error) must not
    // take over and then free the window the first call is still waiting on.
    auto janela = std::make_unique<TJanela>();
    global = janela.get();
    if (ajusta)
        janela->AjustaTamanhoAlerta(texto);
    janela->Prepara(texto, tipo, captionConfirmar, captionCancelar);
    janela->exec();
    const bool resposta = janela->Resposta;
    janela.reset();
    return resposta;
}

} // namespace

bool ExibeAlerta(const QString& texto, zv::TTipoAlerta tipo, const QString& captionConfirmar,
                 const QString& captionCancelar)
{
    return Exibe(FAlerta, true, texto, tipo, captionConfirmar, captionCancelar);
}

bool ExibeAlertaTelaCheia(const QString& texto, zv::TTipoAlerta tipo, const QString& captionConfirmar,
                          const QString& captionCancelar)
{
    return Exibe(FAlertaTelaCheia, false, texto, tipo, captionConfirmar, captionCancelar);
}
