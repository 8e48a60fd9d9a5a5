// Sale items: their invoice values (a zero quantity with an item discount or surcharge is an error, not
// infinity), the taxation copied from the point-of-sale view, the IBS/CBS group loaded and cleared, the
// stock columns read and written back crosswise, the item list of a sale and the batches of an item.
#include "config/BancoConfig.h"
#include "config/dmUteis.h"
#include "sales/ControllerLoteProdutoVendaNF.h"
#include "sales/ControllerProdutoVenda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace QuorvaneTest;
using namespace controller::produtovenda;

TEST(ValoresDoItemVenda, TotalEUnitarioDaNotaComESemDescontoOuAcrescimoNoItem)
{
    struct Caso {
        double valortotal, valorunitario, quantidade, descontoitem, acrescimoitem;
        double totalNFE;
        std::optional<double> unitarioNFE;   // none: a division by zero
    };
    const Caso casos[] = {
        {90, 22, 4, 10, 0, 100, 25},
        {10, 3, 2, 0, 2, 8, 4},
        {10, 3, 4, 0, 0, 10, 3},      // neither: the stored unit price, whatever the line total says
        {10, 3, 4, -1, 0, 9, 3},      // a negative discount is no discount
        {10, 3, 0, 0, 0, 10, 3},      // quantity 0 without discount or surcharge: no division
        {10, 3, 0, 1, 0, 11, std::nullopt},
        {10, 3, 0, 0, 0.5, 9.5, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.quantidade) + "/" + std::to_string(c.descontoitem) + "/" + std::to_string(c.acrescimoitem));
        TProdutoVenda i;
        i.Valortotal = c.valortotal;
        i.Valorunitario = c.valorunitario;
        i.Quantidade = c.quantidade;
        i.Descontoitem = c.descontoitem;
        i.Acrescimoitem = c.acrescimoitem;
        i.Desconto = 100;   // the sale-level shares never enter the invoice values
        i.Acrescimo = 100;
        EXPECT_DOUBLE_EQ(i.TotalNFE(), c.totalNFE);
        if (c.unitarioNFE) {
            EXPECT_DOUBLE_EQ(i.UnitarioNFE(), *c.unitarioNFE);
        } else {
            EXPECT_THROW(i.UnitarioNFE(), EZeroDivide);
        }
    }

    TProdutoVenda i;
    i.Desconto = 2;
    i.Descontoitem = 3;
    EXPECT_DOUBLE_EQ(i.DescontoTotal(), 5);
    EXPECT_DOUBLE_EQ(i.AcrescimoTotal(), 0);
    i.Acrescimo = -1;
    i.Acrescimoitem = 4;
    EXPECT_DOUBLE_EQ(i.AcrescimoTotal(), 3);
}

TEST(ValoresDoItemVenda, CstDoIbsCbsPelaClassificacao)
{
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("000001"), QStringLiteral("000")},
        {QStringLiteral("200034"), QStringLiteral("200")},
        {QStringLiteral("12"), QStringLiteral("12")},
        {QStringLiteral(" 123456"), QStringLiteral(" 12")},   // blanks count only to tell an empty code
        {QStringLiteral("   "), QString()},
        {QStringLiteral("\t\r\n"), QString()},
        {QString(), QString()},
    };
    for (const auto& [classificacao, cst] : casos) {
        TProdutoVenda i;
        i.Ibscbs_cst = QStringLiteral("999");
        i.Ibscbs_cclasstrib = classificacao;
        i.AjustaIbsCbs_CSTbyCclassTrib();
        EXPECT_EQ(i.Ibscbs_cst, cst) << classificacao.toStdString();
    }
}

