#include "fakes/FakeDashboard.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace fake {
namespace {

std::string DeBase64(const std::string& s, bool& ok)
{
    static const std::string alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    int bits = 0, acumulado = 0;
    ok = true;
    for (const char c : s) {
        if (c == '=' || c == '\r' || c == '\n')
            continue;
        const auto p = alfabeto.find(c);
        if (p == std::string::npos) {
            ok = false;
            return {};
        }
        acumulado = (acumulado << 6) | int(p);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            r.push_back(char((acumulado >> bits) & 0xFF));
        }
    }
    return r;
}

std::string Gunzip(const std::string& dados, bool& ok)
{
    z_stream z{};
    ok = false;
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
    z.avail_in = uInt(dados.size());
    std::string r;
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        r.append(buf, sizeof buf - z.avail_out);
    }
    inflateEnd(&z);
    ok = rc == Z_STREAM_END;
    return r;
}

std::string SemBrancosIniciais(const std::string& s)
{
    const auto p = s.find_first_not_of(" \t\r\n");
    return p == std::string::npos ? std::string() : s.substr(p);
}

} // namespace

std::string DecodificaCorpoDashboard(const std::string& corpo, bool& compactado)
{
    compactado = false;
    const std::string t = SemBrancosIniciais(corpo);
    if (!t.empty() && (t[0] == '{' || t[0] == '['))
        return t;
    bool ok = false;
    const std::string bytes = DeBase64(t, ok);
    if (!ok)
        return {};
    const std::string texto = Gunzip(bytes, ok);
    if (!ok)
        return {};
    compactado = true;
    return SemBrancosIniciais(texto);
}

FakeDashboard::FakeDashboard(std::string apiKey, int porta) : FServidor(porta), FApiKey(std::move(apiKey))
{
    FServidor.Manipula("POST", "/dashboard/Receber", [this](const Requisicao& r) { return Atende(r); });
}

FakeDashboard::~FakeDashboard()
{
    {
        std::lock_guard l(FMutex);
        FEncerrando = true;
        FTravado = false;
    }
    FCond.notify_all();
    FServidor.Para();
}

void FakeDashboard::FalhaCom(int status, int vezes, std::string corpo)
{
    std::lock_guard l(FMutex);
    FFalhaStatus = status;
    FFalhaVezes = vezes;
    FFalhaCorpo = std::move(corpo);
}

void FakeDashboard::AceitaCom(std::string corpo)
{
    std::lock_guard l(FMutex);
    FCorpoAceite = std::move(corpo);
}

void FakeDashboard::EntregaCorpo(Corpo forma)
{
    std::lock_guard l(FMutex);
    FFormaCorpo = forma;
}

void FakeDashboard::Normaliza()
{
    std::lock_guard l(FMutex);
    FFalhaStatus = 0;
    FFalhaVezes = 0;
    FLatenciaMs = 0;
    FFormaCorpo = Corpo::Inteiro;
}

Resposta FakeDashboard::MontaResposta(int status, std::string corpo) const
{
    Resposta r(status, std::move(corpo));
    if (FFormaCorpo == Corpo::Gotejando)
        r.gotejaMs = 1000;
    else if (FFormaCorpo == Corpo::Cortado)
        r.tamanhoAnunciado = std::max<size_t>(1000, r.corpo.size() + 1);
    return r;
}

void FakeDashboard::Latencia(int ms)
{
    std::lock_guard l(FMutex);
    FLatenciaMs = ms;
}

void FakeDashboard::Trava()
{
    std::lock_guard l(FMutex);
    FTravado = true;
}

void FakeDashboard::Destrava()
{
    {
        std::lock_guard l(FMutex);
        FTravado = false;
    }
    FCond.notify_all();
}

