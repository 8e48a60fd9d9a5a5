#include "integrations/ifood/uHttpIfood.h"

#include "integrations/ifood/uDMIfood.h"
#include "persistence/requests/zvRequestBase.h"

#include <QUrl>

#include <algorithm>

#include <curl/curl.h>

namespace {

constexpr long ConexaoMaximaMs = 10000;
constexpr qsizetype TamanhoMaximoResposta = 64 * 1024 * 1024;
const char* const AgenteUsuario = "Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0; MAAU)";

const char* MensagemBase()
{
    return "Endereço da API do Ifood inválido (QuorvaneIntegracao.ini, [ifood] url_base): use https, ou http "
           "somente para um endereço local.";
}

// The configured base address, checked: https anywhere, http only on this computer.
QUrl Base(const char*& protocolos)
{
    const QString texto = cfgIfoodUrlBase.Valor().trimmed();
    if (texto.isEmpty())
        throw zv::ERequisicao(QStringLiteral(
            "A integração Ifood não está configurada: informe [ifood] url_base em QuorvaneIntegracao.ini."));
    const QUrl base(texto, QUrl::StrictMode);
    const bool aceita = zv::BaseUrlPermitida(base) && base.userInfo().isEmpty();
    protocolos = base.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? "https" : "http";
    if (!aceita)
        throw zv::ERequisicao(QString::fromUtf8(MensagemBase()));
    return base;
}

} // namespace

TCIdHTTP::TCIdHTTP() : UserAgent(QString::fromLatin1(AgenteUsuario)) {}

QByteArray TCIdHTTP::Endereco(const QString& caminho)
{
    const char* protocolos = nullptr;
    QByteArray url = Base(protocolos).toEncoded();
    while (url.endsWith('/'))
        url.chop(1);
    QString c = caminho;
    while (c.startsWith(QLatin1Char('/')))
        c.remove(0, 1);
    // The path is sent as given: its outside parts (ids) arrive already percent-encoded.
    for (const QChar ch : c)
        if (ch.unicode() <= 0x20 || ch.unicode() >= 0x7f)
            throw zv::ERequisicao(QStringLiteral("Caminho de requisição do Ifood inválido."));
    return url + '/' + c.toLatin1();
}

QString TCIdHTTP::Get(const QString& caminho) { return Executa("GET", caminho, nullptr); }

QString TCIdHTTP::Post(const QString& caminho, const QByteArray& corpo) { return Executa("POST", caminho, &corpo); }

QString TCIdHTTP::PostForm(const QString& caminho, const QStringList& linhas)
{
    QByteArray corpo;
    for (const QString& linha : linhas) {
        const qsizetype p = linha.indexOf(QLatin1Char('='));
        const QString nome = p < 0 ? linha : linha.left(p);
        const QString valor = p < 0 ? QString() : linha.mid(p + 1);
        if (!corpo.isEmpty())
            corpo += '&';
        corpo += QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor);
    }
    return Executa("POST", caminho, &corpo);
}

QString TCIdHTTP::Executa(const char* metodo, const QString& caminho, const QByteArray* corpo)
{
    FResponseCode = 0;
    const char* protocolos = nullptr;
    Base(protocolos);
    const QByteArray url = Endereco(caminho);
    const QString onde = QStringLiteral("%1 %2").arg(QLatin1String(metodo), caminho.section(QLatin1Char('?'), 0, 0));

    QString tipo = ContentType;
    if (!tipo.isEmpty() && !CharSet.isEmpty())
        tipo += QStringLiteral("; charset=") + CharSet;
    // The custom list may name Content-Type or Accept again: its value then replaces the standard one.
    QList<QPair<QString, QString>> cabecalhos{{QStringLiteral("User-Agent"), UserAgent}, {QStringLiteral("Accept"), Accept}};
    if (corpo)
        cabecalhos.append({QStringLiteral("Content-Type"), tipo});
    for (const auto& [nome, valor] : CustomHeaders) {
        const QString& chave = nome;   // clang 14 lets no lambda capture a structured binding
        auto it = std::find_if(cabecalhos.begin(), cabecalhos.end(),
                               [&](const auto& c) { return c.first.compare(chave, Qt::CaseInsensitive) == 0; });
        if (it != cabecalhos.end())
            it->second = valor;
        else
            cabecalhos.append({nome, valor});
    }
    for (const auto& [nome, valor] : cabecalhos)
        zv::ValidaCabecalho(nome, valor);

    const long limite = std::max(1000, cfgIfoodTempoLimite.ValorInteiro());
    zv::TTrocaCurl troca(url, std::min(limite, ConexaoMaximaMs), limite, TamanhoMaximoResposta, protocolos);
    troca.AdicionaCabecalho("Expect:");
    for (const auto& [nome, valor] : cabecalhos)
        if (!valor.isEmpty())
            troca.AdicionaCabecalho(nome.toUtf8() + ": " + valor.toUtf8());

    curl_easy_setopt(troca.Handle(), CURLOPT_ACCEPT_ENCODING, "");
    if (corpo)
        troca.EnviaCorpo(*corpo);
    FResponseCode = troca.Executa(QStringLiteral("na requisição ") + onde);
    const QString texto = QString::fromUtf8(troca.Corpo);
    if (FResponseCode < 200 || FResponseCode > 299) {
        const QString linha = troca.LinhaStatus.isEmpty() ? QStringLiteral("HTTP/1.1 %1").arg(FResponseCode)
                                                          : QString::fromLatin1(troca.LinhaStatus);
        throw EIdHTTPProtocolException(linha, FResponseCode, texto);
    }
    return texto;
}

std::unique_ptr<TCIdHTTP> CriaHttpIfood(const TDMIfood& dm)
{
    auto http = std::make_unique<TCIdHTTP>();
    http->ContentType = QStringLiteral("application/json");
    http->CharSet = QStringLiteral("utf-8");
    http->Accept = QStringLiteral("application/json");
    http->CustomHeaders = {{QStringLiteral("cache-control"), QStringLiteral("no-cache")},
                           {QStringLiteral("Content-Type"), QStringLiteral("application/json")},
                           {QStringLiteral("Accept"), QStringLiteral("application/json")},
                           {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + dm.Integracao(QStringLiteral("if_accesstoken"))}};
    return http;
}

std::unique_ptr<TCIdHTTP> CriaHttpAutenticacaoIfood()
{
    auto http = std::make_unique<TCIdHTTP>();
    http->Accept = QStringLiteral("application/json");
    http->ContentType = QStringLiteral("application/x-www-form-urlencoded");
    http->CharSet = QStringLiteral("utf-8");
    return http;
}
