#include "fakes/FakeIfood.h"

#include "fakes/FakeAnotaAI.h"

#include <algorithm>
#include <sstream>

namespace fake {
namespace {

using json = nlohmann::json;

const std::string PrefixoPedidos = "/order/v1.0/orders/";
const std::string PrefixoLojas = "/merchant/v1.0/merchants/";

Resposta Json(int status, const json& corpo) { return Resposta(status, corpo.dump()); }

Resposta NaoAutorizado() { return Resposta(401, R"({"error":{"code":"Unauthorized","message":"token inválido"}})"); }

std::vector<std::string> Separa(const std::string& texto, char sep)
{
    std::vector<std::string> r;
    std::stringstream ss(texto);
    for (std::string parte; std::getline(ss, parte, sep);)
        if (!parte.empty())
            r.push_back(parte);
    return r;
}

} // namespace

FakeIfood::FakeIfood() { Rotas(); }

FakeIfood::FakeIfood(int porta) : FServidor(porta) { Rotas(); }

FakeIfood::FakeIfood(const OpcoesTls& tls) : FServidor(tls) { Rotas(); }

std::vector<Requisicao> FakeIfood::Requisicoes(const std::string& metodo, const std::string& caminho) const
{
    std::vector<Requisicao> r;
    for (const Requisicao& req : FServidor.Requisicoes())
        if (req.metodo == metodo && req.caminho == caminho)
            r.push_back(req);
    return r;
}

bool FakeIfood::Autorizado(const Requisicao& req) const
{
    return !FToken.empty() && req.Cabecalho("Authorization") == "Bearer " + FToken;
}

Resposta FakeIfood::EmiteToken()
{
    ++FEmitidos;
    FToken = "token-acesso-" + std::to_string(FEmitidos);
    FRefresh = "token-renovacao-" + std::to_string(FEmitidos);
    return Json(200, {{"accessToken", FToken}, {"type", "bearer"}, {"expiresIn", FValidade}, {"refreshToken", FRefresh}});
}

void FakeIfood::Rotas()
{
    FServidor.Manipula("POST", "/authentication/v1.0/oauth/userCode", [](const Requisicao& req) {
        if (req.Parametro("clientId") != ClientId)
            return NaoAutorizado();
        return Json(200, {{"userCode", UserCode},
                          {"authorizationCodeVerifier", Verificador},
                          {"verificationUrl", "https://portal.ifood.test/apps/code"},
                          {"verificationUrlComplete", UrlVerificacao},
                          {"expiresIn", 600}});
    });
    FServidor.Manipula("POST", "/authentication/v1.0/oauth/token", [this](const Requisicao& req) {
        std::lock_guard<std::mutex> l(FMutex);
        if (FRecusaTokens || req.Parametro("clientId") != ClientId || req.Parametro("clientSecret") != ClientSecret)
            return NaoAutorizado();
        const std::string grant = req.Parametro("grantType");
        if (grant == "authorization_code" && req.Parametro("authorizationCode") == CodigoAutorizacao
            && req.Parametro("authorizationCodeVerifier") == Verificador)
            return EmiteToken();
        if (grant == "refresh_token" && !FRefresh.empty() && req.Parametro("refreshToken") == FRefresh)
            return EmiteToken();
        return NaoAutorizado();
    });
    FServidor.Manipula("GET", "/merchant/v1.0/merchants", [this](const Requisicao& req) {
        std::lock_guard<std::mutex> l(FMutex);
        if (!Autorizado(req))
            return NaoAutorizado();
        json lojas = json::array();
        for (const LojaIfood& loja : FLojas)
            lojas.push_back({{"id", loja.id}, {"name", loja.nome}, {"corporateName", loja.razaoSocial}});
        return Json(200, lojas);
    });
    FServidor.Manipula("GET", PrefixoLojas + "*", [this](const Requisicao& req) {
        std::lock_guard<std::mutex> l(FMutex);
        if (!Autorizado(req))
            return NaoAutorizado();
        const std::string resto = req.caminho.substr(PrefixoLojas.size());
        const auto barra = resto.find('/');
        const std::string id = resto.substr(0, barra);
        if (barra == std::string::npos || resto.substr(barra) != "/status" || id.empty())
            return Resposta(404, R"({"message":"not found"})");
        if (const auto it = FStatus.find(id); it != FStatus.end())
            return it->second;
        return Json(200, json::array({{{"operation", "DELIVERY"},
                                        {"salesChannel", "IFOOD"},
                                        {"available", true},
                                        {"state", "OK"},
                                        {"message", {{"title", "Loja aberta"}, {"subtitle", "Recebendo pedidos"}}},
                                        {"validations", json::array()}}}));
    });
    FServidor.Manipula("GET", "/order/v1.0/events:polling", [this](const Requisicao& req) {
        std::lock_guard<std::mutex> l(FMutex);
        if (!Autorizado(req))
            return NaoAutorizado();
        if (!FPollingUnico.empty()) {
            Resposta r = FPollingUnico.front();
            FPollingUnico.erase(FPollingUnico.begin());
            return r;
        }
        const auto filtro = Separa(req.Cabecalho("x-polling-merchants"), ',');
        json eventos = json::array();
        for (const json& e : FEventos) {
            const std::string loja = e.contains("merchantId") && e["merchantId"].is_string() ? e["merchantId"].get<std::string>() : "";
            if (filtro.empty() || std::find(filtro.begin(), filtro.end(), loja) != filtro.end())
                eventos.push_back(e);
        }
        if (eventos.empty())
            return Resposta(204, "");
        return Json(200, eventos);
    });
    FServidor.Manipula("POST", "/order/v1.0/events/acknowledgment", [this](const Requisicao& req) {
        VerificaReconhecimento verifica;
        {
            std::lock_guard<std::mutex> l(FMutex);
            if (!Autorizado(req))
                return NaoAutorizado();
            verifica = FAoReconhecer;
        }
        const json corpo = json::parse(req.corpo, nullptr, false);
        if (corpo.is_discarded() || !corpo.is_array())
            return Resposta(400, R"({"message":"bad request"})");
        std::vector<std::string> ids;
        for (const json& e : corpo) {
            if (!e.is_object() || !e.contains("id") || !e["id"].is_string())
                return Resposta(400, R"({"message":"bad request"})");
            ids.push_back(e["id"].get<std::string>());
        }
        if (verifica)
            if (std::optional<Resposta> r = verifica(ids))
                return *r;
        std::lock_guard<std::mutex> l(FMutex);
        for (const std::string& id : ids) {
            FReconhecidos.push_back(id);
            FEventos.erase(std::remove_if(FEventos.begin(), FEventos.end(),
                                          [&](const json& ev) { return ev.value("id", std::string()) == id; }),
                           FEventos.end());
        }
        return Resposta(202, "");
    });
    FServidor.Manipula("*", PrefixoPedidos + "*", [this](const Requisicao& req) {
        std::lock_guard<std::mutex> l(FMutex);
        if (!Autorizado(req))
            return NaoAutorizado();
        const std::string resto = req.caminho.substr(PrefixoPedidos.size());
        const auto barra = resto.find('/');
        const std::string id = resto.substr(0, barra);
        if (req.metodo == "GET" && barra == std::string::npos) {
            ++FBuscas[id];
            if (const auto it = FPedidos.find(id); it != FPedidos.end())
                return it->second;
            return Resposta(200, PedidoPadrao(id));
        }
        if (req.metodo == "POST" && barra != std::string::npos) {
            const std::string acao = resto.substr(barra + 1);
            if (const auto it = FAcoes.find(acao); it != FAcoes.end())
                return it->second;
            if (acao == "confirm" || acao == "dispatch" || acao == "readyToPickup" || acao == "requestCancellation")
                return Resposta(202, "");
        }
        return Resposta(404, R"({"message":"not found"})");
    });
}

void FakeIfood::DefineValidade(long segundos)
{
    std::lock_guard<std::mutex> l(FMutex);
    FValidade = segundos;
}

void FakeIfood::RecusaTokens(bool recusa)
{
    std::lock_guard<std::mutex> l(FMutex);
    FRecusaTokens = recusa;
}

void FakeIfood::ExpiraToken()
{
    std::lock_guard<std::mutex> l(FMutex);
    FToken = "expirado:" + FToken;
}

std::string FakeIfood::TokenAtual() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FToken;
}

