#include "fakes/FakeSmtpServer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace fake {
namespace {

bool igual(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string maiusculas(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string endereco(const std::string& argumento)
{
    const auto a = argumento.find('<');
    const auto f = argumento.find('>', a == std::string::npos ? 0 : a);
    if (a == std::string::npos || f == std::string::npos)
        return argumento;
    return argumento.substr(a + 1, f - a - 1);
}

std::string decodificaQP(const std::string& s)
{
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '=' && i + 1 < s.size() && (s[i + 1] == '\r' || s[i + 1] == '\n')) {
            i += (s[i + 1] == '\r' && i + 2 < s.size() && s[i + 2] == '\n') ? 2 : 1;  // soft line break
        } else if (s[i] == '=' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1]))
                   && std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            r += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            r += s[i];
        }
    }
    return r;
}

// "=?UTF-8?B?...?=" and "=?UTF-8?Q?...?=" words; blanks between two encoded words go.
std::string decodificaPalavras(const std::string& s)
{
    std::string r;
    size_t i = 0;
    bool ultimaCodificada = false;
    while (i < s.size()) {
        const size_t ini = s.find("=?", i);
        if (ini == std::string::npos) {
            r += s.substr(i);
            break;
        }
        const size_t q1 = s.find('?', ini + 2);
        const size_t q2 = q1 == std::string::npos ? q1 : s.find('?', q1 + 1);
        const size_t fim = q2 == std::string::npos ? q2 : s.find("?=", q2 + 1);
        if (fim == std::string::npos) {
            r += s.substr(i);
            break;
        }
        const std::string entre = s.substr(i, ini - i);
        const bool soBrancos = std::all_of(entre.begin(), entre.end(), [](char c) { return c == ' ' || c == '\t'; });
        if (!(ultimaCodificada && soBrancos))
            r += entre;
        const char cod = static_cast<char>(std::toupper(static_cast<unsigned char>(s[q1 + 1])));
        const std::string texto = s.substr(q2 + 1, fim - q2 - 1);
        if (cod == 'B') {
            r += DecodificaBase64(texto);
        } else {
            std::string t = texto;
            std::replace(t.begin(), t.end(), '_', ' ');
            r += decodificaQP(t);
        }
        ultimaCodificada = true;
        i = fim + 2;
    }
    return r;
}

struct Cabecalhos {
    std::vector<std::pair<std::string, std::string>> linhas;
    std::string corpo;
};

Cabecalhos separa(const std::string& dados)
{
    Cabecalhos c;
    size_t fimCab = dados.find("\r\n\r\n");
    const std::string cab = dados.substr(0, fimCab);
    c.corpo = fimCab == std::string::npos ? std::string() : dados.substr(fimCab + 4);
    size_t pos = 0;
    while (pos < cab.size()) {
        size_t fim = cab.find("\r\n", pos);
        if (fim == std::string::npos)
            fim = cab.size();
        const std::string linha = cab.substr(pos, fim - pos);
        pos = fim + 2;
        if (!linha.empty() && (linha[0] == ' ' || linha[0] == '\t') && !c.linhas.empty()) {
            c.linhas.back().second += linha;   // folded: the CRLF goes, the blank stays
            continue;
        }
        const auto dp = linha.find(':');
        if (dp == std::string::npos)
            continue;
        std::string valor = linha.substr(dp + 1);
        while (!valor.empty() && valor.front() == ' ')
            valor.erase(valor.begin());
        c.linhas.emplace_back(linha.substr(0, dp), valor);
    }
    return c;
}

} // namespace

std::string DecodificaBase64(const std::string& texto)
{
    static const std::string alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    unsigned acumulado = 0;
    int bits = 0;
    for (const char c : texto) {
        if (c == '=')
            break;
        const auto p = alfabeto.find(c);
        if (p == std::string::npos)
            continue;
        acumulado = (acumulado << 6) | static_cast<unsigned>(p);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            r += static_cast<char>((acumulado >> bits) & 0xff);
        }
    }
    return r;
}

std::string MensagemSmtp::Cabecalho(const std::string& nome) const
{
    for (const auto& [n, v] : separa(dados).linhas)
        if (igual(n, nome))
            return decodificaPalavras(v);
    return {};
}

std::vector<std::string> MensagemSmtp::NomesCabecalhos() const
{
    std::vector<std::string> r;
    for (const auto& [n, v] : separa(dados).linhas)
        r.push_back(n);
    return r;
}

std::string MensagemSmtp::Corpo() const
{
    const std::string corpo = separa(dados).corpo;
    const std::string cte = maiusculas(Cabecalho("Content-Transfer-Encoding"));
    if (cte == "BASE64")
        return DecodificaBase64(corpo);
    if (cte == "QUOTED-PRINTABLE")
        return decodificaQP(corpo);
    return corpo;
}

