// CPF, CNPJ (numeric and alphanumeric), CEP, phone texts and the small shared text routines.
#include "platform/Documentos.h"
#include "platform/FuncoesUteis.h"

#include <gtest/gtest.h>

using namespace zv;

TEST(Documentos, CleaningKeepsLettersAndDigits)
{
    EXPECT_EQ(LimpaDocumento("12.ABC.345/01de-35"), "12ABC34501DE35");
    EXPECT_TRUE(EhCNPJ(LimpaDocumento("12.ABC.345/01de-35")));
    EXPECT_EQ(LimpaDocumento("529.982.247-25"), "52998224725");
    EXPECT_FALSE(EhCNPJ(LimpaDocumento("529.982.247-25")));
    EXPECT_EQ(ApenasNumeros("(11) 9.3344-5566 ramal é 2"), "119334455662");
    EXPECT_EQ(RemoverPontuacao("(11) 3344-5566, a/b."), "1133445566ab");
}

TEST(Documentos, Validation)
{
    struct Caso {
        const char* texto;
        bool valido;
        const char* mensagem;   // checked when given
    };
    const Caso casos[] = {
        {"529.982.247-25", true, ""},
        {"52998224725", true, ""},
        {"529.982.247-24", false, "CPF inválido. Dígito verificador incorreto."},
        {"111.111.111-11", false, "CPF inválido."},
        {"1234", false, "CPF deve ter 11 dígitos. (Apenas números)"},
        {"5299822472A", false, "CPF deve ter 11 dígitos. (Apenas números)"},
        {"", false, "CPF não informado"},
        {"11.222.333/0001-81", true, ""},
        {"11222333000181", true, ""},
        {"11.222.333/0001-82", false, "CNPJ inválido. Dígito verificador incorreto."},
        {"00.000.000/0000-00", false, "CNPJ inválido."},
        {"12.ABC.345/01DE-35", true, ""},   // alphanumeric: letters count as their code minus 48
        {"12.abc.345/01de-35", true, ""},
        {"12ABC34501DE36", false, "CNPJ inválido. Dígito verificador incorreto."},
        {"12ABC34501DE3A", false, "CNPJ deve ter 14 caracteres: 12 letras ou números e 2 dígitos verificadores"},
        {"112223330001810", false, "CNPJ deve ter 14 caracteres: 12 letras ou números e 2 dígitos verificadores"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString msg = ValidaCPFCNPJ(c.texto);
        EXPECT_EQ(msg.isEmpty(), c.valido) << msg.toStdString();
        if (!c.valido) {
            EXPECT_EQ(msg, QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_NE(ValidaCPF("11.222.333/0001-81"), "");   // the kind is the caller's choice
    EXPECT_EQ(ValidaCNPJ("11.222.333/0001-81"), "");
    EXPECT_EQ(ValidaDocumento(docCEP, "01310-100"), "");
    EXPECT_EQ(ValidaDocumento(docCEP, "0131010"), "CEP deve ter 8 dígitos");
    EXPECT_EQ(ValidaDocumento(docCEP, ""), "CEP não informado");
}

TEST(Documentos, Formatting)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"52998224725", "529.982.247-25"}, Caso{"529.982.247-25", "529.982.247-25"},
                          Caso{"2998224725", "029.982.247-25"}, Caso{"11222333000181", "11.222.333/0001-81"},
                          Caso{"12abc34501de35", "12.ABC.345/01DE-35"}, Caso{"", ""}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FormataCPFCNPJ(c.texto), c.esperado);
    }
    EXPECT_EQ(FormataCEP("01310-100"), "01310-100");
    EXPECT_EQ(FormataCEP("1310100"), "01310-100");
    EXPECT_EQ(FormataCEP(""), "");
}

TEST(Documentos, PhoneTexts)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"(11) 9.3344-5566", "(11)93344-5566"}, Caso{"1133445566", "(11)3344-5566"},
                          Caso{"3344-5566", "(  )3344-5566"}, Caso{"9 3344 5566", "(  )93344-5566"},
                          Caso{"3344556", ""}, Caso{"551133445566", ""}, Caso{"", ""}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FormataTelefoneTexto(c.texto), c.esperado);
    }
    // The field form keeps letters and leaves other lengths alone (null: nothing to write).
    EXPECT_EQ(MascaraTelefone(RemoverPontuacao("11 3344-5566")), "(11)3344-5566");
    EXPECT_EQ(MascaraTelefone(RemoverPontuacao("11ABCD-5566")), "(11)ABCD-5566");
    EXPECT_TRUE(MascaraTelefone(RemoverPontuacao("334-4556")).isNull());
}

TEST(FuncoesUteis, ExisteNoArrayIsExactAndCaseSensitive)
{
    EXPECT_TRUE(ExisteNoArray("PIX", {"DINHEIRO", "PIX"}));
    EXPECT_FALSE(ExisteNoArray("Pix", {"DINHEIRO", "PIX"}));
    EXPECT_FALSE(ExisteNoArray("PIX ", {"PIX"}));
    EXPECT_FALSE(ExisteNoArray("", {}));
}

TEST(FuncoesUteis, FloatParaTextoPonto)
{
    struct Caso {
        double valor;
        const char* esperado;
    };
    for (const Caso& c : {Caso{1234.5, "1234.5"}, Caso{-3, "-3"}, Caso{0, "0"}, Caso{0.1, "0.1"},
                          Caso{1.0 / 3, "0.333333333333333"}, Caso{123456789012.34, "123456789012.34"},
                          Caso{1234567.0, "1234567"}, Caso{0.00001, "0.00001"}, Caso{0.000001, "1E-6"},
                          Caso{1e20, "1E20"}, Caso{999999999999999.0, "999999999999999"}}) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(FloatParaTextoPonto(c.valor), c.esperado);
    }
}
