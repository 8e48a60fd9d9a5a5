#pragma once
// What the fake partners run by hand share: the command line ("--porta N": the same port at every start,
// so the settings written for it still hold) and the wait for the end. In the foreground of a terminal
// Enter ends it; with no terminal (a script, input from /dev/null, a service, the background) or once the
// terminal's input is closed, it runs until SIGINT or SIGTERM.
#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace fake::manual {

inline void Uso(std::ostream& saida, const char* programa)
{
    saida << "usage: " << programa << " [--porta N]\n"
          << "  --porta N   listen on 127.0.0.1:N (1-65535); without it, on any free port\n"
          << "On a terminal Enter stops it; without one, SIGINT or SIGTERM does.\n";
}

// Reads the command line into `porta` (0: any free port). Returns -1 to go on, else the code to end with
// at once: 0 after the usage asked for, 2 for a wrong command line.
inline int LeOpcoes(int argc, char** argv, const char* programa, int& porta)
{
    porta = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h" || a == "--ajuda") {
            Uso(std::cout, programa);
            return 0;
        }
        std::string erro;
        if (a != "--porta")
            erro = "unknown argument: " + a;
        else if (i + 1 >= argc)
            erro = "--porta needs a port number";
        else {
            const std::string valor = argv[++i];
            size_t fim = 0;
            long n = 0;
            try {
                n = std::stol(valor, &fim);
            } catch (const std::exception&) {
                fim = 0;
            }
            if (fim == 0 || fim != valor.size() || n < 1 || n > 65535)
                erro = "invalid port: " + valor;
            else
                porta = static_cast<int>(n);
        }
        if (!erro.empty()) {
            std::cerr << programa << ": " << erro << "\n";
            Uso(std::cerr, programa);
            return 2;
        }
    }
    return -1;
}

// SIGINT and SIGTERM are taken by EsperaFim, not by the default action: blocked here, before the servers'
// threads start, so that every thread inherits the mask and none of them is chosen to receive them.
// The fake on the port asked for (any free one for 0); null, with the reason on stderr, when it cannot
// listen there.
template <class TFake>
std::unique_ptr<TFake> IniciaFake(int porta, const char* programa)
{
    try {
        return porta > 0 ? std::make_unique<TFake>(porta) : std::make_unique<TFake>();
    } catch (const std::exception& e) {
        std::cerr << programa << ": " << e.what() << std::endl;
        return nullptr;
    }
}

inline sigset_t BloqueiaSinaisDeFim()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    return sinais;
}

// Enter stops it only when it runs in the foreground of a terminal: started in the background of an
// interactive shell ("&"), its input is still the terminal, and reading there would stop the process.
inline bool EmPrimeiroPlano()
{
    return isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp();
}

// The line that says how to stop it.
inline const char* ComoParar()
{
    return EmPrimeiroPlano() ? "Press Enter to stop." : "Runs until SIGINT or SIGTERM.";
}

// Returns once Enter is pressed on the terminal, or SIGINT or SIGTERM arrives.
inline void EsperaFim(const sigset_t& sinais)
{
    if (EmPrimeiroPlano()) {
        // A line read stands for the signal; a closed input leaves only the signals. Sent to the
        // background later (Ctrl+Z, bg), its read of the terminal fails instead of stopping the process.
        signal(SIGTTIN, SIG_IGN);
        const pthread_t principal = pthread_self();
        std::thread([principal] {
            std::string linha;
            if (std::getline(std::cin, linha))
                pthread_kill(principal, SIGTERM);
        }).detach();
    }
    int sinal = 0;
    sigwait(&sinais, &sinal);
}

} // namespace fake::manual
