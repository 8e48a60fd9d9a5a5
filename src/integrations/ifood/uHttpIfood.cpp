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

struct Recepcao {
    QByteArray corpo;
    QByteArray linhaStatus;
    bool excedeu = false;
};

size_t RecebeCorpo(char* dados, size_t tam, size_t n, void* user)
{
    auto* r = static_cast<Recepcao*>(user);
    const size_t total = tam * n;
    if (r->corpo.size() + qsizetype(total) > TamanhoMaximoResposta) {
        r->excedeu = true;
        return 0;
    }
    r->corpo.append(dados, qsizetype(total));
    return total;
}

size_t RecebeCabecalho(char* dados, size_t tam, size_t n, void* user)
{
    auto* r = static_cast<Recepcao*>(user);
    const size_t total = tam * n;
    const QByteArray linha = QByteArray(dados, qsizetype(total)).trimmed();
    if (linha.startsWith("HTTP/"))
        r->linhaStatus = linha;   // the last one wins (after a 100 Continue)
    return total;
}

struct ListaCabecalhos {
    curl_slist* l = nullptr;
    ~ListaCabecalhos() { curl_slist_free_all(l); }
    void Adiciona(const QByteArray& linha)
    {
        curl_slist* n = curl_slist_append(l, linha.constData());
        if (!n)
            throw zv::ERequisicao(QStringLiteral("Memória insuficiente para montar a requisição."));
        l = n;
    }
};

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

    ListaCabecalhos cab;
    cab.Adiciona("Expect:");
    QString tipo = ContentType;
    if (!tipo.isEmpty() && !CharSet.isEmpty())
        tipo += QStringLiteral("; charset=") + CharSet;
    // The custom list may name Content-Type or Accept again: its value then replaces the standard one.
    QList<QPair<QString, QString>> cabecalhos{{QStringLiteral("User-Agent"), UserAgent}, {QStringLiteral("Accept"), Accept}};
    if (corpo)
        cabecalhos.append({QStringLiteral("Content-Type"), tipo});
    for (const auto& [nome, valor] : CustomHeaders) {
        auto it = std::find_if(cabecalhos.begin(), cabecalhos.end(),
                               [&](const auto& c) { return c.first.compare(nome, Qt::CaseInsensitive) == 0; });
        if (it != cabecalhos.end())
            it->second = valor;
        else
            cabecalhos.append({nome, valor});
    }
    for (const auto& [nome, valor] : cabecalhos) {
        zv::ValidaCabecalho(nome, valor);
        if (!valor.isEmpty())
            cab.Adiciona(nome.toUtf8() + ": " + valor.toUtf8());
    }

    const zv::TCurl curl = zv::NovoCurl(protocolos);
    CURL* h = curl.get();
    const long limite = std::max(1000, cfgIfoodTempoLimite.ValorInteiro());
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::min(limite, ConexaoMaximaMs));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, limite);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(TamanhoMaximoResposta));
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, cab.l);
    if (corpo) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, corpo->constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(corpo->size()));
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    Recepcao rec;
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, RecebeCorpo);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &rec);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, RecebeCabecalho);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &rec);
    char erro[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);

    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK) {
        const QString detalhe = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc));
        switch (rc) {
        case CURLE_OPERATION_TIMEDOUT:
            throw zv::ERequisicao(QStringLiteral("Tempo esgotado (%1 ms) na requisição %2.").arg(limite).arg(onde), true);
        case CURLE_PEER_FAILED_VERIFICATION:
            throw zv::ERequisicao(QStringLiteral("Certificado do servidor não confiável na requisição %1: %2").arg(onde, detalhe));
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_WRITE_ERROR:
            if (rc == CURLE_FILESIZE_EXCEEDED || rec.excedeu)
                throw zv::ERequisicao(QStringLiteral("Resposta grande demais na requisição %1.").arg(onde));
            [[fallthrough]];
        default:
            throw zv::ERequisicao(QStringLiteral("Falha na requisição %1: %2").arg(onde, detalhe));
        }
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    FResponseCode = int(status);
    const QString texto = QString::fromUtf8(rec.corpo);
    if (status < 200 || status > 299) {
        const QString linha = rec.linhaStatus.isEmpty() ? QStringLiteral("HTTP/1.1 %1").arg(status) : QString::fromLatin1(rec.linhaStatus);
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