// ------------------------------------------------------------------------------------------- server

struct FakeSmtpServer::Conexao {
    int fd = -1;
    SSL* ssl = nullptr;
    std::string buffer;

    ~Conexao()
    {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
    }
    bool envia(const std::string& s)
    {
        if (ssl)
            return SSL_write(ssl, s.data(), static_cast<int>(s.size())) > 0;
        return ::send(fd, s.data(), s.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(s.size());
    }
    // One line without its CRLF; false when the connection ended.
    bool linha(std::string& l)
    {
        for (;;) {
            const auto p = buffer.find("\r\n");
            if (p != std::string::npos) {
                l = buffer.substr(0, p);
                buffer.erase(0, p + 2);
                return true;
            }
            char b[4096];
            const int n = ssl ? SSL_read(ssl, b, sizeof b) : static_cast<int>(::recv(fd, b, sizeof b, 0));
            if (n <= 0)
                return false;
            buffer.append(b, static_cast<size_t>(n));
        }
    }
    bool iniciaTls(SSL_CTX* ctx)
    {
        buffer.clear();
        ssl = SSL_new(ctx);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) <= 0) {
            SSL_free(ssl);
            ssl = nullptr;
            return false;
        }
        return true;
    }
};

FakeSmtpServer::FakeSmtpServer(OpcoesSmtp opcoes) : FOpcoes(std::move(opcoes))
{
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx)
        throw std::runtime_error("fake SMTP: no TLS context");
    FContextoTls = ctx;
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    if (SSL_CTX_use_certificate_chain_file(ctx, FOpcoes.tls.certificado.c_str()) != 1
        || SSL_CTX_use_PrivateKey_file(ctx, FOpcoes.tls.chave.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("fake SMTP: certificate or key not usable");

    FEscuta = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t tam = sizeof a;
    if (FEscuta < 0 || ::bind(FEscuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(FEscuta, 16) != 0
        || ::getsockname(FEscuta, reinterpret_cast<sockaddr*>(&a), &tam) != 0)
        throw std::runtime_error("fake SMTP: no free port on 127.0.0.1");
    FPorta = ntohs(a.sin_port);
    FAceite = std::thread([this] { aceita(); });
}

FakeSmtpServer::~FakeSmtpServer()
{
    Para();
    SSL_CTX_free(static_cast<SSL_CTX*>(FContextoTls));
}

void FakeSmtpServer::Para()
{
    if (FParando.exchange(true))
        return;
    ::shutdown(FEscuta, SHUT_RDWR);
    if (FAceite.joinable())
        FAceite.join();
    ::close(FEscuta);
    std::vector<std::thread> sessoes;
    {
        std::lock_guard<std::mutex> l(FMutex);
        for (int fd : FAbertas)
            ::shutdown(fd, SHUT_RDWR);
        sessoes.swap(FSessoes);
    }
    for (auto& t : sessoes)
        t.join();
}

void FakeSmtpServer::aceita()
{
    while (!FParando) {
        const int fd = ::accept4(FEscuta, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (FParando || errno != EINTR)
                return;
            continue;
        }
        std::lock_guard<std::mutex> l(FMutex);
        ++FConexoes;
        FAbertas.push_back(fd);
        FSessoes.emplace_back([this, fd] { atende(fd); });
    }
}

void FakeSmtpServer::atende(int fd)
{
    auto ctx = static_cast<SSL_CTX*>(FContextoTls);
    {
        Conexao c;
        c.fd = fd;
        auto registra = [this, &c](const std::string& l) {
            std::lock_guard<std::mutex> g(FMutex);
            FComandos.emplace_back(c.ssl != nullptr, l);
        };
        bool ok = FOpcoes.modo == OpcoesSmtp::Modo::StartTls || c.iniciaTls(ctx);
        MensagemSmtp m;
        std::string usuario;
        bool autenticado = false;
        auto confere = [&](const std::string& u, const std::string& s) {
            autenticado = FOpcoes.usuario.empty() || (u == FOpcoes.usuario && s == FOpcoes.senha);
            if (autenticado)
                usuario = u;
            return c.envia(autenticado ? "235 2.7.0 Authentication successful\r\n" : "535 5.7.8 Authentication failed\r\n");
        };
        ok = ok && c.envia("220 127.0.0.1 fake ESMTP\r\n");
        std::string l;
        while (ok && c.linha(l)) {
            registra(l);
            const auto esp = l.find(' ');
            const std::string verbo = maiusculas(l.substr(0, esp));
            const std::string arg = esp == std::string::npos ? std::string() : l.substr(esp + 1);
            const bool tls = c.ssl != nullptr;
            if (verbo == "EHLO") {
                std::string r = "250-127.0.0.1\r\n250-8BITMIME\r\n";
                if (!tls)
                    r += "250-STARTTLS\r\n";
                else
                    r += "250-AUTH PLAIN LOGIN\r\n";
                r += "250 SIZE 10485760\r\n";
                ok = c.envia(r);
            } else if (verbo == "HELO") {
                ok = c.envia("250 127.0.0.1\r\n");
            } else if (verbo == "STARTTLS") {
                if (tls || FOpcoes.recusaStartTls) {
                    ok = c.envia("454 4.7.0 TLS not available\r\n");
                } else {
                    ok = c.envia("220 2.0.0 Ready to start TLS\r\n") && c.iniciaTls(ctx);
                    autenticado = false;
                    usuario.clear();
                }
            } else if (verbo == "AUTH" && !tls) {
                ok = c.envia("538 5.7.11 Encryption required\r\n");
            } else if (verbo == "AUTH") {
                const auto e2 = arg.find(' ');
                const std::string mec = maiusculas(arg.substr(0, e2));
                std::string inicial = e2 == std::string::npos ? std::string() : arg.substr(e2 + 1);
                if (mec == "PLAIN") {
                    if (inicial.empty()) {
                        ok = c.envia("334 \r\n") && c.linha(inicial);
                        if (ok)
                            registra(inicial);
                    }
                    const std::string d = DecodificaBase64(inicial);
                    const auto z1 = d.find('\0');
                    const auto z2 = z1 == std::string::npos ? z1 : d.find('\0', z1 + 1);
                    ok = ok && (z2 == std::string::npos ? c.envia("501 5.5.2 Bad AUTH PLAIN\r\n")
                                                        : confere(d.substr(z1 + 1, z2 - z1 - 1), d.substr(z2 + 1)));
                } else if (mec == "LOGIN") {
                    std::string u = inicial, s;
                    if (u.empty())
                        ok = c.envia("334 VXNlcm5hbWU6\r\n") && c.linha(u);
                    ok = ok && c.envia("334 UGFzc3dvcmQ6\r\n") && c.linha(s);
                    if (ok) {
                        registra(u);
                        registra(s);
                        ok = confere(DecodificaBase64(u), DecodificaBase64(s));
                    }
                } else {
                    ok = c.envia("504 5.5.4 Unrecognized authentication type\r\n");
                }
            } else if (verbo == "MAIL") {
                if (!FOpcoes.usuario.empty() && !autenticado) {
                    ok = c.envia("530 5.7.0 Authentication required\r\n");
                } else {
                    m = MensagemSmtp{};
                    m.de = endereco(arg);
                    ok = c.envia("250 2.1.0 OK\r\n");
                }
            } else if (verbo == "RCPT") {
                m.para.push_back(endereco(arg));
                ok = c.envia("250 2.1.5 OK\r\n");
            } else if (verbo == "DATA") {
                ok = c.envia("354 Go ahead\r\n");
                std::string d;
                while (ok && (ok = c.linha(l)) && l != ".")
                    d += (l.rfind("..", 0) == 0 ? l.substr(1) : l) + "\r\n";
                if (ok) {
                    m.tls = c.ssl != nullptr;
                    m.usuario = usuario;
                    m.dados = d;
                    if (FOpcoes.respostaDados == 250) {
                        std::lock_guard<std::mutex> g(FMutex);
                        FMensagens.push_back(m);
                    }
                    ok = c.envia(std::to_string(FOpcoes.respostaDados)
                                 + (FOpcoes.respostaDados == 250 ? " 2.0.0 OK queued\r\n" : " 5.7.1 Message refused\r\n"));
                }
            } else if (verbo == "RSET" || verbo == "NOOP") {
                ok = c.envia("250 2.0.0 OK\r\n");
            } else if (verbo == "QUIT") {
                c.envia("221 2.0.0 Bye\r\n");
                break;
            } else {
                ok = c.envia("502 5.5.1 Unrecognized command\r\n");
            }
        }
    }
    std::lock_guard<std::mutex> g(FMutex);
    FAbertas.erase(std::remove(FAbertas.begin(), FAbertas.end(), fd), FAbertas.end());
    ::close(fd);
}

std::vector<MensagemSmtp> FakeSmtpServer::Mensagens() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FMensagens;
}

std::vector<std::string> FakeSmtpServer::Comandos() const
{
    std::lock_guard<std::mutex> l(FMutex);
    std::vector<std::string> r;
    for (const auto& [tls, c] : FComandos)
        r.push_back(c);
    return r;
}

std::vector<std::string> FakeSmtpServer::ComandosEmClaro() const
{
    std::lock_guard<std::mutex> l(FMutex);
    std::vector<std::string> r;
    for (const auto& [tls, c] : FComandos)
        if (!tls)
            r.push_back(c);
    return r;
}

size_t FakeSmtpServer::Conexoes() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FConexoes;
}

} // namespace fake
