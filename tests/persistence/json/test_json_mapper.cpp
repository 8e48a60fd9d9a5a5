// Records to JSON and back through the mapping: the exact text peers read, the reading rules, set
// errors, malformed text, gzip and file forms.
#include "persistence/json/TJsonBr.h"
#include "persistence/mapping/zvBlob.h"
#include "persistence/json/zvJsonArquivo.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/compression/zvUtils.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cfloat>
#include <cmath>
#include <thread>

namespace {

enum class TSituacaoJson { Aberto, Fechado, Cancelado };

struct TItemJson : TzvEntidade {
    ZV_ENTIDADE(TItemJson, Tabela("item", "itens", "i"))
    ZV_PROP(int,     Codigo,     Campo("codigo", "codigo", "i", "i", ""))
    ZV_PROP(QString, Descricao,  Campo("descricao", "descricao", "i", "i", ""))
    ZV_PROP(double,  Quantidade, Campo("quantidade", "quantidade", "i", "i", ""))
};

struct TEnderecoJson : TzvEntidade {
    ZV_ENTIDADE(TEnderecoJson)
    ZV_PROP(QString, Rua,    Campo("rua", "rua", "", "", ""))
    ZV_PROP(int,     Numero, Campo("numero", "numero", "", "", ""))
};

struct TPedidoJson : TzvEntidade {
    ZV_ENTIDADE(TPedidoJson, Tabela("pedido", "pedidos", "p"))
    ZV_PROP(int,                        Id,         Campo("id", "id", "p", "p", ""))
    ZV_PROP(int64_t,                    Grande,     Campo("grande", "grande", "p", "p", ""))
    ZV_PROP(bool,                       Ativo,      Campo("ativo", "ativo", "p", "p", ""))
    ZV_PROP(TSituacaoJson,              Situacao,   Campo("situacao", "situacao", "p", "p", ""))
    ZV_PROP(double,                     Valor,      Campo("valor", "valor", "p", "p", ""))
    ZV_PROP(Currency,                   Preco,      Campo("preco", "preco", "p", "p", ""))
    ZV_PROP(TDateTime,                  Criado,     Campo("criado", "criado", "p", "p", ""))
    ZV_PROP(TDate,                      Dia,        Campo("dia", "dia", "p", "p", ""))
    ZV_PROP(TTime,                      Hora,       Campo("hora", "hora", "p", "p", ""))
    ZV_PROP(QString,                    Nome,       Campo("nome", "nome", "p", "p", "NomeCliente"))
    ZV_PROP(QString,                    Codigo,     Campo("codigo", "codigo", "p", "p", ""), AliasCampo("Cod"))
    ZV_PROP(QString,                    Observacao)
    ZV_PROP(Nullable<int>,              Qtd,        Campo("qtd", "qtd", "p", "p", ""))
    ZV_PROP(Nullable<QString>,          Obs,        Campo("obs", "obs", "p", "p", ""))
    ZV_PROP(Nullable<TDateTime>,        Entrega,    Campo("entrega", "entrega", "p", "p", ""))
    ZV_PROP(Nullable<TDate>,            Vencimento, Campo("vencimento", "vencimento", "p", "p", ""))
    ZV_PROP(Nullable<bool>,             Pago,       Campo("pago", "pago", "p", "p", ""))
    ZV_PROP(Nullable<double>,           Desconto,   Campo("desconto", "desconto", "p", "p", ""))
    ZV_PROP(TBlob,                      Anexo,      Campo("anexo", "anexo", "p", "p", ""))
    ZV_PROP(QByteArray,                 Foto,       Campo("foto", "foto", "p", "p", ""), FotoBytea)
    ZV_PROP(Variant,                    Extra,      Campo("extra", "extra", "p", "p", ""))
    ZV_PROP(std::vector<QString>,       Tags,       Campo("tags", "tags", "p", "p", ""), IgnorePg | IgnoreMy)
    ZV_PROP(std::vector<int>,           Numeros,    Campo("numeros", "numeros", "p", "p", ""), IgnorePg | IgnoreMy)
    ZV_PROP(std::vector<double>,        Medidas,    Campo("medidas", "medidas", "p", "p", ""), IgnorePg | IgnoreMy)
    ZV_PROP(TEnderecoJson,              Endereco,   Campo("endereco", "", "", "", ""), IgnorePg | IgnoreMy)
    ZV_PROP(std::unique_ptr<TEnderecoJson>, Cobranca, Campo("cobranca", "", "", "", ""), IgnorePg | IgnoreMy)
    ZV_PROP(TObjectList<TItemJson>,     Itens,      Campo("itens", "", "", "", ""), IgnorePg | IgnoreMy)
};

// A record nested in itself, to build chains of any depth.
struct TNoJson : TzvEntidade {
    ZV_ENTIDADE(TNoJson)
    ZV_PROP(int,                     N,     Campo("n", "n", "", "", ""))
    ZV_PROP(std::unique_ptr<TNoJson>, Filho, Campo("filho", "", "", "", ""))
};

QString Unicode(const char* utf8) { return QString::fromUtf8(utf8); }

void Preenche(TPedidoJson& p)
{
    p.Id = 7;
    p.Grande = 9007199254740993;
    p.Ativo = true;
    p.Situacao = TSituacaoJson::Cancelado;
    p.Valor = 0.1 + 0.2;
    p.Preco = Currency(12.5);
    p.Criado = EncodeDateTime(2024, 12, 31, 13, 45, 7);
    p.Dia = EncodeDate(2025, 1, 2);
    p.Hora = EncodeTime(12, 0, 0);
    p.Nome = Unicode("Zé \"Aspas\"\t\\ \x01 ç€😀");
    p.Codigo = QStringLiteral("A1");
    p.Observacao = QStringLiteral("x/y");
    p.Qtd = 5;
    p.Vencimento = TDate(0.0);
    p.Pago = false;
    p.Desconto = 0.00001;
    p.Anexo.SetBytes(QByteArray(57, 'a'));
    p.Foto = QByteArray("iVBOR");
    p.Tags = {QStringLiteral("a"), QStringLiteral("b\"c")};
    p.Numeros = {1, -2};
    p.Medidas = {1.5, 1e20};
    p.Endereco.Rua = QStringLiteral("Rua A");
    p.Endereco.Numero = 10;
    auto& i1 = p.Itens.emplace_back(std::make_unique<TItemJson>());
    i1->Codigo = 1;
    i1->Descricao = QStringLiteral("X");
    i1->Quantidade = 2;
    auto& i2 = p.Itens.emplace_back(std::make_unique<TItemJson>());
    i2->Codigo = 2;
    i2->Descricao = QStringLiteral("Y");
    i2->Quantidade = 0.5;
}

const QString JsonPreenchido = Unicode(
    "{\"id\":7,\"grande\":9007199254740993,\"ativo\":true,\"situacao\":2,\"valor\":0.3,\"preco\":12.5,"
    "\"criado\":\"2024-12-31 13:45:07\",\"dia\":\"2025-01-02\",\"hora\":\"1899-12-30 12:00:00\","
    "\"NomeCliente\":\"Zé \\\"Aspas\\\"\\t\\\\ \\u0001 ç€😀\",\"cod\":\"A1\",\"Observacao\":\"x/y\","
    "\"qtd\":5,\"obs\":null,\"entrega\":null,\"vencimento\":\"\",\"pago\":false,\"desconto\":1E-5,"
    "\"anexo\":\"YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFh\\r\\n\","
    "\"foto\":\"iVBOR\",\"extra\":null,\"tags\":[\"a\", \"b\\\"c\"],\"numeros\":[1, -2],\"medidas\":[1.5, 1E20],"
    "\"endereco\":{\"rua\":\"Rua A\",\"numero\":10},\"cobranca\":null,"
    "\"itens\":[{\"codigo\":1,\"descricao\":\"X\",\"quantidade\":2}, {\"codigo\":2,\"descricao\":\"Y\",\"quantidade\":0.5}]}");

const QString JsonVazio = QStringLiteral(
    "{\"id\":0,\"grande\":0,\"ativo\":false,\"situacao\":0,\"valor\":0,\"preco\":0,\"criado\":null,\"dia\":null,"
    "\"hora\":null,\"NomeCliente\":\"\",\"cod\":\"\",\"Observacao\":\"\",\"qtd\":null,\"obs\":null,\"entrega\":null,"
    "\"vencimento\":null,\"pago\":null,\"desconto\":null,\"anexo\":\"\",\"foto\":\"\",\"extra\":null,\"tags\":[],"
    "\"numeros\":[],\"medidas\":[],\"endereco\":{\"rua\":\"\",\"numero\":0},\"cobranca\":null,\"itens\":[]}");

TEST(JsonMapper, TextoExatoDoRegistro)
{
    TPedidoJson vazio;
    EXPECT_EQ(vazio.ToJSON(), JsonVazio);

    TPedidoJson p;
    Preenche(p);
    EXPECT_EQ(p.ToJSON(), JsonPreenchido);
    EXPECT_EQ(p.ToJSONUtf8(), JsonPreenchido.toUtf8());

    p.Cobranca = std::make_unique<TEnderecoJson>();
    p.Entrega = EncodeDateTime(2025, 3, 5, 14, 7, 0);
    p.Obs = QString();
    EXPECT_TRUE(p.ToJSON().contains(QStringLiteral("\"obs\":\"\",\"entrega\":\"2025-03-05 14:07:00\"")));
    EXPECT_TRUE(p.ToJSON().contains(QStringLiteral("\"cobranca\":{\"rua\":\"\",\"numero\":0}")));
}

TEST(JsonMapper, RealNosLimitesDaFormaCientifica)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0.0001, "0.0001"}, {0.00009, "9E-5"}, {999999999999999.0, "999999999999999"}, {1e15, "1E15"},
        {-2.5e-7, "-2.5E-7"}, {123.456, "123.456"}, {1.0 / 3, "0.333333333333333"},
        // 15 digits would round the largest doubles past the double range: those keep the digits that
        // read back as themselves.
        {1.7976931348623e308, "1.7976931348623E308"}, {DBL_MAX, "1.7976931348623157E308"},
        {-DBL_MAX, "-1.7976931348623157E308"},
    };
    for (const auto& c : casos) {
        TItemJson i;
        i.Quantidade = c.valor;
        const QString esperado =
            QStringLiteral("{\"codigo\":0,\"descricao\":\"\",\"quantidade\":%1}").arg(QLatin1String(c.texto));
        EXPECT_EQ(i.ToJSON(), esperado);
        TItemJson lido;
        ASSERT_TRUE(lido.Parse(esperado));
        EXPECT_EQ(lido.ToJSON(), esperado);
        if (std::fabs(c.valor) == DBL_MAX) {
            EXPECT_EQ(lido.Quantidade, c.valor);
        }
    }
}

