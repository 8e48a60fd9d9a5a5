#include "ui/dialogos/uFuncoesJanelas.h"

#include "ui/dialogos/uAlerta.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace zvui {

namespace {
int LarguraMaior(const QFont& fonte, const QStringList& linhas)
{
    const QFontMetrics medidas(fonte);
    int maior = 0;
    for (const QString& l : linhas)
        maior = std::max(maior, medidas.horizontalAdvance(l));
    return maior;
}
} // namespace

QFont FonteQueCabe(const QFont& fonte, const QStringList& linhas, int largura, int menorPixels)
{
    if (LarguraMaior(fonte, linhas) <= largura)
        return fonte;
    QFont f = fonte;
    f.setStretch(QFont::Condensed);
    // Pixel sizes keep the steps exact whatever the screen's resolution.
    int pixels = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    f.setPixelSize(pixels);
    while (LarguraMaior(f, linhas) > largura && pixels > menorPixels)
        f.setPixelSize(--pixels);
    return f;
}

int LarguraDaLegenda(const QAbstractButton* b)
{
    // The caption as drawn: "&Confirmar" shows "Confirmar", "&&" shows "&".
    QString texto = b->text();
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const QStyle* estilo = b->style();
    const int moldura = estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    // A little air on each side of the caption, no more: the windows were laid out for these sizes.
    int precisa = QFontMetrics(b->font()).horizontalAdvance(texto) + 2 * (moldura + 3);
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        precisa += 2 * estilo->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, b);
        if (!p->icon().isNull())
            precisa += p->iconSize().width() + 4;
    } else if (auto* t = qobject_cast<const QToolButton*>(b);
               t && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !t->icon().isNull())
        precisa += t->iconSize().width() + 4;
    return precisa;
}

void AlargaBotoesAoTexto(std::initializer_list<QAbstractButton*> botoes)
{
    int largura = 0;
    for (QAbstractButton* b : botoes)
        largura = std::max({largura, b->minimumWidth(), LarguraDaLegenda(b)});
    for (QAbstractButton* b : botoes)
        if (b->minimumWidth() < largura)
            b->setFixedWidth(largura);
}

void AlargaAoTitulo(QWidget* janela)
{
    const Qt::WindowFlags flags = janela->windowFlags();
    const bool ferramenta = janela->windowType() == Qt::Tool;
    const bool personalizada = flags.testFlag(Qt::CustomizeWindowHint);
    int botoes = 1;
    if (janela->windowType() == Qt::Window)
        botoes += (!personalizada || flags.testFlag(Qt::WindowMinimizeButtonHint) ? 1 : 0)
            + (!personalizada || flags.testFlag(Qt::WindowMaximizeButtonHint) ? 1 : 0);
    // Title bars draw the caption in a bold face of the desktop's font; a frame button takes up to about
    // 40 pixels, the icon about 32 with its margins.
    QFont fonte = QApplication::font();
    fonte.setBold(true);
    const int largura = QFontMetrics(fonte).horizontalAdvance(janela->windowTitle()) + 40 * botoes + (ferramenta ? 0 : 32) + 24;
    if (janela->width() < largura)
        janela->resize(largura, janela->height());
}

void AplicaCorFundo(QWidget* janela)
{
    QPalette p = janela->palette();
    p.setColor(QPalette::Window, QColor(102, 153, 216));
    janela->setPalette(p);
    janela->setAutoFillBackground(true);
}

QWidget* NovoPainelBranco(QWidget* pai, const QString& nome)
{
    auto* painel = new QWidget(pai);
    painel->setObjectName(nome);
    QPalette p = painel->palette();
    p.setColor(QPalette::Window, Qt::white);
    painel->setPalette(p);
    painel->setAutoFillBackground(true);
    return painel;
}

void CentraNaTela(QWidget* janela)
{
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect g = tela->geometry();
    janela->move(g.x() + g.width() / 2 - janela->width() / 2, g.y() + g.height() / 2 - janela->height() / 2);
}

TRotuloUmaLinha::TRotuloUmaLinha(QWidget* parent) : QLabel(parent)
{
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TRotuloUmaLinha::DefineTexto(const QString& texto)
{
    FTexto = texto;
    // Tooltips take a text that looks like HTML as rich text: escaped, the answer reads as it came.
    QString dica = texto;
    if (dica.size() > TamanhoDica) {
        dica.truncate(dica.at(TamanhoDica - 1).isHighSurrogate() ? TamanhoDica - 1 : TamanhoDica);
        dica += QChar(0x2026);
    }
    setToolTip(dica.isEmpty() ? QString() : Qt::convertFromPlainText(dica, Qt::WhiteSpaceNormal));
    Corta();
}

void TRotuloUmaLinha::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    Corta();
}

void TRotuloUmaLinha::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        Corta();
}

void TRotuloUmaLinha::Corta()
{
    // Line breaks of the text (an answer's body, a server's message) would make a second line.
    QLabel::setText(fontMetrics().elidedText(FTexto.simplified(), Qt::ElideRight, contentsRect().width()));
}

TEnterComoTab* TEnterComoTab::Instala(QWidget* janela)
{
    auto* filtro = new TEnterComoTab(janela);
    for (QWidget* w : janela->findChildren<QWidget*>())
        w->installEventFilter(filtro);
    return filtro;
}

bool TEnterComoTab::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* tecla = static_cast<QKeyEvent*>(e);
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
        return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return false;
    // Only the control holding the focus: a key its child left unhandled reaches the parents too.
    if (w != w->window()->focusWidget())
        return false;
    if (auto* botao = qobject_cast<QAbstractButton*>(w)) {
        // A push button outside a dialog ignores Enter by itself, and inside one it would press itself
        // as well: pressed here, once, and the key goes no further. Check boxes keep their own keys.
        if (!qobject_cast<QPushButton*>(botao) && !qobject_cast<QToolButton*>(botao))
            return false;
        if (botao->isEnabled())
            botao->click();
        return true;
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tab);
    return true;
}

} // namespace zvui

void OcultaTeclado(QWidget* janela, bool largura)
{
    if (ModoAutoAtendimento())
        return;
    if (janela->layout())
        janela->layout()->activate();
    for (QWidget* painel : janela->findChildren<QWidget*>(QStringLiteral("pnTeclado"))) {
        if (painel->isHidden())
            continue;
        const QSize tamanho = painel->size();
        painel->hide();
        if (largura)
            janela->resize(janela->width() - tamanho.width() - 3, janela->height());
        else
            janela->resize(janela->width(), janela->height() - tamanho.height() - 3);
    }
}
