#pragma once
// A scriptable HTTP(S) server on 127.0.0.1 for tests and for running the outside services by hand.
// Answers are canned per method and path (a path ending in "*" matches by prefix), as one answer,
// a sequence (the last one repeats), or a handler; each answer may be delayed, trickled, cut short or
// malformed on purpose.
// Every request is logged and can be inspected. The fakes of iFood, Anota AI, the dashboard and the
// version service are built on it.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib { class Server; }

namespace fake {

struct Requisicao {
    std::string metodo;
    std::string caminho;                              // path without the query string
    std::string query;                                // raw query string, without "?"
    std::multimap<std::string, std::string> parametros; // decoded query (and form) parameters
    std::multimap<std::string, std::string> cabecalhos; // header names as received
    std::string corpo;
    std::string Cabecalho(const std::string& nome) const; // case-insensitive; "" when absent
    std::string Parametro(const std::string& nome) const;
};

struct Resposta {
    Resposta() = default;
    Resposta(int st, std::string c = {}, std::string t = "application/json") : status(st), corpo(std::move(c)), tipo(std::move(t)) {}
    int status = 200;
    std::string corpo;
    std::string tipo = "application/json";
    std::multimap<std::string, std::string> cabecalhos;
    int atrasoMs = 0;            // wait before answering (time-out tests)
    bool gzip = false;           // send the body gzip-compressed with Content-Encoding: gzip
    bool fecharConexao = false;  // drop the connection without an answer
    // After the status and headers, the body one byte every gotejaMs ms (an answer that stalls past a
    // client's time-out).
    int gotejaMs = 0;
    // A Content-Length above the body's size: the body is sent and the connection closed (an answer cut
    // short).
    size_t tamanhoAnunciado = 0;
};

using Manipulador = std::function<Resposta(const Requisicao&)>;

struct OpcoesTls {
    std::string certificado;   // PEM file
    std::string chave;         // PEM file
};

class FakeHttpServer {
public:
    FakeHttpServer();                              // plain HTTP
    explicit FakeHttpServer(int porta);            // plain HTTP on that port (a server that comes back)
    explicit FakeHttpServer(const OpcoesTls& tls); // HTTPS with the given certificate
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    int Porta() const { return FPorta; }
    std::string Url() const;                       // "http://127.0.0.1:port" (or https)

    void Responde(const std::string& metodo, const std::string& caminho, Resposta r);
    void Sequencia(const std::string& metodo, const std::string& caminho, std::vector<Resposta> rs);
    void Manipula(const std::string& metodo, const std::string& caminho, Manipulador m);
    void LimpaRotas();

    std::vector<Requisicao> Requisicoes() const;
    size_t TotalRequisicoes() const;
    void LimpaRequisicoes();
    void Para();

private:
    struct Rota { std::string metodo, caminho; Manipulador m; };
    void inicia(int porta = 0);
    Resposta atende(const Requisicao& req);

    std::unique_ptr<httplib::Server> FServidor;
    std::thread FThread;
    int FPorta = 0;
    bool FTls = false;
    mutable std::mutex FMutex;
    std::condition_variable FParada;   // wakes a stalled answer when the server stops
    bool FParando = false;
    std::vector<Rota> FRotas;
    std::vector<Requisicao> FLog;
};

// Writes a self-signed certificate for 127.0.0.1/localhost into `pasta` (cert.pem, key.pem) with the
// openssl command and returns their paths; tests use it for TLS servers and as the trusted CA file.
OpcoesTls GeraCertificadoTeste(const std::string& pasta);

// gzip of a byte string (for canned compressed bodies).
std::string CompactaGzip(const std::string& dados);

} // namespace fake
