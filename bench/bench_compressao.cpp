// The gzip text form of records (compress at level 9, Base64, MD5 of input and output) through the
// chain, against the same work done by calling zlib and OpenSSL directly, on the same 1 MB of record
// JSON in the same run. Reported as the ratio chain / direct (target: at most 1.1).
#include "persistence/compression/ZLibFramework.h"

#include "RelatorMedianas.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <QString>

#include <cstring>
#include <iostream>
#include <map>
#include <string>

namespace {

// Delivery orders as the dashboard and the record gzip form carry them: about 1 MB.
const QString& JsonRegistros()
{
    static const QString json = [] {
        const char* nomes[] = {"Maria da Conceição", "João Pereira", "Ana Luíza Souza", "Carlos Eduardo Lima",
                               "Fernanda Gonçalves", "José Antônio Ribeiro"};
        const char* produtos[] = {"X-Burguer", "Pizza Calabresa Grande", "Refrigerante Lata 350ml", "Açaí 500ml",
                                  "Pão de Queijo", "Coxinha de Frango"};
        QString s = QStringLiteral("[");
        for (int i = 0; s.size() < 1'000'000; ++i) {
            if (i > 0)
                s += QLatin1Char(',');
            s += QStringLiteral("{\"codentrega\":%1,\"empresa_id\":1,\"data\":\"2025-0%2-%3 1%4:%5:00\","
                                "\"cliente\":\"%6\",\"telefone\":\"(11) 9%7\",\"endereco\":\"Rua das Flores, %8\","
                                "\"bairro\":\"Centro\",\"cidade\":\"São Paulo\",\"status\":\"FECHADO\","
                                "\"valortotal\":%9,\"taxaentrega\":5.5,\"itens\":[")
                     .arg(100000 + i)
                     .arg(1 + i % 9)
                     .arg(10 + i % 18)
                     .arg(i % 10)
                     .arg(10 + i % 50)
                     .arg(QString::fromUtf8(nomes[i % 6]))
                     .arg(10000000 + (i * 7919) % 89999999)
                     .arg(1 + i % 2000)
                     .arg(20 + (i * 37 % 1000) / 10.0);
            for (int k = 0; k < 1 + i % 4; ++k) {
                if (k > 0)
                    s += QLatin1Char(',');
                s += QStringLiteral("{\"codproduto\":%1,\"descricao\":\"%2\",\"quantidade\":%3,\"valorunitario\":%4,"
                                    "\"obs\":\"%5\"}")
                         .arg(1 + (i + k) % 600)
                         .arg(QString::fromUtf8(produtos[(i + k) % 6]))
                         .arg(1 + k)
                         .arg(4.5 + (i + k) % 40)
                         .arg(k % 2 ? QStringLiteral("sem cebola") : QString());
            }
            s += QStringLiteral("]}");
        }
        s += QLatin1Char(']');
        return s;
    }();
    return json;
}

std::string Md5(const unsigned char* p, size_t n)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(p, n, md, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string r;
    for (unsigned int i = 0; i < len; ++i) {
        r += hex[md[i] >> 4];
        r += hex[md[i] & 15];
    }
    return r;
}

void Direto(benchmark::State& state)
{
    const QByteArray entrada = JsonRegistros().toUtf8();
    for (auto _ : state) {
        const std::string md5Entrada = Md5(reinterpret_cast<const unsigned char*>(entrada.constData()),
                                           static_cast<size_t>(entrada.size()));
        z_stream z;
        std::memset(&z, 0, sizeof z);
        deflateInit2(&z, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
        std::string gz(deflateBound(&z, static_cast<uLong>(entrada.size())), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entrada.constData()));
        z.avail_in = static_cast<uInt>(entrada.size());
        z.next_out = reinterpret_cast<Bytef*>(gz.data());
        z.avail_out = static_cast<uInt>(gz.size());
        deflate(&z, Z_FINISH);
        gz.resize(z.total_out);
        deflateEnd(&z);
        std::string b64(4 * ((gz.size() + 2) / 3) + 1, '\0');
        const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                                      reinterpret_cast<const unsigned char*>(gz.data()), static_cast<int>(gz.size()));
        b64.resize(static_cast<size_t>(n));
        const std::string md5Saida = Md5(reinterpret_cast<const unsigned char*>(b64.data()), b64.size());
        benchmark::DoNotOptimize(md5Entrada);
        benchmark::DoNotOptimize(md5Saida);
        benchmark::DoNotOptimize(b64);
    }
    state.SetBytesProcessed(state.iterations() * entrada.size());
}

void Cadeia(benchmark::State& state)
{
    const QString& json = JsonRegistros();
    for (auto _ : state) {
        const auto r = NewZLibBase64()->Compress()->GZip()->Level(TZLibCompressionLevelType::Max)->Text(json);
        const QString texto = r->ToString();
        const QString md5Entrada = r->MD5Input(), md5Saida = r->MD5Result();
        benchmark::DoNotOptimize(texto);
        benchmark::DoNotOptimize(md5Entrada);
        benchmark::DoNotOptimize(md5Saida);
    }
    state.SetBytesProcessed(state.iterations() * json.toUtf8().size());
}

BENCHMARK(Direto)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(Cadeia)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);


} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    (void)JsonRegistros();
    RelatorMedianas relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    const auto d = relator.medianas.find("Direto"), c = relator.medianas.find("Cadeia");
    if (d != relator.medianas.end() && c != relator.medianas.end() && d->second > 0)
        std::cout << "ratio chain/direct (gzip level 9 + Base64 + MD5, "
                  << JsonRegistros().toUtf8().size() << " bytes of record JSON): " << c->second / d->second
                  << " (target <= 1.1)\n";
    benchmark::Shutdown();
    return 0;
}
