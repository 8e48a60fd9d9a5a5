#pragma once
// TzvRequest: one REST request behind a small fluent interface whose answers are TRetorno (status code
// and text). The delivery-platform clients build each request on it: they set the underlying request up
// through GetRequestBase (base address, types, headers, resource, time-out), add fields and query
// parameters here and send it. Any status code is an answer for the caller to judge; a transport
// failure or time-out raises ERequisicao.
#include "persistence/requests/zvRequestBase.h"

#include <QString>
#include <functional>
#include <memory>

namespace zv {
// Base address of the family's cloud API (ConfigZvApi, the dashboard). Empty: not configured.
inline const Configuracao cfgZvApiUrl{"zvapi", "url_base", ""};

// The issuer's CNPJ/CPF for ConfigZvApi. The configuration layer, above this one, installs its look-up
// at start-up; it raises its own error when there is no issuer. Empty function: nothing installed.
using TObtemCnpjCpfEmitente = std::function<QString()>;
void DefineObtemCnpjCpfEmitente(TObtemCnpjCpfEmitente funcao);
} // namespace zv

struct TRetorno {
    QString Mensagem;
    int StatusCode = 0;
};

class izvRequest;
using izvRequestPtr = std::shared_ptr<izvRequest>;

class izvRequest {
public:
    virtual ~izvRequest() = default;
    // The cloud API set-up: issuer headers, form content, the resource and the time-out (ms).
    virtual izvRequest& ConfigZvApi(const QString& EndPoint, int aTimeOut) = 0;
    virtual TRetorno Get() = 0;
    virtual TRetorno Post() = 0;
    virtual TRetorno Put() = 0;
    virtual izvRequest& AddDados(const QString& aDados) = 0;                        // the field "dados"
    virtual izvRequest& AddField(const QString& AFieldName, const QString& AValue) = 0; // also when blank
    virtual izvRequest& AddQuery(const QString& aQueryName, const QString& AValue) = 0; // skipped when either is blank
    virtual izvRequest& AddBody(const QString& aDados) = 0;                         // JSON; skipped when blank
    virtual zv::IRequest GetRequestBase() = 0;
};

class TzvRequest : public izvRequest {
public:
    // With aDecodeGzip the answers are Base64 gzip text to unpack (a text that is not passes unchanged).
    static izvRequestPtr Create(bool aDecodeGzip = false);
    explicit TzvRequest(bool aDecodeGzip = false);

    izvRequest& ConfigZvApi(const QString& EndPoint, int aTimeOut) override;
    TRetorno Get() override;
    TRetorno Post() override;
    TRetorno Put() override;
    izvRequest& AddDados(const QString& aDados) override;
    izvRequest& AddField(const QString& AFieldName, const QString& AValue) override;
    izvRequest& AddQuery(const QString& aQueryName, const QString& AValue) override;
    izvRequest& AddBody(const QString& aDados) override;
    zv::IRequest GetRequestBase() override { return FRequest; }

private:
    TRetorno retorno(const zv::TResponse& r) const;

    bool FDecodeGzip;
    zv::IRequest FRequest;
};