std::string FakeIfood::RefreshAtual() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FRefresh;
}

int FakeIfood::TokensEmitidos() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FEmitidos;
}

void FakeIfood::DefineLojas(std::vector<LojaIfood> lojas)
{
    std::lock_guard<std::mutex> l(FMutex);
    FLojas = std::move(lojas);
}

void FakeIfood::DefineStatus(const std::string& merchantId, Resposta r)
{
    std::lock_guard<std::mutex> l(FMutex);
    FStatus[merchantId] = std::move(r);
}

void FakeIfood::AdicionaEvento(const json& evento)
{
    std::lock_guard<std::mutex> l(FMutex);
    FEventos.push_back(evento);
}

void FakeIfood::AdicionaEvento(const std::string& id, const std::string& fullCode, const std::string& orderId,
                               const std::string& merchantId)
{
    static const std::map<std::string, std::string> curtos{
        {"PLACED", "PLC"}, {"CONFIRMED", "CFM"}, {"PREPARATION_STARTED", "PRS"}, {"DISPATCHED", "DSP"},
        {"READY_TO_PICKUP", "RTP"}, {"CONCLUDED", "CON"}, {"CANCELLED", "CAN"}};
    const auto it = curtos.find(fullCode);
    AdicionaEvento(json{{"id", id},
                        {"code", it == curtos.end() ? fullCode.substr(0, 3) : it->second},
                        {"fullCode", fullCode},
                        {"orderId", orderId},
                        {"merchantId", merchantId},
                        {"createdAt", "2024-03-01T15:30:00.000Z"}});
}

