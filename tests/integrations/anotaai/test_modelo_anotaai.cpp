// The Anota AI order model read from what the platform really sends: numbers as text and text as
// numbers, missing, null and empty keys, keys in other letter cases, quotes, apostrophes, backslashes and
// accents; the next page, the buyer as a customer, the payment description and the discounts.
#include "fakes/FakeAnotaAI.h"
#include "integrations/anotaai/DTOAnotaAIResposta.h"
#include "platform/Regional.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>

QT_BEGIN_NAMESPACE
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {
TAnotaAI_Order Pedido(const std::string& json)
{
    TAnotaAI_Order o;
    EXPECT_TRUE(o.Parse(QString::fromStdString(json)));
    return o;
}
} // namespace

TEST(ModeloAnotaAI, PedidoRealistaComFormasIrregulares)
{
    const TAnotaAI_Order o = Pedido(fake::FakeAnotaAI::PedidoExemplo("6634ab", 1234).dump());
    EXPECT_EQ(o._id, QStringLiteral("6634ab"));
    EXPECT_EQ(o.Id, QString());   // null
    EXPECT_EQ(o.ShortReference, 1234);
    EXPECT_EQ(o.Type, QStringLiteral("DELIVERY"));
    EXPECT_DOUBLE_EQ(o.Total, 61.4);   // sent as "61.4"
    EXPECT_DOUBLE_EQ(o.DeliveryFee, 5);
    EXPECT_DOUBLE_EQ(o.TotalDesconto(), 2.5);
    EXPECT_EQ(o.Observation, QStringLiteral("Sem cebola, \"bem passado\" e troco em moedas \\ obrigado"));
    EXPECT_EQ(o.CreatedAt, QStringLiteral("2024-05-10T18:30:00.123Z"));
    EXPECT_EQ(o.Customer.Name, QStringLiteral("Ana D'Ávila"));
    EXPECT_EQ(o.DeliveryAddress.StreetNumber, QStringLiteral("100"));   // sent as a number
    EXPECT_EQ(o.DeliveryAddress.Complement, QString());                  // null
    ASSERT_EQ(o.Items.size(), 2u);
    EXPECT_DOUBLE_EQ(o.Items[0]->Total, 51.98);
    EXPECT_DOUBLE_EQ(o.Items[0]->Price, 25.99);
    ASSERT_EQ(o.Items[0]->SubItems.size(), 1u);
    EXPECT_DOUBLE_EQ(o.Items[0]->SubItems[0]->Quantity, 1);   // "1"
    EXPECT_EQ(o.Items[1]->Id, 2);                             // "2"
    EXPECT_EQ(o.Items[1]->ExternalId, QStringLiteral("11"));  // 11
    EXPECT_DOUBLE_EQ(o.Items[1]->Price, 5.9);
    EXPECT_TRUE(o.Items[1]->SubItems.empty());
    ASSERT_EQ(o.Payments.size(), 2u);
    EXPECT_DOUBLE_EQ(o.Payments[0]->ChangeFor, 50);   // "50"
    EXPECT_TRUE(o.Payments[1]->PrepaId);              // "true"
}

// A number read into a text property keeps the JSON form, whatever the shop's or the machine's decimal
// separator: the import reads Value with "." and would otherwise take 30,5 as 0.
TEST(ModeloAnotaAI, NumeroEmPropriedadeDeTextoSemSeparadorRegional)
{
    zv::Regional::Instala();
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
    const std::string guardado = anterior ? anterior : "C";
    std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");   // when the machine has it
    const TAnotaAI_Order o = Pedido(R"({"payments":[{"value":30.5},{"value":30},{"value":1e2},{"value":"12.30"},{"value":true}]})");
    std::setlocale(LC_NUMERIC, guardado.c_str());
    ASSERT_EQ(o.Payments.size(), 5u);
    EXPECT_EQ(o.Payments[0]->Value, QStringLiteral("30.5"));
    EXPECT_EQ(o.Payments[1]->Value, QStringLiteral("30"));
    EXPECT_EQ(o.Payments[2]->Value, QStringLiteral("100.0"));
    EXPECT_EQ(o.Payments[3]->Value, QStringLiteral("12.30"));
    EXPECT_EQ(o.Payments[4]->Value, QStringLiteral("true"));
}

