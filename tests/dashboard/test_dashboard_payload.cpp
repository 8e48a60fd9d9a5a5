// The dashboard payload envelope: its full JSON form and its reading back, the flat-header form, the
// sending form without the outbox's own keys, and the ASCII JSON text.
#include "dashboard/DTODashboardMovimento.h"

#include <gtest/gtest.h>

#include <cfloat>

using nlohmann::ordered_json;

namespace {

ordered_json Json(const QString& texto) { return ordered_json::parse(texto.toStdString()); }

std::vector<std::string> Chaves(const ordered_json& o)
{
    std::vector<std::string> r;
    for (auto it = o.begin(); it != o.end(); ++it)
        r.push_back(it.key());
    return r;
}

std::string Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message().toStdString();
    }
    return "(nada)";
}

TDashboardMovimentoPayload PayloadComLinhas()
{
    TDashboardMovimentoPayload p;
    TDashboardMovimento& m = *p.Movimento;
    m.Id = 7;
    m.Chave_integracao = QStringLiteral("12345678000199:IMEI1:ENTREGA:0:31");
    m.Origem = QStringLiteral("ENTREGA");
    m.Cnpj_emitente = QStringLiteral("12345678000199");
    m.Cod_movimento_app = 0;
    m.Data_fechamento = EncodeDateTime(2025, 5, 2, 20, 15, 30);
    m.Total_geral = 57.5;
    m.Cancelado = false;
    m.Observacoes = QStringLiteral("sem cebola, porção extra");
    m.Status_fila = QStringLiteral("ENVIADO");
    m.Tentativas = 3;
    auto& i1 = p.Itens.emplace_back(std::make_unique<TDashboardMovimentoItem>());
    i1->Sequencia = 1;
    i1->Cod_produto = 10;
    i1->Descricao = QStringLiteral("X-Salada");
    i1->Quantidade = 2.0;
    i1->Valor_total = 40.25;
    auto& i2 = p.Itens.emplace_back(std::make_unique<TDashboardMovimentoItem>());
    i2->Sequencia = 2;
    i2->Cancelado = true;
    auto& pg = p.Pagamentos.emplace_back(std::make_unique<TDashboardMovimentoPgto>());
    pg->Valor_pago = 57.5;
    pg->Data_pagamento = EncodeDateTime(2025, 5, 2, 20, 16, 0);
    pg->Tef = false;
    return p;
}

TEST(DashboardPayload, FormaCompletaIdaEVolta)
{
    const TDashboardMovimentoPayload p = PayloadComLinhas();
    const QString texto = p.ToJSON();
    const ordered_json j = Json(texto);
    EXPECT_EQ(Chaves(j), (std::vector<std::string>{"movimento", "itens", "pagamentos"}));
    EXPECT_EQ(j["movimento"].size(), 46u);
    EXPECT_EQ(j["itens"][0].size(), 23u);
    EXPECT_EQ(j["pagamentos"][0].size(), 24u);
    EXPECT_TRUE(j["movimento"]["cod_caixa"].is_null());
    EXPECT_TRUE(j["itens"][1]["cod_grupo"].is_null());
    EXPECT_EQ(j["movimento"]["cod_movimento_app"], 0);
    EXPECT_EQ(j["movimento"]["status_fila"], "ENVIADO");

    TDashboardMovimentoPayload lido;
    lido.Parse(texto);
    const TDashboardMovimento& m = *lido.Movimento;
    EXPECT_EQ(m.Id, 7);
    EXPECT_EQ(m.Chave_integracao, p.Movimento->Chave_integracao);
    EXPECT_TRUE(m.Cod_movimento_app.HasValue());
    EXPECT_FALSE(m.Cod_caixa.HasValue());
    EXPECT_EQ(m.Data_fechamento.Value(), EncodeDateTime(2025, 5, 2, 20, 15, 30));
    EXPECT_EQ(m.Observacoes, p.Movimento->Observacoes);
    EXPECT_EQ(m.Tentativas, 3);
    ASSERT_EQ(lido.Itens.size(), 2u);
    EXPECT_EQ(lido.Itens[0]->Descricao, QStringLiteral("X-Salada"));
    EXPECT_DOUBLE_EQ(lido.Itens[0]->Valor_total.Value(), 40.25);
    EXPECT_TRUE(lido.Itens[1]->Cancelado.Value());
    ASSERT_EQ(lido.Pagamentos.size(), 1u);
    EXPECT_FALSE(lido.Pagamentos[0]->Tef.Value());
    EXPECT_EQ(lido.ToJSON(), texto);
}

