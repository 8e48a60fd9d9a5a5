// A table order as a dashboard payload: header, item and payment lines built from the stored table,
// order, lines and partial payments; a table that is not found, an order that is not found, and the
// service storing the payload as an outbox row.
#include "AmbienteDashboard.h"
#include "dashboard/uDashboardMesa.h"

#include <gtest/gtest.h>

using namespace QuorvaneTest;
using namespace dashboard;

namespace {

class PayloadMesa : public AmbienteDashboard {
protected:
    void SetUp() override
    {
        AmbienteDashboard::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        NovoEmitente("12.345.678/0001-99");
        Executa("insert into grupo (codgrupo, nomegrupo) values (1, ' Pizzas ')");
        Executa("insert into produto (codproduto, descricao, codgrupo) values (1, 'Calabresa', 1), (2, 'Borda', null)");
        Executa("insert into vendedor (codvendedor, nome) values (3, ' JOAO '), (8, 'MARIA')");
        Executa("insert into formapagamento (codformapagamento, descricao) values (100, 'DINHEIRO')");
        // Order 345 of table 12, served by waiter 8, is over; the table has since been opened again for
        // order 346 of waiter 3.
        Executa("insert into pedido (codpedido, codmesa, codvendedor, numpessoas, qtdrodizio, localizacao, cancelado, fechado, "
                "datahoraabertura, datahorafechamento, valortotalproduto, acrescimo, descontopedido, valortotalnf, troco, "
                "motivocancelamentopedido, nomemesacliente, nomecliente2, telefonecliente) values "
                "(345, 12, 8, 4, 2, 'SALAO', true, false, '2025-06-01 19:00', '2025-06-01 21:30', 80, 1.5, 3, 78.5, 1.5, "
                "'cliente desistiu', 'MESA DA BIA', 'Bia', '1199')");
        Executa("insert into pedido (codpedido, codmesa, codvendedor, numpessoas) values (346, 12, 3, 0)");
        Executa("insert into mesa (codmesa, nome, status, codpedido, nomecliente, nomecliente2, telefonecliente, fecharmesa) values "
                "(12, '12', 'OCUPADA', 346, '', ' ', '', true)");
        FPrincipal = Item(1, "Válido", "2025-06-01 19:05", 0, 0.5, 40, 0, "");
        Item(2, "Válido", "2025-06-01 19:06", FPrincipal, 0, 3.5, 0, "");
        Item(2, "Cancelado", "2025-06-01 19:07", FPrincipal, 0, 1.0, 0, "");
        FCancelado = Item(1, "cAnCeLaDo", "2025-06-01 19:10", 0, 0, 30, 8, " TAB-1 ");
        Item(2, "Válido", "2025-06-01 19:11", FCancelado, 0, 2.0, 0, "");
        Item(2, "Válido", "2025-06-01 19:12", 999999, 0, 9.0, 0, "");   // add-on of no main line
        Executa("insert into pagamentoparcial (codpagamentoparcial, codpedido, codformapagamento, valorpago, troco, cancelado, "
                "codcaixa, codmovimentoacumulado, imei, pay_parcelas) values "
                "(1, 345, 100, 50, 0, false, 0, 77, '', '2x'), (2, 345, 100, 30, 1.5, true, 4, 0, ' POS-9 ', '')");
    }
    void Executa(const std::string& sql) { Banco().Executa(sql); }
    int Item(int produto, const std::string& situacao, const std::string& hora, int acrescimoDe, double acrescimo, double total,
             int vendedor, const std::string& imei)
    {
        return Inteiro("insert into produtopedido (codpedido, codproduto, situacao, datahorainsercao, sequenciaacrescimo, acrescimo, "
                       "quantidade, valorunitario, valortotal, desconto, codvendedor, imei, referencia, prioridade) values (345, "
                       + std::to_string(produto) + ", '" + situacao + "', '" + hora + "', " + std::to_string(acrescimoDe) + ", "
                       + std::to_string(acrescimo) + ", 2, " + std::to_string(total / 2) + ", " + std::to_string(total)
                       + ", 0.25, " + std::to_string(vendedor) + ", '" + imei + "', 'R1', 'A') returning sequencia");
    }

