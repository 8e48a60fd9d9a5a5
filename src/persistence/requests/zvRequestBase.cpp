#include "persistence/requests/zvRequestBase.h"

#include "platform/Regional.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <csignal>
#include <curl/curl.h>
#include <mutex>

namespace zv {
namespace {

// Answers above this size are refused: a platform that streams without end must not exhaust memory.
constexpr qsizetype TamanhoMaximoResposta = 256 * 1024 * 1024;

QByteArray codifica(const QString& s) { return QUrl::toPercentEncoding(s); }

QByteArray codificaPares(const QList<QPair<QString, QString>>& pares)
{
    QByteArray out;
    for (const auto& [nome, valor] : pares) {
        if (!out.isEmpty())
            out += '&';
        out += codifica(nome) + '=' + codifica(valor);
    }
    return out;
}

// The base address through QUrl (host names, ports); the resource byte by byte, so escapes already in
// it (an encoded id) stay as they are and are not turned back into "/" or "..".
QByteArray montaUrl(const QString& base, const QString& recurso)
{
    QByteArray url = QUrl(base).toEncoded();
    if (recurso.isEmpty())
        return url;
    while (url.endsWith('/'))
        url.chop(1);
    QString rec = recurso;
    while (rec.startsWith(QLatin1Char('/')))
        rec.remove(0, 1);
    url += '/';
    static const QByteArray permitidos = "-._~!$&'()*+,;=:@/?%";
    for (const char ch : rec.toUtf8()) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || permitidos.contains(ch))
            url += ch;
        else
            url += '%' + QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
    }
    return url;
}

bool ehToken(QChar c)
{
    static const QString separadores = QStringLiteral("()<>@,;:\\\"/[]?={} \t");
    return c.unicode() > 0x20 && c.unicode() < 0x7f && !separadores.contains(c);
}

bool temControle(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

} // namespace

void IniciaCurl()
{
    static std::once_flag feito;
    std::call_once(feito, [] {
        // Transfers run with CURLOPT_NOSIGNAL (worker threads, time-outs without alarms), so libcurl does
        // not mask SIGPIPE itself: a TLS write to a peer that hung up must fail the request, not end the
        // whole program.
        std::signal(SIGPIPE, SIG_IGN);
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw ERequisicao(QStringLiteral("Não foi possível iniciar a biblioteca de comunicação HTTP."));
    });
}

void AplicaSegurancaCurl(CURL* curl, const char* protocolos)
{
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocolos);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const QString ca = cfgArquivoCA.Valor().trimmed();
    if (!ca.isEmpty()) {
        if (!QFileInfo(ca).isFile())
            throw ERequisicao(QStringLiteral("Arquivo de certificados confiáveis não encontrado: %1 "
                                             "(QuorvaneIntegracao.ini, [tls] arquivo_ca).").arg(ca));
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(ca).constData());
    }
}

TCurl NovoCurl(const char* protocolos)
{
    IniciaCurl();
    TCurl h(curl_easy_init(), [](CURL* c) { curl_easy_cleanup(c); });
    if (!h)
        throw ERequisicao(QStringLiteral("Não foi possível criar uma conexão HTTP."));
    AplicaSegurancaCurl(h.get(), protocolos);
    return h;
}

bool HostLocal(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1"))
        return true;
    const QStringList partes = host.split(QLatin1Char('.'));
    if (partes.size() != 4 || partes.front() != QLatin1String("127"))
        return false;
    for (const QString& p : partes) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0 || n > 255)
            return false;
    }
    return true;
}

bool BaseUrlPermitida(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString esquema = url.scheme().toLower();
    return esquema == QLatin1String("https") || (esquema == QLatin1String("http") && HostLocal(url.host()));
}

QString EnderecoParaExibir(const QString& endereco)
{
    const QString texto = endereco.trimmed();
    const QUrl url(texto);
    // QUrl's reading is trusted only when every "@" of the text is the one that ends the user info it found.
    if (url.isValid() && !url.host().isEmpty() && texto.count(QLatin1Char('@')) == (url.userInfo().isEmpty() ? 0 : 1))
        return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    static const QRegularExpression comEsquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QString esquema = comEsquema.match(texto).captured();
    const qsizetype arroba = texto.lastIndexOf(QLatin1Char('@'));
    QString resto = arroba >= 0 ? texto.mid(arroba + 1) : texto.mid(esquema.size());
    for (const QChar fim : {QLatin1Char('?'), QLatin1Char('#')})
        if (const qsizetype p = resto.indexOf(fim); p >= 0)
            resto.truncate(p);
    // As QUrl shows them: a control character stays encoded, so it cannot break the log line.
    QString r = esquema + (arroba >= 0 ? QStringLiteral("***@") : QString());
    for (const QChar c : resto)
        r += c.unicode() < 0x20 || c.unicode() == 0x7f
                 ? QLatin1Char('%') + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'))
                 : QString(c);
    return r;
}