TEST(DashboardPayload, FormaDeEnvioSemAsChavesDaFila)
{
    // A new envelope: an empty header without the eleven keys, and two empty arrays.
    const ordered_json vazio = Json(TDashboardMovimentoPayload().ToEnvioJSON());
    EXPECT_EQ(vazio["movimento"].size(), 35u);
    EXPECT_TRUE(vazio["itens"].is_array() && vazio["itens"].empty());
    EXPECT_TRUE(vazio["pagamentos"].is_array() && vazio["pagamentos"].empty());

    const ordered_json j = Json(PayloadComLinhas().ToEnvioJSON());
    for (const char* k : {"id", "empresa_id", "status_fila", "tentativas", "ultima_tentativa_em", "proxima_tentativa_em",
                          "enviado_em", "ultimo_erro", "payload_json", "created_at", "updated_at"})
        EXPECT_FALSE(j["movimento"].contains(k)) << k;
    EXPECT_EQ(j["movimento"]["chave_integracao"], "12345678000199:IMEI1:ENTREGA:0:31");
    EXPECT_EQ(j["itens"][0].size(), 18u);
    EXPECT_FALSE(j["itens"][0].contains("dashboard_movimento_id"));
    EXPECT_EQ(j["pagamentos"][0].size(), 19u);

    // Lines that are not objects stay as they are; keys go by their exact name.
    ordered_json linha = {{"ID", 1}, {"id", 2}, {"descricao", "a"}};
    dashboard::RemoverCamposFilaFilho(&linha);
    EXPECT_EQ(linha.dump(), R"({"ID":1,"descricao":"a"})");
    ordered_json numero = 5;
    dashboard::RemoverCamposFilaFilho(&numero);
    dashboard::RemoverCamposFilaFilho(nullptr);
    EXPECT_EQ(numero, 5);
}

