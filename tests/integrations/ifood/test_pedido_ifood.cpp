// The iFood order read from the order-details text, and the platform's dates in local time.
#include "integrations/ifood/uCIfood.h"
#include "integrations/ifood/uPedidoIfood.h"
#include "platform/Relogio.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// The shop's zone, fixed for every case: UTC-3 without daylight saving since 2019.
const bool FusoFixo = [] {
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    return true;
}();

QString Local(const TDateTime& d) { return d.ToQDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")); }

class PedidoIfood : public ::testing::Test {
protected:
    void SetUp() override
    {
        zv::DefineRelogio([] { return QDateTime(QDate(2026, 12, 12), QTime(23, 37, 2)); });
    }
    void TearDown() override { zv::DefineRelogio({}); }
};

} // namespace

TEST_F(PedidoIfood, FormataDataPedidoGivesLocalTime)
{
    ASSERT_TRUE(FusoFixo);
    struct Caso {
        const char* texto;
        const char* local;
    };
    const Caso casos[] = {
        {"2024-03-01T15:30:00Z", "2024-03-01 12:30:00.000"},
        {"2024-03-01T15:30:00.123456789Z", "2024-03-01 12:30:00.123"},
        {"2024-03-01T15:30:00.5Z", "2024-03-01 12:30:00.500"},
        {"2024-03-01T15:30:00", "2024-03-01 12:30:00.000"},          // no designator: UTC
        {"2024-03-01T15:30Z", "2024-03-01 12:30:00.000"},
        {"2024-03-01T15:30:00-03:00", "2024-03-01 15:30:00.000"},
        {"2024-03-01T15:30:00+0530", "2024-03-01 07:00:00.000"},
        {"2024-03-01T01:00:00Z", "2024-02-29 22:00:00.000"},         // the day before, locally
        {" 2024-03-01T15:30:00Z ", "2024-03-01 12:30:00.000"},
        // unreadable: the present time
        {"ontem", "2026-12-12 23:37:02.000"},
        {"2024-13-01T15:30:00Z", "2026-12-12 23:37:02.000"},
        {"2024-03-01 15:30:00", "2026-12-12 23:37:02.000"},
        {"2024-03-01T15:30:00+25:00", "2026-12-12 23:37:02.000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Local(FormataDataPedido(QString::fromUtf8(c.texto))), QString::fromLatin1(c.local));
    }
    EXPECT_TRUE(FormataDataPedido(QString()).IsZero());
    EXPECT_TRUE(FormataDataPedido(QStringLiteral("  ")).IsZero());
    // The client's own reading gives the present time for an empty text as well.
    EXPECT_EQ(Local(TCIfood::FormataData(QString())), QStringLiteral("2026-12-12 23:37:02.000"));
    EXPECT_EQ(Local(TCIfood::FormataData(QStringLiteral("2024-03-01T15:30:00Z"))), QStringLiteral("2024-03-01 12:30:00.000"));
}

TEST_F(PedidoIfood, FullOrderIsRead)
{
    const auto p = TiPedido::Create(QStringLiteral(R"({
        "id":"ped-1","displayId":"7F2A","orderType":" delivery ","orderTiming":"immediate",
        "createdAt":"2024-03-01T15:30:00Z","preparationStartDateTime":"2024-03-01T15:40:00.000Z","extraInfo":"sem cebola",
        "total":{"subTotal":50,"deliveryFee":"5.50","additionalFees":0.99,"benefits":10.00,"orderAmount":46.49},
        "takeout":{"takeoutDateTime":"2024-03-01T16:00:00Z","observations":"balcão 2"},
        "customer":{"id":"c1","name":"Ana","documentNumber":"123","ordersCountOnMerchant":3,
                    "phone":{"number":"0800 123","localizer":"4455"}},
        "delivery":{"deliveryDateTime":"2024-03-01T16:10:00Z","observations":"portão azul",
                    "deliveryAddress":{"streetName":"Rua A","streetNumber":"10","neighborhood":"Centro","complement":"ap 1",
                                       "reference":"padaria","postalCode":"01000-000","city":"São Paulo","state":"SP"}},
        "items":[{"id":"i1","name":"Pizza","externalCode":"P1","unit":"UN","quantity":2,"unitPrice":20,"addition":1,
                  "price":40,"optionsPrice":5,"totalPrice":45,"observations":"bem assada",
                  "options":[{"id":"o1","name":"Borda","externalCode":"B1","unit":"UN","quantity":1,"unitPrice":5,"addition":0,"price":5}]},
                 {"id":"i2","name":"Suco"}],
        "payments":{"prepaid":10,"pending":36.49,"methods":[
            {"value":30,"method":" cash ","prepaid":false,"cash":{"changeFor":50}},
            {"value":10,"method":"credit","prepaid":true,"card":{"brand":"VISA","type":"OFFLINE"}},
            {"value":6.49,"method":"bitcoin","prepaid":true}]},
        "benefits":[{"value":10,"sponsorshipValues":[{"name":"ifood","value":6},{"name":"MERCHANT","value":4},{"name":"IFOOD","value":0}]},
                    {"value":99,"sponsorshipValues":[{"name":"IFOOD","value":99}]}],
        "extraBlock":{"x":1}})"));
    EXPECT_EQ(p->Id, QStringLiteral("ped-1"));
    EXPECT_EQ(p->DisplayId, QStringLiteral("7F2A"));
    EXPECT_EQ(p->OrderType, TifEntrega);
    EXPECT_EQ(p->OrderTiming, TImediato);
    EXPECT_EQ(Local(p->CreatedAt), QStringLiteral("2024-03-01 12:30:00.000"));
    EXPECT_EQ(Local(p->PreparationStart), QStringLiteral("2024-03-01 12:40:00.000"));
    EXPECT_EQ(p->ExtraInfo, QStringLiteral("sem cebola"));
    EXPECT_DOUBLE_EQ(p->SubTotal, 50);
    EXPECT_DOUBLE_EQ(p->TaxaEntrega, 5.5);
    EXPECT_DOUBLE_EQ(p->Acrescimo, 0.99);
    EXPECT_DOUBLE_EQ(p->Desconto, 10);
    EXPECT_DOUBLE_EQ(p->TotalPedido, 46.49);
    EXPECT_EQ(Local(p->Retirada_DataHora), QStringLiteral("2024-03-01 13:00:00.000"));
    EXPECT_EQ(p->Retirada_Observacao, QStringLiteral("balcão 2"));
    EXPECT_TRUE(p->DTInicioEntrega.IsZero());

    ASSERT_TRUE(p->Cliente);
    EXPECT_EQ(p->Cliente->Nome, QStringLiteral("Ana"));
    EXPECT_EQ(p->Cliente->Codigo, QStringLiteral("4455"));
    EXPECT_EQ(p->Cliente->N0800, QStringLiteral("0800 123"));
    EXPECT_EQ(p->Cliente->QtdPedidos, 3);
    ASSERT_TRUE(p->Entrega);
    EXPECT_EQ(p->Entrega->Cidade, QStringLiteral("São Paulo"));
    EXPECT_EQ(p->Entrega->CEP, QStringLiteral("01000-000"));
    EXPECT_EQ(Local(p->Entrega->DataHora), QStringLiteral("2024-03-01 13:10:00.000"));

    ASSERT_TRUE(p->Produtos);
    ASSERT_EQ(p->Produtos->Count(), 2);
    const TiItem* pizza = p->Produtos->GetObject(0);
    EXPECT_EQ(pizza->Codigo, QStringLiteral("P1"));
    EXPECT_DOUBLE_EQ(pizza->PrecoTotal, 45);
    ASSERT_EQ(pizza->Opcoes->Count(), 1);
    EXPECT_EQ(pizza->Opcoes->GetObject(0)->Nome, QStringLiteral("Borda"));
    EXPECT_DOUBLE_EQ(pizza->Opcoes->GetObject(0)->Preco, 5);
    EXPECT_EQ(p->Produtos->GetObject(1)->Opcoes->Count(), 0);   // no "options": an empty list
    EXPECT_THROW(p->Produtos->GetObject(2), EListError);

    ASSERT_TRUE(p->Pagamentos);
    EXPECT_DOUBLE_EQ(p->Pagamentos->PrePago, 10);
    EXPECT_DOUBLE_EQ(p->Pagamentos->Pendente, 36.49);
    ASSERT_EQ(p->Pagamentos->Count(), 3);
    const TiPagamento* dinheiro = p->Pagamentos->GetObject(0);
    EXPECT_EQ(dinheiro->Metodo, QStringLiteral("DINHEIRO"));
    EXPECT_DOUBLE_EQ(dinheiro->Troco, 20);
    EXPECT_EQ(dinheiro->Tipo, TOffline);
    const TiPagamento* cartao = p->Pagamentos->GetObject(1);
    EXPECT_EQ(cartao->Metodo, QStringLiteral("CREDITO"));
    EXPECT_EQ(cartao->Bandeira, QStringLiteral("VISA"));
    EXPECT_EQ(cartao->Tipo, TOffline);   // the card's type wins over "prepaid"
    EXPECT_DOUBLE_EQ(cartao->Troco, 0);
    EXPECT_EQ(p->Pagamentos->GetObject(2)->Metodo, QStringLiteral("BITCOIN"));
    EXPECT_EQ(p->Pagamentos->GetObject(2)->Tipo, TOnline);
    EXPECT_DOUBLE_EQ(p->Pagamentos->TotalTroco, 20);

    // Only the first benefit, only values above 0.
    ASSERT_EQ(p->Cupons.size(), 2u);
    EXPECT_EQ(p->Cupons[0].Tipo, QStringLiteral("IFOOD"));
    EXPECT_DOUBLE_EQ(p->Cupons[0].Valor, 6);
    EXPECT_EQ(p->Cupons[1].Tipo, QStringLiteral("Loja"));
}

TEST_F(PedidoIfood, LooseAnswersGiveDefaults)
{
    for (const char* texto : {"", "não é JSON", "{}",
                              R"({"id":null,"orderType":null,"orderTiming":"SCHEDULED","createdAt":"","total":null,
                                  "customer":null,"items":null,"payments":null,"benefits":[]})",
                              R"({"orderType":"TAKEOUT","benefits":[{"value":3}],"delivery":"x"})"}) {
        SCOPED_TRACE(texto);
        const auto p = TiPedido::Create(QString::fromUtf8(texto));
        EXPECT_EQ(p->Id, QString());
        EXPECT_EQ(p->OrderType, TifBalcao);
        EXPECT_EQ(p->OrderTiming, TAgendado);
        EXPECT_TRUE(p->CreatedAt.IsZero());
        EXPECT_DOUBLE_EQ(p->TotalPedido, 0);
        EXPECT_FALSE(p->Cliente);
        EXPECT_FALSE(p->Entrega);
        EXPECT_FALSE(p->Produtos);
        EXPECT_FALSE(p->Pagamentos);
        EXPECT_TRUE(p->Cupons.empty());
    }
    // A payment without "card" and not prepaid; "changeFor" 0 gives no change.
    const auto p = TiPedido::Create(QStringLiteral(R"({"payments":{"methods":[{"value":"12.5","method":"pix","cash":{"changeFor":0}}]}})"));
    ASSERT_EQ(p->Pagamentos->Count(), 1);
    EXPECT_EQ(p->Pagamentos->GetObject(0)->Tipo, TOffline);
    EXPECT_EQ(p->Pagamentos->GetObject(0)->Metodo, QStringLiteral("PIX"));
    EXPECT_DOUBLE_EQ(p->Pagamentos->GetObject(0)->Valor, 12.5);
    EXPECT_DOUBLE_EQ(p->Pagamentos->GetObject(0)->Troco, 0);
}

