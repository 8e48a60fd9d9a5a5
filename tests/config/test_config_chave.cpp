// Key/value settings: the text-to-integer and text-to-Boolean rules as a table, and the look-up of a
// setting in the migrated config table (exact three-part key, missing rows, duplicates).
#include "BancoConfig.h"
#include "config/ControllerConfig.h"
#include "config/uHelperConfig.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

TEST(ConversaoConfig, TextoParaInteiro)
{
    struct Caso {
        const char* texto;
        int esperado;
    };
    for (const Caso& c : {Caso{"12", 12}, Caso{"-7", -7}, Caso{"+3", 3}, Caso{" 12 ", 12}, Caso{"0", 0}, Caso{"", 0},
                          Caso{"12a", 0}, Caso{"abc", 0}, Caso{"1,5", 0}, Caso{"99999999999", 0}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(zv::config::TextoParaInteiro(QString::fromUtf8(c.texto)), c.esperado);
    }
}

TEST(ConversaoConfig, TextoParaBoolean)
{
    struct Caso {
        const char* texto;
        bool esperado;
    };
    for (const Caso& c : {Caso{"True", true}, Caso{"true", true}, Caso{"TRUE", true}, Caso{"tRuE", true}, Caso{"1", true},
                          Caso{"-1", true}, Caso{"2", true}, Caso{"0,5", true}, Caso{"False", false}, Caso{"false", false},
                          Caso{"0", false}, Caso{"0,0", false}, Caso{"", false}, Caso{"sim", false}, Caso{"S", false},
                          Caso{"verdadeiro", false}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(zv::config::TextoParaBoolean(QString::fromUtf8(c.texto)), c.esperado);
    }
}

namespace {
class ConfigChave : public BancoConfig {
protected:
    void Grava(const std::string& chave, const std::string& nome, const std::string& identificador, const std::string& conteudo)
    {
        Banco().Executa("insert into config (chave, nome, identificador, conteudo) values ('" + chave + "', '" + nome + "', '"
                        + identificador + "', '" + conteudo + "')");
    }
};
} // namespace

TEST_F(ConfigChave, LeiturasTipadasPelasChavesDoAnotaAi)
{
    Grava("anotaai", "ativo", "", "True");
    Grava("anotaai", "token", "", "tok-secreto");
    Grava("anotaai", "aceiteautomatico", "", "0");
    Grava("anotaai", "pagamento", "dinheiro", "12");
    Grava("anotaai", "pagamento", "pix", "3x");

    EXPECT_TRUE(GetConfigBoolean(ChaveAnotaAiAtivo, 0));
    EXPECT_EQ(GetConfigString(ChaveAnotaAiToken, 0), QStringLiteral("tok-secreto"));
    EXPECT_FALSE(GetConfigBoolean(ChaveAnotaAiAceiteAutomatico, 0));
    EXPECT_EQ(GetConfigInteger(ChaveAnotaAiPagamentoDinheiro, 0), 12);
    EXPECT_EQ(GetConfigInteger(ChaveAnotaAiPagamentoPix, 0), 0);
    // No row: the neutral value of each kind.
    EXPECT_EQ(GetConfigInteger(ChaveAnotaAiPagamentoOnline, 0), 0);
    EXPECT_EQ(GetConfigString(ChaveAnotaAiPagamentoOnline, 0), QString());
    EXPECT_FALSE(GetConfigBoolean(ChaveAnotaAiPagamentoOnline, 0));
}

TEST_F(ConfigChave, AChaveCasaExatamenteNasTresPartes)
{
    Grava("anotaai", "Token", "", "caixa-errada");
    Grava("anotaai", "token", "loja2", "outro-identificador");
    Grava("anotaai ", "token", "", "chave-com-espaco");
    EXPECT_EQ(GetConfigString(ChaveAnotaAiToken), QString());

    Grava("anotaai", "token", "", "certo");
    EXPECT_EQ(GetConfigString(ChaveAnotaAiToken), QStringLiteral("certo"));
    EXPECT_EQ(controller::config::GetConteudoConfig(0, QStringLiteral("anotaai"), QStringLiteral("token"), QStringLiteral("loja2")),
              QStringLiteral("outro-identificador"));
    // The row the migration scripts leave in every database.
    EXPECT_EQ(controller::config::GetConteudoConfig(0, QStringLiteral("nuvem"), QStringLiteral("permitir_importar_nuvem"), QString()),
              QStringLiteral("True"));
}

TEST_F(ConfigChave, ComLinhasRepetidasValeAPrimeiraQueOBancoDevolve)
{
    Grava("anotaai", "ativo", "", "True");
    Grava("anotaai", "ativo", "", "False");
    const std::string primeira =
        Valor("select conteudo from config where chave = 'anotaai' and nome = 'ativo' and identificador = '' limit 1");
    EXPECT_EQ(GetConfigBoolean(ChaveAnotaAiAtivo), primeira == "True");
}

// The platform's text-to-Boolean reads numbers with the decimal comma and no thousands separator: a
// dot makes the text no number, and no number is False.
TEST(ConversaoConfig, PontoNaoEhSeparadorNoTextoBooleano)
{
    struct Caso {
        const char* texto;
        bool esperado;
    };
    for (const Caso& c : {Caso{"0.5", false}, Caso{"1.000", false}, Caso{"1.5", false}, Caso{"1.000,5", false},
                          Caso{"2.", false}, Caso{".5", false}, Caso{"0,5", true}, Caso{",5", true}, Caso{" 3 ", true},
                          Caso{"1e3", true}, Caso{"0e3", false}, Caso{"-0", false}, Caso{"+2", true},
                          Caso{"\xEF\xBC\x91", false}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(zv::config::TextoParaBoolean(QString::fromUtf8(c.texto)), c.esperado);
    }
}