std::vector<std::string> FakeIfood::EventosPendentes() const
{
    std::lock_guard<std::mutex> l(FMutex);
    std::vector<std::string> r;
    for (const json& e : FEventos)
        r.push_back(e.value("id", std::string()));
    return r;
}

std::vector<std::string> FakeIfood::Reconhecidos() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FReconhecidos;
}

void FakeIfood::AoReconhecer(VerificaReconhecimento verifica)
{
    std::lock_guard<std::mutex> l(FMutex);
    FAoReconhecer = std::move(verifica);
}

void FakeIfood::RespondePollingUmaVez(Resposta r)
{
    std::lock_guard<std::mutex> l(FMutex);
    FPollingUnico.push_back(std::move(r));
}

void FakeIfood::DefinePedido(const std::string& orderId, Resposta r)
{
    std::lock_guard<std::mutex> l(FMutex);
    FPedidos[orderId] = std::move(r);
}

std::string FakeIfood::PedidoPadrao(const std::string& orderId)
{
    return json{{"id", orderId},
                {"displayId", "D-" + orderId.substr(0, 4)},
                {"orderType", "DELIVERY"},
                {"orderTiming", "IMMEDIATE"},
                {"createdAt", "2024-03-01T15:30:00.123456Z"},
                {"total", {{"subTotal", 50.0}, {"deliveryFee", 5.0}, {"additionalFees", 0}, {"benefits", 0}, {"orderAmount", 55.0}}},
                // X-BURGUER of the demo database (code 4), twice.
                {"items", json::array({{{"id", "i1"}, {"name", "X-BURGUER"}, {"externalCode", std::to_string(FakeAnotaAI::ProdutoDemoXBurguer)}, {"quantity", 2}, {"unitPrice", 25.0},
                                        {"totalPrice", 50.0}}})},
                {"payments", {{"prepaid", 55.0}, {"pending", 0}, {"methods", json::array({{{"value", 55.0}, {"method", "CREDIT"}, {"prepaid", true}}})}}}}
        .dump();
}

int FakeIfood::BuscasPedido(const std::string& orderId) const
{
    std::lock_guard<std::mutex> l(FMutex);
    const auto it = FBuscas.find(orderId);
    return it == FBuscas.end() ? 0 : it->second;
}

void FakeIfood::DefineAcao(const std::string& acao, Resposta r)
{
    std::lock_guard<std::mutex> l(FMutex);
    FAcoes[acao] = std::move(r);
}

} // namespace fake
