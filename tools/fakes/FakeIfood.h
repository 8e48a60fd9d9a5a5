#pragma once
// A fake iFood merchant API on 127.0.0.1, built on FakeHttpServer: the device-code activation, token issue
// and refresh with a configurable lifetime, refused tokens (401), the stores of the token with their
// status, order events that stay pending until acknowledged (filtered by "x-polling-merchants"), order
// details and the four order actions. Calls other than the two OAuth ones need the current bearer token.
// Every request is in the server's log; routes can still be overridden on Servidor().
#include "fakes/FakeHttpServer.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace fake {

struct LojaIfood {
    std::string id, nome, razaoSocial;
};

class FakeIfood {
public:
    FakeIfood();                               // plain HTTP
    explicit FakeIfood(int porta);             // plain HTTP on that port
    explicit FakeIfood(const OpcoesTls& tls);  // HTTPS with the given certificate

    FakeHttpServer& Servidor() { return FServidor; }
    std::string Url() const { return FServidor.Url(); }
    std::vector<Requisicao> Requisicoes() const { return FServidor.Requisicoes(); }
    // The requests to one path (method and path as received, e.g. "POST", "/order/v1.0/events/acknowledgment").
    std::vector<Requisicao> Requisicoes(const std::string& metodo, const std::string& caminho) const;

    // The program's registration and the activation the "user" goes through.
    static constexpr const char* ClientId = "cliente-ifood-teste";
    static constexpr const char* ClientSecret = "segredo-ifood-teste";
    static constexpr const char* UserCode = "ABCD-EFGH";
    static constexpr const char* Verificador = "verificador-do-codigo";
    static constexpr const char* UrlVerificacao = "https://portal.ifood.test/apps/code?c=ABCD-EFGH";
    static constexpr const char* CodigoAutorizacao = "CODIGO-AUTORIZADO";

    void DefineValidade(long segundos);        // expiresIn of the tokens issued next (21600 by default)
    void RecusaTokens(bool recusa);            // every token request answers 401
    void ExpiraToken();                        // the current access token is no longer accepted
    std::string TokenAtual() const;            // empty before the first issue
    std::string RefreshAtual() const;
    int TokensEmitidos() const;

    void DefineLojas(std::vector<LojaIfood> lojas);
    // The status answer of one store (default: a store that is open, state "OK").
    void DefineStatus(const std::string& merchantId, Resposta r);

    // Events wait until acknowledged. A filtered poll gets only the events of the named stores.
    void AdicionaEvento(const nlohmann::json& evento);
    void AdicionaEvento(const std::string& id, const std::string& fullCode, const std::string& orderId,
                        const std::string& merchantId);
    std::vector<std::string> EventosPendentes() const;   // ids
    std::vector<std::string> Reconhecidos() const;       // ids, in the order acknowledged
    // Runs at every acknowledgement (a well-formed one, with the current token) before the fake takes it,
    // with the event ids of the body, outside the fake's lock. An answer it gives goes back instead, and
    // nothing is acknowledged.
    using VerificaReconhecimento = std::function<std::optional<Resposta>(const std::vector<std::string>& ids)>;
    void AoReconhecer(VerificaReconhecimento verifica);
    // The next poll answers this instead of the pending events (once).
    void RespondePollingUmaVez(Resposta r);

    // The order-details answer of one order (default: a delivery order made up from the id).
    void DefinePedido(const std::string& orderId, Resposta r);
    static std::string PedidoPadrao(const std::string& orderId);
    int BuscasPedido(const std::string& orderId) const;

    // The status of an order action ("confirm", "dispatch", "readyToPickup", "requestCancellation"); 202 by default.
    void DefineAcao(const std::string& acao, Resposta r);

private:
    void Rotas();
    bool Autorizado(const Requisicao& req) const;   // call with FMutex held
    Resposta EmiteToken();                          // call with FMutex held

    FakeHttpServer FServidor;
    mutable std::mutex FMutex;
    long FValidade = 21600;
    bool FRecusaTokens = false;
    int FEmitidos = 0;
    std::string FToken, FRefresh;
    std::vector<LojaIfood> FLojas;
    std::map<std::string, Resposta> FStatus, FPedidos, FAcoes;
    std::map<std::string, int> FBuscas;
    std::vector<nlohmann::json> FEventos;
    std::vector<std::string> FReconhecidos;
    std::vector<Resposta> FPollingUnico;
    VerificaReconhecimento FAoReconhecer;
};

} // namespace fake
