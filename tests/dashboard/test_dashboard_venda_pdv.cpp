// A point-of-sale sale as a dashboard payload: the invoice state words and what they make of the
// movement, the keys with and without the sale's own identifier, the header, item and payment lines built
// from the stored sale, its invoice and cash session, and the service storing it as an outbox row.
#include "AmbienteDashboard.h"
#include "dashboard/uDashboardVendaPdv.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace QuorvaneTest;
using namespace dashboard;

namespace {

TEST(DashboardVendaPdvRegras, SituacaoDaNota)
{
    struct Caso {
        const char* texto;
        const char* normalizado;
        bool cancelada, fechada;
    };
    const Caso casos[] = {
        {" transmitida ", "Transmitida", false, true},
        {"CONTINGENCIA", "Contingência", false, true},
        {"contingência", "Contingência", false, true},
        {"Contingencia Inut.", "Contingência Inut.", true, true},
        {"INUTILIZADA", "Inutilizada", true, true},
        {"cancelada", "Cancelada", true, true},
        {"Fechado", "Fechado", false, true},
        {" Rejeição 539 ", "Rejeição 539", false, false},
        {"   ", "", false, false},
    };
    for (const Caso& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(NormalizarStatusNfce(texto), QString::fromUtf8(c.normalizado)) << c.texto;
        EXPECT_EQ(StatusNfceCancelada(texto), c.cancelada) << c.texto;
        EXPECT_EQ(StatusNfceFechada(texto), c.fechada) << c.texto;
    }

    // Without an invoice and without status texts the operation and the contingency flag decide.
    TVenda v;
    EXPECT_EQ(StatusMovimentoVendaPdv(QStringLiteral(" cancelamento "), &v, nullptr), QStringLiteral("Cancelado"));
    EXPECT_EQ(StatusMovimentoVendaPdv(QStringLiteral("FINALIZACAO"), &v, nullptr), QStringLiteral("Fechado"));
    v.VendaEmContigencia = true;
    EXPECT_EQ(StatusMovimentoVendaPdv(QStringLiteral("FINALIZACAO"), &v, nullptr), QString::fromUtf8("Contingência"));
    v.Situacao = QStringLiteral("Cancelado");
    EXPECT_EQ(StatusMovimentoVendaPdv(QStringLiteral("FINALIZACAO"), &v, nullptr), QStringLiteral("Cancelado"));
    v.Dfe_Status = QStringLiteral(" Transmitida ");
    EXPECT_EQ(StatusMovimentoVendaPdv(QStringLiteral("CANCELAMENTO"), &v, nullptr), QStringLiteral("Transmitida"));
    TNFce nf;
    nf.Status = QStringLiteral("INUTILIZADA");
    EXPECT_EQ(StatusMovimentoVendaPdv(QStringLiteral("FINALIZACAO"), &v, &nf), QStringLiteral("Inutilizada"));
}

TEST(DashboardVendaPdvRegras, ChavesDatasETroco)
{
    EXPECT_EQ(TextoChaveOuPadrao(QStringLiteral(" a:b:c "), QStringLiteral("X")), QStringLiteral("a-b-c"));
    EXPECT_EQ(TextoChaveOuPadrao(QStringLiteral("  "), QStringLiteral("X")), QStringLiteral("X"));

    const TDateTime dia = EncodeDateTime(2025, 6, 1, 0, 0, 0);
    EXPECT_EQ(DataComHoraTexto(QStringLiteral(" 10:11:12 "), dia), EncodeDateTime(2025, 6, 1, 10, 11, 12));
    EXPECT_EQ(DataComHoraTexto(QStringLiteral("10h"), dia), dia);
    EXPECT_EQ(DataComHoraTexto(QStringLiteral("10:11"), TDateTime()), TDateTime());

    // Without an identifier of its own the key is made of register, issue time, session and daily number;
    // a colon in a part cannot add a part.
    TVenda v;
    v.Ecf = QStringLiteral(" 3:1 ");
    v.CodMovimentoAcumulado = 50;
    v.SequenciaDiaria = 7;
    EXPECT_EQ(ChaveIntegracaoVendaPdv(&v, QStringLiteral("C"), QStringLiteral("I")), QStringLiteral("C:I:PDV:3-1:SEM_DATA:50:7"));
    v.Dataemisao = EncodeDate(2025, 6, 1);
    v.Horaemissao = QStringLiteral("hora");
    v.Datasaida = EncodeDate(2025, 6, 2);
    v.Horasaida = QStringLiteral("08:00:00");
    EXPECT_EQ(ChaveIntegracaoVendaPdv(&v, QStringLiteral("C"), QStringLiteral("I")), QStringLiteral("C:I:PDV:3-1:20250601000000:50:7"));
    v.Dataemisao = TDate();
    EXPECT_EQ(ChaveIntegracaoVendaPdv(&v, QStringLiteral("C"), QStringLiteral("I")), QStringLiteral("C:I:PDV:3-1:20250602080000:50:7"));
    v.Dashboard_uuid = QStringLiteral(" ab:cd ");
    EXPECT_EQ(ChaveIntegracaoVendaPdv(&v, QStringLiteral("C"), QStringLiteral("I")), QStringLiteral("C:I:PDV:ab-cd"));
    EXPECT_EQ(ChaveIntegracaoVendaPdv(nullptr, QStringLiteral("C"), QStringLiteral("I")), QStringLiteral("C:I:PDV:SEM_CAIXA:SEM_DATA:0:0"));

    TObjectList<TPgtoVenda> pagamentos;
    for (const auto& [troco, cancelado, canceladoPos] : std::vector<std::tuple<double, bool, bool>>{{2, false, false}, {5, true, false}, {7, false, true}}) {
        auto& p = pagamentos.emplace_back(std::make_unique<TPgtoVenda>());
        p->Troco = troco;
        p->Cancelado = cancelado;
        p->CanceladoPos = canceladoPos;
    }
    EXPECT_DOUBLE_EQ(TrocoDosPgtosVenda(&pagamentos), 2.0);
    EXPECT_DOUBLE_EQ(TrocoDosPgtosVenda(nullptr), 0.0);
}

class PayloadVendaPdv : public AmbienteDashboard {
protected:
    void SetUp() override
    {
        AmbienteDashboard::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        NovoEmitente("12.345.678/0001-99");
        Executa("insert into modeloserie (codmodeloserie, modelo, serie) values (1, '65', '2')");
        Executa("insert into caixa (codcaixa, numerocaixa) values (4, ' 02 ')");
        Executa("insert into funcionario (codfuncionario, nome) values (9, ' CARLA '), (5, 'DIEGO')");
        Executa("insert into movimentoacumulado (codmovimentoacumulado, codfuncionario, codcaixa) values (50, 9, 4)");
        Executa("insert into grupo (codgrupo, nomegrupo) values (1, ' Bebidas ')");
        Executa("insert into produto (codproduto, descricao, codgrupo) values (1, 'Suco', 1), (2, 'Agua', null)");
        Executa("insert into formapagamento (codformapagamento, descricao, nomepagamentonfce) values (100, 'PIX TESTE', ' PIX ')");
        // Sale 10: no operator of its own, so the cash session's; invoice transmitted.
        Executa("insert into venda (codvenda, codmodeloserie, codcaixa, ecf, codoperador, codmovimentoacumulado, codvendedor, "
                "sequenciadiaria, dataemisao, horaemissao, valortotalproduto, valorfrete, descontoacrescimoproduto, descontoitens, "
                "valortotalnf, informacaocomplementaradicional, numeronf, codpedido, nome) values "
                "(10, 1, 4, '001', 0, 50, 2, 7, '2025-06-01', '10:11:12', 25, 5, -2.5, 1.5, 26.5, 'obs', 321, 88, ' Rui ')");
        Executa("insert into nfce (codvenda, status, dhrecibo, cstat, chnfe, nprot) values "
                "(10, 'Transmitida', '2025-06-01 10:15:00', '100', 'K', 'P')");
        FItem = Inteiro("insert into produtovenda (codvenda, codproduto, quantidade, valorunitario, valortotal, descontoitem, desconto, "
                        "unidademedidavenda, infadprod, nitemnfe) values (10, 1, 2, 10, 19, 1, 0.5, 'UN', 'gelado', 1) returning sequencia");
        FAtualizado = Inteiro("insert into produtovenda (codvenda, codproduto, quantidade, valorunitario, valortotal, statusatualizado, imei) "
                              "values (10, 2, 1, 5, 5, true, ' T2 ') returning sequencia");
        Executa("insert into pgtomovimentoecf (codpgtomovimentoecf, codvenda, codformapagamento, formapagamento, valorpago, troco, "
                "cancelado, canceladopos, canceladopos_data, imei, pay_parcelas, pay_nsu, nsu, pay_tipo_operacao, pay_operacao, datahora) values "
                "(1, 10, 100, '', 20, 2, false, false, null, '', '3x', ' ', 'N1', '', 'CREDITO', '2025-06-01 10:14:00'), "
                "(2, 10, 100, 'CARTAO', 11.5, 5, false, true, '2025-06-01 10:20:00', ' POS-1 ', '', 'X9', 'N2', 'DEBITO', 'D', null)");
    }
    void Executa(const std::string& sql) { Banco().Executa(sql); }