TEST(JsonMapper, NomeDaClasseEObjetoSemPropriedades)
{
    TItemJson i;
    i.Codigo = 3;
    EXPECT_EQ(TJsonBr::ObjectToJsonString(&i, true),
              QStringLiteral("{\"ClassName\":\"TItemJson\",\"codigo\":3,\"descricao\":\"\",\"quantidade\":0}"));
    TzvEntidade base;
    EXPECT_EQ(base.ToJSON(), QStringLiteral("{}"));
    EXPECT_EQ(TJsonBr::ObjectToJsonString(&base, true), QStringLiteral("{\"ClassName\":\"TzvEntidade\"}"));
    EXPECT_EQ(TJsonBr::ObjectToJsonString(nullptr), QStringLiteral("null"));
}

TEST(JsonMapper, LeituraDevolveORegistro)
{
    TPedidoJson original;
    Preenche(original);
    TPedidoJson lido;
    ASSERT_TRUE(lido.Parse(original.ToJSON()));
    // The key written from the JSON name is not the column: it is not read back.
    EXPECT_TRUE(lido.Nome.isEmpty());
    EXPECT_EQ(lido.Codigo, QStringLiteral("A1"));
    EXPECT_EQ(lido.Observacao, QStringLiteral("x/y"));
    EXPECT_EQ(lido.Grande, 9007199254740993);
    EXPECT_EQ(lido.Situacao, TSituacaoJson::Cancelado);
    EXPECT_EQ(lido.Criado, original.Criado);
    EXPECT_EQ(lido.Hora, original.Hora);
    EXPECT_EQ(lido.Anexo.ToBytes(), original.Anexo.ToBytes());
    EXPECT_TRUE(lido.Vencimento.FHasValue);
    EXPECT_FALSE(lido.Entrega.FHasValue);
    ASSERT_EQ(lido.Itens.size(), 2u);
    EXPECT_EQ(lido.Itens[1]->Descricao, QStringLiteral("Y"));
    lido.Nome = original.Nome;
    EXPECT_EQ(lido.ToJSON(), original.ToJSON());
}

