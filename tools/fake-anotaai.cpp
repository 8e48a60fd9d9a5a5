// The fake Anota AI partner API, run by hand: three new orders made of the demo database's products
// (FakeAnotaAI::PedidoDemo), served until the input closes or a line is entered. Put the section it prints
// in QuorvaneIntegracao.ini beside the program.
#include "fakes/FakeAnotaAI.h"

#include <iostream>
#include <string>

int main()
{
    fake::FakeAnotaAI anotaai;
    for (int i = 1; i <= 3; ++i)
        anotaai.AdicionaPedido("pedido-" + std::to_string(i), "0", fake::FakeAnotaAI::PedidoDemo("pedido-" + std::to_string(i), 1000 + i));
    std::cout << "[anotaai]\nurl_base=" << anotaai.Servidor().Url() << "\n\nPress Enter to stop." << std::endl;
    std::string linha;
    std::getline(std::cin, linha);
    for (const auto& id : anotaai.Aceitos())
        std::cout << "aceito: " << id << std::endl;
    return 0;
}
