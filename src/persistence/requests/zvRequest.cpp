#include "persistence/requests/zvRequest.h"

#include "persistence/compression/zvUtils.h"

#include <QMutex>

namespace zv {
namespace {
QMutex mutexEmitente;
TObtemCnpjCpfEmitente obtemCnpjCpf;
} // namespace

void DefineObtemCnpjCpfEmitente(TObtemCnpjCpfEmitente funcao)
{
    QMutexLocker lock(&mutexEmitente);
    obtemCnpjCpf = std::move(funcao);
}

namespace {
QString CnpjCpfEmitente()
{
    TObtemCnpjCpfEmitente obtem;
    {
        QMutexLocker lock(&mutexEmitente);
        obtem = obtemCnpjCpf;
    }
    if (!obtem)
        throw Exception(QStringLiteral("Consulta do emitente indisponível: a API da nuvem não pode ser configurada."));
    return obtem();
}
} // namespace
} // namespace zv

izvRequestPtr TzvRequest::Create(bool aDecodeGzip) { return std::make_shared<TzvRequest>(aDecodeGzip); }

TzvRequest::TzvRequest(bool aDecodeGzip) : FDecodeGzip(aDecodeGzip), FRequest(zv::TRequest::New()) {}

izvRequest& TzvRequest::ConfigZvApi(const QString& EndPoint, int aTimeOut)
{
    const QString cnpjCpf = zv::CnpjCpfEmitente();
    const QString base = zv::cfgZvApiUrl.Valor().trimmed();
    if (base.isEmpty())
        throw Exception(QStringLiteral("Endereço da API da nuvem não configurado (QuorvaneIntegracao.ini, [zvapi] url_base)."));
    FRequest->BaseURL(base)
        .ContentType(QStringLiteral("application/x-www-form-urlencoded"))
        .Accept(QStringLiteral("application/json"))
        .AcceptEncoding(QStringLiteral("UTF-8"))
        .AddHeader(QStringLiteral("cnpj_emitente"), cnpjCpf)
        .AddHeader(QStringLiteral("dados_emitente"), QStringLiteral("0"))
        .AddHeader(QStringLiteral("testar_imei"), QStringLiteral("nao"))
        .Resource(EndPoint)
        .Timeout(aTimeOut)
        .RaiseExceptionOn500(false);
    return *this;
}

TRetorno TzvRequest::retorno(const zv::TResponse& r) const
{
    TRetorno ret;
    ret.StatusCode = r.StatusCode;
    ret.Mensagem = FDecodeGzip ? DescompactaGZip(r.ContentText()) : r.ContentText();
    return ret;
}

TRetorno TzvRequest::Get() { return retorno(FRequest->Get()); }
TRetorno TzvRequest::Post() { return retorno(FRequest->Post()); }
TRetorno TzvRequest::Put() { return retorno(FRequest->Put()); }

izvRequest& TzvRequest::AddDados(const QString& aDados) { return AddField(QStringLiteral("dados"), aDados); }

izvRequest& TzvRequest::AddField(const QString& AFieldName, const QString& AValue)
{
    FRequest->AddField(AFieldName, AValue);
    return *this;
}

izvRequest& TzvRequest::AddQuery(const QString& aQueryName, const QString& AValue)
{
    if (!aQueryName.trimmed().isEmpty() && !AValue.trimmed().isEmpty())
        FRequest->AddParam(aQueryName, AValue);
    return *this;
}

izvRequest& TzvRequest::AddBody(const QString& aDados)
{
    if (!aDados.trimmed().isEmpty())
        FRequest->AddBody(aDados);
    return *this;
}
