#include "support/TextosCabem.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace QuorvaneTest {
namespace {

// Room a title bar takes besides the caption: each frame button, the window's icon and some air.
constexpr int LarguraBotaoMoldura = 32;
constexpr int LarguraIconeJanela = 24;
constexpr int FolgaTitulo = 16;
// Below this many pixels a text is there but no longer read at a glance, however well it fits.
constexpr int MenorFonteLegivel = 9;

QString Nome(const QWidget* w)
{
    QString caminho = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (const QWidget* janela = w->window(); janela != w)
        caminho.prepend(janela->objectName() + QLatin1Char('/'));
    return caminho;
}

QString Falta(const QWidget* w, const QString& texto, const QString& medida, int precisa, int tem)
{
    return QStringLiteral("%1 \"%2\": %3 %4 px, tem %5").arg(Nome(w), texto, medida).arg(precisa).arg(tem);
}

// The caption as drawn: "&Confirmar" shows "Confirmar", "&&" shows "&".
QString SemAtalho(QString texto)
{
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto;
}

// A text squeezed into its place by shrinking its font is as lost as one cut off.
bool FonteLegivel(const QWidget* w, const QFont& fonte, const QString& texto, QStringList& falhas)
{
    const int pixels = QFontInfo(fonte).pixelSize();
    if (pixels >= MenorFonteLegivel)
        return true;
    falhas << QStringLiteral("%1 \"%2\": fonte de %3 px, menos de %4 px").arg(Nome(w), texto).arg(pixels).arg(MenorFonteLegivel);
    return false;
}

int LarguraLinhas(const QFontMetrics& fm, const QString& texto)
{
    int largura = 0;
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        largura = std::max(largura, fm.horizontalAdvance(linha));
    return largura;
}

void ConfereRotulo(QLabel* l, const QStringList& umaLinha, QStringList& falhas)
{
    QString texto = l->text();
    if (texto.isEmpty())
        return;
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texto))) {
        QTextDocument doc;
        doc.setHtml(texto);
        texto = doc.toPlainText();
    } else if (l->buddy())
        texto = SemAtalho(texto);
    if (!FonteLegivel(l, l->font(), texto, falhas))
        return;
    const QFontMetrics fm(l->font());
    QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int recuo = l->indent();
    if (recuo < 0)
        recuo = l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    if (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))
        area.setWidth(area.width() - recuo);
    const int flags = Qt::TextExpandTabs | (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect precisa = fm.boundingRect(QRect(0, 0, std::max(area.width(), 1), INT_MAX / 4), flags, texto);
    if (precisa.width() > area.width())
        falhas << Falta(l, texto, QStringLiteral("precisa de largura"), precisa.width(), area.width());
    else if (precisa.height() > area.height())
        falhas << Falta(l, texto, QStringLiteral("precisa de altura"), precisa.height(), area.height());
    if (umaLinha.contains(l->objectName()) && !texto.contains(QLatin1Char('\n'))) {
        const int largura = fm.horizontalAdvance(texto);
        if (largura > area.width())
            falhas << Falta(l, texto, QStringLiteral("em uma linha precisa de"), largura, area.width());
    }
}

void ConfereBotao(QAbstractButton* b, QStringList& falhas)
{
    const QString texto = SemAtalho(b->text());
    if (texto.isEmpty() || !FonteLegivel(b, b->font(), texto, falhas))
        return;
    const QFontMetrics fm(b->font());
    QStyle* estilo = b->style();
    QRect area;
    int icone = 0;
    if (auto* p = qobject_cast<QPushButton*>(b)) {
        QStyleOptionButton opcao;
        opcao.initFrom(p);
        opcao.text = p->text();
        opcao.icon = p->icon();
        opcao.iconSize = p->iconSize();
        if (p->isFlat())
            opcao.features |= QStyleOptionButton::Flat;
        if (p->autoDefault() || p->isDefault())
            opcao.features |= QStyleOptionButton::AutoDefaultButton;
        area = estilo->subElementRect(QStyle::SE_PushButtonContents, &opcao, p);
        if (!p->icon().isNull())
            icone = p->iconSize().width() + 4;
    } else if (auto* t = qobject_cast<QToolButton*>(b)) {
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        const int moldura = estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
        area = t->rect().adjusted(moldura, moldura, -moldura, -moldura);
        if (t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !t->icon().isNull())
            icone = t->iconSize().width() + 4;
        else if (t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !t->icon().isNull())
            area.setTop(area.top() + t->iconSize().height() + 4);
    } else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        QStyleOptionButton opcao;
        opcao.initFrom(b);
        opcao.text = b->text();
        opcao.icon = b->icon();
        opcao.iconSize = b->iconSize();
        area = estilo->subElementRect(qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                      &opcao, b);
        if (!b->icon().isNull())
            icone = b->iconSize().width() + 4;
    } else
        return;
    const int largura = LarguraLinhas(fm, texto) + icone;
    if (largura > area.width())
        falhas << Falta(b, texto, QStringLiteral("precisa de largura"), largura, area.width());
    else if (fm.height() * (texto.count(QLatin1Char('\n')) + 1) > area.height())
        falhas << Falta(b, texto, QStringLiteral("precisa de altura"), fm.height(), area.height());
}

