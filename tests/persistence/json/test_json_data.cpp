// The mapper's JSON document: number and string text forms, the lenient parser and the writer.
#include "persistence/json/zvJsonData.h"
#include "persistence/values/zvJsonNumero.h"
#include "persistence/values/zvTipos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

std::string Real(double v)
{
    std::string s;
    zv::json::EscreveReal(s, v);
    return s;
}

std::string Moeda(std::int64_t escalado)
{
    std::string s;
    zv::json::EscreveMoedaEscalada(s, escalado);
    return s;
}

TEST(JsonNumero, FormaGeralComQuinzeDigitos)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {12.5, "12.5"},
        {-12.5, "-12.5"},
        {100.0, "100"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.9, "1E15"},
        {1e15, "1E15"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1.5e20, "1.5E20"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00009999999999999999, "0.0001"},
        {0.00001, "1E-5"},
        {0.000099999, "9.9999E-5"},
        {0.0000442615029219009, "4.42615029219009E-5"},
        {0.000442615029219009, "0.000442615029219009"},
        {1.5e-7, "1.5E-7"},
        {-1e-10, "-1E-10"},
        {1e100, "1E100"},
        // 15 digits would give 1.79769313486232E308, past the largest double, which no reader takes back.
        {std::numeric_limits<double>::max(), "1.7976931348623157E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::nan(""), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Real(c.valor), c.texto) << "valor " << c.valor;
}

