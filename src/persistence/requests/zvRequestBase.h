#pragma once
// The REST request under TzvRequest: one HTTP(S) request over libcurl with a fluent set-up (base
// address, resource, content and accepted types, headers, form fields, query parameters, JSON body,
// time-out) and a synchronous GET, POST or PUT that answers the status code and the content.
//
// Every request: TLS 1.2 or later with peer and host verification (CA file from the settings, else the
// system's store), a connect and a total time-out, only http and https, no redirects followed. A status
// code, 4xx and 5xx included, is an answer; a transport failure or time-out raises ERequisicao.
//
// Also the one place where libcurl is set up for the whole program: IniciaCurl and AplicaSegurancaCurl
// serve every other libcurl user (downloads, mail), so TLS rules are the same everywhere.
#include "persistence/values/zvExcecao.h"
#include "platform/Configuracoes.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <memory>

typedef void CURL;
struct curl_slist;

namespace zv {

// PEM file with the certificates to trust; empty: the system's store.
inline const Configuracao cfgArquivoCA{"tls", "arquivo_ca", ""};

inline constexpr int TimeoutPadraoMs = 15000;

// A request that could not be completed (connection, TLS, time-out, refused set-up), or, when asked
// for, an HTTP 500 answer. The text is for people and never carries header values or query strings.
class ERequisicao : public Exception {
public:
    explicit ERequisicao(const QString& mensagem, bool tempoEsgotado = false, int statusCode = 0)
        : Exception(mensagem), FTempoEsgotado(tempoEsgotado), FStatusCode(statusCode) {}
    bool TempoEsgotado() const { return FTempoEsgotado; }
    int StatusCode() const { return FStatusCode; }

private:
    bool FTempoEsgotado;
    int FStatusCode;
};

// Global libcurl set-up, once per process, from any thread.
void IniciaCurl();
// TLS 1.2+, peer and host verification, the configured CA file, only the given protocols, no signals.
void AplicaSegurancaCurl(CURL* curl, const char* protocolos = "http,https");
// A new easy handle with the global set-up done and AplicaSegurancaCurl applied; raises ERequisicao
// when libcurl cannot make one. Every libcurl user of the program starts here.
using TCurl = std::unique_ptr<CURL, void (*)(CURL*)>;
TCurl NovoCurl(const char* protocolos = "http,https");

// One libcurl exchange set up the way every request of the program makes it: NovoCurl's TLS rules, the
// address, a connect and a total time-out, no redirects, a limit on the answer's size, the body and the
// headers of the final answer received here, and a transport failure raised as ERequisicao. Callers add
// their own headers, body and options on Handle().
class TTrocaCurl {
public:
    TTrocaCurl(const QByteArray& url, long conexaoMs, long totalMs, qsizetype limiteResposta,
               const char* protocolos = "http,https");
    ~TTrocaCurl();
    TTrocaCurl(const TTrocaCurl&) = delete;
    TTrocaCurl& operator=(const TTrocaCurl&) = delete;

    CURL* Handle() const { return FCurl.get(); }
    // "Nome: valor", or "Nome:" to keep libcurl from sending one of its own.
    void AdicionaCabecalho(const QByteArray& linha);
    // For a caller that goes by the status alone: an answer past the limit is cut instead of failed. Its
    // first Limite() bytes are kept, the rest is not read, and the exchange ends as a success with
    // Excedeu set.
    void CortaRespostaNoLimite();
    bool CortaResposta() const { return FCorta; }
    // Sends `corpo` (a copy is kept) with POST, or with the given method.
    void EnviaCorpo(const QByteArray& corpo, const char* metodo = "POST");

    // Runs the exchange and answers the status code; a failure raises ERequisicao whose message places
    // it with `contexto` ("na requisição GET /x", "no envio ao dashboard").
    int Executa(const QString& contexto);
    // The same in two steps, for a caller that handles some libcurl codes itself: Realiza answers the
    // CURLcode, LancaFalha raises what Executa would for it.
    int Realiza();
    [[noreturn]] void LancaFalha(int codigoCurl, const QString& contexto) const;
    int StatusCode() const;
    // The code of the last status line received, also when the exchange failed after it (a body that
    // stalled past the time-out or was cut short); 0 before any.
    int StatusRecebido() const;
    qsizetype Limite() const { return FLimite; }

