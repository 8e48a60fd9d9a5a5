#include "app/uEncerramentoSessao.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zv {

namespace {

// The signal handler only writes a byte; the main thread reads it from its message loop.
int gPar[2] = {-1, -1};
std::atomic<bool> gSolicitado{false};

void AoSinal(int)
{
    gSolicitado = true;
    const char c = 1;
    const ssize_t n = ::write(gPar[0], &c, 1);
    (void)n;
}

} // namespace

bool EncerramentoSessaoSolicitado() { return gSolicitado; }

void InstalaEncerramentoSessao()
{
    if (gPar[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gPar) != 0)
        return;
    for (const int fd : gPar)
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    auto* aviso = new QSocketNotifier(gPar[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(aviso, &QSocketNotifier::activated, aviso, [] {
        char lidos[16];
        while (::read(gPar[1], lidos, sizeof lidos) > 0) {
        }
        // Every loop running now ends (a modal window's too), and with them the run.
        QCoreApplication::exit(0);
    });
    struct sigaction acao = {};
    acao.sa_handler = AoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    for (const int sinal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sinal, &acao, nullptr);
}

} // namespace zv
