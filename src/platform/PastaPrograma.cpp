#include "platform/PastaPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace zv {
namespace {
QMutex mutexPasta;
QString pastaDefinida;
}

QString PastaPrograma()
{
    QMutexLocker lock(&mutexPasta);
    if (!pastaDefinida.isEmpty())
        return pastaDefinida;
    const QString env = qEnvironmentVariable("QUORVANE_PASTA");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    if (QCoreApplication::instance())
        return QDir::cleanPath(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2));
}

void DefinePastaPrograma(const QString& pasta)
{
    QMutexLocker lock(&mutexPasta);
    pastaDefinida = pasta.isEmpty() ? QString() : QDir::cleanPath(pasta);
}

QString CaminhoNaPasta(const QString& nome) { return PastaPrograma() + QLatin1Char('/') + nome; }

QString NomeExecutavel()
{
    QString caminho = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                   : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(caminho).completeBaseName();
}

} // namespace zv
