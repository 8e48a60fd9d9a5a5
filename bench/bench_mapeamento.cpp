// Record mapping costs, each against a baseline in the same run:
// - building a select, an insert and an update (parameter forms) of a 180-property record class with
//   the fragment cache warm, against the same with the cache cleared before every build;
// - copying a 10,000-row result into records through the mapping, against a hand-written loop copying
//   the same columns into the same struct with the same conversions and null rules (target: at most
//   1.3 times the hand-written loop). The rows come from an in-memory result that keeps the server's
//   text and converts it on every read, as a libpq result does.
#include "persistence/mapping/test_mapeamento_resultado.h"
#include "persistence/sql/zvCacheMetaRTTI.h"
#include "persistence/sql/zvSQL.h"

#include "RelatorMedianas.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>

namespace {

// ---- a wide record, as the product and configuration records are ----

#define ZV_BENCH_GRUPO9(n)                                                                                   \
    ZV_PROP(int, Inteiro##n, Campo("inteiro" #n, "inteiro" #n, "g", "", ""), FKPg | FKMy)                    \
    ZV_PROP(QString, Texto##n, Campo("texto" #n, "texto" #n, "g", "", ""), FormatField(60, 0))               \
    ZV_PROP(QString, Nome##n, Campo("nome" #n, "descricao" #n, "g", "", ""), VazioNull, FormatField(120, 0)) \
    ZV_PROP(double, Valor##n, Campo("valor" #n, "valor" #n, "g", "", ""), FormatField(13, 2))                \
    ZV_PROP(double, Quantidade##n, Campo("qtd" #n, "qtd" #n, "g", "", ""), DoubleZeroNull, FormatField(10, 4)) \
    ZV_PROP(TDateTime, Momento##n, Campo("momento" #n, "momento" #n, "g", "", ""))                           \
    ZV_PROP(bool, Ativo##n, Campo("ativo" #n, "ativo" #n, "g", "", ""), BooleanFalseNull)                    \
    ZV_PROP(Nullable<int>, Opcional##n, Campo("opcional" #n, "opcional" #n, "g", "", ""))                    \
    ZV_PROP(Nullable<QString>, Obs##n, Campo("obs" #n, "obs" #n, "g", "", ""))
#define ZV_BENCH_GRUPO(n) \
    ZV_BENCH_GRUPO9(n)    \
    ZV_PROP(TDate, Dia##n, Campo("dia" #n, "dia" #n, "g", "", ""))

struct TLargo : TzvEntidade {
    ZV_ENTIDADE(TLargo, Tabela("largo", "largo_apps", "g"),
                RelacionamentoPg(" left join grupo gr on gr.codgrupo = g.inteiro01 "))
    ZV_PROP(int, Codigo, Campo("codigo", "codigo", "g", "", ""), PKPg | PKMy)
    ZV_BENCH_GRUPO(01) ZV_BENCH_GRUPO(02) ZV_BENCH_GRUPO(03) ZV_BENCH_GRUPO(04) ZV_BENCH_GRUPO(05)
    ZV_BENCH_GRUPO(06) ZV_BENCH_GRUPO(07) ZV_BENCH_GRUPO(08) ZV_BENCH_GRUPO(09) ZV_BENCH_GRUPO(10)
    ZV_BENCH_GRUPO(11) ZV_BENCH_GRUPO(12) ZV_BENCH_GRUPO(13) ZV_BENCH_GRUPO(14) ZV_BENCH_GRUPO(15)
    ZV_BENCH_GRUPO(16) ZV_BENCH_GRUPO(17) ZV_BENCH_GRUPO9(18)
};

const TLargo& RegistroLargo()
{
    static const TLargo r = [] {
        TLargo x;
        x.Codigo = 123;
        for (const zv::Propriedade& p : x.GetMetadados().Propriedades()) {
            if (p.Tipo() == zv::TipoPropriedade::String)
                p.SetValueFromVariant(Variant(QStringLiteral("Texto de %1").arg(p.Nome())), x);
            else if (p.Tipo() == zv::TipoPropriedade::Double)
                p.SetValueFromVariant(Variant(12.345), x);
            else if (p.Tipo() == zv::TipoPropriedade::DateTime)
                p.SetValueFromVariant(Variant(EncodeDateTime(2025, 3, 4, 5, 6, 7)), x);
        }
        return x;
    }();
    return r;
}

void Comandos(benchmark::State& state, bool limpaCache)
{
    const TLargo& r = RegistroLargo();
    QString select, insert, update;
    TzvParams p1, p2;
    for (auto _ : state) {
        if (limpaCache)
            TCacheMetaRTTI::LimpaParaTestes();
        TzvSQL<TLargo> sql(true);
        sql.Select(select);
        insert.clear();
        p1.clear();
        sql.InsertItem(true, r, insert, p1);
        update.clear();
        p2.clear();
        sql.Update(r, update, p2);
        benchmark::DoNotOptimize(select.size() + insert.size() + update.size());
    }
}
void ComandosCacheAtivo(benchmark::State& state) { Comandos(state, false); }
void ComandosCacheLimpo(benchmark::State& state) { Comandos(state, true); }

void Selecao(benchmark::State& state, bool limpaCache)
{
    QString select;
    for (auto _ : state) {
        if (limpaCache)
            TCacheMetaRTTI::LimpaParaTestes();
        TzvSQL<TLargo>(true).Select(select);
        benchmark::DoNotOptimize(select.size());
    }
}
void SelecaoCacheAtivo(benchmark::State& state) { Selecao(state, false); }
void SelecaoCacheLimpo(benchmark::State& state) { Selecao(state, true); }

// ---- copying rows ----

enum class TStatus { Aberto, Fechado };

struct TPedidoBench : TzvEntidade {
    ZV_ENTIDADE(TPedidoBench, Tabela("pedido", "pedidos", "p"))
    ZV_PROP(int, Codpedido, Campo("codpedido", "id", "p", "", ""), PKPg | PKMy)
    ZV_PROP(int, Codcliente, Campo("codcliente", "cliente_id", "p", "", ""), FKPg)
    ZV_PROP(QString, Cliente, Campo("nome", "nome", "c", "", ""), AliasCampo("cliente"), CampoJoinPg)
    ZV_PROP(QString, Telefone, Campo("telefone", "telefone", "p", "", ""), FormatField(20, 0))
    ZV_PROP(QString, Endereco, Campo("endereco", "endereco", "p", "", ""), FormatField(120, 0))
    ZV_PROP(TDateTime, Datahora, Campo("datahora", "datahora", "p", "", ""))
    ZV_PROP(TDate, Data, Campo("data", "data", "p", "", ""))
    ZV_PROP(double, Valortotal, Campo("valortotal", "valortotal", "p", "", ""), FormatField(13, 2))
    ZV_PROP(double, Taxaentrega, Campo("taxaentrega", "taxaentrega", "p", "", ""), DoubleZeroNull)
    ZV_PROP(Currency, Troco, Campo("troco", "troco", "p", "", ""))
    ZV_PROP(bool, Cancelado, Campo("cancelado", "cancelado", "p", "", ""))
    ZV_PROP(TStatus, Status, Campo("status", "status", "p", "", ""))
    ZV_PROP(Nullable<int>, Codmesa, Campo("codmesa", "codmesa", "p", "", ""))
    ZV_PROP(Nullable<QString>, Obs, Campo("obs", "obs", "p", "", ""))
    ZV_PROP(Nullable<double>, Desconto, Campo("desconto", "desconto", "p", "", ""))
    ZV_PROP(Nullable<TDateTime>, Entregue, Campo("entregue", "entregue", "p", "", ""))
};

constexpr int kLinhas = 10000;

const TResultadoMemoria& Resultado()
{
    static const TResultadoMemoria r = [] {
        TResultadoMemoria x({{"codpedido", ftInteger},
                             {"codcliente", ftInteger},
                             {"cliente", ftString},
                             {"telefone", ftString},
                             {"endereco", ftString},
                             {"datahora", ftDateTime},
                             {"data", ftDate},
                             {"valortotal", ftFloat},
                             {"taxaentrega", ftFloat},
                             {"troco", ftFloat},
                             {"cancelado", ftBoolean},
                             {"status", ftInteger},
                             {"codmesa", ftInteger},
                             {"obs", ftString},
                             {"desconto", ftFloat},
                             {"entregue", ftDateTime}});
        for (int i = 0; i < kLinhas; ++i) {
            const bool par = i % 2 == 0;
            auto opcional = [&](const QByteArray& v) { return par ? std::optional<QByteArray>(v) : std::nullopt; };
            x.Adiciona({QByteArray::number(1000 + i), QByteArray::number(i % 500), "Maria da Conceição",
                        "(11) 98765-4321", "Rua das Flores, " + QByteArray::number(i % 900), "2025-03-04 12:34:56",
                        "2025-03-04", QByteArray::number(20 + i % 300) + ".50", "5.5", "0.25", par ? "True" : "False",
                        QByteArray::number(i % 2), opcional(QByteArray::number(i % 40)), opcional("sem cebola"),
                        opcional("1.25"), opcional("2025-03-04 13:00:00")});
        }
        return x;
    }();
    return r;
}

void CopiaMapeada(benchmark::State& state)
{
    const TResultadoMemoria& r = Resultado();
    const TzvRTTI<TPedidoBench> rtti(true);
    TObjectList<TPedidoBench> lista;
    for (auto _ : state) {
        rtti.DataSetToEntityList(r, lista);
        benchmark::DoNotOptimize(lista.data());
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}

// What a careful hand-written copy of the same columns does, rule for rule.
void CopiaManual(benchmark::State& state)
{
    const TResultadoMemoria& r = Resultado();
    TObjectList<TPedidoBench> lista;
    for (auto _ : state) {
        lista.clear();
        const int cPedido = r.IndiceColuna("codpedido"), cCliente = r.IndiceColuna("codcliente"),
                  cNome = r.IndiceColuna("cliente"), cTelefone = r.IndiceColuna("telefone"),
                  cEndereco = r.IndiceColuna("endereco"), cDatahora = r.IndiceColuna("datahora"),
                  cData = r.IndiceColuna("data"), cTotal = r.IndiceColuna("valortotal"),
                  cTaxa = r.IndiceColuna("taxaentrega"), cTroco = r.IndiceColuna("troco"),
                  cCancelado = r.IndiceColuna("cancelado"), cStatus = r.IndiceColuna("status"),
                  cMesa = r.IndiceColuna("codmesa"), cObs = r.IndiceColuna("obs"), cDesconto = r.IndiceColuna("desconto"),
                  cEntregue = r.IndiceColuna("entregue");
        const int linhas = r.QtdLinhas();
        lista.reserve(static_cast<size_t>(linhas));
        for (int l = 0; l < linhas; ++l) {
            auto p = std::make_unique<TPedidoBench>();
            auto inteiro = [&](int c, int& destino) {
                if (!r.IsNull(l, c))
                    destino = static_cast<int>(r.Inteiro(l, c));
            };
            auto real = [&](int c, double& destino) {
                if (!r.IsNull(l, c))
                    destino = r.Real(l, c);
            };
            inteiro(cPedido, p->Codpedido);
            inteiro(cCliente, p->Codcliente);
            p->Cliente = r.Texto(l, cNome);
            p->Telefone = r.Texto(l, cTelefone);
            p->Endereco = r.Texto(l, cEndereco);
            if (!r.IsNull(l, cDatahora))
                p->Datahora = r.DataHora(l, cDatahora);
            if (!r.IsNull(l, cData))
                p->Data = TDate(r.DataHora(l, cData));
            real(cTotal, p->Valortotal);
            real(cTaxa, p->Taxaentrega);
            if (!r.IsNull(l, cTroco))
                p->Troco = Currency(r.Real(l, cTroco));
            const QString cancelado = r.Texto(l, cCancelado);
            p->Cancelado = !(cancelado.isEmpty() || cancelado == QLatin1String("0")
                             || cancelado.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
            if (!r.IsNull(l, cStatus))
                p->Status = static_cast<TStatus>(r.Inteiro(l, cStatus));
            const Variant mesa = r.Valor(l, cMesa);
            p->Codmesa = mesa.IsNullOrEmpty() ? Nullable<int>() : Nullable<int>(mesa.ToInt());
            p->Obs = r.IsNull(l, cObs) ? Nullable<QString>() : Nullable<QString>(r.Texto(l, cObs));
            const Variant desconto = r.Valor(l, cDesconto);
            p->Desconto = desconto.IsNullOrEmpty() ? Nullable<double>() : Nullable<double>(desconto.ToDouble());
            p->Entregue = r.IsNull(l, cEntregue) ? Nullable<TDateTime>() : Nullable<TDateTime>(r.DataHora(l, cEntregue));
            lista.push_back(std::move(p));
        }
        benchmark::DoNotOptimize(lista.data());
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}

BENCHMARK(ComandosCacheAtivo)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ComandosCacheLimpo)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(SelecaoCacheAtivo)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(SelecaoCacheLimpo)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(CopiaManual)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(CopiaMapeada)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(9)->ReportAggregatesOnly(true);


} // namespace

int main(int argc, char** argv)
{
    // Repetitions of the measured code and of its baseline take turns, so a busy machine weighs on both.
    std::vector<char*> args(argv, argv + argc);
    std::string intercala = "--benchmark_enable_random_interleaving=true";
    args.push_back(intercala.data());
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    (void)Resultado();
    (void)RegistroLargo();
    RelatorMedianas relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const auto razao = [&](const char* a, const char* b) {
        const auto x = relator.medianas.find(a), y = relator.medianas.find(b);
        return (x != relator.medianas.end() && y != relator.medianas.end() && y->second > 0) ? x->second / y->second : 0.0;
    };
    std::cout << "properties of the wide class: " << zv::MetadadosDe<TLargo>().Propriedades().size() << "\n"
              << "ratio select+insert+update, cache cleared / cache hit: " << razao("ComandosCacheLimpo", "ComandosCacheAtivo")
              << "\n"
              << "ratio select alone, cache cleared / cache hit: " << razao("SelecaoCacheLimpo", "SelecaoCacheAtivo") << "\n"
              << "ratio copying " << kLinhas << " rows, mapped / hand-written: " << razao("CopiaMapeada", "CopiaManual")
              << " (target <= 1.3)\n";
    const auto manual = relator.medianas.find("CopiaManual");
    if (manual != relator.medianas.end())
        std::cout << "hand-written copy per row: " << manual->second * 1e6 / kLinhas << " ns\n";
    benchmark::Shutdown();
    return 0;
}
