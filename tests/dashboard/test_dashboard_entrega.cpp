// A delivery as a dashboard payload: the classification by its flags and words, the header, item and
// payment lines built from the stored order, and the whole road from a delivery save with notification
// to the fake dashboard.
#include "AmbienteDashboard.h"
#include "dashboard/uDashboardEntrega.h"
#include "orders/ControllerEntrega.h"
#include "orders/uFontesEstoquePedidos.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
using namespace dashboard;
using nlohmann::ordered_json;

namespace {

TEST(DashboardEntregaRegras, OrigemESituacao)
{
    struct Caso {
        bool ingresso, ficha, fichaApp;
        const char* tipo;
        const char* status;
        const char* origem;
        const char* situacao;
        bool fechado, cancelado;
    };
    const Caso casos[] = {
        {true, true, false, "ENTREGA", "Aberta", "INGRESSO", "FECHADA", true, false},
        {false, false, true, "BALCAO", "Cancelada", "FICHA", "CANCELADA", true, true},
        {false, false, false, " eNtReGa ", "Fechada", "ENTREGA", "FECHADA", true, false},
        {false, false, false, "", " em preparo ", "BALCAO", "EM PREPARO", false, false},
        {false, false, false, "BALCAO", "", "BALCAO", "ABERTA", false, false},
        {false, false, false, "MESA", "cancelado", "BALCAO", "CANCELADA", true, true},
    };
    for (const Caso& c : casos) {
        TEntrega e;
        e.IngressoApp = c.ingresso;
        e.Ficha = c.ficha;
        e.Fichaapp = c.fichaApp;
        e.Tipo = QString::fromLatin1(c.tipo);
        e.Status = QString::fromLatin1(c.status);
        const QString origem = TipoEntregaDashboard(e);
        EXPECT_EQ(origem, QString::fromLatin1(c.origem)) << c.tipo;
        EXPECT_EQ(StatusMovimentoEntrega(e, origem), QString::fromLatin1(c.situacao)) << c.status;
        EXPECT_EQ(EntregaFechada(e, origem), c.fechado) << c.status;
        EXPECT_EQ(EntregaCancelada(e), c.cancelado) << c.status;
    }
    for (const auto& [texto, n] : std::vector<std::pair<const char*, int>>{
             {"3x10", 3}, {"02 vezes", 2}, {"", 0}, {"sem", 0}, {"a7b8", 7}, {"99999999999", 0}})
        EXPECT_EQ(PrimeiroNumero(QString::fromLatin1(texto)), n) << texto;
    EXPECT_EQ(MaiusculoSemEspacos(QStringLiteral("  ação x ")), QStringLiteral("AçãO X"));
    EXPECT_EQ(ImeiDoCaixa(0), QStringLiteral("SEM_IMEI"));
}

class PayloadEntrega : public AmbienteDashboard {
protected:
    void SetUp() override
    {
        AmbienteDashboard::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        zv::orders::RegistraFontesEstoque();
        NovoEmitente("12.345.678/0001-99");
        FCliente = Inteiro("insert into cliente (razaosocialnome) values ('Ana') returning codcliente");
        const int grupo = Inteiro("insert into grupo (nomegrupo) values (' Lanches ') returning codgrupo");
        FProduto = Inteiro("insert into produto (descricao, codgrupo) values ('X-Salada', " + std::to_string(grupo) + ") returning codproduto");
        FAdicional = Inteiro("insert into produto (descricao) values ('Bacon') returning codproduto");
    }
    int NovaEntrega(const std::string& colunas, const std::string& valores)
    {
        return Inteiro("insert into entrega (codcliente, " + colunas + ") values (" + std::to_string(FCliente) + ", " + valores
                       + ") returning codentrega");
    }
    int NovoItem(int entrega, int produto, double total, int acrescimoDe = 0, bool cancelado = false, const std::string& imei = "")
    {
        return Inteiro("insert into produtoentrega (codentrega, codproduto, quantidade, valorunitario, valortotal, sequenciaacrescimo, "
                       "cancelado, imei) values (" + std::to_string(entrega) + ", " + std::to_string(produto) + ", 1, "
                       + std::to_string(total) + ", " + std::to_string(total) + ", " + std::to_string(acrescimoDe) + ", "
                       + (cancelado ? "true" : "false") + ", '" + imei + "') returning sequencia");
    }