    int FPrincipal = 0, FCancelado = 0;
};

TEST_F(PayloadMesa, CabecalhoLinhasEPagamentos)
{
    const auto p = MontarPayloadMesa(12, 345, QStringLiteral(" cancelamento "));
    const TDashboardMovimento& m = *p->Movimento;
    // The key names the order, never the table; the device comes from the payments first.
    EXPECT_EQ(m.Chave_integracao, QStringLiteral("12345678000199:POS-9:MESA:345"));
    EXPECT_EQ(m.Origem, QStringLiteral("MESA"));
    EXPECT_EQ(m.Tipo, QStringLiteral("MESA"));
    EXPECT_EQ(m.Operacao, QStringLiteral("CANCELAMENTO"));
    EXPECT_EQ(m.Status_movimento, QStringLiteral("CANCELADA"));
    EXPECT_TRUE(m.Cancelado.Value());
    EXPECT_TRUE(m.Fechado.Value());
    EXPECT_EQ(m.Data_fechamento.Value(), EncodeDateTime(2025, 6, 1, 21, 30, 0));
    EXPECT_EQ(m.Data_cancelamento.Value(), m.Data_fechamento.Value());
    EXPECT_EQ(m.Data_abertura.Value(), EncodeDateTime(2025, 6, 1, 19, 0, 0));
    EXPECT_EQ(m.Observacoes, QStringLiteral("cliente desistiu"));
    EXPECT_FALSE(m.Cod_movimento_app.HasValue());
    EXPECT_FALSE(m.Sequencia.HasValue());
    EXPECT_EQ(m.Cod_movimento_acumulado.Value(), 77);   // the first payment's, even with a later one in another session
    EXPECT_EQ(m.Cod_caixa.Value(), 4);                   // the first payment that names a cash register
    EXPECT_EQ(m.Cod_funcionario.Value(), 3);             // the table's waiter goes before the order's
    EXPECT_EQ(m.Funcionario, QStringLiteral("JOAO"));
    EXPECT_EQ(m.Cliente, QStringLiteral("Bia"));         // the blank names before it are passed over
    EXPECT_EQ(m.Cod_mesa.Value(), 12);
    EXPECT_EQ(m.Cod_pedido.Value(), 345);
    EXPECT_EQ(m.Cod_movimento_local, QStringLiteral("345"));
    EXPECT_EQ(m.Cod_movimento_servidor, QStringLiteral("345"));
    EXPECT_DOUBLE_EQ(m.Taxa_entrega.Value(), 0.0);
    EXPECT_DOUBLE_EQ(m.Acrescimo.Value(), 1.5);
    EXPECT_DOUBLE_EQ(m.Desconto.Value(), 3.0);
    EXPECT_DOUBLE_EQ(m.Total_geral.Value(), 78.5);
    EXPECT_EQ(m.Extras, QStringLiteral(R"({"codmesa":12,"nome_mesa":"12","status_mesa":"OCUPADA","fecharmesa":true,)"
                                       R"("nome_mesa_cliente":"MESA DA BIA","nome_cliente2":"Bia","telefone_cliente":"1199",)"
                                       R"("numpessoas":4,"qtdrodizio":2,"localizacao":"SALAO"})"));

    // Add-on lines make no line of their own, the orphan one included.
    ASSERT_EQ(p->Itens.size(), 2u);
    const TDashboardMovimentoItem& i1 = *p->Itens[0];
    EXPECT_EQ(i1.Sequencia.Value(), FPrincipal);
    EXPECT_DOUBLE_EQ(i1.Acrescimo.Value(), 4.0);   // its own 0.50 plus the add-on that was not cancelled
    EXPECT_DOUBLE_EQ(i1.Desconto.Value(), 0.25);
    EXPECT_FALSE(i1.Cancelado.Value());
    EXPECT_EQ(i1.Grupo, QStringLiteral("Pizzas"));
    EXPECT_EQ(i1.Cod_grupo.Value(), 1);
    EXPECT_EQ(i1.Cod_funcionario.Value(), 3);
    EXPECT_EQ(i1.Funcionario, QStringLiteral("JOAO"));
    EXPECT_EQ(i1.Imei, QStringLiteral("POS-9"));
    EXPECT_EQ(i1.Extras, QStringLiteral(R"({"sequenciaapp":0,"sequenciaacrescimo":0,"referencia":"R1","prioridade":"A",)"
                                        R"("codmesaorigem":0,"motivocancelamento":"","datahorainsercao":"01\/06\/2025 19:05"})"));
    const TDashboardMovimentoItem& i2 = *p->Itens[1];
    EXPECT_EQ(i2.Sequencia.Value(), FCancelado);
    EXPECT_TRUE(i2.Cancelado.Value());
    EXPECT_EQ(i2.Situacao, QStringLiteral("cAnCeLaDo"));
    EXPECT_DOUBLE_EQ(i2.Acrescimo.Value(), 2.0);   // a cancelled line still carries its add-ons
    EXPECT_EQ(i2.Cod_funcionario.Value(), 8);
    EXPECT_EQ(i2.Funcionario, QStringLiteral("MARIA"));
    EXPECT_EQ(i2.Imei, QStringLiteral("TAB-1"));

    ASSERT_EQ(p->Pagamentos.size(), 2u);
    const TDashboardMovimentoPgto& pg1 = *p->Pagamentos[0];
    const TDashboardMovimentoPgto& pg2 = *p->Pagamentos[1];
    EXPECT_EQ(pg1.Sequencia.Value(), 1);
    EXPECT_EQ(pg1.Numero_parcela.Value(), 2);
    EXPECT_EQ(pg1.Imei, QStringLiteral("POS-9"));
    EXPECT_EQ(pg1.Cod_funcionario.Value(), 3);
    EXPECT_EQ(pg1.Funcionario, QStringLiteral("JOAO"));
    EXPECT_TRUE(pg2.Cancelado.Value());

    // Without a cancellation reason a cancelled order shows its location; an open one is "ABERTA".
    Executa("update pedido set motivocancelamentopedido = '  ' where codpedido = 345");
    EXPECT_EQ(MontarPayloadMesa(12, 345, QStringLiteral("X"))->Movimento->Observacoes, QStringLiteral("SALAO"));
    Executa("update pedido set cancelado = false, motivocancelamentopedido = 'x' where codpedido = 345");
    const auto aberta = MontarPayloadMesa(12, 345, QStringLiteral("X"));
    EXPECT_EQ(aberta->Movimento->Status_movimento, QStringLiteral("ABERTA"));
    EXPECT_FALSE(aberta->Movimento->Fechado.Value());
    EXPECT_FALSE(aberta->Movimento->Data_cancelamento.HasValue());
    EXPECT_EQ(aberta->Movimento->Observacoes, QStringLiteral("SALAO"));
}

// A table that is not found is described by its code; an order without payments takes the current cash
// register and its device.
TEST_F(PayloadMesa, MesaNaoEncontradaEPedidoSemPagamentos)
{
    Executa("update configuracao2 set app_codcaixa = 6");
    Executa("delete from pagamentoparcial");
    Executa("update produtopedido set imei = ''");
    Executa("update pedido set codmesa = null where codpedido = 345");
    const auto p = MontarPayloadMesa(99, 345, QStringLiteral("FINALIZACAO"));
    const TDashboardMovimento& m = *p->Movimento;
    EXPECT_EQ(m.Chave_integracao, QStringLiteral("12345678000199:CAIXA6:MESA:345"));
    EXPECT_EQ(m.Cod_caixa.Value(), 6);
    EXPECT_FALSE(m.Cod_movimento_acumulado.HasValue());
    EXPECT_EQ(m.Cod_mesa.Value(), 99);
    EXPECT_EQ(m.Cod_funcionario.Value(), 8);   // no table, so the order's waiter
    EXPECT_EQ(m.Funcionario, QString());
    EXPECT_EQ(m.Cliente, QStringLiteral("Bia"));
    EXPECT_EQ(m.Extras, QStringLiteral(R"({"codmesa":99,"nome_mesa":"99","status_mesa":"","fecharmesa":false,)"
                                       R"("nome_mesa_cliente":"MESA DA BIA","nome_cliente2":"Bia","telefone_cliente":"1199",)"
                                       R"("numpessoas":4,"qtdrodizio":2,"localizacao":"SALAO"})"));
    EXPECT_TRUE(p->Pagamentos.empty());
    EXPECT_EQ(p->Itens[0]->Imei, QStringLiteral("CAIXA6"));

    // A table code of 0 is no table, not whichever table the database lists first.
    const auto semMesa = MontarPayloadMesa(0, 345, QStringLiteral("FINALIZACAO"));
    EXPECT_TRUE(semMesa->Movimento->Extras.startsWith(QStringLiteral(R"({"codmesa":0,"nome_mesa":"0","status_mesa":"",)")));
    EXPECT_FALSE(semMesa->Movimento->Cod_mesa.HasValue());
}

// The service stores the table order as an outbox row with its lines; an order that is not found is
// logged and dropped, and codes of 0 are not even looked at.
TEST_F(PayloadMesa, PeloServico)
{
    try {
        MontarPayloadMesa(12, 347, QStringLiteral("FINALIZACAO"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Pedido da mesa nao localizado para dashboard"));
    }
    TDashboardSync::EnfileirarMesa(12, 347, QStringLiteral("FINALIZACAO"));
    TDashboardSync::EnfileirarMesa(0, 345, QStringLiteral("FINALIZACAO"));
    TDashboardSync::EnfileirarMesa(12, 0, QStringLiteral("FINALIZACAO"));
    EXPECT_EQ(Log(), QStringList{QStringLiteral("DashboardSync[EnfileirarMesa 12/347 FINALIZACAO]: Pedido da mesa nao localizado para dashboard")});
    EXPECT_EQ(TDashboardSync::QuantidadeNaFila(), 0);

    TDashboardSync::EnfileirarMesa(12, 345, QStringLiteral("FINALIZACAO"));
    ASSERT_TRUE(EsperaAte([this] { return Valor("select count(*) from dashboard_movimento") == "1"; }));
    EXPECT_EQ(Valor("select chave_integracao || '|' || origem || '|' || status_movimento || '|' || cod_mesa from dashboard_movimento"),
              "12345678000199:POS-9:MESA:345|MESA|CANCELADA|12");
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento_item"), "2");
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento_pgto"), "2");
}

} // namespace