TEST_F(PedidoIfood, OrdersOfTheWrongShapeRaise)
{
    EXPECT_THROW(TiPedido::Create(QStringLiteral("[]")), EInvalidCast);
    EXPECT_THROW(TiPedido::Create(QStringLiteral(R"({"items":[1]})")), EInvalidCast);
    EXPECT_THROW(TiPedido::Create(QStringLiteral(R"({"items":[{"options":["x"]}]})")), EInvalidCast);
    EXPECT_THROW(TiPedido::Create(QStringLiteral(R"({"payments":{"methods":[null]}})")), EInvalidCast);
    // The deepest nesting read is 512 levels, the order's own object counted.
    const auto aninhado = [](int niveis) {
        return QString::fromStdString("{\"extra\":" + std::string(niveis - 1, '[') + std::string(niveis - 1, ']') + "}");
    };
    EXPECT_NO_THROW(TiPedido::Create(aninhado(512)));
    EXPECT_THROW(TiPedido::Create(aninhado(513)), Exception);
    try {
        TiPedido::Create(QStringLiteral(R"({"total":{"subTotal":1,"deliveryFee":0,"additionalFees":0,"benefits":0}})"));
        ADD_FAILURE() << "a total without orderAmount was accepted";
    } catch (const EJSONNaoEncontrado& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Value 'orderAmount' not found"));
    }
}