    QByteArray Corpo;
    QByteArray LinhaStatus;                        // "HTTP/1.1 200 OK" of the final answer
    QList<QPair<QString, QString>> Cabecalhos;     // of the final answer
    bool Excedeu = false;                          // the body passed the limit

private:
    TCurl FCurl;
    curl_slist* FCabecalhos = nullptr;
    QByteArray FUrl, FCorpoEnviado;
    long FTotalMs;
    qsizetype FLimite;
    bool FCorta = false;
    char FErro[256] = {};
};

// Refuses (ERequisicao) a header name or value carrying CR, LF or another control character, and a
// name that is not an HTTP token; the message names the header, never its value.
void ValidaCabecalho(const QString& nome, const QString& valor);

// Whether a host names this computer: localhost, ::1 or an address of 127.0.0.0/8.
bool HostLocal(const QString& host);
// Whether an outside service's base address may carry its credentials: https to any host, plain http
// only to this computer (the test servers). Each caller parses the address its own way and words its
// own refusal.
bool BaseUrlPermitida(const QUrl& url);

// An address as it may reach a log line, a message or standard error: without its user info, query and
// fragment, whatever its shape. Where QUrl cannot tell the user info from the rest (no scheme, no host,
// a password holding "/", "?", "#" or "@"), nothing up to the last "@" is shown.
QString EnderecoParaExibir(const QString& endereco);

// Outside data (an order id) placed in a resource path as one segment: "/", "?", "#", "..", blanks
// and the rest percent-encoded, so it cannot reach another resource.
QString CodificaSegmentoUrl(const QString& segmento);

struct TResponse {
    int StatusCode = 0;
    QByteArray Content;               // the body, with any Content-Encoding (gzip, deflate) undone
    QString ContentType;
    QList<QPair<QString, QString>> Headers;

    QString Header(const QString& nome) const; // case-insensitive; "" when absent
    QString ContentText() const;               // the body as text by the charset of Content-Type (UTF-8 default)
};

class TRequest;
using IRequest = std::shared_ptr<TRequest>;

class TRequest {
public:
    static IRequest New();

    TRequest& BaseURL(const QString& url);
    TRequest& Resource(const QString& resource);
    TRequest& ContentType(const QString& tipo);     // the Content-Type header
    TRequest& Accept(const QString& tipo);          // the Accept header
    TRequest& AcceptEncoding(const QString& tipo);  // the Accept-Encoding header (gzip and deflate answers are always undone)
    // Ignored when the name or the value is blank after trimming; the value is sent as given.
    TRequest& AddHeader(const QString& nome, const QString& valor);
    TRequest& BasicAuthentication(const QString& usuario, const QString& senha);
    // Applies to connecting and to the whole exchange.
    TRequest& Timeout(int ms);
    TRequest& RaiseExceptionOn500(bool raise);
    // A request field: in the query string of a GET (and of any request with a body), else the
    // form-encoded body. Added as given, also when blank.
    TRequest& AddField(const QString& nome, const QString& valor);
    TRequest& AddParam(const QString& nome, const QString& valor);  // a query-string parameter
    TRequest& AddBody(const QString& conteudo);                     // JSON body (Content-Type application/json)

    QString BaseURL() const { return FBaseUrl; }
    QString Resource() const { return FResource; }
    int Timeout() const { return FTimeoutMs; }
    // Base address and resource joined by one "/", encoded as sent (without the parameters).
    QString URL() const;

    TResponse Get();
    TResponse Post();
    TResponse Put();
    TResponse Delete();

private:
    TRequest() = default;
    TResponse executa(const char* metodo);

    QString FBaseUrl, FResource, FContentType, FAccept, FAcceptEncoding, FUsuario, FSenha;
    bool FTemAutenticacao = false;
    QList<QPair<QString, QString>> FHeaders, FFields, FParams;
    QByteArray FBody;
    bool FTemBody = false;
    int FTimeoutMs = TimeoutPadraoMs;
    bool FRaise500 = false;
};

} // namespace zv