Resposta FakeDashboard::Atende(const Requisicao& req)
{
    std::unique_lock l(FMutex);
    ++FEmAndamento;
    FCond.wait(l, [this] { return !FTravado || FEncerrando; });
    if (FLatenciaMs > 0) {
        const int ms = FLatenciaMs;
        l.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        l.lock();
    }
    --FEmAndamento;

    Envio envio;
    envio.cnpj = req.Cabecalho("cnpj_emitente");
    const auto recusa = [&](const std::string& motivo, int status) {
        FRecusas.push_back(motivo);
        envio.status = status;
        FEnvios.push_back(envio);
        return MontaResposta(status, "{\"erro\":\"" + motivo + "\"}");
    };
    // Header values arrive URL-decoded (the HTTP layer undoes "%XX"), as the dashboard reads the key.
    if (req.Cabecalho("apikeydashboard") != FApiKey)
        return recusa("apikeydashboard", 401);
    if (req.Cabecalho("Content-Type") != "text/plain" || req.Cabecalho("Accept") != "application/json"
        || req.Cabecalho("dados_emitente") != "0" || req.Cabecalho("testar_imei") != "nao" || envio.cnpj.empty())
        return recusa("cabecalhos", 400);

    const std::string texto = DecodificaCorpoDashboard(req.corpo, envio.compactado);
    nlohmann::json corpo = nlohmann::json::parse(texto, nullptr, false);
    if (corpo.is_discarded() || (!corpo.is_object() && !corpo.is_array()))
        return recusa("corpo", 400);
    envio.lote = corpo.is_array();
    std::vector<std::string> situacoes;
    const auto le = [&](const nlohmann::json& m) {
        const auto* mov = m.is_object() && m.contains("movimento") && m["movimento"].is_object() ? &m["movimento"] : nullptr;
        if (!mov || !mov->contains("chave_integracao") || !(*mov)["chave_integracao"].is_string())
            return false;
        envio.chaves.push_back((*mov)["chave_integracao"].get<std::string>());
        const auto& s = (*mov).value("status_movimento", nlohmann::json());
        situacoes.push_back(s.is_string() ? s.get<std::string>() : std::string());
        return true;
    };
    bool valido = true;
    if (envio.lote) {
        for (const auto& m : corpo)
            valido = le(m) && valido;
        valido = valido && !corpo.empty();
    } else {
        valido = le(corpo);
    }
    if (!valido)
        return recusa("movimento", 400);

    if (FFalhaStatus != 0 && FFalhaVezes != 0) {
        if (FFalhaVezes > 0)
            --FFalhaVezes;
        envio.status = FFalhaStatus;
        FEnvios.push_back(envio);
        return MontaResposta(FFalhaStatus, FFalhaCorpo);
    }
    for (std::size_t i = 0; i < envio.chaves.size(); ++i)
        FAceitos[envio.chaves[i]].push_back(situacoes[i]);
    envio.status = 200;
    FEnvios.push_back(envio);
    return MontaResposta(200, FCorpoAceite);
}

std::vector<FakeDashboard::Envio> FakeDashboard::Envios() const
{
    std::lock_guard l(FMutex);
    return FEnvios;
}

size_t FakeDashboard::Recebidos(const std::string& chave) const
{
    std::lock_guard l(FMutex);
    const auto it = FAceitos.find(chave);
    return it == FAceitos.end() ? 0 : it->second.size();
}

std::vector<std::string> FakeDashboard::Situacoes(const std::string& chave) const
{
    std::lock_guard l(FMutex);
    const auto it = FAceitos.find(chave);
    return it == FAceitos.end() ? std::vector<std::string>{} : it->second;
}

size_t FakeDashboard::TotalAceitos() const
{
    std::lock_guard l(FMutex);
    size_t n = 0;
    for (const auto& [k, v] : FAceitos)
        n += v.size();
    return n;
}

size_t FakeDashboard::ChavesDistintas() const
{
    std::lock_guard l(FMutex);
    return FAceitos.size();
}

std::vector<std::string> FakeDashboard::Recusas() const
{
    std::lock_guard l(FMutex);
    return FRecusas;
}

int FakeDashboard::EmAndamento() const
{
    std::lock_guard l(FMutex);
    return FEmAndamento;
}

} // namespace fake
