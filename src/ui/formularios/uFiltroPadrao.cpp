#include "ui/formularios/uFiltroPadrao.h"

#include "platform/Dialogos.h"
#include "platform/Processos.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"
#include "ui/controles/EnterTabC.h"
#include "ui/dialogos/uFuncoesJanelas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString Parametro = QStringLiteral(":valor");

// The typed number as the database reads it ("." decimal separator); false when it is none.
bool NumeroDigitado(const QString& texto, bool decimal, QString& numero)
{
    const QString t = texto.trimmed();
    bool ok = false;
    if (!decimal) {
        const qlonglong n = t.toLongLong(&ok);
        if (ok)
            numero = QString::number(n);
        return ok;
    }
    QString p = t;
    p.replace(u',', u'.');
    const double d = p.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    numero = p;
    return true;
}

QString Comparacao(const QString& operador)
{
    static const std::pair<const char*, const char*> ops[] = {
        {"Maior ou Igual", " >= "}, {"Menor ou Igual", " <= "}, {"Maior", " > "},
        {"Menor", " < "},           {"Igual", " = "},           {"Diferente", " <> "}};
    for (const auto& [nome, sinal] : ops)
        if (operador == QString::fromUtf8(nome))
            return QString::fromLatin1(sinal);
    return {};
}

} // namespace

