// The tax-reform rules cache: hit and miss counting, copies in and out, keys compared exactly, replaced
// entries, the rate key of a day, the process-wide instance, and counting under eight threads at once.
#include "registers/MotorFiscalInfraRegrasRT.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

TRegraCST Cst(const QString& cst, bool reducao)
{
    TRegraCST r;
    r.Cst = cst;
    r.IndIBSCBS = true;
    r.IndRedBC = reducao;
    r.IndCredPresIBSZFM = true;
    return r;
}

TRegraClassTrib ClassTrib(const QString& codigo, int anexo)
{
    TRegraClassTrib r;
    r.CClassTrib = codigo;
    r.Cst = QStringLiteral("200");
    r.PRedIBS = Currency(60.0);
    r.PRedCBS = Currency::FromEscalado(123456);
    r.MonofasiaSujeitaRetencao = true;
    r.TipoAliquota = QStringLiteral("Padrão");
    r.Anexo = anexo;
    return r;
}

TAliquotasRT Aliquotas(double cbs)
{
    TAliquotasRT a;
    a.PCBS = Currency(cbs);
    a.PIBSUF = Currency(0.1);
    a.PIBSMun = Currency(0.0001);
    a.PIS = Currency(1);
    return a;
}

// One kind of entry seen through the same three calls, so the rules below run on all three maps.
template <class R> struct Tipo;
template <> struct Tipo<TRegraCST> {
    static bool Tentar(TCacheRT& c, const QString& k, TRegraCST& r) { return c.TentarCST(k, r); }
    static void Guardar(TCacheRT& c, const QString& k, const TRegraCST& r) { c.GuardarCST(k, r); }
    static TRegraCST Um() { return Cst(QStringLiteral("000"), false); }
    static TRegraCST Outro() { return Cst(QStringLiteral("200"), true); }
};
template <> struct Tipo<TRegraClassTrib> {
    static bool Tentar(TCacheRT& c, const QString& k, TRegraClassTrib& r) { return c.TentarClassTrib(k, r); }
    static void Guardar(TCacheRT& c, const QString& k, const TRegraClassTrib& r) { c.GuardarClassTrib(k, r); }
    static TRegraClassTrib Um() { return ClassTrib(QStringLiteral("000001"), 0); }
    static TRegraClassTrib Outro() { return ClassTrib(QStringLiteral("200003"), 4); }
};
template <> struct Tipo<TAliquotasRT> {
    static bool Tentar(TCacheRT& c, const QString& k, TAliquotasRT& r) { return c.TentarAliquotas(k, r); }
    static void Guardar(TCacheRT& c, const QString& k, const TAliquotasRT& r) { c.GuardarAliquotas(k, r); }
    static TAliquotasRT Um() { return Aliquotas(0.9); }
    static TAliquotasRT Outro() { return Aliquotas(8.8); }
};

template <class R> class CacheRT_Mapa : public ::testing::Test {};
using Tipos = ::testing::Types<TRegraCST, TRegraClassTrib, TAliquotasRT>;
TYPED_TEST_SUITE(CacheRT_Mapa, Tipos);

} // namespace

TYPED_TEST(CacheRT_Mapa, AcertosFaltasECopias)
{
    using T = Tipo<TypeParam>;
    TCacheRT cache;
    const TypeParam vazio{};

    // A miss empties a filled record and counts one miss.
    TypeParam saida = T::Outro();
    EXPECT_FALSE(T::Tentar(cache, QStringLiteral("k"), saida));
    EXPECT_EQ(saida, vazio);
    EXPECT_EQ(cache.Faltas(), 1);
    EXPECT_EQ(cache.Acertos(), 0);

    // A store is a copy: changing the caller's record afterwards leaves the cached one alone.
    TypeParam guardado = T::Um();
    T::Guardar(cache, QStringLiteral("k"), guardado);
    guardado = T::Outro();
    EXPECT_TRUE(T::Tentar(cache, QStringLiteral("k"), saida));
    EXPECT_EQ(saida, T::Um());
    // A look-up is a copy too.
    saida = T::Outro();
    TypeParam denovo;
    EXPECT_TRUE(T::Tentar(cache, QStringLiteral("k"), denovo));
    EXPECT_EQ(denovo, T::Um());

    // Keys are exact: case and blanks make other keys.
    for (const QString& outra : {QStringLiteral("K"), QStringLiteral(" k"), QStringLiteral("k "), QString()})
        EXPECT_FALSE(T::Tentar(cache, outra, saida)) << outra.toStdString();

    // Storing again under the key replaces the record; the key still counts once.
    T::Guardar(cache, QStringLiteral("k"), T::Outro());
    EXPECT_TRUE(T::Tentar(cache, QStringLiteral("k"), saida));
    EXPECT_EQ(saida, T::Outro());
    EXPECT_EQ(cache.TotalItens(), 1);

    // Every look-up counted exactly once; stores and the statistics count nothing.
    EXPECT_EQ(cache.Acertos(), 3);
    EXPECT_EQ(cache.Faltas(), 5);
    EXPECT_EQ(cache.Acertos(), 3);
}