    int FCliente = 0, FProduto = 0, FAdicional = 0;
};

TEST_F(PayloadEntrega, CabecalhoLinhasEPagamentos)
{
    const int cod = NovaEntrega("tipo, status, taxaentrega, acrescimoentrega, descontoentrega, totalprodutos, taxatotalgeral, troco, "
                                "datahorasolicitacao, datahorafechamento, codpedidoapp, observacoes",
                                "'ENTREGA', 'Cancelada', 5, 2, 1, 30, 36, 4, '2025-06-01 19:00:00', '2025-06-01 20:00:00', 0, 'sem cebola'");
    const int principal = NovoItem(cod, FProduto, 25);
    NovoItem(cod, FAdicional, 3.5, principal);
    NovoItem(cod, FAdicional, 1.0, principal, true);
    const int simples = NovoItem(cod, FProduto, 5, 0, false, " TERMINAL-2 ");
    Banco().Executa("insert into pagamentoparcial (codentrega, codformapagamento, valorpago, cancelado, pay_parcelas, descformapgto, imei) values ("
                    + std::to_string(cod) + ", 2, 36, false, '02 vezes', ' PIX ', ''), (" + std::to_string(cod) + ", 2, 10, true, '', 'PIX', 'POS-1')");

    const auto p = MontarPayloadEntrega(cod, QStringLiteral(" cancelamento "));
    const TDashboardMovimento& m = *p->Movimento;
    // The order has no device of its own: the first item row with one lends it.
    EXPECT_EQ(m.Chave_integracao, QStringLiteral("12345678000199:TERMINAL-2:ENTREGA:0:%1").arg(cod));
    EXPECT_EQ(m.Origem, QStringLiteral("ENTREGA"));
    EXPECT_EQ(m.Operacao, QStringLiteral("CANCELAMENTO"));
    EXPECT_EQ(m.Status_movimento, QStringLiteral("CANCELADA"));
    EXPECT_TRUE(m.Cancelado.Value() && m.Fechado.Value());
    EXPECT_EQ(m.Data_cancelamento.Value(), EncodeDateTime(2025, 6, 1, 20, 0, 0));
    EXPECT_EQ(m.Cod_movimento_app.HasValue(), true);
    EXPECT_EQ(m.Cod_movimento_app.Value(), 0);
    EXPECT_EQ(m.Cod_movimento_local, QStringLiteral("0"));
    EXPECT_EQ(m.Cod_movimento_servidor, QString::number(cod));
    EXPECT_FALSE(m.Cod_caixa.HasValue());
    EXPECT_EQ(m.Cliente, QStringLiteral("Ana"));
    EXPECT_DOUBLE_EQ(m.Acrescimo.Value(), 7.0);   // surcharge plus the delivery fee
    EXPECT_DOUBLE_EQ(m.Taxa_entrega.Value(), 5.0);
    EXPECT_TRUE(m.Data_snapshot.HasValue());
    EXPECT_EQ(m.Extras, QStringLiteral(R"({"codentrega":%1,"codpedidoapp":0,"codmovimentoapp":0,"ficha":false,"fichaapp":false,)"
                                       R"("ingressoapp":false,"entregador":"","endereco":""})").arg(cod));

    ASSERT_EQ(p->Itens.size(), 2u);
    const TDashboardMovimentoItem& i1 = *p->Itens[0];
    EXPECT_EQ(i1.Sequencia.Value(), principal);
    EXPECT_DOUBLE_EQ(i1.Acrescimo.Value(), 3.5);
    EXPECT_EQ(i1.Grupo, QStringLiteral("Lanches"));
    EXPECT_EQ(i1.Descricao, QStringLiteral("X-Salada"));
    EXPECT_EQ(i1.Situacao, QStringLiteral("Cancelada"));
    EXPECT_EQ(i1.Imei, QStringLiteral("TERMINAL-2"));
    EXPECT_TRUE(i1.Extras.startsWith(QStringLiteral(R"({"codapp":0,"codpedidoapp":0,"sequenciaapp":0,"sequenciaacrescimo":0,"qtdficha":0,)")));
    const TDashboardMovimentoItem& i2 = *p->Itens[1];
    EXPECT_EQ(i2.Sequencia.Value(), simples);
    EXPECT_DOUBLE_EQ(i2.Acrescimo.Value(), 0.0);
    EXPECT_EQ(i2.Imei, QStringLiteral("TERMINAL-2"));

    ASSERT_EQ(p->Pagamentos.size(), 2u);
    int comParcela = p->Pagamentos[0]->Numero_parcela.HasValue() ? 0 : 1;
    const TDashboardMovimentoPgto& pg = *p->Pagamentos[comParcela];
    const TDashboardMovimentoPgto& cancelado = *p->Pagamentos[1 - comParcela];
    EXPECT_EQ(pg.Numero_parcela.Value(), 2);
    EXPECT_EQ(pg.Descricao_forma_pagamento, QStringLiteral("PIX"));
    EXPECT_EQ(pg.Imei, QStringLiteral("TERMINAL-2"));
    EXPECT_TRUE(cancelado.Cancelado.Value());
    EXPECT_FALSE(cancelado.Numero_parcela.HasValue());
    EXPECT_EQ(cancelado.Imei, QStringLiteral("POS-1"));

    // No such delivery: an error, and through the service one log line and nothing queued.
    try {
        MontarPayloadEntrega(cod + 1000, QStringLiteral("FINALIZACAO"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Entrega nao localizada para dashboard"));
    }
    TDashboardSync::EnfileirarEntrega(cod + 1000, QStringLiteral("FINALIZACAO"));
    EXPECT_EQ(Log(), QStringList{QStringLiteral("DashboardSync[EnfileirarEntrega %1 FINALIZACAO]: Entrega nao localizada para dashboard").arg(cod + 1000)});
    EXPECT_EQ(TDashboardSync::QuantidadeNaFila(), 0);
}

// A delivery saved closed with notification reaches the dashboard; its cancellation, saved while the
// closed picture is still being posted, reaches it too, each picture once.
TEST_F(PayloadEntrega, DoSalvamentoAoDashboard)
{
    TDashboardSync::Iniciar();
    const int cod = NovaEntrega("tipo, status", "'BALCAO', 'Aberta'");
    NovoItem(cod, FProduto, 20);
    const QString chave = QStringLiteral("12345678000199:SEM_IMEI:BALCAO:0:%1").arg(cod);

    FFake->Trava();
    auto e = controller::entrega::ObterEntrega(cod);
    e->Status = QStringLiteral("Fechada");
    controller::entrega::GravarEntrega(*e, 0, true, false);
    ASSERT_TRUE(EsperaAte([this] { return FFake->EmAndamento() == 1; }));

    e->Status = QStringLiteral("Cancelada");
    controller::entrega::GravarEntrega(*e, 0, true, false);
    ASSERT_TRUE(EsperaAte([this] { return Valor("select status_movimento || '|' || status_fila from dashboard_movimento") == "CANCELADA|PENDENTE"; }));
    FFake->Destrava();

    ASSERT_TRUE(EsperaAte([&] { return FFake->Situacoes(chave.toStdString()).size() == 2; }));
    EXPECT_EQ(FFake->Situacoes(chave.toStdString()), (std::vector<std::string>{"FECHADA", "CANCELADA"}));
    ASSERT_TRUE(EsperaAte([this] { return Valor("select status_fila from dashboard_movimento") == "ENVIADO"; }));
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento"), "1");

    // A save without notification announces nothing.
    const int outra = NovaEntrega("tipo, status", "'BALCAO', 'Fechada'");
    auto semAviso = controller::entrega::ObterEntrega(outra);
    controller::entrega::GravarEntrega(*semAviso, 0, false, false);
    TDashboardSync::Finalizar();
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento"), "1");
}

} // namespace
