#include "fakes/FakeHttpServer.h"

#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fake {
namespace {
bool igual(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

std::string Requisicao::Cabecalho(const std::string& nome) const
{
    for (const auto& [k, v] : cabecalhos)
        if (igual(k, nome))
            return v;
    return {};
}

std::string Requisicao::Parametro(const std::string& nome) const
{
    auto it = parametros.find(nome);
    return it == parametros.end() ? std::string() : it->second;
}

FakeHttpServer::FakeHttpServer() : FServidor(std::make_unique<httplib::Server>()) { inicia(); }

FakeHttpServer::FakeHttpServer(int porta) : FServidor(std::make_unique<httplib::Server>()) { inicia(porta); }

FakeHttpServer::FakeHttpServer(const OpcoesTls& tls)
    : FServidor(std::make_unique<httplib::SSLServer>(tls.certificado.c_str(), tls.chave.c_str())), FTls(true)
{
    if (!FServidor->is_valid())
        throw std::runtime_error("fake TLS server: certificate or key not usable");
    inicia();
}

FakeHttpServer::~FakeHttpServer() { Para(); }

void FakeHttpServer::Para()
{
    {
        std::lock_guard<std::mutex> l(FMutex);
        FParando = true;
    }
    FParada.notify_all();
    if (FServidor)
        FServidor->stop();
    if (FThread.joinable())
        FThread.join();
}

std::string FakeHttpServer::Url() const
{
    return std::string(FTls ? "https" : "http") + "://127.0.0.1:" + std::to_string(FPorta);
}

void FakeHttpServer::inicia(int porta)
{
    auto tratador = [this](const httplib::Request& hr, httplib::Response& res) {
        Requisicao req;
        req.metodo = hr.method;
        req.caminho = hr.path;
        const auto q = hr.target.find('?');
        if (q != std::string::npos)
            req.query = hr.target.substr(q + 1);
        for (const auto& [k, v] : hr.params)
            req.parametros.emplace(k, v);
        for (const auto& [k, v] : hr.headers)
            req.cabecalhos.emplace(k, v);
        req.corpo = hr.body;
        {
            std::lock_guard<std::mutex> l(FMutex);
            FLog.push_back(req);
        }
        Resposta r = atende(req);
        if (r.atrasoMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(r.atrasoMs));
        if (r.fecharConexao) {
            res.status = 500;
            res.set_header("Connection", "close");
            return;
        }
        res.status = r.status;
        for (const auto& [k, v] : r.cabecalhos)
            res.set_header(k, v);
        if (r.gotejaMs > 0 || r.tamanhoAnunciado > r.corpo.size()) {
            auto corpo = std::make_shared<const std::string>(r.corpo);
            const int goteja = r.gotejaMs;
            res.set_content_provider(std::max(r.tamanhoAnunciado, r.corpo.size()), r.tipo,
                                     [this, corpo, goteja](size_t offset, size_t, httplib::DataSink& sink) {
                // Past the real body (a longer size announced), false closes the connection.
                if (offset >= corpo->size())
                    return false;
                if (goteja <= 0)
                    return sink.write(corpo->data() + offset, corpo->size() - offset);
                if (offset > 0) {
                    std::unique_lock<std::mutex> l(FMutex);
                    if (FParada.wait_for(l, std::chrono::milliseconds(goteja), [this] { return FParando; }))
                        return false;
                }
                return sink.write(corpo->data() + offset, 1);
            });
        } else if (r.gzip) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(CompactaGzip(r.corpo), r.tipo);
        } else {
            res.set_content(r.corpo, r.tipo);
        }
    };
    FServidor->Get(".*", tratador);
    FServidor->Delete(".*", tratador);
    FServidor->Options(".*", tratador);
    FServidor->Post(".*", tratador);
    FServidor->Put(".*", tratador);
    FServidor->Patch(".*", tratador);
    FServidor->set_read_timeout(30, 0);
    FServidor->set_write_timeout(30, 0);
    FServidor->set_keep_alive_max_count(100);
    // HEAD answers follow the GET route without a body (httplib does that itself).

    // httplib's own options add SO_REUSEPORT, with which a second server binds a port another one listens
    // on and the two share its connections. SO_REUSEADDR alone refuses a port in use, and still lets a
    // server come back on its port while the connections of the one before wait out TIME_WAIT (when that
    // one had it as well: hence on every server, not only on those given a port).
    FServidor->set_socket_options([](socket_t s) {
        int sim = 1;
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof(sim));
    });
    if (porta > 0) {
        if (!FServidor->bind_to_port("127.0.0.1", porta))
            throw std::runtime_error("fake server: port " + std::to_string(porta) + " on 127.0.0.1 cannot be bound (in use?)");
        FPorta = porta;
    } else {
        FPorta = FServidor->bind_to_any_port("127.0.0.1");
    }
    if (FPorta <= 0)
        throw std::runtime_error("fake server: no free port on 127.0.0.1");
    FThread = std::thread([this] { FServidor->listen_after_bind(); });
    for (int i = 0; i < 200 && !FServidor->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

Resposta FakeHttpServer::atende(const Requisicao& req)
{
    Manipulador m;
    {
        std::lock_guard<std::mutex> l(FMutex);
        // The latest route registered for a path wins, so a test can override a default answer.
        for (auto it = FRotas.rbegin(); it != FRotas.rend(); ++it) {
            const bool metodoOk = it->metodo == "*" || igual(it->metodo, req.metodo)
                                  || (req.metodo == "HEAD" && igual(it->metodo, "GET"));
            if (!metodoOk)
                continue;
            const std::string& c = it->caminho;
            const bool caminhoOk = (!c.empty() && c.back() == '*') ? req.caminho.rfind(c.substr(0, c.size() - 1), 0) == 0
                                                                   : req.caminho == c;
            if (caminhoOk) {
                m = it->m;
                break;
            }
        }
    }
    if (!m) {
        Resposta r;
        r.status = 404;
        r.corpo = "{\"message\":\"not found\"}";
        return r;
    }
    return m(req);
}

void FakeHttpServer::Responde(const std::string& metodo, const std::string& caminho, Resposta r)
{
    Manipula(metodo, caminho, [r](const Requisicao&) { return r; });
}

void FakeHttpServer::Sequencia(const std::string& metodo, const std::string& caminho, std::vector<Resposta> rs)
{
    if (rs.empty())
        throw std::invalid_argument("fake server: empty answer sequence");
    auto estado = std::make_shared<std::pair<std::mutex, size_t>>();
    auto lista = std::make_shared<std::vector<Resposta>>(std::move(rs));
    Manipula(metodo, caminho, [estado, lista](const Requisicao&) {
        std::lock_guard<std::mutex> l(estado->first);
        const size_t i = std::min(estado->second, lista->size() - 1);
        ++estado->second;
        return (*lista)[i];
    });
}

void FakeHttpServer::Manipula(const std::string& metodo, const std::string& caminho, Manipulador m)
{
    std::lock_guard<std::mutex> l(FMutex);
    FRotas.push_back({metodo, caminho, std::move(m)});
}

void FakeHttpServer::LimpaRotas()
{
    std::lock_guard<std::mutex> l(FMutex);
    FRotas.clear();
}

std::vector<Requisicao> FakeHttpServer::Requisicoes() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FLog;
}

size_t FakeHttpServer::TotalRequisicoes() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FLog.size();
}

void FakeHttpServer::LimpaRequisicoes()
{
    std::lock_guard<std::mutex> l(FMutex);
    FLog.clear();
}

OpcoesTls GeraCertificadoTeste(const std::string& pasta)
{
    std::filesystem::create_directories(pasta);
    OpcoesTls o{pasta + "/cert.pem", pasta + "/key.pem"};
    if (std::filesystem::exists(o.certificado) && std::filesystem::exists(o.chave))
        return o;
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1"
                            " -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" + o.chave
                            + "' -out '" + o.certificado + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0)
        throw std::runtime_error("could not create a test certificate with openssl");
    return o;
}

std::string CompactaGzip(const std::string& dados)
{
    z_stream zs{};
    deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    std::string out(compressBound(static_cast<uLong>(dados.size())) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
    zs.avail_in = static_cast<uInt>(dados.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

} // namespace fake
