#pragma once
// A fake Anota AI partner API on 127.0.0.1, for tests (in-process) and by hand (tools/fake-anotaai).
// Base address: UrlBase() ("http://127.0.0.1:port/partnerauth"). It serves
//   GET  /partnerauth/ping/list?currentpage=N   one page of the order list, in the envelope
//        {"success":true,"info":{"docs":[{"_id","check","from","salesChannel","updatedAt"}…],"count","limit","currentpage"}}
//        updatedAt is the order's own "updatedAt", else its "createdAt", and moves on (one second a change) each
//        time the order is replaced without an "updatedAt" of its own, or its check changes
//   GET  /partnerauth/ping/get/<id>             {"success":true,"info":<the order>} (404 when unknown)
//   POST /partnerauth/order/accept/<id>         {"success":true,"message":…}, the order moves to check 1 and
//                                               its id goes to the acceptance log (404 when unknown)
// With a token set, a request whose "Authorization" differs gets 401. Failures can be scripted per route
// for the next answers: 404, 500, a 200 with "success":false, a stall, a body that is not JSON, the
// normal body cut in half, the normal body without its "success" member, or another body.
#include "fakes/FakeHttpServer.h"

#include <deque>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fake {

class FakeAnotaAI {
public:
    using Json = nlohmann::ordered_json;

    enum class Rota { Lista, Pedido, Aceite };
    enum class Falha {
        NaoEncontrado,   // 404 {"success":false,"message":"Not Found"}
        ErroServidor,    // 500 "Internal Server Error"
        SucessoFalso,    // 200 {"success":false,"message":…}
        Atraso,          // the normal answer after atrasoMs
        NaoJson,         // 200 with an HTML body
        JsonTruncado,    // 200 with the normal answer cut in the middle
        SemVeredito,     // the normal answer (an acceptance goes through) as {…,"message":…} without "success"
        OutroCorpo,      // the normal answer (an acceptance goes through) with the body `mensagem` in place of its own
    };

    FakeAnotaAI();                               // plain HTTP
    explicit FakeAnotaAI(int porta);             // plain HTTP on that port
    explicit FakeAnotaAI(const OpcoesTls& tls);  // HTTPS with that certificate

    std::string UrlBase() const { return FServidor->Url() + "/partnerauth"; }
    FakeHttpServer& Servidor() { return *FServidor; }

    // Adds (or replaces) an order; it is listed with that check code.
    void AdicionaPedido(const std::string& id, const std::string& check, Json pedido);
    void DefineCheck(const std::string& id, const std::string& check);
    // The order leaves the list (and its fetch and acceptance answer 404), as a finished one does.
    void RemovePedido(const std::string& id);
    void DefineLimite(int porPagina);            // orders per page (20)
    void DefineToken(const std::string& token);  // "" (default): any or no token is accepted
    // The next `vezes` answers of the route fail that way.
    void FalhaProxima(Rota rota, Falha falha, int vezes = 1, int atrasoMs = 0, const std::string& mensagem = "Pedido cancelado pelo cliente");

    std::vector<std::string> Aceitos() const;    // ids accepted, in order
    std::vector<Requisicao> Requisicoes() const { return FServidor->Requisicoes(); }

    // A realistic order with the platform's irregular shapes (numbers as text, null and empty keys,
    // quotes, apostrophes, backslashes, accents).
    static Json PedidoExemplo(const std::string& id, int shortReference);
    // The same order made of the demo database's products (quorvane-criabanco --demo), by their codes:
    // X-BURGUER (4) twice with BATATA FRITA PORÇÃO (6) as an add-on, and REFRIGERANTE LATA 350ML (1); paid in
    // cash and by Pix. The orders of tools/fake-anotaai.
    static Json PedidoDemo(const std::string& id, int shortReference);
    static constexpr int ProdutoDemoXBurguer = 4, ProdutoDemoBatata = 6, ProdutoDemoRefrigerante = 1;

private:
    struct Pedido {
        std::string id, check;
        Json json;
        std::string atualizadoEm;   // the list's updatedAt
    };
    struct FalhaRoteirizada {
        Rota rota;
        Falha falha;
        int atrasoMs;
        std::string mensagem;
    };
    Resposta Atende(const Requisicao& req);
    Resposta AtendeRota(Rota rota, const Requisicao& req, const std::string& id);
    Pedido* Acha(const std::string& id);
    // A new updatedAt for a change to the order.
    void Muda(Pedido& p);
    void Instala();

    mutable std::mutex FMutex;
    std::vector<Pedido> FPedidos;
    std::deque<FalhaRoteirizada> FFalhas;
    std::vector<std::string> FAceitos;
    std::string FToken;
    int FLimite = 20;
    int FMudancas = 0;
    std::unique_ptr<FakeHttpServer> FServidor;   // last: stopped before the state it serves goes
};

} // namespace fake
