#pragma once
// A small SMTP submission server on 127.0.0.1 for tests and for trying the mail by hand. It speaks
// STARTTLS (the submission port's form) or TLS from the first byte (the form of port 465), offers
// AUTH PLAIN and LOGIN only once the connection is encrypted, and can be scripted to refuse STARTTLS,
// to check the account, or to refuse the message. Everything it receives is logged: the command
// lines in order, and each message with its envelope and its text, whose headers and body it decodes
// for inspection (RFC 2047 words, Base64 and quoted-printable).
#include "fakes/FakeHttpServer.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fake {

struct OpcoesSmtp {
    enum class Modo { StartTls, TlsImplicito };
    Modo modo = Modo::StartTls;
    OpcoesTls tls;                    // certificate and key (PEM files)
    bool recusaStartTls = false;      // STARTTLS offered, but answered "454"
    std::string usuario, senha;       // the account AUTH must give; empty: any account is accepted
    int respostaDados = 250;          // the answer after the message's final "."
};

struct MensagemSmtp {
    bool tls = false;                 // received over an encrypted connection
    std::string usuario;              // the account it authenticated with ("" when none)
    std::string de;                   // MAIL FROM address
    std::vector<std::string> para;    // RCPT TO addresses, in order
    std::string dados;                // the message as received (dot-stuffing undone, CRLF kept)

    // A header's value, unfolded, with its encoded words decoded; "" when absent. Case-insensitive.
    std::string Cabecalho(const std::string& nome) const;
    // Every header line's name, in order.
    std::vector<std::string> NomesCabecalhos() const;
    // The body after the blank line, with its transfer encoding undone.
    std::string Corpo() const;
};

class FakeSmtpServer {
public:
    explicit FakeSmtpServer(OpcoesSmtp opcoes);
    ~FakeSmtpServer();
    FakeSmtpServer(const FakeSmtpServer&) = delete;
    FakeSmtpServer& operator=(const FakeSmtpServer&) = delete;

    int Porta() const { return FPorta; }
    std::vector<MensagemSmtp> Mensagens() const;
    std::vector<std::string> Comandos() const;         // every command line received, in order
    std::vector<std::string> ComandosEmClaro() const;  // those received before the connection was encrypted
    size_t Conexoes() const;
    void Para();

private:
    struct Conexao;
    void aceita();
    void atende(int fd);

    OpcoesSmtp FOpcoes;
    void* FContextoTls = nullptr;   // SSL_CTX
    int FEscuta = -1;
    int FPorta = 0;
    std::atomic<bool> FParando{false};
    std::thread FAceite;
    mutable std::mutex FMutex;
    std::vector<std::thread> FSessoes;
    std::vector<int> FAbertas;
    std::vector<MensagemSmtp> FMensagens;
    std::vector<std::pair<bool, std::string>> FComandos;   // (encrypted, line)
    size_t FConexoes = 0;
};

// Base64 text to bytes (whitespace skipped).
std::string DecodificaBase64(const std::string& texto);

} // namespace fake
