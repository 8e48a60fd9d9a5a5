#include "platform/InstanciaUnica.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>

namespace zv {

namespace {

QMutex& Trava()
{
    static QMutex m;
    return m;
}

QString& PastaDefinida()
{
    static QString pasta;
    return pasta;
}

// The locks this process holds, by name.
std::map<QString, std::unique_ptr<QLockFile>>& Travas()
{
    static std::map<QString, std::unique_ptr<QLockFile>> travas;
    return travas;
}

} // namespace

QString PastaTravas()
{
    {
        QMutexLocker l(&Trava());
        if (!PastaDefinida().isEmpty())
            return PastaDefinida();
    }
    // Tests that run several copies of the program side by side give each its own folder.
    const QString ambiente = qEnvironmentVariable("QUORVANE_PASTA_TRAVAS");
    if (!ambiente.isEmpty())
        return ambiente;
    for (const char* candidata : {"/run/lock", "/var/lock", "/tmp"}) {
        const QFileInfo info(QString::fromLatin1(candidata));
        if (info.isDir() && info.isWritable())
            return info.absoluteFilePath();
    }
    return QDir::tempPath();
}

void DefinePastaTravas(const QString& pasta)
{
    QMutexLocker l(&Trava());
    PastaDefinida() = pasta;
}

bool CriaMutexNomeado(const QString& nome)
{
    const QString arquivo = PastaTravas() + QLatin1Char('/') + nome + QStringLiteral(".lock");
    QMutexLocker l(&Trava());
    auto& travas = Travas();
    if (travas.count(nome))
        return false;
    auto trava = std::make_unique<QLockFile>(arquivo);
    // Only a holder that is gone frees the lock; the default would free it after 30 s of age.
    trava->setStaleLockTime(0);
    if (trava->tryLock(0)) {
        travas.emplace(nome, std::move(trava));
        return false;
    }
    if (trava->error() == QLockFile::LockFailedError) {
        // A file left by a copy of another user that has ended cannot be removed from the shared folder;
        // it must not keep the program from starting until the next boot.
        qint64 pid = 0;
        QString maquina, aplicacao;
        if (trava->getLockInfo(&pid, &maquina, &aplicacao) && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == -1
            && errno == ESRCH) {
            std::fprintf(stderr, "Trava %s: %s ficou de uma cópia encerrada e não pode ser removida\n",
                         qPrintable(nome), qPrintable(arquivo));
            return false;
        }
        return true;
    }
    std::fprintf(stderr, "Trava %s: não foi possível criar %s\n", qPrintable(nome), qPrintable(arquivo));
    return false;
}

void LiberaMutexNomeado(const QString& nome)
{
    QMutexLocker l(&Trava());
    Travas().erase(nome);
}

} // namespace zv
