#pragma once
// The family's cloud dashboard, faked on 127.0.0.1: it receives POST /dashboard/Receber as the real one
// must read it (a body starting with "{" is one movement, with "[" a batch, anything else Base64 of a
// gzip stream holding one of those), checks the headers (the key URL-decoded, as the family's client
// encodes it: a "%41" of the key sent as it is arrives as "A"), and counts the movements it accepted by
// their key. It can be told to answer an error status, to answer late, to trickle or cut its answers' bodies,
// or to hold requests until released.
#include "fakes/FakeHttpServer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace fake {

class FakeDashboard {
public:
    // porta 0: any free port; another port: that one (the dashboard back where it was).
    explicit FakeDashboard(std::string apiKey, int porta = 0);
    ~FakeDashboard();
    FakeDashboard(const FakeDashboard&) = delete;
    FakeDashboard& operator=(const FakeDashboard&) = delete;

    // Base address to configure ([zvapi] url_base), ending in "/".
    std::string UrlBase() const { return FServidor.Url() + "/"; }
    FakeHttpServer& Servidor() { return FServidor; }

    // ---- script ----
    // The next `vezes` requests (all of them with -1) answer `status` without accepting anything.
    void FalhaCom(int status, int vezes = -1, std::string corpo = "{\"erro\":\"indisponivel\"}");
    // The body of the answers that accept (200); the default is a short JSON.
    void AceitaCom(std::string corpo);
    // How the bodies of the answers travel, whatever their status, until Normaliza: whole; one byte a second
    // after the status and headers (past a short time-out of the client); or announced as 1000 bytes or more
    // and cut by closing the connection. The movements of a 200 so sent count as accepted all the same.
    enum class Corpo { Inteiro, Gotejando, Cortado };
    void EntregaCorpo(Corpo forma);
    void Normaliza();
    void Latencia(int ms);
    // Requests wait, unanswered, until Destrava (or the fake is destroyed).
    void Trava();
    void Destrava();

    // ---- what it saw ----
    struct Envio {
        std::string cnpj;
        std::vector<std::string> chaves;   // the movements of the body, in order
        bool compactado = false;
        bool lote = false;                 // the body was an array
        int status = 0;                    // what it answered
    };
    std::vector<Envio> Envios() const;
    // Movements accepted with this key, and their status_movimento in the order they came.
    size_t Recebidos(const std::string& chave) const;
    std::vector<std::string> Situacoes(const std::string& chave) const;
    size_t TotalAceitos() const;
    size_t ChavesDistintas() const;
    // Requests whose headers or body were refused, with the reason.
    std::vector<std::string> Recusas() const;
    // Requests being handled now (a held request counts until released).
    int EmAndamento() const;

private:
    Resposta Atende(const Requisicao& req);
    Resposta MontaResposta(int status, std::string corpo) const;   // shaped as EntregaCorpo says

    FakeHttpServer FServidor;
    std::string FApiKey;
    mutable std::mutex FMutex;
    std::condition_variable FCond;
    int FFalhaStatus = 0;
    int FFalhaVezes = 0;
    std::string FFalhaCorpo;
    std::string FCorpoAceite = "{\"sucesso\":true}";
    int FLatenciaMs = 0;
    Corpo FFormaCorpo = Corpo::Inteiro;
    bool FTravado = false;
    bool FEncerrando = false;
    int FEmAndamento = 0;
    std::vector<Envio> FEnvios;
    std::map<std::string, std::vector<std::string>> FAceitos;
    std::vector<std::string> FRecusas;
};

// The body as the dashboard reads it: Base64 gzip undone when it is not JSON; empty when that fails.
std::string DecodificaCorpoDashboard(const std::string& corpo, bool& compactado);

} // namespace fake
