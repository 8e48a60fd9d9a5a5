// The fake Anota AI partner API, run by hand: three new orders made of the demo database's products
// (FakeAnotaAI::PedidoDemo), served until it is stopped (FakeManual.h), on the port of --porta or any free
// one. Put the section it prints in QuorvaneIntegracao.ini beside the program. It ends with 0 when stopped,
// 2 for a wrong command line or a port it cannot listen on.
#include "FakeManual.h"
#include "fakes/FakeAnotaAI.h"

#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    int porta = 0;
    if (const int fim = fake::manual::LeOpcoes(argc, argv, "fake-anotaai", porta); fim >= 0)
        return fim;
    const sigset_t sinais = fake::manual::BloqueiaSinaisDeFim();
    const auto anotaai = fake::manual::IniciaFake<fake::FakeAnotaAI>(porta, "fake-anotaai");
    if (!anotaai)
        return 2;
    for (int i = 1; i <= 3; ++i)
        anotaai->AdicionaPedido("pedido-" + std::to_string(i), "0", fake::FakeAnotaAI::PedidoDemo("pedido-" + std::to_string(i), 1000 + i));
    std::cout << "[anotaai]\nurl_base=" << anotaai->Servidor().Url() << "\n\n" << fake::manual::ComoParar() << std::endl;
    fake::manual::EsperaFim(sinais);
    for (const auto& id : anotaai->Aceitos())
        std::cout << "aceito: " << id << std::endl;
    return 0;
}
