// The fake iFood merchant API, run by hand: point [ifood] url_base, client_id and client_secret of
// QuorvaneIntegracao.ini at what it prints, activate with the printed code, and it serves two stores and
// a new order event every minute until Enter is pressed.
#include "fakes/FakeIfood.h"

#include <atomic>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

int main()
{
    fake::FakeIfood ifood;
    ifood.DefineLojas({{"loja-centro", "Centro", "Loja Centro Ltda"}, {"loja-bairro", "Bairro", "Loja Bairro Ltda"}});
    std::cout << "[ifood]\nurl_base=" << ifood.Url() << "\nclient_id=" << fake::FakeIfood::ClientId
              << "\nclient_secret=" << fake::FakeIfood::ClientSecret << "\n\nauthorization code to type: "
              << fake::FakeIfood::CodigoAutorizacao << "\nPress Enter to stop.\n"
              << std::flush;

    std::atomic<bool> fim{false};
    std::thread pedidos([&] {
        for (int n = 1; !fim; ++n) {
            const std::string id = "pedido-" + std::to_string(n);
            ifood.AdicionaEvento("evento-" + std::to_string(n), "PLACED", id, n % 2 ? "loja-centro" : "loja-bairro");
            for (int s = 0; s < 600 && !fim; ++s)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::string linha;
    std::getline(std::cin, linha);
    fim = true;
    pedidos.join();
    return 0;
}