TEST(DashboardPayload, TextoJsonAscii)
{
    TDashboardMovimentoPayload p;
    p.Movimento->Observacoes = QStringLiteral("Pão\nmeio/meio \"x\" \\ \t") + QString::fromUtf8("\xF0\x9F\x8D\x95") + QChar(0x01);
    const QString envio = p.ToEnvioJSON();
    EXPECT_TRUE(envio.contains(QStringLiteral(R"("observacoes":"P\u00E3o\nmeio\/meio \"x\" \\ \t\uD83C\uDF55\u0001")"))) << envio.toStdString();
    for (const QChar c : envio)
        EXPECT_LT(c.unicode(), 128);
    EXPECT_FALSE(envio.contains(QLatin1String(", \"")));   // no blanks between tokens
    // The escaped text reads back to the same characters.
    EXPECT_EQ(QString::fromStdString(Json(envio)["movimento"]["observacoes"].get<std::string>()), p.Movimento->Observacoes);
}

TEST(DashboardPayload, LeituraDeCabecalhoPlano)
{
    TDashboardMovimentoPayload p;
    p.Parse(QStringLiteral(R"({"chave_integracao":"K1","origem":"MESA","cod_pedido":12,"total_geral":9.5,)"
                           R"("itens":[{"sequencia":1,"descricao":"Suco"},{"sequencia":2}]})"));
    EXPECT_EQ(p.Movimento->Chave_integracao, QStringLiteral("K1"));
    EXPECT_EQ(p.Movimento->Cod_pedido.Value(), 12);
    EXPECT_DOUBLE_EQ(p.Movimento->Total_geral.Value(), 9.5);
    ASSERT_EQ(p.Itens.size(), 2u);
    EXPECT_EQ(p.Itens[0]->Descricao, QStringLiteral("Suco"));
    EXPECT_EQ(p.Itens[1]->Sequencia.Value(), 2);
    EXPECT_TRUE(p.Pagamentos.empty());

    // "movimento" present: the envelope form, so top-level columns are not the header's. As JSON null
    // it still takes that form, and the record layer refuses a null header.
    TDashboardMovimentoPayload q;
    q.Parse(QStringLiteral(R"({"movimento":{"origem":"PDV"},"chave_integracao":"K2","itens":[{"sequencia":4}]})"));
    EXPECT_EQ(q.Movimento->Origem, QStringLiteral("PDV"));
    EXPECT_TRUE(q.Movimento->Chave_integracao.isEmpty());
    ASSERT_EQ(q.Itens.size(), 1u);
    TDashboardMovimentoPayload n;
    EXPECT_ANY_THROW(n.Parse(QStringLiteral(R"({"movimento":null,"chave_integracao":"K3"})")));
    EXPECT_TRUE(n.Movimento->Chave_integracao.isEmpty());
}

// A flat header whose value nests about 66,000 levels deep: refused as unreadable, not written out
// level by level until the stack runs out.
QString Fundo(int niveis)
{
    return QStringLiteral("{\"chave_integracao\":\"K\",\"observacoes\":") + QString(niveis, QLatin1Char('['))
        + QString(niveis, QLatin1Char(']')) + QLatin1Char('}');
}

TEST(DashboardPayload, ErrosDeLeitura)
{
    const std::vector<std::pair<QString, std::string>> casos = {
        {Fundo(66000), "JSON do dashboard invalido"},
        {QStringLiteral("{\"movimento\":") + Fundo(66000) + QLatin1Char('}'), "JSON do dashboard invalido"},
        {QString(), "JSON do dashboard invalido"},
        {QStringLiteral("{\"movimento\":{"), "JSON do dashboard invalido"},
        {QStringLiteral("texto"), "JSON do dashboard invalido"},
        {QStringLiteral("[]"), "Payload do dashboard deve ser um objeto JSON"},
        {QStringLiteral("42"), "Payload do dashboard deve ser um objeto JSON"},
        {QStringLiteral("\"x\""), "Payload do dashboard deve ser um objeto JSON"},
        {QStringLiteral("null"), "Payload do dashboard deve ser um objeto JSON"},
    };
    for (const auto& caso : casos) {
        const QString& texto = caso.first;
        TDashboardMovimentoPayload p = PayloadComLinhas();
        const QString antes = p.ToJSON();
        EXPECT_EQ(Mensagem([&] { p.Parse(texto); }), caso.second) << texto.toStdString();
        EXPECT_EQ(p.ToJSON(), antes);
    }
}

// The largest doubles are written so that both readers (the record mapper's and the sending form's)
// take them back as they were.
TEST(DashboardPayload, NumerosExtremosVoltamComoForam)
{
    TDashboardMovimentoPayload p = PayloadComLinhas();
    p.Movimento->Total_geral = DBL_MAX;
    p.Movimento->Troco = -DBL_MAX;
    p.Itens[0]->Quantidade = 0.1 + 0.2;
    const QString json = p.ToJSON();
    EXPECT_TRUE(json.contains(QStringLiteral("\"total_geral\":1.7976931348623157E308"))) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"quantidade\":0.3,"))) << json.toStdString();

    TDashboardMovimentoPayload lido;
    lido.Parse(json);
    EXPECT_EQ(lido.Movimento->Total_geral.Value(), DBL_MAX);
    EXPECT_EQ(lido.Movimento->Troco.Value(), -DBL_MAX);
    EXPECT_EQ(lido.ToJSON(), json);
    const ordered_json envio = Json(p.ToEnvioJSON());
    EXPECT_EQ(envio["movimento"]["total_geral"].get<double>(), DBL_MAX);
    EXPECT_EQ(envio["movimento"]["troco"].get<double>(), -DBL_MAX);
}

TEST(DashboardPayload, CorteDeTextoPorCaractere)
{
    const QString pizza = QString::fromUtf8("\xF0\x9F\x8D\x95");
    EXPECT_EQ(dashboard::CortaCaracteres(QStringLiteral("abc") + pizza + QStringLiteral("d"), 4), QStringLiteral("abc") + pizza);
    EXPECT_EQ(dashboard::CortaCaracteres(pizza + pizza, 1), pizza);
    EXPECT_EQ(dashboard::CortaCaracteres(QStringLiteral("ação"), 10), QStringLiteral("ação"));
    EXPECT_EQ(dashboard::CortaCaracteres(QStringLiteral("abc"), 0), QString());
}

} // namespace