    int FItem = 0, FAtualizado = 0;
};

TEST_F(PayloadVendaPdv, VendaComNotaTransmitida)
{
    const auto p = MontarPayloadVendaPdv(10, QStringLiteral("finalizacao"), QStringLiteral(" nfce "));
    const TDashboardMovimento& m = *p->Movimento;
    EXPECT_EQ(m.Chave_integracao, QStringLiteral("12345678000199:POS-1:PDV:02:20250601101112:50:7"));
    EXPECT_EQ(m.Origem, QStringLiteral("PDV"));
    EXPECT_EQ(m.Tipo, QStringLiteral("NFCE"));
    EXPECT_EQ(m.Operacao, QStringLiteral("FINALIZACAO"));
    EXPECT_EQ(m.Status_movimento, QStringLiteral("Transmitida"));
    EXPECT_FALSE(m.Cancelado.Value());
    EXPECT_TRUE(m.Fechado.Value());
    EXPECT_EQ(m.Data_abertura.Value(), EncodeDateTime(2025, 6, 1, 10, 11, 12));
    EXPECT_EQ(m.Data_fechamento.Value(), EncodeDateTime(2025, 6, 1, 10, 15, 0));
    EXPECT_FALSE(m.Data_cancelamento.HasValue());
    EXPECT_EQ(m.Imei, QStringLiteral("POS-1"));
    EXPECT_EQ(m.Ecf, QStringLiteral("001"));
    EXPECT_EQ(m.Cod_caixa.Value(), 4);
    EXPECT_EQ(m.Cod_movimento_acumulado.Value(), 50);
    EXPECT_EQ(m.Cod_funcionario.Value(), 9);   // the session's operator, not the seller
    EXPECT_EQ(m.Funcionario, QStringLiteral("CARLA"));
    EXPECT_EQ(m.Cliente, QStringLiteral("Rui"));
    EXPECT_EQ(m.Cod_movimento_app.Value(), 10);
    EXPECT_EQ(m.Cod_venda.Value(), 10);
    EXPECT_EQ(m.Cod_pedido.Value(), 88);
    EXPECT_EQ(m.Cod_movimento_servidor, QStringLiteral("88"));
    EXPECT_EQ(m.Sequencia.Value(), 7);
    EXPECT_FALSE(m.Cod_mesa.HasValue());
    EXPECT_DOUBLE_EQ(m.Taxa_entrega.Value(), 5.0);
    EXPECT_DOUBLE_EQ(m.Desconto.Value(), 4.0);
    EXPECT_DOUBLE_EQ(m.Acrescimo.Value(), 0.0);
    EXPECT_DOUBLE_EQ(m.Total_geral.Value(), 26.5);
    EXPECT_DOUBLE_EQ(m.Troco.Value(), 2.0);   // the payment cancelled at the terminal gives no change
    EXPECT_EQ(m.Observacoes, QStringLiteral("obs"));
    EXPECT_EQ(m.Extras, QStringLiteral(R"({"tipo_documento_final":"NFCE","numero_caixa":"02","ecf":"001","dashboard_uuid":"",)"
                                       R"("codpedido":88,"codpedidovenda":0,"codoperador":0,"numeronf":321,"numeronfmodelo0":0,)"
                                       R"("modelo":"65","serie":"2","dfe_status":"","contingencia":false,"valor_frete":5.0,)"
                                       R"("valor_seguro":0.0,"pagopor":"","presenca_comprador":"","troco_solidario":false,)"
                                       R"("cliente_documento":"","informacao_fisco":"","justificativa_cancelamento":"",)"
                                       R"("nfce_status":"Transmitida","nfce_cstat":"100","nfce_xmotivo":"","nfce_chave":"K",)"
                                       R"("nfce_protocolo":"P"})"));

    // Every item gives a line; one that no longer counts is a cancelled line.
    ASSERT_EQ(p->Itens.size(), 2u);
    const TDashboardMovimentoItem& i1 = *p->Itens[0];
    EXPECT_EQ(i1.Sequencia.Value(), FItem);
    EXPECT_DOUBLE_EQ(i1.Valor_unitario.Value(), 10.0);
    EXPECT_DOUBLE_EQ(i1.Valor_total.Value(), 20.0);
    EXPECT_DOUBLE_EQ(i1.Desconto.Value(), 1.5);
    EXPECT_EQ(i1.Situacao, QStringLiteral("ATIVO"));
    EXPECT_FALSE(i1.Cancelado.Value());
    EXPECT_EQ(i1.Grupo, QStringLiteral("Bebidas"));
    EXPECT_EQ(i1.Unidade, QStringLiteral("UN"));
    EXPECT_EQ(i1.Observacao, QStringLiteral("gelado"));
    EXPECT_EQ(i1.Imei, QStringLiteral("POS-1"));
    EXPECT_EQ(i1.Cod_funcionario.Value(), 9);
    EXPECT_TRUE(i1.Extras.startsWith(QStringLiteral(R"({"codprodutovenda":0,"nitemnfe":1,"codbaixar":0,"quantidadebaixar":0.0,)"
                                                    R"("sequenciaapp":0,"sequenciapedido":0,"sequenciaentrega":0,"imei":"")")));
    const TDashboardMovimentoItem& i2 = *p->Itens[1];
    EXPECT_EQ(i2.Sequencia.Value(), FAtualizado);
    EXPECT_TRUE(i2.Cancelado.Value());
    EXPECT_EQ(i2.Situacao, QStringLiteral("CANCELADO"));
    EXPECT_EQ(i2.Imei, QStringLiteral("T2"));
    EXPECT_FALSE(i2.Cod_grupo.HasValue());

    ASSERT_EQ(p->Pagamentos.size(), 2u);
    const TDashboardMovimentoPgto& pg1 = *p->Pagamentos[0];
    EXPECT_EQ(pg1.Descricao_forma_pagamento, QStringLiteral("PIX"));   // the method's invoice name when the payment has none
    EXPECT_EQ(pg1.Nsu, QStringLiteral("N1"));
    EXPECT_EQ(pg1.Tipo_operacao, QStringLiteral("CREDITO"));
    EXPECT_EQ(pg1.Numero_parcela.Value(), 3);
    EXPECT_EQ(pg1.Imei, QStringLiteral("POS-1"));
    EXPECT_EQ(pg1.Cod_funcionario.Value(), 9);
    EXPECT_EQ(pg1.Funcionario, QStringLiteral("CARLA"));
    EXPECT_FALSE(pg1.Cancelado.Value());
    EXPECT_EQ(pg1.Data_pagamento.Value(), EncodeDateTime(2025, 6, 1, 10, 14, 0));
    EXPECT_FALSE(pg1.Extras.contains(QStringLiteral("canceladopos_data")));
    const TDashboardMovimentoPgto& pg2 = *p->Pagamentos[1];
    EXPECT_TRUE(pg2.Cancelado.Value());
    EXPECT_EQ(pg2.Descricao_forma_pagamento, QStringLiteral("CARTAO"));
    EXPECT_EQ(pg2.Nsu, QStringLiteral("X9"));
    EXPECT_EQ(pg2.Tipo_operacao, QStringLiteral("DEBITO"));
    EXPECT_FALSE(pg2.Numero_parcela.HasValue());
    EXPECT_FALSE(pg2.Data_pagamento.HasValue());
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"("canceladopos":true,"canceladopos_data":"2025-06-01T10:20:00[+-]\d\d:\d\d"}$)"))
                    .match(pg2.Extras).hasMatch()) << pg2.Extras.toStdString();
}