TEST(ValoresDoItemVenda, GrupoIbsCbsCarregadoELimpoPorInteiro)
{
    // The 70 values of the group, found by their names.
    const auto& md = zv::MetadadosDe<TProdutoVenda>();
    std::vector<const zv::Propriedade*> valores;
    for (const zv::Propriedade& p : md.Propriedades())
        if (p.Nome().startsWith(QStringLiteral("Ibscbs_")) && p.Tipo() == zv::TipoPropriedade::Double)
            valores.push_back(&p);
    ASSERT_EQ(valores.size(), 70u);
    auto soma = [&](const TProdutoVenda& i) {
        double s = 0;
        for (const zv::Propriedade* p : valores)
            s += p->Ref<double>(i);
        return s;
    };

    TIBSCBS g;
    g.gIBSCBS.vBC = 1;
    g.gIBSCBS.gIBSUF.gDif.vDif = 2;
    g.gIBSCBS.gIBSMun.gDif.vDif = 4;
    g.gIBSCBS.gCBS.gRed.pAliqEfet = 8;
    g.gIBSCBS.gTribRegular.vTribRegCBS = 16;
    g.gIBSCBS.gTribCompraGov.pAliqIBSMun = 32;
    g.gIBSCBSMono.gMonoReten.adRemIBSReten = 64;
    g.gIBSCBSMono.gMonoRet.vCBSMonoRet = 128;
    g.gIBSCBSMono.vTotCBSMonoItem = 256;
    g.gTransfCred.vCBS = 512;
    g.gAjusteCompet.vIBS = 1024;
    g.gEstornoCred.vIBSEstCred = 2048;
    g.gCredPresOper.gIBSCredPres.vCredPresCondSus = 4096;
    g.gCredPresOper.gCBSCredPres.pCredPres = 8192;
    g.gCredPresIBSZFM.vCredPresIBSZFM = 16384;
    g.gIBSCBS.gTribRegular.CSTReg = cst010;
    g.gIBSCBS.gTribRegular.cClassTribReg = QStringLiteral("010001");
    g.gAjusteCompet.competApur = EncodeDateTime(2026, 3, 1, 10, 30, 0);
    g.CST = QStringLiteral("200");   // not loaded
    g.cClassTrib = QStringLiteral("200001");
    g.gCredPresOper.cCredPres = 5;

    TProdutoVenda i;
    i.Ibscbs_cst = QStringLiteral("000");
    i.Ibscbs_cclasstrib = QStringLiteral("000001");
    i.Ibscbs_inddoacao = 1;
    i.Ibscbs_gcredpresoper_ccredpres = 2;
    i.Vitem = 9.5;
    i.Ibscbs_gcredpresibszfm_competapur = TDate(EncodeDate(2020, 1, 1));
    i.CarregaTributosRtCalculado(g);
    EXPECT_EQ(i.Ibscbs_gibscbs_vbc, 1);
    EXPECT_EQ(i.Ibscbs_gibscbs_gibsuf_gdif_vdif, 2);
    EXPECT_EQ(i.Ibscbs_gibscbs_gibsmun_gdif_vdif, 4);
    EXPECT_EQ(i.Ibscbs_gibscbs_gcbs_gred_paliqefet, 8);
    EXPECT_EQ(i.Ibscbs_gibscbs_gtribregular_vtribregcbs, 16);
    EXPECT_EQ(i.Ibscbs_gibscbs_gtribcompragov_paliqibsmun, 32);
    EXPECT_EQ(i.Ibscbs_gibscbsmono_gmonoreten_adremibsreten, 64);
    EXPECT_EQ(i.Ibscbs_gibscbsmono_gmonoret_vcbsmonoret, 128);
    EXPECT_EQ(i.Ibscbs_gibscbsmono_vtotcbsmonoitem, 256);
    EXPECT_EQ(i.Ibscbs_gtransfcred_vcbs, 512);
    EXPECT_EQ(i.Ibscbs_gajustecompet_vibs, 1024);
    EXPECT_EQ(i.Ibscbs_gestornocred_vibsestcred, 2048);
    EXPECT_EQ(i.Ibscbs_gcredpresoper_gibscredpres_vcredprescondsus, 4096);
    EXPECT_EQ(i.Ibscbs_gcredpresoper_gcbscredpres_pcredpres, 8192);
    EXPECT_EQ(i.Ibscbs_gcredpresibszfm_vcredpresibszfm, 16384);
    EXPECT_EQ(soma(i), 32767);   // each value landed once, nowhere else
    EXPECT_EQ(i.Ibscbs_gibscbs_gtribregular_cstreg, Nullable<QString>(QStringLiteral("010")));
    EXPECT_EQ(i.Ibscbs_gibscbs_gtribregular_cclasstribreg, Nullable<QString>(QStringLiteral("010001")));
    EXPECT_EQ(i.Ibscbs_gajustecompet_competapur, Nullable<TDate>(TDate(EncodeDateTime(2026, 3, 1, 10, 30, 0))));
    EXPECT_FALSE(i.Ibscbs_gcredpresibszfm_competapur.HasValue());   // the group's date is 0
    // What the group does not carry for the item stays.
    EXPECT_EQ(i.Ibscbs_cst, QStringLiteral("000"));
    EXPECT_EQ(i.Ibscbs_cclasstrib, QStringLiteral("000001"));
    EXPECT_EQ(i.Ibscbs_inddoacao, Nullable<int>(1));
    EXPECT_EQ(i.Ibscbs_gcredpresoper_ccredpres, Nullable<int>(2));
    EXPECT_EQ(i.Vitem, 9.5);

    // Without a regular-taxation CST the text is there, empty.
    g.gIBSCBS.gTribRegular.CSTReg = cstNenhum;
    g.gIBSCBS.gTribRegular.cClassTribReg.clear();
    i.CarregaTributosRtCalculado(g);
    EXPECT_EQ(i.Ibscbs_gibscbs_gtribregular_cstreg, Nullable<QString>(QString()));
    EXPECT_EQ(i.Ibscbs_gibscbs_gtribregular_cclasstribreg, Nullable<QString>(QString()));

    // Clearing: every one of the 70 values, texts empty but present, dates without value; nothing else.
    for (const zv::Propriedade* p : valores)
        p->Ref<double>(i) = 3;
    i.Ibscbs_gcredpresibszfm_competapur = TDate(EncodeDate(2020, 1, 1));
    i.LimparDadosRT();
    EXPECT_EQ(soma(i), 0);
    EXPECT_EQ(i.Ibscbs_gibscbs_gtribregular_cstreg, Nullable<QString>(QString()));
    EXPECT_EQ(i.Ibscbs_gibscbs_gtribregular_cclasstribreg, Nullable<QString>(QString()));
    EXPECT_FALSE(i.Ibscbs_gajustecompet_competapur.HasValue());
    EXPECT_FALSE(i.Ibscbs_gcredpresibszfm_competapur.HasValue());
    EXPECT_EQ(i.Ibscbs_cst, QStringLiteral("000"));
    EXPECT_EQ(i.Ibscbs_inddoacao, Nullable<int>(1));
    EXPECT_EQ(i.Vitem, 9.5);
}