TEST_F(PedidoIfood, TypeNumberAndTimeAreReadFromAnOrderTheModelRefuses)
{
    ASSERT_TRUE(FusoFixo);
    struct Caso {
        const char* texto;
        bool entrega;
        const char* displayId;
        const char* criado;   // "" for the zero date-time
    };
    std::string fundo;   // a part nested far deeper than any order, beside the three values
    for (int i = 0; i < 20000; ++i)
        fundo += "[";
    for (int i = 0; i < 20000; ++i)
        fundo += "]";
    const std::string profundo = R"({"extra":)" + fundo + R"(,"orderType":"DELIVERY","displayId":"D1","createdAt":"2024-03-01T15:30:00Z"})";
    const Caso casos[] = {
        // A bad item or a total without its amounts fails the model, not these three.
        {R"({"orderType":"DELIVERY","displayId":"A1B2","createdAt":"2024-03-01T15:30:00Z","items":[1]})", true, "A1B2", "2024-03-01 12:30:00.000"},
        {R"({"orderType":"takeout","displayId":77,"createdAt":"2024-03-01T15:30:00Z","total":{"subTotal":1}})", false, "77", "2024-03-01 12:30:00.000"},
        // Each value on its own: an unreadable one keeps its default, the others are read.
        {R"({"orderType":{"x":1},"displayId":["y"],"createdAt":"2024-03-01T15:30:00Z"})", false, "", "2024-03-01 12:30:00.000"},
        {R"({"orderType":"DELIVERY","displayId":"Z9","createdAt":{"t":1}})", true, "Z9", ""},
        // Only the first level counts.
        {R"({"customer":{"orderType":"DELIVERY","displayId":"no"}})", false, "", ""},
        {profundo.c_str(), true, "D1", "2024-03-01 12:30:00.000"},
        {"[1,2]", false, "", ""},
        {"não é JSON", false, "", ""},
        {"", false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto).substr(0, 80));
        const TCabecalhoPedido r = LeCabecalhoPedido(QString::fromUtf8(c.texto));
        EXPECT_EQ(r.OrderType == TifEntrega, c.entrega);
        EXPECT_EQ(r.DisplayId, QString::fromUtf8(c.displayId));
        if (*c.criado)
            EXPECT_EQ(Local(r.CreatedAt), QString::fromLatin1(c.criado));
        else
            EXPECT_TRUE(r.CreatedAt.IsZero());
    }
}
