// The stored iFood store status read back into its record.
#include "config/uControllerComum.h"
#include "integrations/ifood/uStatusLojaIfood.h"

#include <gtest/gtest.h>

TEST(TiStatusLoja, ReadsTheFirstElement)
{
    const auto s = TiStatusLoja::New(QStringLiteral(R"([
        {"state":"WARNING","message":{"title":"Loja com restrições","subtitle":"Veja abaixo"},
         "validations":[{"id":"x","message":{"title":"Sem cardápio","subtitle":"Cadastre"}},
                        {"message":{"title":"Só título"}}, {"code":"sem mensagem"}, {"message":null}]},
        {"state":"OK","message":{"title":"Outra loja"}}])"));
    EXPECT_EQ(s->Status, QStringLiteral("WARNING"));
    EXPECT_EQ(s->Titulo, QStringLiteral("Loja com restrições"));
    EXPECT_EQ(s->SubTitulo, QStringLiteral("Veja abaixo"));
    ASSERT_EQ(s->Mensagens.size(), 4u);
    EXPECT_EQ(s->Mensagens[0].Titulo, QStringLiteral("Sem cardápio"));
    EXPECT_EQ(s->Mensagens[0].SubTitulo, QStringLiteral("Cadastre"));
    EXPECT_EQ(s->Mensagens[1].Titulo, QStringLiteral("Só título"));
    EXPECT_EQ(s->Mensagens[1].SubTitulo, QString());
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(s->Mensagens[i].Titulo, QString());
        EXPECT_EQ(s->Mensagens[i].SubTitulo, QString());
    }
}

TEST(TiStatusLoja, MissingAndNullKeysGiveEmptyTexts)
{
    for (const char* texto : {R"([{}])", R"([{"state":null,"message":null,"validations":null}])",
                              R"([{"message":"texto"}])", "", "   ", "não é JSON", "[{\"state\":"}) {
        SCOPED_TRACE(texto);
        const auto s = TiStatusLoja::New(QString::fromUtf8(texto));
        EXPECT_EQ(s->Status, QString());
        EXPECT_EQ(s->Titulo, QString());
        EXPECT_EQ(s->SubTitulo, QString());
        EXPECT_TRUE(s->Mensagens.empty());
    }
}

TEST(TiStatusLoja, JsonOfTheWrongShapeRaises)
{
    for (const char* texto : {R"({"state":"OK"})", "null", "\"OK\"", R"([1])", R"([[{"state":"OK"}]])",
                              R"([{"state":"OK","validations":{"message":{}}}])"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(TiStatusLoja::New(QString::fromUtf8(texto)), EInvalidCast);
    }
    EXPECT_THROW(TiStatusLoja::New(QStringLiteral("[]")), EArgumentOutOfRangeException);
}