TFFiltroPadrao::TFFiltroPadrao(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FFiltroPadrao"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    PainelSuperior = new QWidget(this);
    PainelSuperior->setObjectName(QStringLiteral("PainelSuperior"));
    PainelSuperior->setAutoFillBackground(true);
    QPalette pal = PainelSuperior->palette();
    pal.setColor(QPalette::Window, Qt::white);
    PainelSuperior->setPalette(pal);
    raiz->addWidget(PainelSuperior, 1);
    auto* sup = new QVBoxLayout(PainelSuperior);
    lbOperador = new QLabel(QStringLiteral("Operador "), PainelSuperior);
    lbOperador->setObjectName(QStringLiteral("lbOperador"));
    sup->addWidget(lbOperador);
    cbOperador = new QComboBox(PainelSuperior);
    cbOperador->setObjectName(QStringLiteral("cbOperador"));
    cbOperador->setEditable(false);
    sup->addWidget(cbOperador);
    lbCampo = new QLabel(PainelSuperior);
    lbCampo->setObjectName(QStringLiteral("lbCampo"));
    sup->addWidget(lbCampo);
    PainelValor = new QWidget(PainelSuperior);
    new QVBoxLayout(PainelValor);
    PainelValor->layout()->setContentsMargins(0, 0, 0, 0);
    sup->addWidget(PainelValor);

    PainelInferior = new QWidget(this);
    PainelInferior->setObjectName(QStringLiteral("PainelInferior"));
    raiz->addWidget(PainelInferior);
    auto* inf = new QHBoxLayout(PainelInferior);
    BtnSuporte = new QPushButton(QStringLiteral("Suporte"), PainelInferior);
    BtnSuporte->setObjectName(QStringLiteral("BtnSuporte"));
    BtnSuporte->setToolTip(QStringLiteral("F7"));
    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar"), PainelInferior);
    BtnConfirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    BtnConfirmar->setToolTip(QStringLiteral("F9"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), PainelInferior);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setToolTip(QStringLiteral("F10"));
    for (QPushButton* b : {BtnSuporte, BtnConfirmar, BtnCancelar})
        b->setAutoDefault(false);
    inf->addWidget(BtnSuporte);
    inf->addStretch(1);
    inf->addWidget(BtnConfirmar);
    inf->addWidget(BtnCancelar);
    connect(BtnConfirmar, &QPushButton::clicked, this, [this] { BtnConfirmarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    connect(BtnSuporte, &QPushButton::clicked, this, [this] { BtnSuporteClick(); });
    for (auto [tecla, botao] : {std::pair{Qt::Key_F9, BtnConfirmar}, std::pair{Qt::Key_F10, BtnCancelar},
                                std::pair{Qt::Key_F7, BtnSuporte}}) {
        auto* atalho = new QShortcut(QKeySequence(tecla), this);
        QPushButton* b = botao;
        connect(atalho, &QShortcut::activated, b, &QPushButton::click);
    }
    EnterTabC1 = new TEnterTabC(this);
    EnterTabC1->setObjectName(QStringLiteral("EnterTabC1"));
    EnterTabC1->SetEnterAsTab(true);
    resize(320, 190);
}

void TFFiltroPadrao::DefineOperadores(const QStringList& operadores)
{
    cbOperador->clear();
    cbOperador->addItems(operadores);
    cbOperador->setCurrentIndex(-1);
}

void TFFiltroPadrao::LiberaFoco()
{
    if (QWidget* w = QApplication::focusWidget(); w && w->window() == this)
        w->clearFocus();
}

void TFFiltroPadrao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    zvui::CentraNaTela(this);
    Prepara();
}

QString TFFiltroPadrao::Descricao(const QString& operador, const QString& valor) const
{
    return Caption + QLatin1Char(' ') + operador + QLatin1Char(' ') + valor;
}

void TFFiltroPadrao::BtnConfirmarClick()
{
    LiberaFoco();
    const QString valor = ValorDigitado();
    if (valor.isEmpty())
        return;
    const QString operador = cbOperador->currentText();
    TCondicaoSQL condicao;
    if (!MontaCondicao(operador, valor, condicao)) {
        zv::ExibeMensagem(QStringLiteral("Valor Inválido!"), zv::TAPressioneESC);
        return;
    }
    Retorno = condicao;
    if (mFiltro) {
        const QString d = Descricao(operador, valor);
        QString t = mFiltro->toPlainText();
        if (!t.isEmpty() && !t.endsWith(u'\n'))
            t += u'\n';
        mFiltro->setPlainText(t.isEmpty() ? d : t + QStringLiteral(" | ") + d);
    }
    accept();
}

void TFFiltroPadrao::BtnCancelarClick()
{
    LiberaFoco();
    Retorno = TCondicaoSQL();
    reject();
}

void TFFiltroPadrao::BtnSuporteClick()
{
    LiberaFoco();
    zv::AbreSuporteRemoto();
}

// --- text -------------------------------------------------------------------------------------------------
TFFiltroString::TFFiltroString(QWidget* parent) : TFFiltroPadrao(parent)
{
    setObjectName(QStringLiteral("FFiltroString"));
    setWindowTitle(QStringLiteral("Filtrar Texto"));
    DefineOperadores({QStringLiteral("Igual"), QStringLiteral("Diferente"), QStringLiteral("Contém")});
    edtcampo = new QLineEdit(PainelValor);
    edtcampo->setObjectName(QStringLiteral("edtcampo"));
    PainelValor->layout()->addWidget(edtcampo);
}

QString TFFiltroString::ValorDigitado() const
{
    return edtcampo->text();
}

bool TFFiltroString::MontaCondicao(const QString& operador, const QString& valor, TCondicaoSQL& c)
{
    if (operador == QLatin1String("Igual") || operador == QLatin1String("Diferente")) {
        c.Texto = QStringLiteral(" upper (") + Coluna + (operador == QLatin1String("Igual") ? QStringLiteral(") = upper(") : QStringLiteral(") <> upper("))
                  + Parametro + QStringLiteral(")");
        c.Parametros = {{QStringLiteral("valor"), Variant(valor)}};
    } else if (operador == QStringLiteral("Contém")) {
        c.Texto = QStringLiteral(" ") + Coluna + QStringLiteral(" ilike ") + Parametro + QStringLiteral(" ");
        c.Parametros = {{QStringLiteral("valor"), Variant(QLatin1Char('%') + valor + QLatin1Char('%'))}};
    }
    return true;
}

void TFFiltroString::Prepara()
{
    lbCampo->setText(Caption);
    edtcampo->clear();
    cbOperador->setFocus();
}

// --- numbers ----------------------------------------------------------------------------------------------
TFFiltroNumero::TFFiltroNumero(QWidget* parent, bool decimal) : TFFiltroPadrao(parent), FDecimal(decimal)
{
    setObjectName(decimal ? QStringLiteral("FFiltroDouble") : QStringLiteral("FFiltroInteger"));
    setWindowTitle(QStringLiteral("Filtrar Valor"));
    DefineOperadores({QStringLiteral("Maior ou Igual"), QStringLiteral("Menor ou Igual"), QStringLiteral("Maior"),
                      QStringLiteral("Menor"), QStringLiteral("Igual"), QStringLiteral("Diferente")});
    edtCampo = new QLineEdit(PainelValor);
    edtCampo->setObjectName(QStringLiteral("edtCampo"));
    PainelValor->layout()->addWidget(edtCampo);
}

QString TFFiltroNumero::ValorDigitado() const
{
    return edtCampo->text();
}

bool TFFiltroNumero::MontaCondicao(const QString& operador, const QString& valor, TCondicaoSQL& c)
{
    QString numero;
    if (!NumeroDigitado(valor, FDecimal, numero))
        return false;
    const QString sinal = Comparacao(operador);
    if (sinal.isEmpty())
        return true;
    c.Texto = QStringLiteral(" ") + Coluna + sinal + QStringLiteral("cast(") + Parametro + QStringLiteral(" as numeric) ");
    c.Parametros = {{QStringLiteral("valor"), Variant(numero)}};
    return true;
}

void TFFiltroNumero::Prepara()
{
    lbCampo->setText(Caption);
    edtCampo->clear();
    cbOperador->setFocus();
}

// --- dates ------------------------------------------------------------------------------------------------
TFFiltroDate::TFFiltroDate(QWidget* parent) : TFFiltroPadrao(parent)
{
    setObjectName(QStringLiteral("FFiltroDate"));
    setWindowTitle(QStringLiteral("Filtro Data"));
    DefineOperadores({QStringLiteral("Igual"), QStringLiteral("Menor ou Igual"), QStringLiteral("Menor"),
                      QStringLiteral("Maior"), QStringLiteral("Maior ou Igual")});
    dtData = new QDateEdit(PainelValor);
    dtData->setObjectName(QStringLiteral("dtData"));
    dtData->setDisplayFormat(QString::fromLatin1(zv::Regional::FormatoDataCurta));
    dtData->setCalendarPopup(true);
    PainelValor->layout()->addWidget(dtData);
}

QString TFFiltroDate::ValorDigitado() const
{
    return dtData->date().isValid() ? dtData->text() : QString();
}

bool TFFiltroDate::MontaCondicao(const QString& operador, const QString& valor, TCondicaoSQL& c)
{
    bool ok = false;
    const QDate d = zv::Regional::LeData(valor, &ok);
    if (!ok)
        return false;
    const QString sinal = Comparacao(operador);
    if (sinal.isEmpty())
        return true;
    c.Texto = QStringLiteral(" ") + Coluna + sinal + QStringLiteral("cast(") + Parametro + QStringLiteral(" as date) ");
    c.Parametros = {{QStringLiteral("valor"), Variant(d.toString(QStringLiteral("yyyy-MM-dd")))}};
    return true;
}

void TFFiltroDate::Prepara()
{
    lbCampo->setText(Caption);
    dtData->setDate(zv::Agora().date());
    cbOperador->setFocus();
}

// --- yes/no -----------------------------------------------------------------------------------------------
TFFiltroBoolean::TFFiltroBoolean(QWidget* parent) : TFFiltroPadrao(parent)
{
    setObjectName(QStringLiteral("FFiltroBoolean"));
    setWindowTitle(QStringLiteral("Filtrar Opção"));
    // No operator to choose: the list is kept but out of sight.
    lbOperador->hide();
    cbOperador->hide();
    chCampo = new QCheckBox(PainelValor);
    chCampo->setObjectName(QStringLiteral("chCampo"));
    PainelValor->layout()->addWidget(chCampo);
}

QString TFFiltroBoolean::ValorDigitado() const
{
    return chCampo->isChecked() ? QStringLiteral("Sim") : QStringLiteral("Não");
}

bool TFFiltroBoolean::MontaCondicao(const QString&, const QString&, TCondicaoSQL& c)
{
    c.Texto = QStringLiteral(" ") + Coluna + (chCampo->isChecked() ? QStringLiteral(" is true ") : QStringLiteral(" is false "));
    return true;
}

void TFFiltroBoolean::Prepara()
{
    chCampo->setText(Caption);
    chCampo->setChecked(false);
}

QString TFFiltroBoolean::Descricao(const QString&, const QString& valor) const
{
    return Caption + QLatin1Char(' ') + valor;
}