TEST(JsonMapper, ChavesPorAliasOuColunaSemCaixa)
{
    TPedidoJson p;
    ASSERT_TRUE(p.Parse(QStringLiteral(
        "{\"ID\":3, \"cOD\":\"z\", \"OBSERVACAO\":\"o\", \"NOME\":\"n\", \"Codigo\":\"ignorado\", \"Id\":4,"
        " \"desconhecida\":1, \"NomeCliente\":\"ignorado\"}")));
    EXPECT_EQ(p.Id, 4); // duplicates are applied in order
    EXPECT_EQ(p.Codigo, QStringLiteral("z"));
    EXPECT_EQ(p.Observacao, QStringLiteral("o"));
    EXPECT_EQ(p.Nome, QStringLiteral("n"));
}

TEST(JsonMapper, ConversoesNaLeitura)
{
    TPedidoJson p;
    p.Id = 9;
    p.Situacao = TSituacaoJson::Fechado;
    p.Criado = EncodeDate(2020, 1, 1);
    ASSERT_TRUE(p.Parse(QStringLiteral(
        "{\"id\":null, \"situacao\":null, \"criado\":null, \"dia\":\"31/12/2024\", \"hora\":\"1899-12-30T06:30:00\","
        " \"Observacao\":12.5, \"nome\":{\"a\":[1,2]}, \"cod\":true, \"valor\":\"1.234,5\", \"preco\":\"7.25\","
        " \"grande\":\"12\", \"qtd\":\"8\", \"obs\":3, \"pago\":1, \"desconto\":null,"
        " \"tags\":[1, \"a\", null], \"numeros\":\"[3, 4]\", \"medidas\":[]}")));
    EXPECT_EQ(p.Id, 9);
    EXPECT_EQ(p.Situacao, TSituacaoJson::Fechado);
    EXPECT_TRUE(p.Criado.IsZero());
    EXPECT_EQ(p.Dia, EncodeDate(2024, 12, 31));
    EXPECT_EQ(p.Hora.ToQTime(), QTime(6, 30));
    EXPECT_EQ(p.Observacao, QStringLiteral("12,5")); // numbers become text the regional way
    EXPECT_EQ(p.Nome, QStringLiteral("{\"a\":[1, 2]}"));
    EXPECT_EQ(p.Codigo, QStringLiteral("True"));
    EXPECT_DOUBLE_EQ(p.Valor, 1234.5);
    EXPECT_EQ(p.Preco, Currency(7.25));
    EXPECT_EQ(p.Grande, 12);
    EXPECT_EQ(p.Qtd.FValue, 8);
    EXPECT_EQ(p.Obs.FValue, QStringLiteral("3"));
    EXPECT_TRUE(p.Pago.FValue);
    EXPECT_FALSE(p.Desconto.FHasValue);
    EXPECT_EQ(p.Tags, (std::vector<QString>{u"1"_qs, u"a"_qs, u"null"_qs}));
    EXPECT_EQ(p.Numeros, (std::vector<int>{3, 4}));
    EXPECT_TRUE(p.Medidas.empty());
}

