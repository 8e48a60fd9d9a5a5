// Values read from and written for outside input: MIME Base64 line breaks, money from text with ASCII
// digits only, the JSON parser's budget, 8-bit text through every encoding path, and date steps far
// outside the calendar.
#include "persistence/json/TJsonBr.h"
#include "persistence/mapping/zvBlob.h"
#include "persistence/values/zvEncoding.h"
#include "persistence/mapping/zvEntidade.h"
#include "persistence/json/zvJsonData.h"
#include "persistence/values/zvTipos.h"
#include "persistence/values/zvVariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct TPrecoTexto : TzvEntidade {
    ZV_ENTIDADE(TPrecoTexto, Tabela("preco", "precos", "p"))
    ZV_PROP(Currency, Preco, Campo("preco", "preco", "p", "p", ""))
};

} // namespace

TEST(Base64Mime, QuebraFinalSoQuandoOsBytesSaoMultiploDe57)
{
    for (const int n : {1, 54, 55, 56, 57, 58, 100, 111, 112, 113, 114, 171}) {
        SCOPED_TRACE(n);
        QByteArray bytes;
        for (int i = 0; i < n; ++i)
            bytes.append(static_cast<char>(i * 37 + 11));
        TBlob b;
        b.SetBytes(bytes);
        const QString texto = b.ToBytesString();
        const QString simples = QString::fromLatin1(bytes.toBase64());
        QStringList linhas;
        for (qsizetype i = 0; i < simples.size(); i += 76)
            linhas << simples.mid(i, 76);
        QString esperado = linhas.join(QStringLiteral("\r\n"));
        if (n % 57 == 0)
            esperado += QStringLiteral("\r\n");
        EXPECT_EQ(texto, esperado);
        TBlob volta;
        volta.ToStringBytes(texto);
        EXPECT_EQ(volta.ToBytes(), bytes);
    }
    EXPECT_EQ(TBlob().ToBytesString(), QString());
}

TEST(MoedaDeTexto, SoDigitosAsciiSaoDigitos)
{
    struct Caso {
        const char* texto;
        bool valido;
        double valor;
    };
    const Caso casos[] = {
        {"12", true, 12},
        {"-1.234,56", true, -1234.56},
        {"7.25", true, 7.25},
        {"\xEF\xBC\x91\xEF\xBC\x92", false, 0},                 // full-width 1 2
        {"\xD9\xA1\xD9\xA2", false, 0},                         // Arabic-Indic 1 2
        {"1\xEF\xBC\x92", false, 0},                            // 1 and a full-width 2
        {"12.\xEF\xBC\x95", false, 0},                          // a full-width decimal
        {"\xE0\xA5\xA9,5", false, 0},                           // Devanagari 3, comma, 5
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString texto = QString::fromUtf8(c.texto);
        if (c.valido) {
            EXPECT_EQ(Variant(texto).ToCurrency(), Currency(c.valor));
        } else {
            EXPECT_THROW(Variant(texto).ToCurrency(), EVariantTypeCastError);
            TPrecoTexto p;
            p.Preco = Currency(3.0);
            try {
                p.Parse(QStringLiteral("{\"preco\":\"%1\"}").arg(texto));
            } catch (const Exception&) {   // the mapper's conversion error
            }
            EXPECT_EQ(p.Preco, Currency(3.0));   // never a value made of the digits' code points
        }
    }
}

