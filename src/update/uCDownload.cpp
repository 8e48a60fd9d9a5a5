#include "update/uCDownload.h"

#include "persistence/requests/zvRequestBase.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace zv {
namespace {

constexpr long TempoConexaoMs = TimeoutPadraoMs;
// A whole download may take long on a slow line; a stalled one ends after a minute without data.
constexpr long TempoTotalMs = 30L * 60 * 1000;
constexpr long TempoSemDadosS = 60;
constexpr int TamanhoMaximoNome = 255;
constexpr int MaximoRedirecionamentos = 5;

bool nomeUtilizavel(const QString& nome)
{
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('.')) || nome.toUtf8().size() > TamanhoMaximoNome)
        return false;
    for (const QChar c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

struct Contexto {
    std::FILE* arquivo = nullptr;
    const std::atomic<bool>* cancelar = nullptr;
    const std::function<void(qint64)>* progresso = nullptr;
    qint64 recebidos = 0;
    bool falhaEscrita = false;
};

size_t grava(char* dados, size_t tam, size_t n, void* p)
{
    auto* c = static_cast<Contexto*>(p);
    const size_t total = tam * n;
    if ((c->cancelar && c->cancelar->load()) || std::fwrite(dados, 1, total, c->arquivo) != total) {
        c->falhaEscrita = !(c->cancelar && c->cancelar->load());
        return 0;
    }
    c->recebidos += static_cast<qint64>(total);
    if (c->progresso && *c->progresso)
        (*c->progresso)(c->recebidos);
    return total;
}

int acompanha(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* c = static_cast<Contexto*>(p);
    return (c->cancelar && c->cancelar->load()) ? 1 : 0;
}

} // namespace

namespace {

// The download site's address; raises EDownloadRecusado when it is not configured as https.
QUrl siteDownload()
{
    const QString site = cfgDownloadUrl.Valor().trimmed();
    const QUrl base(site, QUrl::StrictMode);
    if (site.isEmpty() || !base.isValid() || base.scheme().toLower() != QLatin1String("https") || base.host().isEmpty())
        throw EDownloadRecusado(QStringLiteral("Site de downloads não configurado: informe um endereço https em "
                                               "QuorvaneIntegracao.ini, [download] url_base."));
    return base;
}

// `url` when it is an https address of the download site; raises EDownloadRecusado otherwise.
QUrl doSite(const QString& url)
{
    const QUrl base = siteDownload();
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    if (url.trimmed().isEmpty() || !u.isValid() || u.host().isEmpty())
        throw EDownloadRecusado(QStringLiteral("Endereço de download inválido: %1").arg(EnderecoParaExibir(url)));
    if (u.scheme().toLower() != QLatin1String("https") || !u.userInfo().isEmpty()
        || u.host().compare(base.host(), Qt::CaseInsensitive) != 0 || u.port(443) != base.port(443))
        throw EDownloadRecusado(QStringLiteral("Download recusado: %1 não é do site de downloads configurado.").arg(EnderecoParaExibir(url)));
    return u;
}

} // namespace

TEnderecoDownload ValidaEnderecoDownload(const QString& url)
{
    const QUrl u = doSite(url);
    const QString caminho = u.path(QUrl::FullyEncoded);
    const QString segmento = caminho.mid(caminho.lastIndexOf(QLatin1Char('/')) + 1);
    const QString nome = QUrl::fromPercentEncoding(segmento.toUtf8());
    if (!nomeUtilizavel(nome))
        throw EDownload(QStringLiteral("O endereço %1 não dá um nome de arquivo utilizável.").arg(EnderecoParaExibir(url)));
    return {u.toEncoded(QUrl::RemoveFragment), nome, u.host().toLower()};
}

qint64 TamanhoDownload(const TEnderecoDownload& endereco)
{
    const TCurl curl = NovoCurl("https");
    CURL* h = curl.get();
    char erro[CURL_ERROR_SIZE] = {0};
    struct curl_slist* cab = curl_slist_append(nullptr, "Cache-Control: no-cache");
    const auto liberaCab = qScopeGuard([cab] { curl_slist_free_all(cab); });
    curl_easy_setopt(h, CURLOPT_URL, endereco.Url.constData());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, cab);
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, TempoConexaoMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, TempoConexaoMs);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);
    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK)
        throw ERequisicao(QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc)), rc == CURLE_OPERATION_TIMEDOUT);
    curl_off_t tamanho = -1;
    if (curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &tamanho) != CURLE_OK)
        tamanho = -1;
    return tamanho < 0 ? -1 : static_cast<qint64>(tamanho);
}