TEST(JsonMapper, RegistrosAninhadosEListas)
{
    TPedidoJson p;
    p.Itens.emplace_back(std::make_unique<TItemJson>())->Codigo = 100;
    ASSERT_TRUE(p.Parse(QStringLiteral(
        "{\"endereco\":{\"RUA\":\"B\"}, \"cobranca\":{\"rua\":\"sem registro\"},"
        " \"itens\":[{\"codigo\":1}, {\"codigo\":2}, 5, {\"codigo\":3}]}")));
    EXPECT_EQ(p.Endereco.Rua, QStringLiteral("B"));
    EXPECT_EQ(p.Cobranca, nullptr);
    // New records are added to the list held; an element that is not an object ends the list.
    ASSERT_EQ(p.Itens.size(), 3u);
    EXPECT_EQ(p.Itens[0]->Codigo, 100);
    EXPECT_EQ(p.Itens[2]->Codigo, 2);

    p.Cobranca = std::make_unique<TEnderecoJson>();
    ASSERT_TRUE(p.Parse(QStringLiteral("{\"cobranca\":{\"numero\":5}, \"itens\":{}}")));
    EXPECT_EQ(p.Cobranca->Numero, 5);
    EXPECT_EQ(p.Itens.size(), 3u);
}

TEST(JsonMapper, ErrosAoDefinirPropriedade)
{
    const struct {
        const char* json;
        const char* propriedade;
        const char* causa; // empty: any cause
    } casos[] = {
        {"{\"ativo\":null}", "Ativo", "Could not convert variant of type (Null) into type (Boolean)"},
        {"{\"id\":\"abc\"}", "Id", ""},
        {"{\"id\":99999999999}", "Id", ""},
        {"{\"valor\":\"abc\"}", "Valor", ""},
        {"{\"endereco\":5}", "Endereco", "JSONBrVariantData.Data(20<>JSONVariant)"},
        {"{\"endereco\":null}", "Endereco", "JSONBrVariantData.Data(1<>JSONVariant)"},
        {"{\"itens\":\"x\"}", "Itens", "JSONBrVariantData.Data(258<>JSONVariant)"},
        {"{\"anexo\":null}", "Anexo", "Could not convert variant of type (Null) into type (UnicodeString)"},
        {"{\"numeros\":\"1,x\"}", "Numeros", "'x' is not a valid integer value"},
        {"{\"medidas\":[1, \"a\"]}", "Medidas", "'a' is not a valid floating point value"},
        {"{\"qtd\":\"muitos\"}", "Qtd", ""},
        {"{\"endereco\":{\"numero\":\"x\"}}", "Endereco", "Erro no SetValue() da propriedade [Numero]\r\n"},
        {"{\"situacao\":5000000000}", "Situacao", "ordinal 5000000000 fora da faixa da enumeração"},
    };
    for (const auto& c : casos) {
        TPedidoJson p;
        try {
            p.Parse(QString::fromUtf8(c.json));
            ADD_FAILURE() << "sem erro: " << c.json;
        } catch (const Exception& e) {
            const QString inicio = QStringLiteral("Erro no SetValue() da propriedade [%1]\r\n").arg(QLatin1String(c.propriedade));
            EXPECT_TRUE(e.Message().startsWith(inicio)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().mid(inicio.size()).startsWith(QString::fromUtf8(c.causa))) << e.Message().toStdString();
        }
    }
}