TEST(OrcamentoJson, DocumentoAlemDoOrcamentoFalhaComMensagemPropria)
{
    struct Caso {
        const char* nome;
        std::string json;
        TJsonData::TOrcamento orcamento;
        bool aceito;
    };
    const std::string textoLongo = "[\"" + std::string(10000, 'x') + "\"]";
    const std::string nomeLongo = "{\"" + std::string(5000, 'n') + "\":1}";
    const Caso casos[] = {
        {"3 valores", "[1,2,3]", {3, 1 << 20}, true},
        {"4 valores", "[1,2,3,4]", {3, 1 << 20}, false},
        {"aninhados contam", "[[1,2],3]", {3, 1 << 20}, false},
        {"objeto de 3 membros", "{\"a\":1,\"b\":{},\"c\":[]}", {3, 1 << 20}, true},
        {"lista de objetos vazios", "[{},{},{},{}]", {3, 1 << 20}, false},
        {"texto dentro", textoLongo, {10, 1 << 20}, true},
        {"texto grande demais", textoLongo, {10, 10000}, false},
        {"nome grande demais", nomeLongo, {10, 5000}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TJsonData d;
        d.InitArray();
        d.AddValue(TJsonValor(1));
        const bool ok = d.FromJson(QString::fromStdString(c.json), c.orcamento);
        EXPECT_EQ(ok, c.aceito);
        if (!c.aceito) {
            EXPECT_TRUE(d.ErroParse().contains(QStringLiteral("grande demais"))) << d.ErroParse().toStdString();
            EXPECT_EQ(d.Count(), 0);   // nothing half-read is kept
        }
    }
}

TEST(OrcamentoJson, OrcamentoPadraoTerminaUmaListaEnormeSemExcecao)
{
    // Three characters a value: a few megabytes of text that would otherwise grow a tree without end.
    const std::size_t n = TJsonData::TOrcamento{}.Valores + 1;
    QString json;
    json.reserve(static_cast<qsizetype>(2 * n + 2));
    json += u'[';
    for (std::size_t i = 0; i < n; ++i)
        json += i ? QStringLiteral(",0") : QStringLiteral("0");
    json += u']';
    TJsonData d;
    bool ok = true;
    EXPECT_NO_THROW(ok = d.FromJson(json));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(d.ErroParse().contains(QStringLiteral("grande demais")));
    TPrecoTexto p;
    EXPECT_NO_THROW(EXPECT_FALSE(p.Parse(json)));
}

TEST(Ansi, BytesSemCaractereNaPaginaVoltamIguais)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(static_cast<char>(b));
    const QString texto = zv::Decodifica(todos, zv::TEncoding::ANSI);
    EXPECT_EQ(texto.size(), 256);
    EXPECT_EQ(texto.count(u'?'), 1);   // only the question mark's own byte
    EXPECT_EQ(zv::Codifica(texto, zv::TEncoding::ANSI), todos);
}

TEST(IncSecond, DatasForaDoCalendarioNaoTransbordam)
{
    constexpr int64_t maximo = std::numeric_limits<int64_t>::max();
    constexpr int64_t minimo = std::numeric_limits<int64_t>::min();
    struct Caso {
        const char* nome;
        TDateTime resultado;
        double esperado;   // days on the straight line
    };
    const Caso casos[] = {
        {"segundos maximos", IncSecond(TDateTime(0.0), maximo), static_cast<double>(maximo) / 86400.0},
        {"segundos minimos", IncSecond(TDateTime(0.0), minimo), static_cast<double>(minimo) / 86400.0},
        {"minutos maximos", IncMinute(TDateTime(0.0), maximo), static_cast<double>(maximo) / 1440.0},
        {"minutos minimos", IncMinute(TDateTime(0.0), minimo), static_cast<double>(minimo) / 1440.0},
        {"data enorme mais um dia", IncSecond(TDateTime(1e15), 86400), 1e15 + 1},
        {"data enorme negativa menos um dia", IncSecond(TDateTime(-1e15), -86400), -1e15 - 1},
        {"data enorme e segundos enormes", IncSecond(TDateTime(1e300), maximo), 1e300},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(std::isfinite(c.resultado.Valor));
        EXPECT_NEAR(c.resultado.Valor, c.esperado, std::fabs(c.esperado) * 1e-9);
    }
    // Inside the calendar nothing changes: the step crosses midnight and day 0 as before.
    EXPECT_EQ(IncSecond(TDateTime::Encode(2024, 12, 31, 23, 59, 59, 0), 1), TDateTime::Encode(2025, 1, 1, 0, 0, 0, 0));
    EXPECT_NEAR(IncSecond(TDateTime(-1.25), 3600).Valor, -1.25 - 1.0 / 24, 1e-9);
    EXPECT_NEAR(IncSecond(TDateTime(0.25), -43200).Valor, -1.75, 1e-9);
}
