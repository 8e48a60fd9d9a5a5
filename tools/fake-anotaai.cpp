// The fake Anota AI partner API, run by hand: three sample orders, served until the input closes or a
// line is entered. Point [anotaai] url_base of QuorvaneIntegracao.ini at the address it prints.
#include "fakes/FakeAnotaAI.h"

#include <iostream>
#include <string>

int main()
{
    fake::FakeAnotaAI anotaai;
    for (int i = 1; i <= 3; ++i)
        anotaai.AdicionaPedido("pedido-" + std::to_string(i), "0", fake::FakeAnotaAI::PedidoExemplo("pedido-" + std::to_string(i), 1000 + i));
    std::cout << "[anotaai] url_base=" << anotaai.UrlBase() << std::endl;
    std::string linha;
    std::getline(std::cin, linha);
    for (const auto& id : anotaai.Aceitos())
        std::cout << "aceito: " << id << std::endl;
    return 0;
}
