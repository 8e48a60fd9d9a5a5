// Text helpers of the persistence layer, and the SQL literal cleaning proven on a real PostgreSQL.
#include "persistence/compression/zvUtils.h"

#include "support/BancoTeste.h"

#include <gtest/gtest.h>

TEST(LimpaTextoSQL, QuoteBecomesBlankBackslashPerSide)
{
    const QString texto = QStringLiteral("D'Ávila \\ casa");
    EXPECT_EQ(LimpaTextoSQL(texto), QStringLiteral("D Ávila \\ casa"));
    EXPECT_EQ(LimpaTextoSQL(texto, true), QStringLiteral("D Ávila \\ casa"));
    EXPECT_EQ(LimpaTextoSQL(texto, false), QStringLiteral("D Ávila \\\\ casa"));
}

class LimpaTextoSQLNoServidor : public QuorvaneTest::BancoTeste {
public:
    LimpaTextoSQLNoServidor() { FBancoVazio = true; }
};

TEST_F(LimpaTextoSQLNoServidor, StoresOneBackslashForOne)
{
    Banco().Executa("create table t (v text)");
    const QString original = QStringLiteral("C:\\Quorvane\\arquivo.ini 'x'");
    const QString literal = QLatin1Char('\'') + LimpaTextoSQL(original) + QLatin1Char('\'');
    Banco().Executa(("insert into t values (" + literal + ")").toStdString());
    EXPECT_EQ(QString::fromStdString(Banco().Valor("select v from t")), QStringLiteral("C:\\Quorvane\\arquivo.ini  x "));
    EXPECT_EQ(Banco().Valor("select length(v) - length(replace(v, '\\', '')) from t"), "2");
}

TEST(CopiaInicio, CutsOrKeeps)
{
    EXPECT_EQ(CopiaInicio(QStringLiteral("abc"), 10), QStringLiteral("abc"));
    EXPECT_EQ(CopiaInicio(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(CopiaInicio(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(CopiaInicio(QStringLiteral("abc"), -2), QString());
    EXPECT_EQ(CopiaInicio(QStringLiteral("ab") + QString::fromUtf8("\xF0\x9F\x8D\x95") + QStringLiteral("cd"), 3),
              QStringLiteral("ab") + QString::fromUtf8("\xF0\x9F\x8D\x95"));
}

TEST(UltimaPosicao, LastOccurrenceWithoutCaseOverlapping)
{
    const QString sql = QStringLiteral("select * from (select a from t ORDER BY a) x order by b");
    EXPECT_EQ(UltimaPosicao(QStringLiteral(" order by "), sql), sql.lastIndexOf(QStringLiteral(" order by ")) + 1);
    EXPECT_EQ(UltimaPosicao(QStringLiteral(" ORDER BY "), QStringLiteral("select 1 order by a")), 9);
    EXPECT_EQ(UltimaPosicao(QStringLiteral("aa"), QStringLiteral("aaa")), 2);
    EXPECT_EQ(UltimaPosicao(QStringLiteral("x"), QStringLiteral("abc")), 0);
    // Only A-Z fold: "Á" and "á" are different letters here.
    EXPECT_EQ(UltimaPosicao(QStringLiteral("á"), QStringLiteral("Á")), 0);
}
