#pragma once
// The Anota AI integration as the main window drives it: switching it on at start-up and polling its order
// list from the window's timer, on the main thread. The integration of this library installs itself with
// InstalaServicosAnotaAI; until one is installed the program runs with one that reports Anota AI as not
// switched on, so the window never polls.
#include <memory>

class IServicosAnotaAI {
public:
    virtual ~IServicosAnotaAI() = default;

    // True when the integration is switched on in the key/value settings ("anotaai", "ativo"), after its
    // data module was created once and the access token loaded into it; false otherwise (nothing else
    // happens). Raises on a database error.
    virtual bool AtivarAnotaAI() = 0;
    // Polls the order list from page `Pagina` (greater than 0) to the last page, refreshing the local row of
    // every order on it (accepting and importing new ones when so configured). A failed list request
    // raises, so the window shows a failed poll; the trouble of one order is kept on that order's row and
    // never ends the poll.
    virtual void ConsultarPedidosAnotaAI(int Pagina) = 0;
};

// Installs the integration of this library (the partner API client, the poll and the import). Called once
// at start-up, after the program has plugged the item sources into the stock engine, which the import
// moves.
void InstalaIntegracaoAnotaAI();

// Installs the integration the main window uses; nullptr restores the inactive one. Returns the one
// installed before.
std::shared_ptr<IServicosAnotaAI> InstalaServicosAnotaAI(std::shared_ptr<IServicosAnotaAI> servicos);
// The installed integration (the inactive one when none was installed).
std::shared_ptr<IServicosAnotaAI> ServicosAnotaAI();
