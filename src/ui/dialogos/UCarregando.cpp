#include "ui/dialogos/UCarregando.h"

#include "platform/Log.h"
#include "ui/dialogos/uFuncoesJanelas.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

namespace {
QPointer<TFCarregando> FCarregando;
}

TFCarregando::TFCarregando(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FCarregando"));
    setWindowTitle(QStringLiteral("Carregando"));
    zvui::AplicaCorFundo(this);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(3, 3, 3, 3);
    Panel1 = zvui::NovoPainelBranco(this, QStringLiteral("Panel1"));
    raiz->addWidget(Panel1);
    auto* painel = new QVBoxLayout(Panel1);
    GroupBox1 = new QGroupBox(Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    painel->addWidget(GroupBox1);
    auto* grupo = new QVBoxLayout(GroupBox1);
    Label1 = new QLabel(QStringLiteral("Processando..."), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFixedHeight(70);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    grupo->addWidget(Label1);
    ProgressBar1 = new QProgressBar(GroupBox1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFixedHeight(21);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    grupo->addWidget(ProgressBar1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &TFCarregando::Avanca);
    resize(512, 159);
}

void TFCarregando::Avanca()
{
    const int valor = ProgressBar1->value() + 5;
    ProgressBar1->setValue(valor >= 100 ? 1 : valor);
}

void TFCarregando::showEvent(QShowEvent* e)
{
    zvui::CentraNaTela(this);
    QDialog::showEvent(e);
    Timer1->start();
}

void TFCarregando::hideEvent(QHideEvent* e)
{
    Timer1->stop();
    QDialog::hideEvent(e);
}

TFCarregando* JanelaCarregando() { return FCarregando.data(); }

void CarregandoJanela(zv::TAcaoCarregando acao)
{
    if (acao == zv::TCInicio) {
        try {
            if (!FCarregando)
                FCarregando = new TFCarregando();
            FCarregando->show();
            QCoreApplication::processEvents();
            FCarregando->raise();
        } catch (const std::exception& e) {
            zv::GravaLogSimples(QStringLiteral("Carregando.TCInicio"), QString::fromUtf8(e.what()), false);
        }
    } else {
        try {
            if (FCarregando) {
                FCarregando->close();
                delete FCarregando.data();
            }
            FCarregando = nullptr;
        } catch (const std::exception& e) {
            zv::GravaLogSimples(QStringLiteral("Carregando.TCFim"), QString::fromUtf8(e.what()), false);
        }
    }
}

void AtualizaCarregandoJanela(const QString& texto)
{
    if (!FCarregando || texto.isEmpty())
        return;
    FCarregando->Label1->setText(texto);
    QCoreApplication::processEvents();
}
