// Quorvane Integração: the program's entry point. It takes no command-line arguments.
#include "app/uPrograma.h"
#include "app/uStatusAtualizacao.h"
#include "app/uDMAtualizacao.h"
#include "platform/Regional.h"
#include "ui/DialogosJanela.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#if __has_include("app/uPrincipal.h")
#include "app/uPrincipal.h"
#define QUORVANE_TEM_PRINCIPAL 1
#endif

namespace {

std::unique_ptr<QWidget> CriaPrincipal()
{
#ifdef QUORVANE_TEM_PRINCIPAL
    return std::make_unique<TFPrincipal>();
#else
    // Until the main window is part of the program: a window that shows the login went through.
    auto janela = std::make_unique<QWidget>();
    janela->setObjectName(QStringLiteral("FPrincipal"));
    janela->setWindowTitle(QString::fromUtf8(zv::TituloAplicacao));
    auto* texto = new QLabel(QStringLiteral("Login efetuado."), janela.get());
    auto* layout = new QVBoxLayout(janela.get());
    layout->addWidget(texto);
    janela->resize(420, 200);
    return janela;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::Regional::Instala();
    InstalaDialogosJanela();
    zv::DefineFabricaStatus([] { return zv::TFStatusAtualizacao::Nova(); });
    return zv::ExecutaPrograma(CriaPrincipal);
}
