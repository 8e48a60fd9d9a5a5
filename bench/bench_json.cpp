// The JSON mapper on 10,000 records of a 50-property class, against nlohmann::ordered_json doing the same
// work in the same run: writing (build the document from the records, text as UTF-8, dump) and reading
// (parse the text, fill new records by key). Reported as ratios ours / baseline (targets: writing at
// most 1.2, reading at most 1.5).
#include "persistence/json/TJsonBr.h"
#include "persistence/values/zvJsonNumero.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "RelatorMedianas.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <iostream>
#include <string>
#include <unordered_map>

namespace {

// type, property, key
#define ZV_BENCH_CAMPOS(X)                                                                                     \
    X(int, Id, "id")                                                                                           \
    X(int, Empresa_id, "empresa_id")                                                                           \
    X(int, Codcliente, "codcliente")                                                                           \
    X(int, Codvendedor, "codvendedor")                                                                         \
    X(int, Codcaixa, "codcaixa")                                                                               \
    X(int, Codfuncionario, "codfuncionario")                                                                   \
    X(int, Numero, "numero")                                                                                   \
    X(int, Sequencia, "sequencia")                                                                             \
    X(int, Status, "status")                                                                                   \
    X(int, Tipo, "tipo")                                                                                       \
    X(int, Codcidade, "codcidade")                                                                             \
    X(int, Qtditens, "qtditens")                                                                               \
    X(int64_t, Protocolo, "protocolo")                                                                         \
    X(int64_t, Codbarras, "codbarras")                                                                         \
    X(int64_t, Referencia, "referencia")                                                                       \
    X(bool, Ativo, "ativo")                                                                                    \
    X(bool, Entregue, "entregue")                                                                              \
    X(bool, Pago, "pago")                                                                                      \
    X(bool, Cancelado, "cancelado")                                                                            \
    X(double, Valortotal, "valortotal")                                                                        \
    X(double, Desconto, "desconto")                                                                            \
    X(double, Acrescimo, "acrescimo")                                                                          \
    X(double, Taxaentrega, "taxaentrega")                                                                      \
    X(double, Troco, "troco")                                                                                  \
    X(double, Peso, "peso")                                                                                    \
    X(double, Latitude, "latitude")                                                                            \
    X(double, Longitude, "longitude")                                                                          \
    X(Currency, Valorpago, "valorpago")                                                                        \
    X(Currency, Valorproduto, "valorproduto")                                                                  \
    X(Currency, Valorservico, "valorservico")                                                                  \
    X(TDateTime, Created_at, "created_at")                                                                     \
    X(TDateTime, Updated_at, "updated_at")                                                                     \
    X(TDateTime, Datahora, "datahora")                                                                         \
    X(TDateTime, Dataentrega, "dataentrega")                                                                   \
    X(TDate, Data, "data")                                                                                     \
    X(TDate, Vencimento, "vencimento")                                                                         \
    X(QString, Nome, "nome")                                                                                   \
    X(QString, Telefone, "telefone")                                                                           \
    X(QString, Endereco, "endereco")                                                                           \
    X(QString, Bairro, "bairro")                                                                               \
    X(QString, Cidade, "cidade")                                                                               \
    X(QString, Uf, "uf")                                                                                       \
    X(QString, Complemento, "complemento")                                                                     \
    X(QString, Observacao, "observacao")                                                                       \
    X(QString, Email, "email")                                                                                 \
    X(QString, Documento, "documento")                                                                         \
    X(Nullable<int>, Codmesa, "codmesa")                                                                       \
    X(Nullable<QString>, Motivo, "motivo")                                                                     \
    X(Nullable<TDateTime>, Datacancelamento, "datacancelamento")                                               \
    X(Nullable<double>, Comissao, "comissao")

struct TBenchEntrega : TzvEntidade {
    ZV_ENTIDADE(TBenchEntrega, Tabela("entrega", "entregas", "e"))
#define ZV_BENCH_DECL(T, N, K) ZV_PROP(T, N, Campo(K, K, "e", "e", ""))
    ZV_BENCH_CAMPOS(ZV_BENCH_DECL)
#undef ZV_BENCH_DECL
};

constexpr int QtdRegistros = 10'000;

const TObjectList<TBenchEntrega>& Registros()
{
    static const TObjectList<TBenchEntrega> lista = [] {
        const char* nomes[] = {"Maria da Conceição", "João Pereira", "Ana Luíza \"Aninha\" Souza", "Carlos Eduardo Lima",
                               "Fernanda Gonçalves", "José Antônio Ribeiro"};
        const char* ruas[] = {"Rua das Flores, 120", "Av. Brasil, 4500 - apto 12", "Travessa São José, 7",
                              "Rua Dr. Antônio Carlos\\Bloco B, 33"};
        TObjectList<TBenchEntrega> l;
        for (int i = 0; i < QtdRegistros; ++i) {
            auto r = std::make_unique<TBenchEntrega>();
            r->Id = 100000 + i;
            r->Empresa_id = 1;
            r->Codcliente = 5000 + i % 997;
            r->Codvendedor = i % 13;
            r->Codcaixa = 1 + i % 4;
            r->Codfuncionario = 10 + i % 7;
            r->Numero = 1 + i % 300;
            r->Sequencia = i;
            r->Status = i % 5;
            r->Tipo = i % 3;
            r->Codcidade = 3550308;
            r->Qtditens = 1 + i % 6;
            r->Protocolo = 202500000000000LL + i;
            r->Codbarras = 7891000100103LL + i;
            r->Referencia = static_cast<int64_t>(i) * 7919;
            r->Ativo = i % 2 == 0;
            r->Entregue = i % 3 == 0;
            r->Pago = true;
            r->Cancelado = i % 17 == 0;
            r->Valortotal = 20 + (i * 37 % 1000) / 10.0;
            r->Desconto = (i % 10) * 0.5;
            r->Acrescimo = 0;
            r->Taxaentrega = 5.5;
            r->Troco = (i % 7) * 1.25;
            r->Peso = 0.1 * (i % 30);
            r->Latitude = -23.5505199 + i * 1e-6;
            r->Longitude = -46.6333094 - i * 1e-6;
            r->Valorpago = Currency(r->Valortotal);
            r->Valorproduto = Currency(r->Valortotal - 5.5);
            r->Valorservico = Currency(5.5);
            r->Created_at = EncodeDateTime(2025, 1 + i % 12, 1 + i % 28, i % 24, i % 60, i % 60);
            r->Updated_at = r->Created_at;
            r->Datahora = r->Created_at;
            r->Dataentrega = i % 4 ? TDateTime() : r->Created_at;
            r->Data = EncodeDate(2025, 1 + i % 12, 1 + i % 28);
            r->Vencimento = i % 2 ? TDate() : r->Data;
            r->Nome = QString::fromUtf8(nomes[i % 6]);
            r->Telefone = QStringLiteral("(11) 9%1").arg(10000000 + (i * 7919) % 89999999);
            r->Endereco = QString::fromUtf8(ruas[i % 4]);
            r->Bairro = QStringLiteral("Centro");
            r->Cidade = QString::fromUtf8("São Paulo");
            r->Uf = QStringLiteral("SP");
            r->Complemento = i % 3 ? QString() : QStringLiteral("fundos");
            r->Observacao = i % 5 ? QString() : QString::fromUtf8("sem cebola\ntroco para 50");
            r->Email = QStringLiteral("cliente%1@exemplo.com.br").arg(i);
            r->Documento = QStringLiteral("%1").arg(10000000000LL + i * 37LL);
            if (i % 3 == 0)
                r->Codmesa = i % 40;
            if (i % 17 == 0)
                r->Motivo = QStringLiteral("cliente desistiu");
            if (i % 17 == 0)
                r->Datacancelamento = r->Created_at;
            if (i % 2 == 0)
                r->Comissao = 0.05;
            l.push_back(std::move(r));
        }
        return l;
    }();
    return lista;
}

// ---- the baseline: nlohmann::ordered_json with the same keys, in the same order ----

using Json = nlohmann::ordered_json;

// Dates as the mapper writes them, without the quotes (the same routine on both sides).
Json Data(double dias)
{
    std::string s;
    zv::json::EscreveDataHora(s, dias);
    if (s == "null")
        return nullptr;
    return s.substr(1, s.size() - 2);
}
Json Valor(int v) { return v; }
Json Valor(int64_t v) { return v; }
Json Valor(bool v) { return v; }
Json Valor(double v) { return v; }
Json Valor(Currency v) { return v.ToDouble(); }
Json Valor(TDateTime v) { return Data(v.Valor); }
Json Valor(TDate v) { return Data(v.Valor); }
Json Valor(const QString& v) { return v.toUtf8().toStdString(); }
template <class U> Json Valor(const Nullable<U>& n) { return n.FHasValue ? Valor(n.FValue) : Json(nullptr); }

void Le(int& d, const Json& j) { d = j.get<int>(); }
void Le(int64_t& d, const Json& j) { d = j.get<int64_t>(); }
void Le(bool& d, const Json& j) { d = j.get<bool>(); }
void Le(double& d, const Json& j) { d = j.get<double>(); }
void Le(Currency& d, const Json& j) { d = Currency(j.get<double>()); }
void Le(TDateTime& d, const Json& j) { d = j.is_null() ? TDateTime() : JsonTextToDateTime(QString::fromStdString(j.get_ref<const std::string&>())); }
void Le(TDate& d, const Json& j) { TDateTime t; Le(t, j); d = TDate(t); }
void Le(QString& d, const Json& j) { d = QString::fromStdString(j.get_ref<const std::string&>()); }
template <class U> void Le(Nullable<U>& n, const Json& j)
{
    if (j.is_null()) {
        n.Clear();
    } else {
        Le(n.FValue, j);
        n.FHasValue = true;
    }
}

std::string EscreveBase(const TObjectList<TBenchEntrega>& lista)
{
    Json arr = Json::array();
    arr.get_ref<Json::array_t&>().reserve(lista.size());
    for (const auto& r : lista) {
        Json o = Json::object();
        auto& membros = o.get_ref<Json::object_t&>();
        membros.reserve(50);
#define ZV_BENCH_GRAVA(T, N, K) membros.emplace_back(K, Valor(r->N));
        ZV_BENCH_CAMPOS(ZV_BENCH_GRAVA)
#undef ZV_BENCH_GRAVA
        arr.push_back(std::move(o));
    }
    return arr.dump();
}

// Key → setter, built once, as a hand-written reader would dispatch.
const std::unordered_map<std::string, std::function<void(TBenchEntrega&, const Json&)>>& Leitores()
{
    static const auto m = [] {
        std::unordered_map<std::string, std::function<void(TBenchEntrega&, const Json&)>> r;
#define ZV_BENCH_LEITOR(T, N, K) r[K] = [](TBenchEntrega& e, const Json& j) { Le(e.N, j); };
        ZV_BENCH_CAMPOS(ZV_BENCH_LEITOR)
#undef ZV_BENCH_LEITOR
        return r;
    }();
    return m;
}

TObjectList<TBenchEntrega> LeBase(const std::string& texto)
{
    const Json arr = Json::parse(texto);
    const auto& leitores = Leitores();
    TObjectList<TBenchEntrega> lista;
    lista.reserve(arr.size());
    for (const Json& o : arr) {
        auto r = std::make_unique<TBenchEntrega>();
        for (const auto& [k, v] : o.items()) {
            const auto it = leitores.find(k);
            if (it != leitores.end())
                it->second(*r, v);
        }
        lista.push_back(std::move(r));
    }
    return lista;
}

// ---- ours ----

std::string EscreveNosso(const TObjectList<TBenchEntrega>& lista)
{
    std::vector<const TzvEntidade*> itens;
    itens.reserve(lista.size());
    for (const auto& e : lista)
        itens.push_back(e.get());
    std::string s;
    TJsonBrObject::ObjectListToJson(s, itens.data(), itens.size());
    return s;
}

const std::string& TextoNosso()
{
    static const std::string t = EscreveNosso(Registros());
    return t;
}

void EscritaBase(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(EscreveBase(Registros()));
}

void EscritaNossa(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(EscreveNosso(Registros()));
}

void EscritaNossaTexto(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TJsonBr::ObjectListToJsonString(Registros()));
}