TResultadoDownload BaixaArquivo(const TEnderecoDownload& endereco, const QString& arquivo,
                                const std::atomic<bool>* cancelar, const std::function<void(qint64)>& progresso,
                                const TOpcoesDownload& opcoes)
{
    TResultadoDownload r;
    const QFileInfo alvo(arquivo);
    QByteArray temporario = QFile::encodeName(alvo.absolutePath() + QStringLiteral("/.") + alvo.fileName()
                                              + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporario.data());
    if (fd < 0) {
        r.Erro = QStringLiteral("Não foi possível criar o arquivo em %1.").arg(alvo.absolutePath());
        return r;
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(temporario.constData());
        r.Erro = QStringLiteral("Não foi possível abrir o arquivo em %1.").arg(alvo.absolutePath());
        return r;
    }
    Contexto ctx{f, cancelar, &progresso};
    CURLcode rc = CURLE_FAILED_INIT;
    char erro[CURL_ERROR_SIZE] = {0};
    try {
        QByteArray url = endereco.Url;
        for (int saltos = 0;; ++saltos) {
            if (saltos > 0) {
                // The body of a redirect is not the file.
                if (std::fflush(f) != 0 || ::ftruncate(fd, 0) != 0 || std::fseek(f, 0, SEEK_SET) != 0)
                    throw EDownload(QStringLiteral("Falha ao gravar o arquivo baixado."));
                ctx.recebidos = 0;
            }
            const TCurl curl = NovoCurl("https");
            CURL* h = curl.get();
            struct curl_slist* cab = curl_slist_append(nullptr, "Cache-Control: no-cache");
            if (!opcoes.Aceita.isEmpty())
                cab = curl_slist_append(cab, ("Accept: " + opcoes.Aceita).constData());
            const auto liberaCab = qScopeGuard([cab] { curl_slist_free_all(cab); });
            curl_easy_setopt(h, CURLOPT_URL, url.constData());
            curl_easy_setopt(h, CURLOPT_HTTPHEADER, cab);
            if (!opcoes.AgenteUsuario.isEmpty())
                curl_easy_setopt(h, CURLOPT_USERAGENT, opcoes.AgenteUsuario.constData());
            curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
            curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, TempoConexaoMs);
            curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, TempoTotalMs);
            curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, TempoSemDadosS);
            curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, grava);
            curl_easy_setopt(h, CURLOPT_WRITEDATA, &ctx);
            curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, acompanha);
            curl_easy_setopt(h, CURLOPT_XFERINFODATA, &ctx);
            curl_easy_setopt(h, CURLOPT_ERRORBUFFER, erro);
            rc = curl_easy_perform(h);
            long status = 0;
            curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
            r.StatusCode = static_cast<int>(status);
            char* destino = nullptr;
            if (rc != CURLE_OK || !opcoes.SegueRedirecionamentos || status < 300 || status > 399
                || curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &destino) != CURLE_OK || !destino)
                break;
            if (saltos >= MaximoRedirecionamentos)
                throw EDownload(QStringLiteral("Redirecionamentos demais em %1.").arg(EnderecoParaExibir(QString::fromUtf8(endereco.Url))));
            url = doSite(QString::fromUtf8(destino)).toEncoded(QUrl::RemoveFragment);
        }
    } catch (const std::exception& e) {
        r.Erro = QString::fromUtf8(e.what());
    }
    r.Cancelado = cancelar && cancelar->load();
    const bool gravado = std::fflush(f) == 0 && ::fsync(fd) == 0 && ::fchmod(fd, 0644) == 0;
    const bool fechado = std::fclose(f) == 0;
    if (r.Erro.isEmpty()) {
        if (r.Cancelado)
            r.Erro = QStringLiteral("Download cancelado.");
        else if (rc != CURLE_OK)
            r.Erro = ctx.falhaEscrita ? QStringLiteral("Falha ao gravar o arquivo baixado.")
                                      : QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc));
        else if (r.StatusCode != 200)
            r.Erro = QStringLiteral("O servidor respondeu %1.").arg(r.StatusCode);
        else if (!gravado || !fechado)
            r.Erro = QStringLiteral("Falha ao gravar o arquivo baixado.");
        else if (std::rename(temporario.constData(), QFile::encodeName(alvo.absoluteFilePath()).constData()) != 0)
            r.Erro = QStringLiteral("Não foi possível gravar %1.").arg(alvo.absoluteFilePath());
        else
            r.Sucesso = true;
    }
    if (!r.Sucesso)
        ::unlink(temporario.constData());
    return r;
}

} // namespace zv

// =========================================================================================== TCDownload

struct TCDownload::Execucao {
    zv::TEnderecoDownload Endereco;
    QString LFileName;
    std::chrono::steady_clock::time_point FGlobalStart;
    std::atomic<bool> Cancelar{false};
    std::atomic<bool> Terminou{false};
    bool Andamento = false;   // main thread only
    std::mutex m;
    std::condition_variable cv;
    bool Entregue = false;    // the end event has run
    bool Abandonada = false;  // the component is going away: nobody will run it
    std::thread t;
};

TCDownload::TCDownload(QObject* AOwner) : QObject(AOwner) {}