namespace {

class ItensVenda : public BancoConfig {
protected:
    void SetUp() override
    {
        BancoConfig::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Executa("insert into grupo (codgrupo, nomegrupo) values (1, 'BEBIDAS')");
        Executa("insert into produto (codproduto, descricao, codgrupo) values (1, 'SUCO', 1), (2, 'AGUA', null)");
        Executa("insert into cfop (codcfop, codigo) values (5, 5102)");
    }
    void Executa(const std::string& sql) { Banco().Executa(sql); }
    int Item(int venda, int produto, const std::string& colunas = "", const std::string& valores = "")
    {
        return std::stoi(Valor("insert into produtovenda (codvenda, codproduto" + (colunas.empty() ? "" : ", " + colunas)
                               + ") values (" + std::to_string(venda) + ", " + std::to_string(produto)
                               + (valores.empty() ? "" : ", " + valores) + ") returning sequencia"));
    }
    std::string Colunas(int sequencia)
    {
        return Valor("select concat_ws(':', baixouestoque, coalesce(codproducao::text, 'null'), coalesce(quantidadebaixar::text, 'null'), "
                     "coalesce(codbaixar::text, 'null'), coalesce(voltouestoque::text, 'null'), coalesce(quantidadeproduto::text, 'null'), "
                     "coalesce(codbaixarnoestoque::text, 'null'), coalesce(tipoproduto, 'null')) from produtovenda where sequencia = "
                     + std::to_string(sequencia));
    }
    static std::vector<int> Sequencias(const TObjectList<TProdutoVenda>& l)
    {
        std::vector<int> r;
        for (const auto& i : l)
            r.push_back(i->Sequencia);
        return r;
    }
};

} // namespace

