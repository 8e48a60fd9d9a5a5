#pragma once
// TCDownload: downloads one file in the background into the program folder (or a subfolder of it).
// It asks the size first (HEAD), streams the body to disk on a worker thread, and reports its start
// (in the caller's own call), its speed and progress (queued to the main thread) and its end
// (synchronised with the main thread: the worker waits until the end event has run). Stop cancels.
//
// Program files come only from the maker's download site of the settings ([download] url_base), over
// HTTPS with TLS 1.2+ and full verification. The file name is the address's last path segment; the
// body goes to a temporary file beside the target, which takes the target's name only when the
// answer was 200 and the body complete; anything else leaves nothing behind.
#include "persistence/values/zvExcecao.h"
#include "platform/Configuracoes.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace zv {

// The maker's download site: the one origin (https, host and port) downloads are taken from.
// Empty: downloads are not configured.
inline const Configuracao cfgDownloadUrl{"download", "url_base", ""};

// An address refused before anything is fetched (not the download site, not https, no usable name).
class EDownload : public Exception {
public:
    using Exception::Exception;
};
// Refused by our own rules on where program files may come from (no download site configured, not
// https, another host, a download already running), not by the address's file name: a caller that can
// do without the file logs it and goes on.
class EDownloadRecusado : public EDownload {
public:
    using EDownload::EDownload;
};

struct TEnderecoDownload {
    QByteArray Url;       // as sent
    QString NomeArquivo;  // the last path segment, decoded
    QString Host;         // lower case
};
// Checks an address against the download site and takes its file name; raises EDownloadRecusado for
// an address that is not the site's, EDownload for one that gives no usable file name.
TEnderecoDownload ValidaEnderecoDownload(const QString& url);

// Size announced by the server for a HEAD request; -1 when unknown. Raises ERequisicao when the
// request cannot be made.
qint64 TamanhoDownload(const TEnderecoDownload& endereco);

struct TResultadoDownload {
    bool Sucesso = false;
    bool Cancelado = false;
    int StatusCode = 0;
    QString Erro;   // why it failed (for the log); empty on success
};
struct TOpcoesDownload {
    QByteArray AgenteUsuario;   // empty: curl's own
    QByteArray Aceita;          // the Accept header; empty: none
    // Redirects are followed only to https addresses of the download site, at most a few times.
    bool SegueRedirecionamentos = false;
};
// Fetches the address into `arquivo` on the calling thread, always with "Cache-Control: no-cache".
// `progresso` gets the bytes received so far (from the calling thread); `cancelar`, when given, stops the
// transfer once it turns true.
TResultadoDownload BaixaArquivo(const TEnderecoDownload& endereco, const QString& arquivo,
                                const std::atomic<bool>* cancelar = nullptr,
                                const std::function<void(qint64)>& progresso = {}, const TOpcoesDownload& opcoes = {});

} // namespace zv

class TCDownload : public QObject {
    Q_OBJECT
public:
    using TEvendoIniciaDownload = std::function<void(const QString& NomeArquivo, qint64 TamanhoTotal)>;
    using TEvendoRecebeDados = std::function<void(const QString& NomeArquivo, int Velocidade, qint64 Progresso)>;
    using TEvendoFinalDownload = std::function<void(bool Cancelado, bool Sucesso, const QString& ArquivoBaixado)>;

    explicit TCDownload(QObject* AOwner = nullptr);
    ~TCDownload() override;

    QString PastaDownload;   // subfolder of the program folder; empty: the program folder itself
    TEvendoIniciaDownload OnIniciaDownload;
    TEvendoRecebeDados OnRecebeDados;
    TEvendoFinalDownload OnTerminarDownload;

    // Starts a download and returns at once. A refused address or a target folder that cannot be made
    // raises (zv::EDownload) before any event; every later failure ends in one OnTerminarDownload with
    // success false. Raises too while a download of this component is still running.
    void Baixar(const QString& url);
    // Cancels the running download; its end event then reports a cancellation.
    void Stop();
    // True from Baixar until the end event has been handed to the main thread.
    bool EmAndamento() const;

signals:
    // A download ended and its OnTerminarDownload has run (whatever it did).
    void Terminado();

private:
    struct Execucao;
    void trabalha(std::shared_ptr<Execucao> e);
    void recolheTerminadas();

    std::shared_ptr<Execucao> FAtual;
    std::vector<std::shared_ptr<Execucao>> FAnteriores;
};