namespace {

size_t recebeCorpo(char* dados, size_t tam, size_t n, void* user)
{
    auto* t = static_cast<TTrocaCurl*>(user);
    const size_t total = tam * n;
    if (t->Corpo.size() + qsizetype(total) > t->Limite()) {
        t->Excedeu = true;
        if (t->CortaResposta())
            t->Corpo.append(dados, t->Limite() - t->Corpo.size());
        return 0; // makes curl stop with a write error
    }
    t->Corpo.append(dados, qsizetype(total));
    return total;
}

size_t recebeCabecalho(char* dados, size_t tam, size_t n, void* user)
{
    auto* t = static_cast<TTrocaCurl*>(user);
    const size_t total = tam * n;
    const QByteArray linha = QByteArray(dados, qsizetype(total)).trimmed();
    if (linha.startsWith("HTTP/")) {
        // A new answer (after 100 Continue) starts over.
        t->LinhaStatus = linha;
        t->Cabecalhos.clear();
    } else if (const qsizetype p = linha.indexOf(':'); p > 0) {
        t->Cabecalhos.append({QString::fromLatin1(linha.left(p).trimmed()), QString::fromUtf8(linha.mid(p + 1).trimmed())});
    }
    return total;
}

} // namespace

TTrocaCurl::TTrocaCurl(const QByteArray& url, long conexaoMs, long totalMs, qsizetype limiteResposta, const char* protocolos)
    : FCurl(NovoCurl(protocolos)), FUrl(url), FTotalMs(totalMs), FLimite(limiteResposta)
{
    static_assert(sizeof(FErro) >= CURL_ERROR_SIZE);
    CURL* h = FCurl.get();
    curl_easy_setopt(h, CURLOPT_URL, FUrl.constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, conexaoMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, totalMs);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // A proxy's answer to the tunnel's CONNECT is not the server's: its "200 Connection established" must
    // never stand for the status of an exchange that then failed.
    curl_easy_setopt(h, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limiteResposta));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, recebeCorpo);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, recebeCabecalho);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, FErro);
}

TTrocaCurl::~TTrocaCurl()
{
    FCurl.reset(); // the handle still points at the list
    curl_slist_free_all(FCabecalhos);
}

void TTrocaCurl::AdicionaCabecalho(const QByteArray& linha)
{
    curl_slist* n = curl_slist_append(FCabecalhos, linha.constData());
    if (!n)
        throw ERequisicao(QStringLiteral("Memória insuficiente para montar a requisição."));
    FCabecalhos = n;
    curl_easy_setopt(FCurl.get(), CURLOPT_HTTPHEADER, FCabecalhos);
}

void TTrocaCurl::CortaRespostaNoLimite()
{
    FCorta = true;
    // An announced size past the limit would fail the exchange before the status is even read.
    curl_easy_setopt(FCurl.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(0));
}

void TTrocaCurl::EnviaCorpo(const QByteArray& corpo, const char* metodo)
{
    FCorpoEnviado = corpo;
    CURL* h = FCurl.get();
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, FCorpoEnviado.constData());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(FCorpoEnviado.size()));
    if (qstrcmp(metodo, "POST") != 0)
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, metodo);
}

int TTrocaCurl::Realiza()
{
    FErro[0] = 0;
    const CURLcode rc = curl_easy_perform(FCurl.get());
    // The transfer was ended on purpose once the answer reached the limit: what was read stands.
    if (rc == CURLE_WRITE_ERROR && FCorta && Excedeu)
        return int(CURLE_OK);
    return int(rc);
}

