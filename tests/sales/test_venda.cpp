// Point-of-sale sales and their payments: the sale look-up with its three joins and its empty answer,
// the sale's surcharge, discount and total, the payment list with its cancellation filter, and that every
// column the sale, payment, item, taxation and batch records map exists.
#include "config/BancoConfig.h"
#include "db/ConformidadeBanco.h"
#include "sales/ControllerPgtoVenda.h"
#include "sales/ControllerVenda.h"
#include "sales/DTOLoteProdutoVendaNF.h"
#include "sales/DTOProdutoVenda.h"
#include "sales/DTOVTribProdutoPdv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace QuorvaneTest;

TEST(TotaisDaVenda, AjusteDaVendaContaEmUmSoDosTotaisPeloSinal)
{
    struct Caso {
        double acrescimoItens, descontoItens, ajuste;
        double acrescimo, desconto;
    };
    const Caso casos[] = {
        {1.00, 3.00, 0, 1.00, 3.00},
        {1.00, 3.00, 2.50, 3.50, 3.00},
        {1.00, 3.00, -2.50, 1.00, 5.50},
        {0, 0, -0.01, 0, 0.01},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste);
        TVenda v;
        v.AcrescimoItens = c.acrescimoItens;
        v.DescontoItens = c.descontoItens;
        v.DescontoAcrescimoProduto = c.ajuste;
        EXPECT_DOUBLE_EQ(v.AcrescimoTotal(), c.acrescimo);
        EXPECT_DOUBLE_EQ(v.DescontoTotal(), c.desconto);
    }

    // The total is rebuilt from its parts alone, with the adjustment by its sign.
    TVenda v;
    v.Valortotalnf = 999;
    v.Valortotalproduto = 100;
    v.Valorfrete = 10;
    v.DescontoAcrescimoProduto = -5;
    v.AcrescimoItens = 7;
    v.DescontoItens = 3;
    v.Valoricms = 18;
    v.ValorOutrasDespesas = 4;
    v.AjustaValorTotal();
    EXPECT_DOUBLE_EQ(v.Valortotalnf, 105);
    v.Valorst = 1;
    v.Valoripi = 2;
    v.Valorseguro = 3;
    v.DescontoAcrescimoProduto = 0.5;
    v.AjustaValorTotal();
    EXPECT_DOUBLE_EQ(v.Valortotalnf, 116.5);
}

namespace {

class Vendas : public BancoConfig {
protected:
    void SetUp() override
    {
        BancoConfig::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Executa("insert into cfop (codcfop, codigo, nomecfop) values (5, 5102, 'VENDA DE MERCADORIA')");
        Executa("insert into modeloserie (codmodeloserie, modelo, serie) values (1, '65', '2')");
        Executa("insert into cliente (codcliente, razaosocialnome, cnpjcpf, email, telefone) values "
                "(1, 'ANA LTDA', '12345678000190', 'ana@x', '1199')");
        Executa("insert into venda (codvenda, codcliente, codmodeloserie, codcfop, numeronf, ecf, dataemisao, horaemissao, "
                "situacao, valortotalnf, descontoacrescimoproduto, nome, vicmsdeson, sequenciadiaria, codenderecoentrega, "
                "versaoapp, vnftot, dashboard_uuid, datahoraentradacontigencia) values "
                "(10, 1, 1, 5, 321, '001', '2024-05-02', '10:11:12', null, 55.5, -2.5, 'ANA', 1.25, 7, 4, '2.1', 55.5, "
                "'6f1c2a4e-0000-4000-8000-000000000001', '2024-05-02 09:00:00')");
        Executa("insert into venda (codvenda, codmodeloserie) values (11, 1)");
        Executa("insert into venda (codvenda, codmodeloserie, codcfop, codcliente) values (12, 1, 999, 999)");
        Executa("insert into venda (codvenda, codmodeloserie) values (13, 999)");
    }
    void Executa(const std::string& sql) { Banco().Executa(sql); }
};

} // namespace