// A voided invoice makes the whole sale cancelled; the sale's own identifier makes the key.
TEST_F(PayloadVendaPdv, NotaInutilizadaComIdentificadorDaVenda)
{
    Executa("insert into venda (codvenda, codmodeloserie, codcaixa, codoperador, codvendedor, dataemisao, horaemissao, "
            "dashboard_uuid, justificativacancelamento, informacaocomplementaradicional) values "
            "(11, 1, 0, 5, 2, '2025-06-02', 'xx', ' ab:cd ', 'erro de digitacao', 'obs')");
    Executa("insert into nfce (codvenda, status, cont_dhcont) values (11, 'INUTILIZADA', '2025-06-02 08:00:00')");
    Executa("insert into produtovenda (codvenda, codproduto, quantidade, valorunitario, valortotal) values (11, 1, 1, 5, 5)");
    Executa("insert into pgtomovimentoecf (codpgtomovimentoecf, codvenda, codformapagamento, formapagamento, valorpago, troco, cancelado) "
            "values (3, 11, 100, 'DINHEIRO', 5, 1, false)");

    const auto p = MontarPayloadVendaPdv(11, QStringLiteral("FINALIZACAO"), QStringLiteral("   "));
    const TDashboardMovimento& m = *p->Movimento;
    EXPECT_EQ(m.Chave_integracao, QStringLiteral("12345678000199:SEM_IMEI:PDV:ab-cd"));
    EXPECT_EQ(m.Tipo, QStringLiteral("PDV"));
    EXPECT_EQ(m.Status_movimento, QStringLiteral("Inutilizada"));
    EXPECT_TRUE(m.Cancelado.Value());
    EXPECT_TRUE(m.Fechado.Value());
    EXPECT_EQ(m.Data_abertura.Value(), EncodeDateTime(2025, 6, 2, 0, 0, 0));   // an unreadable time leaves the bare date
    EXPECT_EQ(m.Data_fechamento.Value(), EncodeDateTime(2025, 6, 2, 8, 0, 0));
    EXPECT_EQ(m.Data_cancelamento.Value(), m.Data_fechamento.Value());
    EXPECT_EQ(m.Observacoes, QStringLiteral("erro de digitacao"));
    EXPECT_EQ(m.Cod_funcionario.Value(), 5);
    EXPECT_EQ(m.Funcionario, QStringLiteral("DIEGO"));
    EXPECT_EQ(m.Cliente, QStringLiteral("Consumidor Final"));
    EXPECT_FALSE(m.Cod_caixa.HasValue());
    EXPECT_FALSE(m.Cod_pedido.HasValue());
    EXPECT_EQ(m.Cod_movimento_servidor, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(m.Troco.Value(), 1.0);
    ASSERT_EQ(p->Itens.size(), 1u);
    EXPECT_TRUE(p->Itens[0]->Cancelado.Value());
    EXPECT_EQ(p->Itens[0]->Situacao, QStringLiteral("CANCELADO"));
    ASSERT_EQ(p->Pagamentos.size(), 1u);
    EXPECT_TRUE(p->Pagamentos[0]->Cancelado.Value());
    EXPECT_EQ(p->Pagamentos[0]->Cod_funcionario.Value(), 5);
}

// A sale without an invoice reads as a blank invoice: the "nfce_" keys are there with empty values and
// the status comes from the sale. Only a failing look-up leaves the keys out.
TEST_F(PayloadVendaPdv, VendaSemNota)
{
    Executa("insert into venda (codvenda, codmodeloserie, codcaixa, dfe_status, dataemisao, horaemissao) values "
            "(12, 1, 4, ' Fechado ', '2025-06-03', '09:00:00')");
    const QString comChaves = MontarPayloadVendaPdv(12, QStringLiteral("FINALIZACAO"), QStringLiteral("NFCE"))->Movimento->Extras;
    EXPECT_TRUE(comChaves.endsWith(QStringLiteral(R"("justificativa_cancelamento":"","nfce_status":"","nfce_cstat":"",)"
                                                  R"("nfce_xmotivo":"","nfce_chave":"","nfce_protocolo":""})")))
        << comChaves.toStdString();
    const auto p = MontarPayloadVendaPdv(12, QStringLiteral("FINALIZACAO"), QStringLiteral("NFCE"));
    EXPECT_EQ(p->Movimento->Status_movimento, QStringLiteral("Fechado"));
    EXPECT_EQ(p->Movimento->Data_fechamento.Value(), EncodeDateTime(2025, 6, 3, 9, 0, 0));

    Executa("alter table nfce rename to nfce_fora");
    const QString semChaves = MontarPayloadVendaPdv(12, QStringLiteral("FINALIZACAO"), QStringLiteral("NFCE"))->Movimento->Extras;
    EXPECT_TRUE(semChaves.endsWith(QStringLiteral(R"("justificativa_cancelamento":""})"))) << semChaves.toStdString();
    EXPECT_EQ(semChaves.count(QStringLiteral("nfce_")), 0);
}

// The service stores the sale as an outbox row with its lines; a sale that is not found is logged and
// dropped.
TEST_F(PayloadVendaPdv, PeloServico)
{
    try {
        MontarPayloadVendaPdv(999, QStringLiteral("FINALIZACAO"), QStringLiteral("NFCE"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Venda PDV nao localizada para dashboard"));
    }
    TDashboardSync::EnfileirarVendaPdv(999, QStringLiteral("FINALIZACAO"), QStringLiteral("NFCE"));
    TDashboardSync::EnfileirarVendaPdv(0, QStringLiteral("FINALIZACAO"), QStringLiteral("NFCE"));
    EXPECT_EQ(Log(), QStringList{QStringLiteral("DashboardSync[EnfileirarVendaPdv 999 FINALIZACAO NFCE]: Venda PDV nao localizada para dashboard")});

    TDashboardSync::EnfileirarVendaPdv(10, QStringLiteral("FINALIZACAO"), QStringLiteral("NFCE"));
    ASSERT_TRUE(EsperaAte([this] { return Valor("select count(*) from dashboard_movimento") == "1"; }));
    EXPECT_EQ(Valor("select chave_integracao || '|' || origem || '|' || status_movimento || '|' || cod_venda from dashboard_movimento"),
              "12345678000199:POS-1:PDV:02:20250601101112:50:7|PDV|Transmitida|10");
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento_item"), "2");
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento_pgto"), "2");
}

} // namespace