void TTrocaCurl::LancaFalha(int codigoCurl, const QString& contexto) const
{
    const auto rc = CURLcode(codigoCurl);
    const QString detalhe = QString::fromUtf8(FErro[0] ? FErro : curl_easy_strerror(rc));
    switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
        throw ERequisicao(QStringLiteral("Tempo esgotado (%1 ms) %2.").arg(FTotalMs).arg(contexto), true);
    case CURLE_PEER_FAILED_VERIFICATION:
        throw ERequisicao(QStringLiteral("Certificado do servidor não confiável %1: %2").arg(contexto, detalhe));
    case CURLE_FILESIZE_EXCEEDED:
        throw ERequisicao(QStringLiteral("Resposta grande demais %1.").arg(contexto));
    case CURLE_WRITE_ERROR:
        if (Excedeu)
            throw ERequisicao(QStringLiteral("Resposta grande demais %1.").arg(contexto));
        [[fallthrough]];
    default:
        throw ERequisicao(QStringLiteral("Falha %1: %2").arg(contexto, detalhe));
    }
}

int TTrocaCurl::Executa(const QString& contexto)
{
    const int rc = Realiza();
    if (rc != CURLE_OK)
        LancaFalha(rc, contexto);
    return StatusCode();
}

int TTrocaCurl::StatusCode() const
{
    long status = 0;
    curl_easy_getinfo(FCurl.get(), CURLINFO_RESPONSE_CODE, &status);
    return int(status);
}

int TTrocaCurl::StatusRecebido() const
{
    // "HTTP/1.1 200 OK", "HTTP/2 200"
    const QList<QByteArray> partes = LinhaStatus.split(' ');
    return partes.size() >= 2 ? partes[1].toInt() : 0;
}

QString CodificaSegmentoUrl(const QString& segmento)
{
    // "." is unreserved, so a segment of dots alone would still climb: encode those dots too.
    QString r = QString::fromLatin1(codifica(segmento));
    if (!r.isEmpty() && r.count(QLatin1Char('.')) == r.size())
        r.replace(QLatin1Char('.'), QLatin1String("%2E"));
    return r;
}

void ValidaCabecalho(const QString& nome, const QString& valor)
{
    bool nomeValido = !nome.isEmpty();
    for (const QChar c : nome)
        nomeValido = nomeValido && ehToken(c);
    if (!nomeValido)
        throw ERequisicao(QStringLiteral("Nome de cabeçalho HTTP inválido: \"%1\".").arg(nome.simplified()));
    if (temControle(valor))
        throw ERequisicao(QStringLiteral("O valor do cabeçalho HTTP \"%1\" contém caracteres de controle e foi recusado.").arg(nome));
}