enum class TNivelJson : std::uint8_t { Baixo, Alto };
enum TCorJson : int { cjAzul, cjVerde };
enum TFormaJson { fjQuadrado, fjRedondo };
static_assert(zv::detalhe::EnumeracaoDeTipoFixo<TNivelJson> && zv::detalhe::EnumeracaoDeTipoFixo<TCorJson>);
// Without a fixed type only the enumerators' bits are values of it: such an enumeration is refused as a
// property when the record class is compiled.
static_assert(!zv::detalhe::EnumeracaoDeTipoFixo<TFormaJson>);

struct TSinalJson : TzvEntidade {
    ZV_ENTIDADE(TSinalJson)
    ZV_PROP(TNivelJson, Nivel, Campo("nivel", "nivel", "", "", ""))
    ZV_PROP(TCorJson,   Cor,   Campo("cor", "cor", "", "", ""))
};

// An ordinal read into an enumeration is refused when its type cannot hold it, never stored as a value
// the enumeration does not have.
TEST(JsonMapper, OrdinaisForaDaFaixaDaEnumeracao)
{
    TSinalJson s;
    ASSERT_TRUE(s.Parse(QStringLiteral(R"({"nivel":255,"cor":-7})")));
    EXPECT_EQ(static_cast<int>(s.Nivel), 255);
    EXPECT_EQ(static_cast<int>(s.Cor), -7);
    for (const char* json : {R"({"nivel":256})", R"({"nivel":-1})", R"({"cor":2147483648})"}) {
        TSinalJson r;
        EXPECT_THROW(r.Parse(QString::fromUtf8(json)), Exception) << json;
        EXPECT_EQ(static_cast<int>(r.Nivel), 0) << json;
    }
    // The generic value conversion refuses it the same way.
    const zv::Propriedade* nivel = zv::MetadadosDe<TSinalJson>().FindPropertyByCampo(QStringLiteral("nivel"));
    ASSERT_NE(nivel, nullptr);
    EXPECT_THROW(nivel->SetValueFromVariant(Variant(300), s), Exception);
    EXPECT_EQ(static_cast<int>(s.Nivel), 255);
}

