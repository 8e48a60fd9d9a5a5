// The computer-wide named lock against a second process: a forked child takes it, the parent is refused
// while the child lives (however old the lock file is) and takes it over once the child has died without
// giving it back.
#include "platform/InstanciaUnica.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Nome = QStringLiteral("QuorvaneIntegracaoTeste");

// Another process that takes the lock, when it can, and holds it until it is killed.
class OutraCopia {
public:
    explicit OutraCopia(const QString& pasta)
    {
        int canal[2];
        EXPECT_EQ(pipe(canal), 0);
        FPid = fork();
        if (FPid == 0) {
            close(canal[0]);
            // The fork inherits this process's own record of its locks; a copy of the program started
            // anew has none, so the child goes to the file directly.
            QLockFile trava(pasta + QLatin1Char('/') + Nome + QStringLiteral(".lock"));
            trava.setStaleLockTime(0);
            const char resposta = trava.tryLock(0) ? 's' : 'n';
            (void)!write(canal[1], &resposta, 1);
            for (;;)
                pause();
        }
        close(canal[1]);
        char resposta = 0;
        EXPECT_EQ(read(canal[0], &resposta, 1), 1);
        close(canal[0]);
        FTomou = resposta == 's';
    }
    ~OutraCopia() { Mata(); }
    bool Tomou() const { return FTomou; }
    // Ends without giving the lock back, as a crash would.
    void Mata()
    {
        if (FPid > 0) {
            kill(FPid, SIGKILL);
            waitpid(FPid, nullptr, 0);
            FPid = -1;
        }
    }

private:
    pid_t FPid = -1;
    bool FTomou = false;
};

} // namespace

TEST(InstanciaUnica, OneCopyPerComputer)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    zv::DefinePastaTravas(pasta.path());
    {
        OutraCopia outra(pasta.path());
        ASSERT_TRUE(outra.Tomou());
        EXPECT_TRUE(zv::CriaMutexNomeado(Nome));

        // Age alone frees nothing: the holder still runs.
        const QString arquivo = pasta.filePath(Nome + QStringLiteral(".lock"));
        ASSERT_TRUE(QFile::exists(arquivo));
        const struct timeval antigo[2] = {{1000, 0}, {1000, 0}};
        ASSERT_EQ(utimes(QFile::encodeName(arquivo).constData(), antigo), 0);
        EXPECT_TRUE(zv::CriaMutexNomeado(Nome));

        outra.Mata();
        EXPECT_FALSE(zv::CriaMutexNomeado(Nome));
    }
    // Held by this process now: asking again is no second copy, and another process is refused.
    EXPECT_FALSE(zv::CriaMutexNomeado(Nome));
    {
        OutraCopia outra(pasta.path());
        EXPECT_FALSE(outra.Tomou());
    }
    zv::LiberaMutexNomeado(Nome);
    {
        OutraCopia outra(pasta.path());
        EXPECT_TRUE(outra.Tomou());
    }
    zv::LiberaMutexNomeado(Nome);
    zv::DefinePastaTravas(QString());
}

TEST(InstanciaUnica, AFolderThatCannotHoldTheLockDoesNotStopTheProgram)
{
    zv::DefinePastaTravas(QStringLiteral("/nao/existe/pasta"));
    EXPECT_FALSE(zv::CriaMutexNomeado(Nome));
    zv::LiberaMutexNomeado(Nome);
    zv::DefinePastaTravas(QString());
}