QString TResponse::Header(const QString& nome) const
{
    for (const auto& [n, v] : Headers)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

QString TResponse::ContentText() const
{
    const QString tipo = ContentType.toLower();
    const qsizetype p = tipo.indexOf(QLatin1String("charset="));
    if (p >= 0) {
        QString cs = tipo.mid(p + 8).section(QLatin1Char(';'), 0, 0).trimmed();
        cs.remove(QLatin1Char('"'));
        if (cs == QLatin1String("iso-8859-1") || cs == QLatin1String("latin1"))
            return QString::fromLatin1(Content);
        if (cs == QLatin1String("windows-1252") || cs == QLatin1String("cp1252"))
            return Regional::DeWindows1252(Content);
    }
    return QString::fromUtf8(Content);
}

IRequest TRequest::New() { return IRequest(new TRequest()); }

TRequest& TRequest::BaseURL(const QString& url) { FBaseUrl = url.trimmed(); return *this; }
TRequest& TRequest::Resource(const QString& resource) { FResource = resource; return *this; }
TRequest& TRequest::ContentType(const QString& tipo) { ValidaCabecalho(QStringLiteral("Content-Type"), tipo); FContentType = tipo.trimmed(); return *this; }
TRequest& TRequest::Accept(const QString& tipo) { ValidaCabecalho(QStringLiteral("Accept"), tipo); FAccept = tipo.trimmed(); return *this; }
TRequest& TRequest::AcceptEncoding(const QString& tipo) { ValidaCabecalho(QStringLiteral("Accept-Encoding"), tipo); FAcceptEncoding = tipo.trimmed(); return *this; }

TRequest& TRequest::AddHeader(const QString& nome, const QString& valor)
{
    if (nome.trimmed().isEmpty() || valor.trimmed().isEmpty())
        return *this;
    ValidaCabecalho(nome.trimmed(), valor);
    FHeaders.append({nome.trimmed(), valor});
    return *this;
}

TRequest& TRequest::BasicAuthentication(const QString& usuario, const QString& senha)
{
    if (temControle(usuario) || temControle(senha))
        throw ERequisicao(QStringLiteral("O usuário ou a senha da autenticação HTTP contém caracteres de controle e foi recusado."));
    FUsuario = usuario;
    FSenha = senha;
    FTemAutenticacao = true;
    return *this;
}

TRequest& TRequest::Timeout(int ms) { FTimeoutMs = ms > 0 ? ms : TimeoutPadraoMs; return *this; }
TRequest& TRequest::RaiseExceptionOn500(bool raise) { FRaise500 = raise; return *this; }
TRequest& TRequest::AddField(const QString& nome, const QString& valor) { FFields.append({nome, valor}); return *this; }
TRequest& TRequest::AddParam(const QString& nome, const QString& valor) { FParams.append({nome, valor}); return *this; }

TRequest& TRequest::AddBody(const QString& conteudo)
{
    FBody = conteudo.toUtf8();
    FTemBody = true;
    return *this;
}

QString TRequest::URL() const { return QString::fromLatin1(montaUrl(FBaseUrl, FResource)); }

TResponse TRequest::Get() { return executa("GET"); }
TResponse TRequest::Post() { return executa("POST"); }
TResponse TRequest::Put() { return executa("PUT"); }
TResponse TRequest::Delete() { return executa("DELETE"); }

TResponse TRequest::executa(const char* metodo)
{
    const bool ehGet = qstrcmp(metodo, "GET") == 0;
    if (FBaseUrl.isEmpty())
        throw ERequisicao(QStringLiteral("Endereço base da requisição %1 não configurado.").arg(QLatin1String(metodo)));

    // Fields: the query string of a GET or of a request with a JSON body, else a form body.
    QList<QPair<QString, QString>> query = FParams;
    QByteArray corpo;
    bool temCorpo = false;
    QString tipoCorpo;
    if (FTemBody && !ehGet) {
        query = FFields + FParams;
        corpo = FBody;
        temCorpo = true;
        tipoCorpo = FContentType.contains(QLatin1String("json"), Qt::CaseInsensitive) ? FContentType : QStringLiteral("application/json");
    } else if (ehGet) {
        query = FFields + FParams;
    } else if (!FFields.isEmpty()) {
        corpo = codificaPares(FFields);
        temCorpo = true;
        tipoCorpo = FContentType.isEmpty() ? QStringLiteral("application/x-www-form-urlencoded") : FContentType;
    }
    QByteArray url = montaUrl(FBaseUrl, FResource);
    const QString endereco = QString::fromLatin1(url);
    if (!query.isEmpty())
        url += (url.contains('?') ? '&' : '?') + codificaPares(query);
    // Messages name the address without its query string, which may carry identifiers of the shop, and
    // without the user info a base address may carry.
    const QString onde = QStringLiteral("%1 %2").arg(QLatin1String(metodo), EnderecoParaExibir(endereco));

    TTrocaCurl troca(url, FTimeoutMs, FTimeoutMs, TamanhoMaximoResposta);
    CURL* h = troca.Handle();
    curl_easy_setopt(h, CURLOPT_USERAGENT, "QuorvaneIntegracao/1.0");
    const QByteArray encoding = FAcceptEncoding.toUtf8();
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, encoding.constData()); // "" offers what curl can undo

    QByteArray usuario, senha;
    if (FTemAutenticacao) {
        usuario = FUsuario.toUtf8();
        senha = FSenha.toUtf8();
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(h, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, senha.constData());
    }

    troca.AdicionaCabecalho("Expect:");
    const QString contentType = temCorpo ? tipoCorpo : FContentType;
    troca.AdicionaCabecalho(contentType.isEmpty() ? QByteArray("Content-Type:") : "Content-Type: " + contentType.toUtf8());
    if (!FAccept.isEmpty())
        troca.AdicionaCabecalho("Accept: " + FAccept.toUtf8());
    for (const auto& [nome, valor] : FHeaders)
        troca.AdicionaCabecalho(nome.toUtf8() + ": " + valor.toUtf8());

    if (!ehGet)
        troca.EnviaCorpo(corpo, metodo);

    TResponse r;
    r.StatusCode = troca.Executa(QStringLiteral("na requisição ") + onde);
    r.Content = std::move(troca.Corpo);
    r.Headers = std::move(troca.Cabecalhos);
    r.ContentType = r.Header(QStringLiteral("Content-Type"));
    if (FRaise500 && r.StatusCode == 500)
        throw ERequisicao(QStringLiteral("A requisição %1 recebeu o erro 500 do servidor: %2").arg(onde, r.ContentText().left(500)), false, 500);
    return r;
}

} // namespace zv
