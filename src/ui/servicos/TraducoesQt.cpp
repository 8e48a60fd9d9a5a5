#include "ui/servicos/TraducoesQt.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace zvui {

std::vector<QTranslator*> InstalaTraducoesQt(const QString& pasta)
{
    std::vector<QTranslator*> instalados;
    auto* app = QCoreApplication::instance();
    if (!app)
        return instalados;
    // The windows speak the shop's language whatever the machine's locale (the regional settings are
    // fixed the same way); qtbase holds the widgets' and the print dialogs' texts.
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    for (const char* catalogo : {"qtbase", "qtmultimedia"}) {
        auto* tradutor = new QTranslator(app);
        if (tradutor->load(portugues, QString::fromLatin1(catalogo), QStringLiteral("_"), pasta)
            && QCoreApplication::installTranslator(tradutor))
            instalados.push_back(tradutor);
        else
            delete tradutor;
    }
    return instalados;
}

} // namespace zvui