void ConfereCabecalho(QHeaderView* h, QStringList& falhas)
{
    const QAbstractItemModel* modelo = h->model();
    if (!modelo)
        return;
    const int margem = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i))
            continue;
        const QString texto = modelo->headerData(i, h->orientation(), Qt::DisplayRole).toString();
        if (texto.isEmpty())
            continue;
        QFont fonte = h->font();
        if (const QVariant v = modelo->headerData(i, h->orientation(), Qt::FontRole); v.canConvert<QFont>())
            fonte = v.value<QFont>().resolve(fonte);
        if (!FonteLegivel(h, fonte, texto, falhas))
            continue;
        int largura = LarguraLinhas(QFontMetrics(fonte), texto) + 2 * margem;
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
            largura += h->height() / 2 + 2 * margem;
        const int tem = h->orientation() == Qt::Horizontal ? h->sectionSize(i) : h->width();
        if (largura > tem)
            falhas << QStringLiteral("%1 coluna %2 \"%3\": precisa de largura %4 px, tem %5")
                          .arg(Nome(h)).arg(i).arg(texto).arg(largura).arg(tem);
    }
}

void ConfereTitulo(QWidget* janela, QStringList& falhas)
{
    const QString texto = janela->windowTitle();
    if (texto.isEmpty() || janela->windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    const Qt::WindowFlags flags = janela->windowFlags();
    const Qt::WindowType tipo = janela->windowType();
    const bool personalizada = flags.testFlag(Qt::CustomizeWindowHint);
    int botoes = !personalizada || flags.testFlag(Qt::WindowCloseButtonHint) ? 1 : 0;
    if (tipo == Qt::Window) {
        botoes += !personalizada || flags.testFlag(Qt::WindowMinimizeButtonHint) ? 1 : 0;
        botoes += !personalizada || flags.testFlag(Qt::WindowMaximizeButtonHint) ? 1 : 0;
    }
    QFont fonte = QApplication::font();
    fonte.setBold(true);
    const int icone = tipo == Qt::Tool ? 0 : LarguraIconeJanela;
    const int largura = QFontMetrics(fonte).horizontalAdvance(texto) + botoes * LarguraBotaoMoldura + icone + FolgaTitulo;
    if (largura > janela->width())
        falhas << QStringLiteral("%1 título \"%2\": precisa de largura %3 px, tem %4")
                      .arg(janela->objectName(), texto).arg(largura).arg(janela->width());
}

// The room a line edit draws its text in: the style's contents rectangle less the edit's text margins and
// the two pixels Qt keeps on each side of the text.
int LarguraTextoEdit(const QLineEdit* e)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(e);
    opcao.rect = e->rect();
    opcao.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, e) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    const QRect area = e->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, e);
    constexpr int MargemHorizontalEdit = 2;
    return area.width() - e->textMargins().left() - e->textMargins().right() - 2 * MargemHorizontalEdit;
}

void ConfereEdit(QLineEdit* e, QStringList& falhas)
{
    const QString texto = e->displayText();
    if (texto.isEmpty() || !FonteLegivel(e, e->font(), texto, falhas))
        return;
    // As the edit decides whether to scroll: the text, the cursor's pixel and the font's overhangs.
    const QFontMetrics fm(e->font());
    const int largura = fm.horizontalAdvance(texto) + 1 + std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
    if (const int tem = LarguraTextoEdit(e); largura > tem)
        falhas << Falta(e, texto, QStringLiteral("precisa de largura"), largura, tem);
}

void ConfereCombo(QComboBox* c, QStringList& falhas)
{
    if (c->isEditable())   // its line edit is checked as one
        return;
    const QString texto = c->currentText();
    if (texto.isEmpty() || !FonteLegivel(c, c->font(), texto, falhas))
        return;
    QStyleOptionComboBox opcao;
    opcao.initFrom(c);
    opcao.editable = false;
    opcao.frame = c->hasFrame();
    opcao.currentText = texto;
    opcao.subControls = QStyle::SC_All;
    int largura = QFontMetrics(c->font()).horizontalAdvance(texto);
    if (!c->itemIcon(c->currentIndex()).isNull())
        largura += c->iconSize().width() + 4;
    // The style draws the chosen item a pixel inside each side of its field, clipped, never cut short.
    const int tem = c->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, c).width() - 2;
    if (largura > tem)
        falhas << Falta(c, texto, QStringLiteral("precisa de largura"), largura, tem);
}

bool Visivel(QWidget* w, QWidget* janela) { return w->isVisibleTo(janela) && w->width() > 0; }

} // namespace

std::string TextosCortados(QWidget* janela, const QStringList& umaLinha)
{
    // Layouts that were asked to run take their place now, without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (janela->layout())
        janela->layout()->activate();
    QStringList falhas;
    if (janela->isWindow())
        ConfereTitulo(janela, falhas);
    for (QLabel* l : janela->findChildren<QLabel*>())
        if (Visivel(l, janela))
            ConfereRotulo(l, umaLinha, falhas);
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (Visivel(b, janela))
            ConfereBotao(b, falhas);
    for (QHeaderView* h : janela->findChildren<QHeaderView*>())
        if (Visivel(h, janela))
            ConfereCabecalho(h, falhas);
    return falhas.join(QLatin1Char('\n')).toStdString();
}

std::string ValoresCortados(QWidget* janela)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (janela->layout())
        janela->layout()->activate();
    QStringList falhas;
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        if (Visivel(e, janela))
            ConfereEdit(e, falhas);
    for (QComboBox* c : janela->findChildren<QComboBox*>())
        if (Visivel(c, janela))
            ConfereCombo(c, falhas);
    return falhas.join(QLatin1Char('\n')).toStdString();
}

} // namespace QuorvaneTest