TCDownload::~TCDownload()
{
    // The worker threads must be gone before the QObject part is: they post to it.
    if (FAtual)
        FAnteriores.push_back(FAtual);
    for (auto& e : FAnteriores) {
        e->Cancelar = true;
        {
            std::lock_guard<std::mutex> l(e->m);
            e->Abandonada = true;
        }
        e->cv.notify_all();
        if (e->t.joinable())
            e->t.join();
    }
}

bool TCDownload::EmAndamento() const { return FAtual && FAtual->Andamento; }

void TCDownload::Stop()
{
    if (FAtual && FAtual->Andamento)
        FAtual->Cancelar = true;
}

void TCDownload::recolheTerminadas()
{
    for (auto it = FAnteriores.begin(); it != FAnteriores.end();) {
        if ((*it)->Terminou) {
            if ((*it)->t.joinable())
                (*it)->t.join();
            it = FAnteriores.erase(it);
        } else {
            ++it;
        }
    }
}

void TCDownload::Baixar(const QString& url)
{
    if (EmAndamento())
        throw zv::EDownloadRecusado(QStringLiteral("Já existe um download em andamento."));
    recolheTerminadas();

    const zv::TEnderecoDownload endereco = zv::ValidaEnderecoDownload(url);
    QString pasta = zv::PastaPrograma();
    if (!PastaDownload.trimmed().isEmpty())
        pasta += QLatin1Char('/') + PastaDownload.trimmed();
    if (!QDir().mkpath(pasta))
        throw zv::EDownload(QStringLiteral("Não foi possível criar a pasta %1.").arg(pasta));

    auto e = std::make_shared<Execucao>();
    e->Endereco = endereco;
    e->LFileName = QDir::cleanPath(pasta + QLatin1Char('/') + endereco.NomeArquivo);
    try {
        const qint64 tamanho = zv::TamanhoDownload(endereco);
        if (OnIniciaDownload)
            OnIniciaDownload(endereco.NomeArquivo, tamanho);
        e->FGlobalStart = std::chrono::steady_clock::now();
        e->Andamento = true;
        if (FAtual)
            FAnteriores.push_back(FAtual);
        FAtual = e;
        e->t = std::thread(&TCDownload::trabalha, this, e);
    } catch (const std::exception& ex) {
        e->Andamento = false;
        zv::GravaLog(QStringLiteral("Download"), QString(), QStringLiteral("Baixar"), QString::fromUtf8(ex.what()), false, false);
        if (OnTerminarDownload)
            OnTerminarDownload(false, false, QString());
        emit Terminado();
    }
}

void TCDownload::trabalha(std::shared_ptr<Execucao> e)
{
    using namespace std::chrono;
    const QString nome = e->Endereco.NomeArquivo;
    qint64 ultimoInformado = -1;
    steady_clock::time_point ultimoEnvio{};
    auto informa = [&](qint64 recebidos, bool final) {
        const auto agora = steady_clock::now();
        const qint64 ms = duration_cast<milliseconds>(agora - e->FGlobalStart).count();
        if (ms <= 0 || recebidos == ultimoInformado || (!final && agora - ultimoEnvio < milliseconds(100)))
            return;
        ultimoInformado = recebidos;
        ultimoEnvio = agora;
        const int velocidade = static_cast<int>(recebidos * 1000 / ms / 1024);
        QMetaObject::invokeMethod(
            this,
            [this, nome, velocidade, recebidos] {
                try {
                    if (OnRecebeDados)
                        OnRecebeDados(nome, velocidade, recebidos);
                } catch (const std::exception& ex) {
                    zv::GravaLog(QStringLiteral("Download"), QString(), QStringLiteral("RecebeDados"),
                                 QString::fromUtf8(ex.what()), false, false);
                }
            },
            Qt::QueuedConnection);
    };
    qint64 recebidos = 0;
    const zv::TResultadoDownload r = zv::BaixaArquivo(e->Endereco, e->LFileName, &e->Cancelar, [&](qint64 n) {
        recebidos = n;
        informa(n, false);
    });
    informa(recebidos, true);
    if (!r.Sucesso && !r.Cancelado)
        zv::GravaLog(QStringLiteral("Download"), QString(), QStringLiteral("Baixar"),
                     QStringLiteral("%1: %2").arg(e->Endereco.NomeArquivo, r.Erro), false, false);

    QMetaObject::invokeMethod(
        this,
        [this, e, r] {
            e->Andamento = false;
            try {
                if (OnTerminarDownload)
                    OnTerminarDownload(r.Cancelado, r.Sucesso, r.Sucesso ? e->LFileName : QString());
            } catch (const std::exception& ex) {
                zv::GravaLog(QStringLiteral("Download"), QString(), QStringLiteral("TerminarDownload"),
                             QString::fromUtf8(ex.what()), false, false);
            }
            {
                std::lock_guard<std::mutex> l(e->m);
                e->Entregue = true;
            }
            e->cv.notify_all();
            emit Terminado();
        },
        Qt::QueuedConnection);
    {
        std::unique_lock<std::mutex> l(e->m);
        e->cv.wait(l, [&] { return e->Entregue || e->Abandonada; });
    }
    e->Terminou = true;
}