TEST_F(ItensVenda, TributacaoDoPontoDeVendaCopiadaParaOItem)
{
    TDMUteis uteis;
    Executa("insert into ibpt (codibpt, ncm, aliqnacional) values (1, '22021000', 12.5)");
    TVTribProdutoPdv t;
    t.Cstcsosn = QStringLiteral("00");
    t.Aliquotaicms = 18;
    t.CClassTrib_Nfce = QStringLiteral("000001");
    t.Codcfopsaida = 5;
    t.Ncm = QStringLiteral("22021000");
    t.Cti = QStringLiteral("T18");
    t.Cest = QStringLiteral("0300700");

    TProdutoVenda i;
    i.Valortotal = 10.05;
    i.Reducao = 7;
    i.SetTributacao(t);
    EXPECT_EQ(i.Cst, QStringLiteral("00"));
    EXPECT_EQ(i.Aliquotaicms, 18);
    EXPECT_EQ(i.Ibscbs_cclasstrib, QStringLiteral("000001"));
    EXPECT_EQ(i.Ibscbs_cst, QStringLiteral("000"));
    EXPECT_DOUBLE_EQ(i.Baseicms, 10.05);
    EXPECT_DOUBLE_EQ(i.Valoricms, 1.81);
    EXPECT_EQ(i.Codcfop, 5);
    EXPECT_EQ(i.NcmVenda, QStringLiteral("22021000"));
    EXPECT_EQ(i.Cti, QStringLiteral("T18"));
    EXPECT_EQ(i.CestVenda, QStringLiteral("0300700"));
    EXPECT_DOUBLE_EQ(i.ValorImpostoIbpt, 1.26);   // 1.25625
    EXPECT_EQ(i.Reducao, 7);

    t.Aliquotaicms = 0;
    t.Ncm = QStringLiteral("99999999");
    i.SetTributacao(t);
    EXPECT_EQ(i.Baseicms, 0);
    EXPECT_EQ(i.Valoricms, 0);
    EXPECT_EQ(i.ValorImpostoIbpt, 0);
}

TEST_F(ItensVenda, ColunasDeEstoqueCruzadasNaLeituraENaEscrita)
{
    const int seq = Item(10, 1, "codcfop, quantidade, baixouestoque, codproducao, quantidadebaixar, codbaixar, voltouestoque, "
                                "quantidadeproduto, codbaixarnoestoque, tipoproduto",
                         "5, 3, true, 8, 0.25, 30, null, 2.5, 30, 'Produto Baixar'");
    auto o = GetOperacaoSaida(seq);
    EXPECT_EQ(o->Sequencia, seq);
    EXPECT_EQ(o->CodProduto, 1);
    EXPECT_EQ(o->CodOperacao, 10);
    EXPECT_EQ(o->CodCfop, 5);
    EXPECT_EQ(o->Quantidade, 3);
    EXPECT_TRUE(o->BaixouEstoque);
    EXPECT_EQ(o->CodProducao, 8);
    EXPECT_EQ(o->QuantidadeBaixar, 2.5);    // from quantidadeproduto
    EXPECT_EQ(o->QuantidadeProduto, 0.25);  // from quantidadebaixar
    EXPECT_EQ(o->CodBaixar, 30);
    EXPECT_EQ(o->CodBaixarNoEstoque, 30);
    EXPECT_EQ(o->TipoProduto, QStringLiteral("Produto Baixar"));
    EXPECT_TRUE(o->Status.isEmpty());

    // Written back unchanged, the two crossings cancel out.
    const std::string antes = Colunas(seq);
    AtualizaEstoqueItem(*o);
    EXPECT_EQ(Colunas(seq), antes);

    TOperacaoSaida novo;
    novo.Sequencia = seq;
    novo.BaixouEstoque = true;
    novo.QuantidadeBaixar = 1.5;
    novo.QuantidadeProduto = 0.5;
    novo.CodBaixar = 31;
    novo.CodBaixarNoEstoque = 31;
    novo.VoltouEstoque = true;
    novo.TipoProduto = QStringLiteral("Produto Baixar");
    novo.Quantidade = 99;   // not a stock mark: never written
    AtualizaEstoqueItem(novo);
    EXPECT_EQ(Colunas(seq), "t:null:0.5:31:true:1.5:31:Produto Baixar");
    EXPECT_EQ(Valor("select quantidade from produtovenda where sequencia = " + std::to_string(seq)), "3");

    // Cleared marks: zeros, a false voltouestoque and the empty kind go to the row as null.
    novo.LimpaDadosEstoque();
    AtualizaEstoqueItem(novo);
    EXPECT_EQ(Colunas(seq), "f:null:null:null:null:null:null:null");

    // Another item of the sale, one of another sale and one whose product is gone.
    const int outro = Item(10, 2);
    Item(11, 1);
    const int semProduto = Item(10, 77);
    auto lista = ListaOperacoesSaida(10);
    std::vector<int> sequencias;
    for (const auto& i : lista)
        sequencias.push_back(i->Sequencia);
    std::sort(sequencias.begin(), sequencias.end());
    EXPECT_EQ(sequencias, (std::vector<int>{seq, outro}));
    EXPECT_TRUE(ListaOperacoesSaida(99).empty());
    for (int chave : {semProduto, 999}) {
        o = GetOperacaoSaida(chave);
        EXPECT_EQ(o->Sequencia, 0);
        EXPECT_EQ(o->CodProduto, 0);
        EXPECT_FALSE(o->BaixouEstoque);
    }
}