TEST(JsonMapper, TextoMalFormadoNaoMudaNada)
{
    TPedidoJson p;
    Preenche(p);
    const QString antes = p.ToJSON();
    // Every cut of a valid text is malformed.
    for (qsizetype n = 0; n < JsonPreenchido.size(); ++n) {
        TPedidoJson q;
        Preenche(q);
        EXPECT_FALSE(q.Parse(JsonPreenchido.left(n))) << n;
        ASSERT_EQ(q.ToJSON(), antes) << n;
    }
    for (const char* t : {"", "nada", "{\"id\":1,}", "[1, 2]", "\"texto\"", "42"}) {
        EXPECT_FALSE(p.Parse(QString::fromUtf8(t))) << t;
        EXPECT_EQ(p.ToJSON(), antes);
    }
    EXPECT_TRUE(p.Parse(QStringLiteral(" null ")));
    EXPECT_EQ(p.ToJSON(), antes);
    EXPECT_FALSE(TJsonBrObject::JsonToObject(nullptr, u"{}"));
}

TEST(JsonMapper, ListasDeRegistros)
{
    TObjectList<TItemJson> lista;
    EXPECT_EQ(TJsonBr::ObjectListToJsonString(lista), QStringLiteral("[]"));
    lista.emplace_back(std::make_unique<TItemJson>())->Codigo = 1;
    lista.emplace_back(std::make_unique<TItemJson>())->Codigo = 2;
    const QString texto = TJsonBr::ObjectListToJsonString(lista);
    EXPECT_EQ(texto, QStringLiteral("[{\"codigo\":1,\"descricao\":\"\",\"quantidade\":0}, "
                                    "{\"codigo\":2,\"descricao\":\"\",\"quantidade\":0}]"));

    auto lidos = TJsonBr::JsonToObjectList<TItemJson>(texto);
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->size(), 2u);
    EXPECT_EQ((*lidos)[1]->Codigo, 2);
    ASSERT_TRUE(TJsonBr::JsonToObjectList<TItemJson>(QStringLiteral("[]")));
    EXPECT_TRUE(TJsonBr::JsonToObjectList<TItemJson>(QStringLiteral("[]"))->empty());
    EXPECT_FALSE(TJsonBr::JsonToObjectList<TItemJson>(QStringLiteral("{\"codigo\":1}")));
    EXPECT_FALSE(TJsonBr::JsonToObjectList<TItemJson>(QStringLiteral("[{\"codigo\":1}, 2]")));
    EXPECT_FALSE(TJsonBr::JsonToObjectList<TItemJson>(QStringLiteral("[{\"codigo\":1}")));
}

TEST(JsonMapper, AninhamentoLimitado)
{
    const auto cadeia = [](int n) {
        auto raiz = std::make_unique<TNoJson>();
        TNoJson* p = raiz.get();
        for (int i = 1; i < n; ++i) {
            p->Filho = std::make_unique<TNoJson>();
            p = p->Filho.get();
        }
        return raiz;
    };
    EXPECT_NO_THROW(cadeia(TJsonBrObject::ProfundidadeMaxima)->ToJSON());
    try {
        cadeia(TJsonBrObject::ProfundidadeMaxima + 100)->ToJSON();
        FAIL();
    } catch (const EJsonBrException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("512")));
        EXPECT_FALSE(e.Message().contains(QStringLiteral("GetValue")));
    }
    // Text nested beyond the cap is malformed: nothing is filled.
    QString fundo;
    for (int i = 0; i < 600; ++i)
        fundo += QStringLiteral("{\"n\":1,\"filho\":");
    fundo += QStringLiteral("null") + QString(600, u'}');
    auto raiz = cadeia(3);
    EXPECT_FALSE(raiz->Parse(fundo));
    EXPECT_EQ(raiz->N, 0);
}

// Used only by the test below, so that its threads are the first to ask for the class's entry.
struct TConcorrenteJson : TzvEntidade {
    ZV_ENTIDADE(TConcorrenteJson)
    ZV_PROP(int,                    A,     Campo("a", "a", "", "", ""))
    ZV_PROP(QString,                B,     Campo("b", "b", "", "", ""), AliasCampo("bb"))
    ZV_PROP(TObjectList<TItemJson>, Itens, Campo("itens", "", "", "", ""))
};

