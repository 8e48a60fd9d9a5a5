#include "ui/dialogos/uObterCampo.h"

#include "platform/Dialogos.h"
#include "platform/FuncoesUteis.h"
#include "platform/Regional.h"
#include "ui/dialogos/uAlerta.h"
#include "ui/dialogos/uFuncoesJanelas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {
QPointer<TFObterCampo> FObterCampo;
constexpr int AlturaPainelPrincipal = 177;
constexpr int AlturaJanela = 386;

// The number as the desktop writes it for people (general format, decimal comma).
QString TextoNumero(double valor)
{
    QString s = zv::FloatParaTextoPonto(valor);
    s.replace(QLatin1Char('.'), QChar(zv::Regional::SeparadorDecimal));
    return s;
}
} // namespace

TFObterCampo::TFObterCampo(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FObterCampo"));
    zvui::AplicaCorFundo(this);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    // Without the keyboard the window is 3 pixels lower than the top panel, which is clipped, as it
    // always was.
    raiz->setSizeConstraint(QLayout::SetNoConstraint);
    pnFundo = new QWidget(this);
    pnFundo->setObjectName(QStringLiteral("pnFundo"));
    raiz->addWidget(pnFundo);
    auto* fundo = new QVBoxLayout(pnFundo);
    fundo->setContentsMargins(0, 0, 0, 0);
    fundo->setSpacing(0);

    pnPrincipal = new QWidget(pnFundo);
    pnPrincipal->setObjectName(QStringLiteral("pnPrincipal"));
    pnPrincipal->setFixedHeight(AlturaPainelPrincipal);
    fundo->addWidget(pnPrincipal);
    pnTeclado = new QWidget(pnFundo);
    pnTeclado->setObjectName(QStringLiteral("pnTeclado"));
    fundo->addWidget(pnTeclado, 1);
    TouchKeyboard1 = new QWidget(pnTeclado);
    TouchKeyboard1->setObjectName(QStringLiteral("TouchKeyboard1"));

    auto* principal = new QHBoxLayout(pnPrincipal);
    principal->setContentsMargins(3, 3, 3, 3);
    principal->setSpacing(3);
    Panel1 = zvui::NovoPainelBranco(pnPrincipal, QStringLiteral("Panel1"));
    principal->addWidget(Panel1, 1);
    auto* p1 = new QVBoxLayout(Panel1);
    GroupBox1 = new QGroupBox(Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    p1->addWidget(GroupBox1);
    auto* grupo = new QVBoxLayout(GroupBox1);
    lbTitulo = new QLabel(GroupBox1);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbTitulo->setFixedHeight(49);
    lbTitulo->setAlignment(Qt::AlignCenter);
    lbTitulo->setWordWrap(true);
    grupo->addWidget(lbTitulo);
    // Plain text: what it shows comes from outside (a platform's answer) and must read as it came.
    lbDetalhe = new QLabel(GroupBox1);
    lbDetalhe->setObjectName(QStringLiteral("lbDetalhe"));
    lbDetalhe->setTextFormat(Qt::PlainText);
    lbDetalhe->setAlignment(Qt::AlignCenter);
    lbDetalhe->setWordWrap(true);
    lbDetalhe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lbDetalhe->hide();
    grupo->addWidget(lbDetalhe);
    grupo->addStretch(1);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedHeight(33);
    grupo->addWidget(Edit1);

    Panel2 = zvui::NovoPainelBranco(pnPrincipal, QStringLiteral("Panel2"));
    principal->addWidget(Panel2);
    auto* p2 = new QVBoxLayout(Panel2);
    const bool toque = ModoAutoAtendimento();
    btnConfirmar = new QPushButton(toque ? QStringLiteral("Confirmar") : QStringLiteral("&Confirmar"), Panel2);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setFixedSize(57, 49);
    btnConfirmar->setDefault(true);
    btnCancelar = new QPushButton(toque ? QStringLiteral("Cancelar") : QStringLiteral("C&ancelar"), Panel2);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setFixedSize(57, 49);
    btnCancelar->setAutoDefault(false);
    zvui::AlargaBotoesAoTexto({btnConfirmar, btnCancelar});
    p2->addWidget(btnConfirmar);
    p2->addWidget(btnCancelar);
    connect(btnConfirmar, &QPushButton::clicked, this, &TFObterCampo::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &TFObterCampo::reject);

    Edit1->installEventFilter(this);
    resize(617, AlturaJanela);
}

void TFObterCampo::Prepara(const QString& caption, const QString& titulo, const QString& valor, int tamanhoMaximo,
                           int tamanhoMinimo, zv::TCOperacaoCampo operacao, const QString& detalhe)
{
    Operacao = operacao;
    setWindowTitle(caption);
    lbTitulo->setText(titulo);
    lbDetalhe->setText(detalhe);
    lbDetalhe->setVisible(!detalhe.isEmpty());
    if (!detalhe.isEmpty()) {
        // The top panel grows by what the detail takes at the width it is given there, so the title, the
        // detail and the edit all keep their room.
        layout()->activate();
        const int espaco = GroupBox1->layout()->spacing();
        const int altura = lbDetalhe->heightForWidth(lbDetalhe->width()) + std::max(espaco, 0);
        pnPrincipal->setFixedHeight(AlturaPainelPrincipal + altura);
        resize(width(), AlturaJanela + altura);
    }
    TamanhoMinimo = tamanhoMinimo;
    TamanhoMaximo = tamanhoMaximo;
    ValorInicial = 0;
    if (!valor.isEmpty()) {
        bool ok = false;
        const double numero = operacao == zv::tcDouble ? zv::Regional::LeNumero(valor, &ok) : 0;
        if (operacao == zv::tcDouble && ok && numero > 0)
            ValorInicial = numero;
        else
            Edit1->setText(valor);
    }
}

void TFObterCampo::showEvent(QShowEvent* e)
{
    Edit1->setEchoMode(QLineEdit::Normal);
    switch (Operacao) {
    case zv::tcDouble:
        Edit1->setText(ValorInicial > 0 ? TextoNumero(ValorInicial) : QStringLiteral("0,00"));
        break;
    case zv::tcInteger:
        if (Edit1->text().trimmed().isEmpty())
            Edit1->setText(QStringLiteral("0"));
        break;
    case zv::tcSenha:
        Edit1->clear();
        Edit1->setEchoMode(QLineEdit::Password);
        break;
    case zv::tcString:
        break;
    }
    OcultaTeclado(this, false);
    zvui::CentraNaTela(this);
    QDialog::showEvent(e);
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

bool TFObterCampo::AceitaCaractere(QChar c) const
{
    if (c == QLatin1Char('\b') || c == QLatin1Char('\r'))
        return true;
    if (c.unicode() > 255 && Operacao == zv::tcDouble)
        return false;
    const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (Operacao == zv::tcDouble && !digito && c != QChar(zv::Regional::SeparadorDecimal))
        return false;
    if (Operacao == zv::tcInteger && !digito)
        return false;
    if (TamanhoMaximo > 0 && Edit1->text().trimmed().size() >= TamanhoMaximo)
        return false;
    return true;
}

bool TFObterCampo::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == Edit1 && e->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(e);
        if (tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            return false;
        const QString texto = tecla->text();
        if (texto.isEmpty())
            return false;   // not a character: arrows, Delete, Home...
        for (QChar c : texto)
            if (!AceitaCaractere(c))
                return true;
    }
    return QDialog::eventFilter(alvo, e);
}

void TFObterCampo::accept()
{
    if (TamanhoMinimo > 0 && Edit1->text().trimmed().size() < TamanhoMinimo) {
        zv::ExibeMensagem(QStringLiteral("O Tamanho Mínimo para este campo e: ") + QString::number(TamanhoMinimo),
                          zv::TAPressioneESC);
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

bool ObterCampoJanela(const QString& caption, const QString& titulo, QString& valor, int tamanhoMaximo,
                      int tamanhoMinimo, zv::TCOperacaoCampo operacao, const QString& detalhe)
{
    auto janela = std::make_unique<TFObterCampo>();
    FObterCampo = janela.get();
    janela->Prepara(caption, titulo, valor, tamanhoMaximo, tamanhoMinimo, operacao, detalhe);
    const bool confirmou = janela->exec() == QDialog::Accepted;
    valor = confirmou ? janela->Edit1->text().trimmed() : QString();
    return confirmou;
}
