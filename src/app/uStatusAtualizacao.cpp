#include "app/uStatusAtualizacao.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace zv {

TFStatusAtualizacao::TFStatusAtualizacao(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FStatusAtualizacao"));
    setFixedSize(593, 226);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 84, 166));
    setPalette(pal);

    auto* painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("Panel1"));
    painel->setAutoFillBackground(true);
    QPalette branco = painel->palette();
    branco.setColor(QPalette::Window, Qt::white);
    branco.setColor(QPalette::WindowText, QColor(0, 0, 128));
    painel->setPalette(branco);

    auto* imagem = new QLabel(painel);
    imagem->setObjectName(QStringLiteral("Image1"));
    imagem->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(64, 64));
    LbAguarde = new QLabel(QStringLiteral("Aguarde Realizando Atualização do Sistema."), painel);
    LbAguarde->setObjectName(QStringLiteral("Label1"));
    LbAguarde->setAlignment(Qt::AlignCenter);
    LbAguarde->setWordWrap(true);
    QFont f = LbAguarde->font();
    f.setPointSize(16);
    f.setBold(true);
    LbAguarde->setFont(f);
    auto* linha = new QHBoxLayout(painel);
    linha->addWidget(imagem);
    linha->addWidget(LbAguarde, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumHeight(28);
    // The status text is drawn on the bar: the label lives inside it and fills it.
    LbStatus = new QLabel(QStringLiteral("..."), ProgressBar1);
    LbStatus->setObjectName(QStringLiteral("LbStatus"));
    LbStatus->setAlignment(Qt::AlignCenter);
    LbStatus->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(10, 10, 10, 10);
    coluna->addWidget(painel, 1);
    coluna->addWidget(ProgressBar1);

    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    QCoreApplication::processEvents();
}

void TFStatusAtualizacao::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LbStatus->setGeometry(ProgressBar1->rect());
}

void TFStatusAtualizacao::Mostrar()
{
    show();
    raise();
    LbStatus->setGeometry(ProgressBar1->rect());
    QCoreApplication::processEvents();
}

void TFStatusAtualizacao::Fechar()
{
    close();
    QCoreApplication::processEvents();
}

void TFStatusAtualizacao::Status(const QString& texto)
{
    LbStatus->setGeometry(ProgressBar1->rect());
    LbStatus->setText(texto);
    QCoreApplication::processEvents();
}

void TFStatusAtualizacao::Barra(int posicao, int maximo)
{
    ProgressBar1->setMaximum(std::max(maximo, 0));
    ProgressBar1->setValue(std::clamp(posicao, 0, std::max(maximo, 0)));
}

void TFStatusAtualizacao::Titulo(const QString& texto)
{
    setWindowTitle(texto);
}

std::unique_ptr<IStatusAtualizacao> TFStatusAtualizacao::Nova()
{
    // Only a program with windows shows one; the command-line tools run without.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    return std::make_unique<TFStatusAtualizacao>();
}

} // namespace zv
