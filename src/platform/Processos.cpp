#include "platform/Processos.h"

#include "platform/Log.h"
#include "platform/PastaPrograma.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace zv {
namespace {

QMutex mutexSuporte;
std::function<void(const QString&)> baixaSuporte;
QMutex mutexObservador;
std::function<void(const QString&, const QStringList&)> observadorInicio;

// The executable of a running process; empty when it cannot be read (another user's, a kernel thread).
// A file replaced while the process runs is reported by the kernel with " (deleted)" after its name;
// that process still runs our folder's program and counts.
QString executavelDoProcesso(qint64 pid)
{
    QString alvo = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    const QLatin1String apagado(" (deleted)");
    if (alvo.endsWith(apagado))
        alvo.chop(apagado.size());
    return alvo;
}

bool vivo(qint64 pid)
{
    // A zombie has ended; only its parent's wait is missing.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray linha = stat.readAll();
    const qsizetype fecha = linha.lastIndexOf(')');
    return fecha < 0 || linha.mid(fecha + 2, 1) != "Z";
}

bool termina(qint64 pid)
{
    if (::kill(static_cast<pid_t>(pid), SIGTERM) != 0)
        return false;
    QElapsedTimer t;
    t.start();
    while (vivo(pid) && t.elapsed() < 3000)
        QThread::msleep(20);
    if (vivo(pid))
        return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
    return true;
}

} // namespace

bool IniciaProcesso(const QString& programa, const QStringList& argumentos, const QString& pastaTrabalho, qint64* pid)
{
    const QFileInfo info(programa);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return false;
    const QString pasta = pastaTrabalho.isEmpty() ? PastaPrograma() : pastaTrabalho;
    if (!QProcess::startDetached(info.absoluteFilePath(), argumentos, pasta, pid))
        return false;
    std::function<void(const QString&, const QStringList&)> observador;
    {
        const QMutexLocker l(&mutexObservador);
        observador = observadorInicio;
    }
    if (observador)
        observador(info.absoluteFilePath(), argumentos);
    return true;
}

void DefineObservadorInicioProcesso(std::function<void(const QString&, const QStringList&)> observador)
{
    const QMutexLocker l(&mutexObservador);
    observadorInicio = std::move(observador);
}

QList<TProcesso> ProcessosDaPasta(const QString& pasta)
{
    QList<TProcesso> r;
    const QString base = QFileInfo(pasta).canonicalFilePath();
    if (base.isEmpty())
        return r;
    const qint64 proprio = ::getpid();
    const QStringList entradas = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entradas) {
        bool ok = false;
        const qint64 pid = e.toLongLong(&ok);
        if (!ok || pid == proprio)
            continue;
        const QString exe = executavelDoProcesso(pid);
        if (exe.isEmpty() || QFileInfo(exe).path() != base)
            continue;
        r.append({pid, exe});
    }
    return r;
}

bool FinalizaProcesso(const QString& nomeExecutavel)
{
    const QString nome = nomeExecutavel.trimmed();
    if (nome.isEmpty())
        return false;
    bool resultado = false;
    for (const TProcesso& p : ProcessosDaPasta(PastaPrograma())) {
        if (QFileInfo(p.Executavel).fileName().compare(nome, Qt::CaseInsensitive) == 0
            || p.Executavel.compare(nome, Qt::CaseInsensitive) == 0)
            resultado = termina(p.Pid);
    }
    return resultado;
}

void DefineBaixaSuporteRemoto(std::function<void(const QString&)> baixa)
{
    QMutexLocker l(&mutexSuporte);
    baixaSuporte = std::move(baixa);
}

void AbreSuporteRemoto()
{
    try {
        const QString arquivo = CaminhoNaPasta(QString::fromLatin1(NomeSuporteRemoto));
        // A running copy is always closed and started anew.
        FinalizaProcesso(QString::fromLatin1(NomeSuporteRemoto));
        if (!QFileInfo::exists(arquivo)) {
            std::function<void(const QString&)> baixa;
            {
                QMutexLocker l(&mutexSuporte);
                baixa = baixaSuporte;
            }
            if (baixa)
                baixa(arquivo);
        }
        IniciaProcesso(arquivo);
    } catch (const std::exception& e) {
        GravaLog(QStringLiteral("Funcoes"), QString(), QStringLiteral("AbreSuporteRemoto"), QString::fromUtf8(e.what()),
                 false, false);
    }
}

} // namespace zv