void LeituraBase(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LeBase(TextoNosso()));
}

void LeituraNossa(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TJsonBr::JsonToObjectList<TBenchEntrega>(QString::fromUtf8(TextoNosso().data(), static_cast<qsizetype>(TextoNosso().size()))));
}

#define ZV_BENCH_REGISTRA(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true)
ZV_BENCH_REGISTRA(EscritaBase);
ZV_BENCH_REGISTRA(EscritaNossa);
ZV_BENCH_REGISTRA(EscritaNossaTexto);
ZV_BENCH_REGISTRA(LeituraBase);
ZV_BENCH_REGISTRA(LeituraNossa);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Both sides must agree on what they carry: the baseline reads our text back into the same records.
    const auto lidos = LeBase(TextoNosso());
    const auto nossos = TJsonBr::JsonToObjectList<TBenchEntrega>(QString::fromStdString(TextoNosso()));
    if (!nossos || nossos->size() != lidos.size() || (*nossos)[7]->ToJSON() != lidos[7]->ToJSON()
        || lidos[7]->ToJSON() != Registros()[7]->ToJSON()) {
        std::cerr << "the two readers disagree\n";
        return 1;
    }
    RelatorMedianas relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const auto razao = [&](const char* nosso, const char* base) { return relator.Razao(nosso, base); };
    std::cout << QtdRegistros << " records of 50 properties, " << TextoNosso().size() << " bytes of JSON\n"
              << "ratio writing ours/nlohmann (UTF-8 text): " << razao("EscritaNossa", "EscritaBase") << " (target <= 1.2)\n"
              << "ratio writing ours/nlohmann (as QString): " << razao("EscritaNossaTexto", "EscritaBase") << "\n"
              << "ratio reading ours/nlohmann: " << razao("LeituraNossa", "LeituraBase") << " (target <= 1.5)\n";
    benchmark::Shutdown();
    return 0;
}
