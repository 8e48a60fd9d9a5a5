#pragma once
// The iFood client as the main window drives it: the start chain (data module, activation check, token,
// stores, status, polling), the activation and the store selection. Every operation runs on the main
// thread. The client of this library installs itself with InstalaServicosIfood; until one is installed the
// program runs with a client that reports iFood as never activated, so the window offers nothing but the
// activation, which then says that iFood is not available in this build.
#include <QString>

#include <memory>

class IServicosIfood {
public:
    virtual ~IServicosIfood() = default;

    // Why iFood cannot run with the program's settings (its address or its client id and secret missing),
    // or "" when they are there.
    virtual QString ProblemaConfiguracao() { return QString(); }
    // Creates the iFood data module once (later calls reuse it), switches its polling flag off and reloads
    // the integration row. Raises on a database error.
    virtual void CriaDM() = 0;
    // True when the integration row holds both an authorization code and an access token (after trimming);
    // the row is read again first. Raises on a database error.
    virtual bool VerificaAtivo() = 0;
    // Requests and stores a new access token; false on any failure (a refused authorization also clears the
    // stored code and tokens and stops the polling). Never raises.
    virtual bool GetToken() = 0;
    // GetToken when the stored token expires within 600 seconds.
    virtual void AtualizaToken() = 0;
    // Loads the ids of the stores selected for this installation.
    virtual void CarregaLojasSelecionadas() = 0;
    // The number of store ids CarregaLojasSelecionadas loaded (0 when none).
    virtual int TotalLojasSelecionadas() = 0;
    // The number of stores the token can see, as stored (0 on a database error). Never raises.
    virtual int TotalLojasDisponiveis() = 0;
    // Reads the merchant's stores from iFood and stores them. Raises on failure.
    virtual void AtualizaLojas() = 0;
    // Fetches the store status and stores it in integracao.statusloja; true when its state is "OK". Never
    // raises.
    virtual bool GetStatusLoja() = 0;
    // Starts the data module's event polling and status download.
    virtual void AtivaPolling() = 0;
    // The device-code activation with the user; true when the user completed it. Raises on failure.
    virtual bool GetUserCode() = 0;
    // Refreshes the stores and lets the user tick the ones of this installation. Raises when the stores
    // cannot be read (before any window opens).
    virtual void SelecionarLojas() = 0;
};

// Installs the client the main window uses; nullptr restores the inactive one. Returns the one installed
// before.
std::shared_ptr<IServicosIfood> InstalaServicosIfood(std::shared_ptr<IServicosIfood> servicos);
// The installed client (the inactive one when none was installed).
std::shared_ptr<IServicosIfood> ServicosIfood();