TEST(JsonNumero, MoedaNaMesmaForma)
{
    const struct {
        std::int64_t escalado;
        const char* texto;
    } casos[] = {
        {0, "0"},
        {125000, "12.5"},
        {1, "0.0001"},
        {-5, "-0.0005"},
        {10000, "1"},
        {1234567890123456, "123456789012.346"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685478"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685478"},
        {99999999999999999, "10000000000000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Moeda(c.escalado), c.texto) << "escalado " << c.escalado;
}

TEST(JsonTexto, EscapesEUtf8)
{
    const struct {
        QString texto;
        QByteArray json;
    } casos[] = {
        {QString(), "\"\""},
        {QStringLiteral("simples / barra"), "\"simples / barra\""},
        {QStringLiteral("a\tb\"c"), "\"a\\tb\\\"c\""},
        {QStringLiteral("c:\\pasta"), "\"c:\\\\pasta\""},
        {QStringLiteral("\b\f\n\r"), "\"\\b\\f\\n\\r\""},
        {QString(QChar(1)) + QChar(0x1F) + QChar(0) + QChar(0x7F), QByteArray("\"\\u0001\\u001F\\u0000\x7F\"", 21)},
        {QStringLiteral("Ação ≥ €"), "\"A\xC3\xA7\xC3\xA3o \xE2\x89\xA5 \xE2\x82\xAC\""},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "\"\xF0\x9F\x98\x80\""},
        {QString(QChar(0xD83D)) + QLatin1Char('x'), "\"\xEF\xBF\xBDx\""},
    };
    for (const auto& c : casos) {
        std::string s;
        zv::json::EscreveTexto(s, c.texto);
        EXPECT_EQ(QByteArray::fromStdString(s), c.json) << c.texto.toStdString();
        EXPECT_EQ(zv::json::StringToJson(c.texto), QString::fromUtf8(c.json));
    }
}

TEST(JsonTexto, TextoLongoVoltaIgual)
{
    // Long texts (blob Base64, notes) are sized before writing: every kind of character must fit.
    QString longo;
    for (int i = 0; i < 700; ++i)
        longo += QStringLiteral("aç\"\n\x01€") + QString::fromUtf8("\xF0\x9F\x98\x80");
    std::string s = "[";
    zv::json::EscreveTexto(s, longo);
    s += "]";
    TJsonData d;
    ASSERT_TRUE(d.FromJson(QByteArray::fromStdString(s)));
    EXPECT_EQ(d.Values()[0].Texto(), longo);
}

TEST(JsonDataHora, FormasDeData)
{
    const struct {
        double dias;
        const char* json;
    } casos[] = {
        {0, "null"},
        {EncodeDate(2024, 12, 31).Valor, "\"2024-12-31\""},
        {EncodeDateTime(2024, 12, 31, 13, 45, 7).Valor, "\"2024-12-31 13:45:07\""},
        {0.5, "\"1899-12-30 12:00:00\""},
        {EncodeDate(1, 1, 1).Valor, "\"0001-01-01\""},
        {-1.25, "\"1899-12-29 06:00:00\""},
        {std::nan(""), "null"},
        {1e300, "null"},
    };
    for (const auto& c : casos) {
        std::string s;
        zv::json::EscreveDataHora(s, c.dias);
        EXPECT_EQ(s, c.json) << c.dias;
        // The same text as the program's one date text form wherever that one has a date.
        if (c.dias != 0 && std::isfinite(c.dias) && std::fabs(c.dias) < 1e8) {
            EXPECT_EQ(QString::fromStdString(s), u'"' + DateTimeToJsonText(TDateTime(c.dias)) + u'"');
        }
    }
}

TEST(JsonData, LeituraEEscritaPreservamOrdemEDuplicatas)
{
    TJsonData d;
    ASSERT_TRUE(d.FromJson(QStringLiteral(" \n\t{\"b\" : 1, \"a\":[1, 2.5, \"x\", true, false, null, {}, []],"
                                          "\"b\":-7, \"s\":\"\\u00e7\\/\\x\\\"\"}")));
    EXPECT_EQ(d.Kind(), jtkObject);
    ASSERT_EQ(d.Count(), 4);
    EXPECT_EQ(d.Names()[0], u"b");
    EXPECT_EQ(d.Names()[2], u"b");
    EXPECT_EQ(d.NameIndex(u"b"), 0);
    EXPECT_EQ(d.NameIndex(u"B"), -1);
    EXPECT_EQ(d.Valor(u"s").Texto(), QStringLiteral("ç/x\""));
    EXPECT_EQ(d.ToJson(), QStringLiteral("{\"b\":1, \"a\":[1, 2.5, \"x\", true, false, null, {}, []], \"b\":-7, "
                                         "\"s\":\"ç/x\\\"\"}"));
}

TEST(JsonData, NumerosInteirosEReais)
{
    TJsonData d;
    ASSERT_TRUE(d.FromJson(QStringLiteral("[007, -0, 9223372036854775807, 9223372036854775808, 1e5, 1.5E-3, 1e-400]")));
    const auto& v = d.Values();
    EXPECT_EQ(v[0].tipo(), TJsonValor::Tipo::Inteiro);
    EXPECT_EQ(v[0].Inteiro(), 7);
    EXPECT_EQ(v[1].Inteiro(), 0);
    EXPECT_EQ(v[2].Inteiro(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(v[3].tipo(), TJsonValor::Tipo::Real);
    EXPECT_DOUBLE_EQ(v[3].Real(), 9223372036854775808.0);
    EXPECT_EQ(v[4].tipo(), TJsonValor::Tipo::Real);
    EXPECT_DOUBLE_EQ(v[4].Real(), 1e5);
    EXPECT_DOUBLE_EQ(v[5].Real(), 0.0015);
    EXPECT_EQ(v[6].Real(), 0.0);
}

TEST(JsonData, FormasLenientesAceitas)
{
    TJsonData d;
    ASSERT_TRUE(d.FromJson(QStringLiteral("{nome:\"a\", $x=1, _y9 : 2}resto ignorado")));
    EXPECT_EQ(d.Names(), (std::vector<QString>{u"nome"_qs, u"$x"_qs, u"_y9"_qs}));
    ASSERT_TRUE(d.FromJson(QStringLiteral("[1]]]")));
    EXPECT_EQ(d.Count(), 1);
    ASSERT_TRUE(d.FromJson(QStringLiteral("{\"t\":\"linha\n\tcrua\"}")));
    EXPECT_EQ(d.Valor(u"t").Texto(), QStringLiteral("linha\n\tcrua"));
    ASSERT_TRUE(d.FromJson(QByteArray("{\"a\":\"\xC3\xA7\"}")));
    EXPECT_EQ(d.Valor(u"a").Texto(), QStringLiteral("ç"));
}

TEST(JsonData, TextoMalFormadoFalhaSemExcecao)
{
    const char* casos[] = {
        "", "   ", "1", "\"x\"", "null", "true", "{", "[", "{\"a\":1", "{\"a\" 1}", "{\"a\":}", "[1,]", "[1 2]",
        "{\"a\":\"abc}", "{\"a\":\"abc\\", "{\"a\":1e}", "{\"a\":1.2.3}", "{\"a\":-}", "{\"a\":tru}",
        "{'a':1}", "{\"a\"=1}", "{\"a\":\"\\u12G4\"}", "{\"a\":\"\\u12\"}", "{\"a\":1e400}", "{9a:1}",
        "{\"a\":1,}", "[nul]",
    };
    for (const char* c : casos) {
        TJsonData d(QStringLiteral("[1]"));
        EXPECT_FALSE(d.FromJson(QString::fromUtf8(c))) << c;
        EXPECT_FALSE(d.ErroParse().isEmpty()) << c;
        EXPECT_EQ(d.Kind(), jtkUndefined) << c;
        EXPECT_EQ(d.ToJson(), QStringLiteral("null"));
    }
}

TEST(JsonData, AninhamentoLimitado)
{
    const auto aninhado = [](int n) { return QString(n, u'[') + QString(n, u']'); };
    TJsonData d;
    EXPECT_TRUE(d.FromJson(aninhado(TJsonData::ProfundidadeMaxima)));
    EXPECT_FALSE(d.FromJson(aninhado(TJsonData::ProfundidadeMaxima + 1)));
    EXPECT_TRUE(d.ErroParse().contains(QStringLiteral("512")));
    // Far deeper input must not exhaust the stack either.
    EXPECT_FALSE(d.FromJson(QString(1'000'000, u'[')));
    EXPECT_FALSE(d.FromJson(QString(200'000, u'{') .replace(u"{"_qs, u"{\"a\":"_qs)));
}

TEST(JsonData, MontagemPorProgramaEErrosDeUso)
{
    TJsonData d;
    d.AddNameValue(u"id"_qs, 1);
    d.AddNameValue(u"quando"_qs, TJsonValor::DataHora(EncodeDate(2025, 3, 5).Valor));
    d.AddNameValue(u"zero"_qs, TJsonValor::DataHora(0));
    d.AddNameValue(u"preco"_qs, 1e15);
    d.DefineValor(u"id"_qs, u"x"_qs);
    TJsonData lista;
    lista.InitFrom({TJsonValor(1), TJsonValor(u"a"_qs), TJsonValor(d)});
    d.DefineValor(u"lista"_qs, lista);
    EXPECT_EQ(d.ToJson(), QStringLiteral("{\"id\":\"x\", \"quando\":\"2025-03-05\", \"zero\":null, \"preco\":1E15, "
                                         "\"lista\":[1, \"a\", {\"id\":\"x\", \"quando\":\"2025-03-05\", "
                                         "\"zero\":null, \"preco\":1E15}]}"));
    // A copy is a deep copy.
    TJsonData copia = d;
    copia.DefineValor(u"id"_qs, 2);
    EXPECT_EQ(d.Valor(u"id").Texto(), u"x");

    try {
        lista.AddNameValue(u"n"_qs, 1);
        FAIL();
    } catch (const EJsonBrException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("AddNameValue(n) over array"));
    }
    try {
        d.AddValue(1);
        FAIL();
    } catch (const EJsonBrException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("AddValue() over object"));
    }
    TJsonData vazio;
    EXPECT_THROW(vazio.DefineValor(u"a"_qs, 1), EJsonBrException);
    try {
        vazio.DefineValor(QString(), 1);
    } catch (const EJsonBrException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unexpected Value['']"));
    }
    EXPECT_TRUE(vazio.Valor(u"a").EhNulo());
    EXPECT_EQ(vazio.ToJson(), QStringLiteral("null"));
}

} // namespace
