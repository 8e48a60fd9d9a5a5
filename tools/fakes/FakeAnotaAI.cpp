#include "fakes/FakeAnotaAI.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

namespace fake {

namespace {
const std::string Prefixo = "/partnerauth";

Resposta Json200(const nlohmann::ordered_json& j) { return Resposta(200, j.dump()); }

Resposta NaoEncontrado() { return Resposta(404, R"({"success":false,"message":"Not Found"})"); }

// The check code as the platform lists it: a number, or the text when it is none.
nlohmann::ordered_json CodigoCheck(const std::string& check)
{
    try {
        size_t fim = 0;
        const int n = std::stoi(check, &fim);
        if (fim == check.size())
            return n;
    } catch (const std::exception&) {
    }
    return check;
}

// The updatedAt an order is listed with until it changes.
std::string AtualizadoEmInicial(const nlohmann::ordered_json& pedido)
{
    for (const char* chave : {"updatedAt", "createdAt"}) {
        const auto it = pedido.find(chave);
        if (it != pedido.end() && it->is_string())
            return it->get<std::string>();
    }
    return "2024-05-10T18:30:00.000Z";
}
} // namespace

FakeAnotaAI::FakeAnotaAI() : FServidor(std::make_unique<FakeHttpServer>()) { Instala(); }

FakeAnotaAI::FakeAnotaAI(int porta) : FServidor(std::make_unique<FakeHttpServer>(porta)) { Instala(); }

FakeAnotaAI::FakeAnotaAI(const OpcoesTls& tls) : FServidor(std::make_unique<FakeHttpServer>(tls)) { Instala(); }

void FakeAnotaAI::Instala()
{
    FServidor->Manipula("*", Prefixo + "/*", [this](const Requisicao& req) { return Atende(req); });
}

void FakeAnotaAI::AdicionaPedido(const std::string& id, const std::string& check, Json pedido)
{
    std::lock_guard<std::mutex> l(FMutex);
    const bool proprio = pedido.is_object() && pedido.contains("updatedAt");
    if (Pedido* p = Acha(id)) {
        p->check = check;
        p->json = std::move(pedido);
        if (proprio)
            p->atualizadoEm = AtualizadoEmInicial(p->json);
        else
            Muda(*p);
        return;
    }
    const std::string atualizadoEm = AtualizadoEmInicial(pedido);
    FPedidos.push_back({id, check, std::move(pedido), atualizadoEm});
}

void FakeAnotaAI::DefineCheck(const std::string& id, const std::string& check)
{
    std::lock_guard<std::mutex> l(FMutex);
    if (Pedido* p = Acha(id); p && p->check != check) {
        p->check = check;
        Muda(*p);
    }
}

void FakeAnotaAI::Muda(Pedido& p)
{
    // 2024-05-10T19:00:00Z and one second more for each change.
    const std::time_t t = 1715367600 + ++FMudancas;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char texto[32];
    std::strftime(texto, sizeof texto, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
    p.atualizadoEm = texto;
}

void FakeAnotaAI::RemovePedido(const std::string& id)
{
    std::lock_guard<std::mutex> l(FMutex);
    FPedidos.erase(std::remove_if(FPedidos.begin(), FPedidos.end(), [&](const Pedido& p) { return p.id == id; }), FPedidos.end());
}

void FakeAnotaAI::DefineLimite(int porPagina)
{
    std::lock_guard<std::mutex> l(FMutex);
    FLimite = std::max(1, porPagina);
}

void FakeAnotaAI::DefineToken(const std::string& token)
{
    std::lock_guard<std::mutex> l(FMutex);
    FToken = token;
}

void FakeAnotaAI::FalhaProxima(Rota rota, Falha falha, int vezes, int atrasoMs, const std::string& mensagem)
{
    std::lock_guard<std::mutex> l(FMutex);
    for (int i = 0; i < vezes; ++i)
        FFalhas.push_back({rota, falha, atrasoMs, mensagem});
}

std::vector<std::string> FakeAnotaAI::Aceitos() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FAceitos;
}

FakeAnotaAI::Pedido* FakeAnotaAI::Acha(const std::string& id)
{
    for (auto& p : FPedidos)
        if (p.id == id)
            return &p;
    return nullptr;
}

Resposta FakeAnotaAI::Atende(const Requisicao& req)
{
    const std::string caminho = req.caminho.substr(Prefixo.size());
    Rota rota;
    std::string id;
    if (req.metodo == "GET" && caminho == "/ping/list") {
        rota = Rota::Lista;
    } else if (req.metodo == "GET" && caminho.rfind("/ping/get/", 0) == 0) {
        rota = Rota::Pedido;
        id = caminho.substr(10);
    } else if (req.metodo == "POST" && caminho.rfind("/order/accept/", 0) == 0) {
        rota = Rota::Aceite;
        id = caminho.substr(14);
    } else {
        return NaoEncontrado();
    }

    int atraso = 0;
    bool truncado = false;
    std::optional<std::string> semVeredito;   // the message of an answer without "success"
    std::optional<std::string> outroCorpo;
    {
        std::lock_guard<std::mutex> l(FMutex);
        if (!FToken.empty() && req.Cabecalho("Authorization") != FToken)
            return Resposta(401, R"({"success":false,"message":"Unauthorized"})");
        const auto it = std::find_if(FFalhas.begin(), FFalhas.end(), [rota](const FalhaRoteirizada& f) { return f.rota == rota; });
        if (it != FFalhas.end()) {
            const FalhaRoteirizada f = *it;
            FFalhas.erase(it);
            switch (f.falha) {
            case Falha::NaoEncontrado: return NaoEncontrado();
            case Falha::ErroServidor: return Resposta(500, "Internal Server Error", "text/plain");
            case Falha::SucessoFalso: return Json200({{"success", false}, {"message", f.mensagem}});
            case Falha::NaoJson: return Resposta(200, "<html><body>Bad Gateway</body></html>", "text/html");
            case Falha::Atraso: atraso = f.atrasoMs; break;
            case Falha::JsonTruncado: truncado = true; break;
            case Falha::SemVeredito: semVeredito = f.mensagem; break;
            case Falha::OutroCorpo: outroCorpo = f.mensagem; break;
            }
        }
    }
    Resposta r = AtendeRota(rota, req, id);
    r.atrasoMs = atraso;
    if (truncado)
        r.corpo.resize(r.corpo.size() / 2);
    if (semVeredito && r.status == 200) {
        Json j = Json::parse(r.corpo);
        j.erase("success");
        j["message"] = *semVeredito;
        r.corpo = j.dump();
    }
    if (outroCorpo)
        r.corpo = *outroCorpo;
    return r;
}

Resposta FakeAnotaAI::AtendeRota(Rota rota, const Requisicao& req, const std::string& id)
{
    std::lock_guard<std::mutex> l(FMutex);
    switch (rota) {
    case Rota::Lista: {
        int pagina = 1;
        try {
            pagina = std::max(1, std::stoi(req.Parametro("currentpage")));
        } catch (const std::exception&) {
        }
        Json docs = Json::array();
        const size_t inicio = static_cast<size_t>(pagina - 1) * static_cast<size_t>(FLimite);
        for (size_t i = inicio; i < FPedidos.size() && i < inicio + static_cast<size_t>(FLimite); ++i) {
            const Pedido& p = FPedidos[i];
            docs.push_back({{"_id", p.id},
                            {"check", CodigoCheck(p.check)},
                            {"from", "ANOTAAI"},
                            {"salesChannel", "DELIVERY"},
                            {"updatedAt", p.atualizadoEm}});
        }
        return Json200({{"success", true},
                        {"info", {{"docs", docs}, {"count", FPedidos.size()}, {"limit", FLimite}, {"currentpage", pagina}}}});
    }
    case Rota::Pedido: {
        const Pedido* p = Acha(id);
        if (!p)
            return Resposta(404, R"({"success":false,"message":"Pedido não encontrado"})");
        Json info = p->json;
        info["check"] = CodigoCheck(p->check);
        return Json200({{"success", true}, {"info", info}});
    }
    case Rota::Aceite: {
        Pedido* p = Acha(id);
        if (!p)
            return Resposta(404, R"({"success":false,"message":"Pedido não encontrado"})");
        if (p->check != "1") {
            p->check = "1";
            Muda(*p);
        }
        FAceitos.push_back(id);
        return Json200({{"success", true}, {"message", "Pedido aceito com sucesso"}});
    }
    }
    return NaoEncontrado();
}

FakeAnotaAI::Json FakeAnotaAI::PedidoExemplo(const std::string& id, int shortReference)
{
    return Json::parse(R"({
  "_id": ")" + id + R"(",
  "id": null,
  "shortReference": )" + std::to_string(shortReference) + R"(,
  "type": "DELIVERY",
  "createdAt": "2024-05-10T18:30:00.123Z",
  "preparationStartDateTime": "2024-05-10T18:31:00Z",
  "time_max": "2024-05-10T19:30:00.000Z",
  "observation": "Sem cebola, \"bem passado\" e troco em moedas \\ obrigado",
  "total": "61.4",
  "deliveryFee": 5,
  "discounts": [{"amount": "2.5", "tag": "CUPOM", "target": null}],
  "customer": {"id": "cli-)" + id + R"(", "name": "Ana D'Ávila", "phone": "11987654321", "taxPayerIdentificationNumber": "12345678909"},
  "deliveryAddress": {"formattedAddress": "Rua São João, 100 - Centro", "state": "SP", "city": "São Paulo",
                      "neighborhood": "Centro", "streetName": "Rua São João", "streetNumber": 100,
                      "postalCode": "01035000", "reference": "", "complement": null},
  "items": [
    {"_id": "it1", "id": 1, "name": "X-Burger", "quantity": 2, "externalId": "10", "internalId": "", "price": 25.99,
     "total": "51.98", "observation": "", "subItems": [{"name": "Bacon", "quantity": "1", "externalId": "20", "price": 3.5, "total": 3.5}]},
    {"_id": "it2", "id": "2", "name": "Refrigerante", "quantity": 1, "externalId": 11, "price": "5.9", "total": 5.92, "subItems": []}
  ],
  "payments": [{"name": "money", "code": "money", "value": 30.5, "changeFor": "50", "prepaid": false},
               {"name": "pix", "code": "PIX", "value": "31.4", "prepaid": "true"}]
})");
}

FakeAnotaAI::Json FakeAnotaAI::PedidoDemo(const std::string& id, int shortReference)
{
    Json p = PedidoExemplo(id, shortReference);
    p["items"] = Json::parse(R"([
    {"_id": "it1", "id": 1, "name": "X-Burguer", "quantity": 2, "externalId": ")" + std::to_string(ProdutoDemoXBurguer) + R"(",
     "price": 24.9, "total": 49.8, "observation": "",
     "subItems": [{"name": "Batata extra", "quantity": 1, "externalId": ")" + std::to_string(ProdutoDemoBatata) + R"(", "price": 5, "total": 5}]},
    {"_id": "it2", "id": 2, "name": "Refrigerante", "quantity": 1, "externalId": ")" + std::to_string(ProdutoDemoRefrigerante) + R"(",
     "price": 6, "total": 6, "subItems": []}])");
    // 49.80 + 5 + 6 + delivery 5 - discount 2.50
    p["total"] = 63.3;
    p["payments"] = Json::parse(R"([{"name": "money", "code": "money", "value": 30, "changeFor": 50, "prepaid": false},
                                   {"name": "pix", "code": "pix", "value": 33.3, "prepaid": true}])");
    return p;
}

} // namespace fake
