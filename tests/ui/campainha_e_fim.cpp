// The bell played through the program's own player, and the end of the process as the program ends: it
// must end with 0. The player's sound effect, once freed after the application object, crashed the exit.
// Run by CTest with QUORVANE_PASTA pointing at the folder of the built program, beside its Sons folder.
#include "platform/Som.h"
#include "ui/servicos/TelaSom.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const zvui::TTelaSomInstalada telaSom;
    const QString campainha = zv::CaminhoSom(QStringLiteral("campainha.wav"));
    if (!QFileInfo(campainha).isFile()) {
        std::fprintf(stderr, "FALHOU: a campainha não está em %s\n", qPrintable(campainha));
        return 1;
    }
    zv::TocaSom(QStringLiteral("campainha.wav"), true);
    // Long enough for the bell to load and sound at least once.
    QTimer::singleShot(2000, &app, &QCoreApplication::quit);
    const int r = app.exec();
    std::printf("%s\n", r == 0 ? "1 passed, 0 failed" : "0 passed, 1 failed");
    return r;
}