TEST_F(Vendas, VendaComSuasJuncoesOuAVendaVazia)
{
    auto v = controller::venda::ObterVenda(10);
    EXPECT_EQ(v->Codvenda, 10);
    EXPECT_EQ(v->Numeronf, 321);
    EXPECT_EQ(v->Ecf, Nullable<QString>(QStringLiteral("001")));
    EXPECT_EQ(v->Dataemisao, EncodeDate(2024, 5, 2));
    EXPECT_EQ(v->Horaemissao, QStringLiteral("10:11:12"));
    EXPECT_FALSE(v->Datasaida.HasValue());
    EXPECT_TRUE(v->Situacao.isEmpty());
    EXPECT_DOUBLE_EQ(v->DescontoAcrescimoProduto, -2.5);
    EXPECT_EQ(v->vICMSDeson, Nullable<double>(1.25));
    EXPECT_FALSE(v->vFUST.HasValue());
    EXPECT_EQ(v->SequenciaDiaria, 7);   // a mixed-case column
    EXPECT_EQ(v->CodEnderecoEntrega, Nullable<int>(4));
    EXPECT_EQ(v->VersaoApp, QStringLiteral("2.1"));   // a column read by its bare name
    EXPECT_DOUBLE_EQ(v->Vnftot, 55.5);
    EXPECT_EQ(v->Dashboard_uuid, QStringLiteral("6f1c2a4e-0000-4000-8000-000000000001"));
    EXPECT_EQ(v->DataHoraEntradaContigencia, EncodeDateTime(2024, 5, 2, 9, 0, 0));
    EXPECT_EQ(v->NomeCfop, QStringLiteral("VENDA DE MERCADORIA"));
    EXPECT_EQ(v->Modelo, QStringLiteral("65"));
    EXPECT_EQ(v->serie, QStringLiteral("2"));
    EXPECT_EQ(v->Cli_RazaoSocialNome, QStringLiteral("ANA LTDA"));
    EXPECT_EQ(v->Cli_CnpjCpf, QStringLiteral("12345678000190"));
    EXPECT_EQ(v->Cli_Email, QStringLiteral("ana@x"));
    EXPECT_EQ(v->Cli_Telefone, QStringLiteral("1199"));
    EXPECT_EQ(v->Nome, QStringLiteral("ANA"));   // the name recorded on the sale, not the customer's
    EXPECT_DOUBLE_EQ(v->DescontoTotal(), 2.5);

    // A code, fiscal code or customer that names no row: found, with their joined values empty.
    v = controller::venda::ObterVenda(12);
    EXPECT_EQ(v->Codvenda, 12);
    EXPECT_TRUE(v->NomeCfop.isEmpty());
    EXPECT_TRUE(v->Cli_RazaoSocialNome.isEmpty());
    EXPECT_EQ(v->Modelo, QStringLiteral("65"));

    // No sale, or a sale whose model row is missing (inner join): the empty sale.
    for (int codigo : {0, -1, 99, 13}) {
        SCOPED_TRACE(codigo);
        v = controller::venda::ObterVenda(codigo);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Codvenda, 0);
        EXPECT_TRUE(v->Horaemissao.isEmpty());
        EXPECT_FALSE(v->Ecf.HasValue());
        EXPECT_FALSE(v->CodEnderecoEntrega.HasValue());
    }
}

TEST_F(Vendas, PagamentosDaVendaComOuSemCancelados)
{
    Executa("insert into formapagamento (codformapagamento, descricao, nomepagamentonfce, pdvlivrocaixa, codplanodecontascaixa, "
            "tipotratamento) values (100, 'PIX TESTE', 'PIX', true, 8, 'PIX')");
    Executa("insert into pgtomovimentoecf (codpgtomovimentoecf, codvenda, codformapagamento, formapagamento, valorpago, troco, "
            "cancelado, pix_txid, canceladopos_data, codpedidocomanda) values "
            "(1, 10, 100, 'PIX', 50, 0, false, 'tx1', null, 3), (2, 10, 100, 'PIX', 20, 0, true, '', '2024-05-02 10:00:00', null), "
            "(3, 10, 100, 'PIX', 5, 0, null, '', null, null), (4, 10, 777, 'OUTRA', 9, 0, false, '', null, null), "
            "(5, 11, 100, 'PIX', 1, 0, false, '', null, null)");
    auto chaves = [](const TObjectList<TPgtoVenda>& l) {
        std::vector<int> r;
        for (const auto& p : l)
            r.push_back(p->Codpgtomovimentoecf);
        std::sort(r.begin(), r.end());
        return r;
    };
    const auto validos = controller::pgtovenda::GetPagamentosVenda(10, false);
    EXPECT_EQ(chaves(validos), std::vector<int>{1});
    EXPECT_EQ(chaves(controller::pgtovenda::GetPagamentosVenda(10, true)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(controller::pgtovenda::GetPagamentosVenda(99, true).empty());

    const TPgtoVenda& p = *validos.front();
    EXPECT_DOUBLE_EQ(p.Valorpago, 50);
    EXPECT_EQ(p.pix_txid, QStringLiteral("tx1"));
    EXPECT_EQ(p.Codpedidocomanda, Nullable<int>(3));
    EXPECT_FALSE(p.CanceladoPos_Data.HasValue());
    EXPECT_EQ(p.NomePagamentoNfce, QStringLiteral("PIX"));
    EXPECT_TRUE(p.PdvLivroCaixa);
    EXPECT_EQ(p.CodPlanoDeContasCaixa, 8);
    EXPECT_EQ(p.TipoTratamento, QStringLiteral("PIX"));
    EXPECT_EQ(p.Empresa_id, 0);
    EXPECT_EQ(p.Venda_Id, 0);
    EXPECT_EQ(p.FormaPagamentoApp_Id, 0);
}

TEST_F(BancoTeste, ColunasDosRegistrosDeVendaItensELotesExistemNoBancoMigrado)
{
    if (!BancoTemporario::TemplateExiste())
        GTEST_SKIP() << "no migrated template database (the test command makes one)";
    std::vector<TColunaEsperada> e;
    for (auto&& classe : {ColunasDe<TVenda>(), ColunasDe<TPgtoVenda>(), ColunasDe<TProdutoVenda>(), ColunasDe<TVTribProdutoPdv>(),
                          ColunasDe<TLoteProdutoVendaNF>()})
        e.insert(e.end(), classe.begin(), classe.end());
    EXPECT_EQ(ColunasAusentes(Banco().ConnInfo(), e), std::vector<std::string>{});
}
