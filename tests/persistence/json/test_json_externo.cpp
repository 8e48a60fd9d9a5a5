// JSON from outside read through the one routine every peer reader uses: documents nested deeper than
// the limit are refused before any recursion, brackets inside strings do not count, and numbers from
// outside become ints without overflowing.
#include "persistence/json/zvJsonExterno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using zv::json::AninhamentoExcede;
using zv::json::LeJsonExterno;

namespace {

std::string Aninhado(int niveis, const std::string& dentro = "1")
{
    return std::string(niveis, '[') + dentro + std::string(niveis, ']');
}

TEST(JsonExterno, ProfundidadeNoLimiteEAlem)
{
    const int limite = zv::json::ProfundidadeMaximaExterna;
    EXPECT_FALSE(AninhamentoExcede(Aninhado(limite)));
    EXPECT_TRUE(AninhamentoExcede(Aninhado(limite + 1)));
    EXPECT_FALSE(LeJsonExterno(Aninhado(limite)).is_discarded());

    // A hostile answer: about 66,000 levels of objects inside an envelope, refused with its reason.
    std::string fundo = "{\"success\":true,\"info\":";
    for (int i = 0; i < 66000; ++i)
        fundo += "{\"a\":";
    fundo += "1" + std::string(66000, '}') + "}";
    QString erro;
    EXPECT_TRUE(LeJsonExterno(fundo, &erro).is_discarded());
    EXPECT_TRUE(erro.contains(QStringLiteral("aninhamento"))) << erro.toStdString();
    EXPECT_TRUE(LeJsonExterno(QString::fromStdString(Aninhado(66000))).is_discarded());
}

TEST(JsonExterno, ColchetesEmTextosNaoContam)
{
    // Brackets and escaped quotes inside strings are text, however many.
    const std::string texto = "{\"a\":\"" + std::string(5000, '[') + "\\\"{{{\\\\\",\"b\":[1,2]}";
    EXPECT_FALSE(AninhamentoExcede(texto));
    const auto j = LeJsonExterno(texto);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["b"].size(), 2u);
    // Closers without openers make no room for deeper levels.
    EXPECT_TRUE(AninhamentoExcede(std::string(3000, ']') + Aninhado(zv::json::ProfundidadeMaximaExterna + 1)));
}

TEST(JsonExterno, TextoQueNaoEhJson)
{
    QString erro;
    for (const char* t : {"", "texto", "{\"a\":", "1e400", "{\"a\":1}}"}) {
        EXPECT_TRUE(LeJsonExterno(std::string(t), &erro).is_discarded()) << t;
        EXPECT_FALSE(erro.isEmpty()) << t;
    }
    const auto j = LeJsonExterno(QStringLiteral("{\"nome\":\"João\",\"n\":1.5}"), &erro);
    EXPECT_TRUE(erro.isEmpty());
    EXPECT_EQ(j["nome"].get<std::string>(), "João");
}

TEST(JsonExterno, InteiroSaturado)
{
    const int maior = std::numeric_limits<int>::max();
    const int menor = std::numeric_limits<int>::min();
    const struct {
        double valor;
        int esperado;
    } casos[] = {
        {12.9, 12}, {-12.9, -12}, {0, 0}, {1e20, maior}, {-1e20, menor},
        {std::numeric_limits<double>::infinity(), maior}, {-std::numeric_limits<double>::infinity(), menor},
        {std::nan(""), 0}, {2147483647.0, maior}, {-2147483648.0, menor},
    };
    for (const auto& c : casos)
        EXPECT_EQ(zv::json::InteiroSaturado(c.valor), c.esperado) << c.valor;
}

} // namespace
