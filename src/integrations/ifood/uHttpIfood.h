#pragma once
// The HTTP client of every iFood request: one object per request, over libcurl, with TLS 1.2 or later,
// peer and host verification (the CA file of [tls] arquivo_ca, else the system's store), no redirects
// followed, and a connect and a total time-out, so an unanswered request never holds the main thread.
//
// The base address of the merchant API is the setting [ifood] url_base; plain http is accepted only for a
// loopback host (the test servers). A status outside 2xx raises EIdHTTPProtocolException with the answer's
// status line and keeps the status in ResponseCode(); a connection or TLS failure raises zv::ERequisicao.
// Header values carrying control characters are refused before anything is sent, and error texts never
// carry a header value (the bearer token) or a form value (the client secret).
#include "persistence/values/zvExcecao.h"
#include "platform/Configuracoes.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class TDMIfood;

inline const zv::Configuracao cfgIfoodUrlBase{"ifood", "url_base", ""};
// The program's registration with the merchant API; empty: iFood is not configured.
inline const zv::Configuracao cfgIfoodClientId{"ifood", "client_id", ""};
inline const zv::Configuracao cfgIfoodClientSecret{"ifood", "client_secret", ""};
// Whole exchange of one request, in milliseconds (connecting takes at most 10 s of it).
inline const zv::Configuracao cfgIfoodTempoLimite{"ifood", "tempo_limite_ms", "30000"};

// An answer outside 2xx: the message is the status line ("HTTP/1.1 401 Unauthorized").
class EIdHTTPProtocolException : public Exception {
public:
    EIdHTTPProtocolException(const QString& linhaStatus, int codigo, const QString& corpo)
        : Exception(linhaStatus), FCodigo(codigo), FCorpo(corpo) {}
    int ErrorCode() const noexcept { return FCodigo; }
    const QString& ErrorMessage() const noexcept { return FCorpo; }   // the answer's body

private:
    int FCodigo;
    QString FCorpo;
};

class TCIdHTTP {
public:
    TCIdHTTP();

    QString UserAgent;
    QString ContentType;   // of the body
    QString CharSet;       // appended to ContentType
    QString Accept;
    // Extra request headers, in order (names as sent).
    QList<QPair<QString, QString>> CustomHeaders;

    // The answer's body decoded as UTF-8. `caminho` follows the base address (no leading "/" needed).
    QString Get(const QString& caminho);
    QString Post(const QString& caminho, const QByteArray& corpo);
    // Posts "nome=valor" lines as one form-urlencoded body (values encoded, lines joined by "&").
    QString PostForm(const QString& caminho, const QStringList& linhas);

    // The status of the last answer (also after a protocol error); 0 before any answer.
    int ResponseCode() const noexcept { return FResponseCode; }
    // The address a path would be sent to (the checked base address and the path).
    static QByteArray Endereco(const QString& caminho);

private:
    QString Executa(const char* metodo, const QString& caminho, const QByteArray* corpo);
    int FResponseCode = 0;
};

// A client for the JSON calls, with the bearer token the data module holds at this moment.
std::unique_ptr<TCIdHTTP> CriaHttpIfood(const TDMIfood& dm);
// A client for the two OAuth calls (form posts, no Authorization).
std::unique_ptr<TCIdHTTP> CriaHttpAutenticacaoIfood();
