// The shared routines that read or write the company database, and the text forms they share with the
// persistence layer.
#include "config/dmUteis.h"
#include "persistence/compression/uFuncoesUteis.h"
#include "platform/Relogio.h"
#include "support/BancoUtilitarios.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;

class FuncoesUteisBanco : public BancoUtilitarios {};

TEST_F(FuncoesUteisBanco, CalculaValorIBPT)
{
    EXPECT_EQ(CalculaValorIBPT("22021000", 10), 1.25);
    EXPECT_EQ(CalculaValorIBPT("19059090", 10.5), 1.41);   // 1.41225
    EXPECT_EQ(CalculaValorIBPT("19059090", 0.5), 0.07);    // 0.06725
    EXPECT_EQ(CalculaValorIBPT("99999999", 10), 0.0);
    EXPECT_EQ(CalculaValorIBPT("", 10), 0.0);
    Banco().Executa("drop table ibpt");
    EXPECT_THROW(CalculaValorIBPT("22021000", 10), std::exception);
}

TEST_F(FuncoesUteisBanco, GravaOperacaoADMWritesOneDatedRow)
{
    zv::DefineRelogio([] { return QDateTime(QDate(2026, 3, 1), QTime(8, 5, 9)); });
    GravaOperacaoADM("FPrincipal", "Cancelar Pedido", 1);
    zv::DefineRelogio({});
    EXPECT_EQ(Banco().Valor("select formulario || '|' || codusuario || '|' || dataoperacao || '|' || tipooperacao "
                            "from operacaoadm"),
              "FPrincipal|1|2026-03-01 08:05:09|Cancelar Pedido");
}

TEST(FuncoesUteisTexto, CompressedTextRoundTripAndPassThrough)
{
    const QString texto = QStringLiteral("{\"cliente\":\"João d'Ávila\"}");
    const QString compactado = CompactarTexto(texto);
    EXPECT_NE(compactado, texto);
    EXPECT_EQ(DescompactarTexto(compactado), texto);
    EXPECT_EQ(DescompactarTexto("texto que nunca foi compactado"), "texto que nunca foi compactado");
}

TEST(FuncoesUteisTexto, EscapaTextoSQLPerSide)
{
    // The quote can never end the literal; a backslash is doubled only where MySQL reads escapes.
    EXPECT_EQ(EscapaTextoSQL("d'agua\\x"), "d agua\\x");
    EXPECT_EQ(EscapaTextoSQL("d'agua\\x", false), "d agua\\\\x");
    EXPECT_EQ(EscapaTextoSQL("fim\\", false), "fim\\\\");
    // JSON escapes reach a parser unchanged on the PostgreSQL side.
    EXPECT_EQ(EscapaTextoSQL(R"({"obs":"sem \"cebola\" \u00e9"})"), R"({"obs":"sem \"cebola\" \u00e9"})");
}