TEST_F(ItensVenda, ItensDaVendaCompletosEmOrdemEComOuSemAtualizados)
{
    const int terceiro = Item(20, 1, "sequencia, statusatualizado", "9003, null");
    const int primeiro = Item(20, 2, "sequencia, statusatualizado, codcfop, quantidade", "9001, null, 5, 2");
    const int atualizado = Item(20, 1, "sequencia, statusatualizado", "9002, true");
    const int comFalso = Item(20, 1, "sequencia, statusatualizado", "9004, false");
    Item(21, 1);
    Item(20, 77, "statusatualizado", "null");   // no product: never read

    EXPECT_EQ(Sequencias(ItensDaVenda(20, false)), (std::vector<int>{primeiro, terceiro}));
    auto todos = ItensDaVenda(20, true);
    EXPECT_EQ(Sequencias(todos), (std::vector<int>{primeiro, atualizado, terceiro, comFalso}));
    EXPECT_TRUE(todos[1]->StatusAtualizado);
    EXPECT_FALSE(todos[3]->StatusAtualizado);
    EXPECT_EQ(todos[0]->Descricao, QStringLiteral("AGUA"));
    EXPECT_TRUE(todos[0]->Grupo.isEmpty());   // a product without group is still read
    EXPECT_EQ(todos[0]->CFOP, 5102);
    EXPECT_EQ(todos[2]->Grupo, QStringLiteral("BEBIDAS"));
    EXPECT_EQ(todos[2]->CFOP, 0);
    EXPECT_TRUE(ItensDaVenda(99, true).empty());

    // An item saved through the mapping with its mark false stores null, so it counts again.
    auto item = std::move(todos[1]);
    item->StatusAtualizado = false;
    GetDao()->Update({QStringLiteral("statusatualizado")}, *item);
    EXPECT_EQ(Valor("select coalesce(statusatualizado::text, 'null') from produtovenda where sequencia = 9002"), "null");
    EXPECT_EQ(Sequencias(ItensDaVenda(20, false)), (std::vector<int>{primeiro, atualizado, terceiro}));
}

TEST_F(ItensVenda, LotesDoItemNaoCanceladosEmOrdemDeCodigo)
{
    Executa("insert into loteproduto (codloteproduto, numerolote, datacompra, datavalidade, codigoagregacao, quantidadelote) values "
            "(7, 'L7', '2024-01-02', '2025-01-02', 'AG7', 10), (8, 'L8', null, null, null, 5)");
    Executa("insert into loteprodutovendanf (codloteprodutovendanf, codloteproduto, sequenciaprodutovenda, qlote, cancelado) values "
            "(30, 8, 40, 1, false), (10, 7, 40, 2, false), (20, 7, 40, 3, true), (15, 99, 40, 4, false), (12, 7, 41, 5, false), "
            "(25, 7, 40, 6, null)");
    const auto lotes = controller::loteprodutovendanf::LotesDoItemVenda(40);
    std::vector<int> codigos;
    for (const auto& l : lotes)
        codigos.push_back(l->Codloteprodutovendanf);
    EXPECT_EQ(codigos, (std::vector<int>{10, 30}));
    EXPECT_EQ(lotes[0]->Numerolote, QStringLiteral("L7"));
    EXPECT_EQ(lotes[0]->Datavalidade, EncodeDate(2025, 1, 2));
    EXPECT_EQ(lotes[0]->Codigoagregacao, QStringLiteral("AG7"));
    EXPECT_EQ(lotes[0]->Qlote, 2);
    EXPECT_EQ(lotes[0]->Sequenciaprodutovenda, 40);
    EXPECT_TRUE(controller::loteprodutovendanf::LotesDoItemVenda(42).empty());
}