TEST(CacheRT, MapasIndependentes)
{
    TCacheRT cache;
    EXPECT_EQ(cache.TotalItens(), 0);
    cache.GuardarCST(QStringLiteral("200"), Cst(QStringLiteral("200"), true));
    cache.GuardarClassTrib(QStringLiteral("200"), ClassTrib(QStringLiteral("200003"), 1));
    EXPECT_EQ(cache.TotalItens(), 2) << "one key in two maps is two entries";

    TAliquotasRT a;
    EXPECT_FALSE(cache.TentarAliquotas(QStringLiteral("200"), a));
    TRegraCST c;
    EXPECT_TRUE(cache.TentarCST(QStringLiteral("200"), c));
    EXPECT_EQ(c.Cst, QStringLiteral("200"));
    EXPECT_EQ(cache.Acertos(), 1);
    EXPECT_EQ(cache.Faltas(), 1);
}

TEST(CacheRT, ChaveAliquotas)
{
    const TDateTime manha = EncodeDateTime(2026, 1, 1, 0, 0, 0);
    const TDateTime noite = EncodeDateTime(2026, 1, 1, 23, 59, 59);
    struct Caso {
        TDateTime data;
        QString uf, mun, chave;
    };
    for (const Caso& c : {Caso{manha, QStringLiteral("SP"), QStringLiteral("3550308"), QStringLiteral("20260101|SP|3550308")},
                          Caso{noite, QStringLiteral("SP"), QStringLiteral("3550308"), QStringLiteral("20260101|SP|3550308")},
                          Caso{IncDay(noite), QStringLiteral("SP"), QStringLiteral("3550308"), QStringLiteral("20260102|SP|3550308")},
                          Caso{EncodeDateTime(2027, 12, 31, 12, 0, 0), QString(), QString(), QStringLiteral("20271231||")},
                          Caso{manha, QStringLiteral(" sp"), QStringLiteral("355 "), QStringLiteral("20260101| sp|355 ")},
                          Caso{EncodeDateTime(987, 6, 5, 1, 2, 3), QStringLiteral("RS"), QString(), QStringLiteral("09870605|RS|")}})
        EXPECT_EQ(TCacheRT::ChaveAliquotas(c.data, c.uf, c.mun), c.chave);
}

TEST(CacheRT, InstanciaDoProcessoPodeSerTrocada)
{
    TCacheRT* original = CacheRT();
    ASSERT_NE(original, nullptr);
    original->GuardarCST(QStringLiteral("x"), Cst(QStringLiteral("x"), false));

    auto anterior = TrocaCacheRT(std::make_unique<TCacheRT>());
    EXPECT_EQ(anterior.get(), original);
    TRegraCST r;
    EXPECT_FALSE(CacheRT()->TentarCST(QStringLiteral("x"), r)) << "the test's own cache starts empty";

    auto doTeste = TrocaCacheRT(std::move(anterior));
    EXPECT_EQ(doTeste->Faltas(), 1);
    EXPECT_EQ(CacheRT(), original);
    EXPECT_TRUE(CacheRT()->TentarCST(QStringLiteral("x"), r));
}

TEST(CacheRT, OitoThreadsContamCadaConsulta)
{
    TCacheRT cache;
    constexpr int chaves = 64, threads = 8, consultas = 20000;
    for (int i = 0; i < chaves; i += 2)
        cache.GuardarAliquotas(QStringLiteral("k%1").arg(i), Aliquotas(i));

    // Each thread looks up every key in turn (half of them stored) while storing keys of its own, and
    // checks that a hit hands back the very record stored under that key.
    std::vector<int> erros(threads, 0);
    std::vector<std::thread> ts;
    for (int t = 0; t < threads; ++t)
        ts.emplace_back([&cache, &erros, t] {
            TAliquotasRT a;
            for (int i = 0; i < consultas; ++i) {
                const int k = i % chaves;
                const bool achou = cache.TentarAliquotas(QStringLiteral("k%1").arg(k), a);
                if (achou != (k % 2 == 0) || (achou && a.PCBS != Currency(k)))
                    ++erros[t];
                if (i % 100 == 0)
                    cache.GuardarCST(QStringLiteral("t%1-%2").arg(t).arg(i), Cst(QString::number(i), false));
                if (i % 1000 == 0)
                    (void)cache.TotalItens();
            }
        });
    for (auto& t : ts)
        t.join();

    for (int t = 0; t < threads; ++t)
        EXPECT_EQ(erros[t], 0) << "thread " << t;
    EXPECT_EQ(cache.Acertos() + cache.Faltas(), int64_t{threads} * consultas);
    EXPECT_EQ(cache.Acertos(), int64_t{threads} * consultas / 2);
    EXPECT_EQ(cache.TotalItens(), chaves / 2 + threads * (consultas / 100));
}
