// The fake iFood merchant API, run by hand: point [ifood] url_base, client_id and client_secret of
// QuorvaneIntegracao.ini at what it prints, activate with the printed code, and it serves two stores and
// a new order event every minute until it is stopped (FakeManual.h), on the port of --porta or any free
// one. It ends with 0 when stopped, 2 for a wrong command line or a port it cannot listen on.
#include "FakeManual.h"
#include "fakes/FakeIfood.h"

#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    int porta = 0;
    if (const int fim = fake::manual::LeOpcoes(argc, argv, "fake-ifood", porta); fim >= 0)
        return fim;
    const sigset_t sinais = fake::manual::BloqueiaSinaisDeFim();
    const auto ifood = fake::manual::IniciaFake<fake::FakeIfood>(porta, "fake-ifood");
    if (!ifood)
        return 2;
    ifood->DefineLojas({{"loja-centro", "Centro", "Loja Centro Ltda"}, {"loja-bairro", "Bairro", "Loja Bairro Ltda"}});
    std::cout << "[ifood]\nurl_base=" << ifood->Url() << "\nclient_id=" << fake::FakeIfood::ClientId
              << "\nclient_secret=" << fake::FakeIfood::ClientSecret << "\n\nauthorization code to type: "
              << fake::FakeIfood::CodigoAutorizacao << "\n" << fake::manual::ComoParar() << "\n"
              << std::flush;

    std::atomic<bool> fim{false};
    std::thread pedidos([&] {
        for (int n = 1; !fim; ++n) {
            const std::string id = "pedido-" + std::to_string(n);
            ifood->AdicionaEvento("evento-" + std::to_string(n), "PLACED", id, n % 2 ? "loja-centro" : "loja-bairro");
            for (int s = 0; s < 600 && !fim; ++s)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    fake::manual::EsperaFim(sinais);
    fim = true;
    pedidos.join();
    return 0;
}