TEST(ModeloAnotaAI, ChavesAusentesNulasVaziasOuForaDoFormato)
{
    struct Caso {
        const char* json;
        int itens;
        double total;
        QString nomeCliente;
    };
    for (const Caso& c : {Caso{R"({})", 0, 0, QString()}, Caso{R"({"customer":null,"items":null,"total":null})", 0, 0, QString()},
                          Caso{R"({"customer":"","items":"","deliveryAddress":[],"total":""})", 0, 0, QString()},
                          Caso{R"({"customer":[],"items":{},"discounts":[1,"x",null,{"amount":"abc"}],"total":"1,5"})", 0, 0, QString()},
                          Caso{R"({"items":[null,{"quantity":"2"},7],"total":"  7.25 "})", 1, 7.25, QString()},
                          Caso{R"({"CUSTOMER":{"NAME":"Zé"},"ITEMS":[{}],"TOTAL":3})", 1, 3, QStringLiteral("Zé")},
                          Caso{R"({"shortReference":99999999999,"check":"abc","total":1e300})", 0, 1e300, QString()}}) {
        SCOPED_TRACE(c.json);
        const TAnotaAI_Order o = Pedido(c.json);
        EXPECT_EQ(o.Items.size(), static_cast<size_t>(c.itens));
        EXPECT_DOUBLE_EQ(o.Total, c.total);
        EXPECT_EQ(o.Customer.Name, c.nomeCliente);
        EXPECT_DOUBLE_EQ(o.TotalDesconto(), 0);
    }
    // Text that is not a JSON object leaves the record alone.
    for (const char* texto : {"", "null", "[1,2]", "<html>erro</html>", "{\"total\": 3", "\"texto\""}) {
        TAnotaAI_Order o;
        o.Total = 9;
        EXPECT_FALSE(o.Parse(QString::fromUtf8(texto))) << texto;
        EXPECT_DOUBLE_EQ(o.Total, 9);
    }
}

TEST(ModeloAnotaAI, ProximaPagina)
{
    struct Caso {
        int count, limit, pagina, proxima;
    };
    for (const Caso& c : {Caso{45, 20, 1, 2}, Caso{45, 20, 2, 3}, Caso{45, 20, 3, -1}, Caso{0, 20, 1, -1}, Caso{0, 0, 0, 1},
                          Caso{40, 20, 2, -1}, Caso{41, 20, 2, 3}, Caso{10, -5, 1, -1}, Caso{45, 20, 7, -1}}) {
        TAnotaAI_ConsultaPedido p;
        p.Count = c.count;
        p.Limit = c.limit;
        p.CurrentPage = c.pagina;
        EXPECT_EQ(p.GetNextPage(), c.proxima) << c.count << "/" << c.limit << " p" << c.pagina;
    }
    // The page number of the answer counts, read from the envelope's info.
    const TAnotaAI_Resposta r(QStringLiteral(R"({"success":true,"info":{"docs":[{"_id":"a","check":0,"updatedAt":"x"},)"
                                             R"({"_id":"b","check":"1"}],"count":"45","limit":20,"currentpage":2}})"));
    const auto pagina = r.GetRetConsultaPedido();
    ASSERT_EQ(pagina->Docs.size(), 2u);
    EXPECT_EQ(pagina->Docs[0]->Check, QStringLiteral("0"));
    EXPECT_EQ(pagina->Docs[1]->Check, QStringLiteral("1"));
    EXPECT_EQ(pagina->GetNextPage(), 3);
}

TEST(ModeloAnotaAI, ClienteDoPedido)
{
    const TAnotaAI_Order o = Pedido(fake::FakeAnotaAI::PedidoExemplo("p1", 1).dump());
    const auto c = o.GetClienteLocalizar();
    EXPECT_EQ(c->AnotaAi_Id, QStringLiteral("cli-p1"));
    EXPECT_EQ(c->Razaosocialnome, QStringLiteral("Ana D'Ávila"));   // as sent
    EXPECT_EQ(c->AnotaAi_Phone, QStringLiteral("11987654321"));
    EXPECT_EQ(c->Celular, QStringLiteral("(11)98765-4321"));
    EXPECT_EQ(c->Cnpjcpf, QStringLiteral("123.456.789-09"));
    EXPECT_EQ(c->Uf, QStringLiteral("SP"));
    EXPECT_EQ(c->Nomecidade, QStringLiteral("São Paulo"));
    EXPECT_EQ(c->Logradouro, QStringLiteral("Rua São João"));
    EXPECT_EQ(c->Numero, QStringLiteral("100"));
    EXPECT_EQ(c->Cep, QStringLiteral("01035-000"));
    EXPECT_EQ(c->Codcliente, 0);

    const auto vazio = Pedido(R"({"_id":"x"})").GetClienteLocalizar();
    EXPECT_EQ(vazio->AnotaAi_Id, QString());
    EXPECT_EQ(vazio->Razaosocialnome, QString());
    EXPECT_EQ(vazio->Celular, QString());
    EXPECT_EQ(vazio->Cep, QString());
}