TEST(JsonMapper, CacheDeClassesEntreThreads)
{
    std::atomic<bool> largada{false};
    std::vector<QString> textos(8);
    std::vector<int> lidos(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            while (!largada.load())
                std::this_thread::yield();
            for (int i = 0; i < 50; ++i) {
                TConcorrenteJson c;
                c.Parse(QStringLiteral("{\"a\":%1, \"BB\":\"x\", \"itens\":[{\"codigo\":%1}]}").arg(t));
                textos[static_cast<size_t>(t)] = c.ToJSON();
                lidos[static_cast<size_t>(t)] = c.Itens.size() == 1 ? c.Itens[0]->Codigo : -1;
            }
        });
    largada = true;
    for (auto& t : threads)
        t.join();
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(textos[static_cast<size_t>(t)],
                  QStringLiteral("{\"a\":%1,\"bb\":\"x\",\"itens\":[{\"codigo\":%1,\"descricao\":\"\",\"quantidade\":0}]}").arg(t));
        EXPECT_EQ(lidos[static_cast<size_t>(t)], t);
    }
}

TEST(JsonMapper, FormaGzip)
{
    TPedidoJson p;
    Preenche(p);
    const QString gz = p.ToGzip();
    EXPECT_EQ(DescompactaGZip(gz), p.ToJSON());
    TPedidoJson q;
    q.ParseGzip(gz);
    q.Nome = p.Nome;
    EXPECT_EQ(q.ToJSON(), p.ToJSON());

    TItemJson i;
    i.Codigo = 4;
    i.ParseGzip(QString());
    i.ParseGzip(QStringLiteral("   "));
    EXPECT_EQ(i.Codigo, 4);
    i.ParseGzip(QStringLiteral("{\"codigo\":5}")); // not the gzip form: read as it is
    EXPECT_EQ(i.Codigo, 5);
}

class JsonArquivo : public ::testing::Test {
protected:
    QTemporaryDir FPasta;
    void SetUp() override
    {
        zv::DefinePastaPrograma(FPasta.path());
        zv::DefineRelogio([] { return QDateTime(QDate(2024, 12, 31), QTime(13, 45, 59)); });
    }
    void TearDown() override
    {
        zv::DefinePastaPrograma(QString());
        zv::DefineRelogio({});
    }
    QByteArray Le(const QString& nome)
    {
        QFile f(FPasta.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Grava(const QString& nome, const QByteArray& bytes)
    {
        QFile f(FPasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(JsonArquivo, SalvaNaPastaEmWindows1252)
{
    TItemJson i;
    i.Codigo = 1;
    i.Descricao = Unicode("Pão € 😀");
    EXPECT_EQ(i.SaveToFile(QStringLiteral("delivery")), QStringLiteral("delivery_31_12_2024-13_45.json"));
    EXPECT_EQ(Le(QStringLiteral("delivery_31_12_2024-13_45.json")),
              QByteArray("{\"codigo\":1,\"descricao\":\"P\xE3o \x80 ?\",\"quantidade\":0}\r\n"));

    TItemJson lido;
    lido.LoadFromFile(FPasta.filePath(QStringLiteral("delivery_31_12_2024-13_45.json")));
    EXPECT_EQ(lido.Descricao, Unicode("Pão € ?"));
}

TEST_F(JsonArquivo, LeituraHonraMarcaDeOrdem)
{
    const QString texto = Unicode("{\"descricao\":\"Ação 😀\"}");
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (const QChar c : texto) {
        utf16le.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
        utf16be.append(static_cast<char>(c.unicode() >> 8)).append(static_cast<char>(c.unicode() & 0xFF));
    }
    const struct {
        const char* nome;
        QByteArray bytes;
        QString esperado;
    } casos[] = {
        {"utf8.json", QByteArray("\xEF\xBB\xBF") + texto.toUtf8(), Unicode("Ação 😀")},
        {"utf16le.json", utf16le, Unicode("Ação 😀")},
        {"utf16be.json", utf16be, Unicode("Ação 😀")},
        {"ansi.json", QByteArray("{\"descricao\":\"A\xE7\xE3o\"}"), Unicode("Ação")},
    };
    for (const auto& c : casos) {
        Grava(QString::fromLatin1(c.nome), c.bytes);
        TItemJson i;
        i.LoadFromFile(FPasta.filePath(QString::fromLatin1(c.nome)));
        EXPECT_EQ(i.Descricao, c.esperado) << c.nome;
    }
    TItemJson i;
    EXPECT_THROW(i.LoadFromFile(FPasta.filePath(QStringLiteral("nao_existe.json"))), zv::json::EArquivoJson);
    zv::DefinePastaPrograma(FPasta.filePath(QStringLiteral("nao/existe")));
    EXPECT_THROW(i.SaveToFile(QStringLiteral("x")), zv::json::EArquivoJson);
}

} // namespace