TEST(ModeloAnotaAI, DescricaoDoPagamento)
{
    struct Caso {
        const char* pagamentos;
        QString descricao;
    };
    for (const Caso& c : {
             Caso{R"([{"code":"MONEY","changeFor":50}])", QStringLiteral("Dinheiro - Troco: R$ 50,00\r\n")},
             Caso{R"([{"code":"money","changeFor":0}])", QStringLiteral("Dinheiro - Troco: Não Precisa\r\n")},
             Caso{R"([{"code":"money","changeFor":"1234.5"}])", QStringLiteral("Dinheiro - Troco: R$ 1.234,50\r\n")},
             Caso{R"([{"code":"card","cardSelected":"Visa - crédito"},{"code":"online"},{"code":"Pix"}])",
                  QStringLiteral("Cartão: Visa - crédito\r\nPIX\r\n")},
             Caso{R"([{"code":"online"}])", QString()},
             Caso{R"([])", QString()},
         }) {
        SCOPED_TRACE(c.pagamentos);
        EXPECT_EQ(Pedido(std::string(R"({"payments":)") + c.pagamentos + "}").getDescricaoPagamento(), c.descricao);
    }
}

TEST(ModeloAnotaAI, EnvelopeDaResposta)
{
    const TAnotaAI_Resposta ok(QStringLiteral(R"({"success":true,"message":"ok","info":{"b":1,"a":"x\"y"}})"));
    EXPECT_TRUE(ok.Success);
    EXPECT_EQ(ok.Message, QStringLiteral("ok"));
    EXPECT_EQ(ok.Info, QStringLiteral(R"({"b":1,"a":"x\"y"})"));   // key order and escapes kept
    const TAnotaAI_Resposta html(QStringLiteral("<html>Bad Gateway</html>"));
    EXPECT_FALSE(html.Success);
    EXPECT_EQ(html.Info, QString());
    EXPECT_FALSE(TAnotaAI_Resposta(QStringLiteral(R"({"success":"false","info":null})")).Success);
}

TEST(ModeloAnotaAI, DataHoraDaPlataformaEmHoraLocal)
{
    const TDateTime utc = zv::anotaai::DataHoraLocal(QStringLiteral("2024-05-10T18:30:00Z"));
    const QDateTime esperado = QDateTime(QDate(2024, 5, 10), QTime(18, 30), Qt::UTC).toLocalTime();
    EXPECT_EQ(utc.ToQDateTime(), QDateTime(esperado.date(), esperado.time()));
    struct Caso {
        const char* texto;
        bool valido;
    };
    for (const Caso& c : {Caso{"2024-05-10T18:30:00.123Z", true}, Caso{"2024-05-10T18:30:00.123456Z", true},
                          Caso{"2024-05-10T15:30:00-03:00", true}, Caso{"2024-05-10T18:30:00", true}, Caso{"", false},
                          Caso{"10/05/2024 18:30", false}, Caso{"null", false}}) {
        bool ok = !c.valido;
        const TDateTime d = zv::anotaai::DataHoraLocal(QString::fromUtf8(c.texto), &ok);
        EXPECT_EQ(ok, c.valido) << c.texto;
        EXPECT_EQ(d.IsZero(), !c.valido) << c.texto;
    }
    EXPECT_EQ(zv::anotaai::DataHoraLocal(QStringLiteral("2024-05-10T15:30:00-03:00")).ToQDateTime(),
              zv::anotaai::DataHoraLocal(QStringLiteral("2024-05-10T18:30:00.000Z")).ToQDateTime());
}
