// Anota AI orders through the running program: listed over two pages, accepted on the partner, and
// imported as local deliveries with their items, add-ons, stock exits, payments and change.
#include "AmbienteE2E.h"

#include <gmock/gmock.h>

#include <QFile>

#include <algorithm>
#include <sys/inotify.h>
#include <unistd.h>

using namespace QuorvaneTest;
using namespace QuorvaneTest::e2e;
using V = std::vector<std::string>;

namespace {

class EstradaAnotaAI : public LojaE2E {
protected:
    // The delivery of an order in one line: type, fee, total, change, state; then its item rows
    // (product, quantity, total, add-on or not, stock moved) and its payments (method, paid, change).
    V Entrega(const std::string& id)
    {
        const std::string entrega = "(select codentrega from anotaaipedido where id = '" + id + "')";
        V r = Coluna("select tipo || '|' || taxaentrega::float8 || '|' || taxatotalgeral::float8 || '|' || coalesce(troco, 0)::float8 || '|' "
                     "|| status from entrega where codentrega = " + entrega);
        for (const auto& l : Coluna("select p.descricao || '|' || pe.quantidade::float8 || '|' || pe.valortotal::float8 || '|' || "
                                    "case when coalesce(pe.sequenciaacrescimo, 0) > 0 then 'adicional' else 'item' end || '|' || "
                                    "coalesce(pe.baixouestoque::text, '-') from produtoentrega pe join produto p using (codproduto) "
                                    "where pe.codentrega = " + entrega + " order by pe.sequencia"))
            r.push_back(l);
        for (const auto& l : Coluna("select f.descricao || '|' || pp.valorpago::float8 || '|' || coalesce(pp.troco, 0)::float8 "
                                    "from pagamentoparcial pp join formapagamento f using (codformapagamento) where pp.codentrega = "
                                    + entrega + " order by pp.codpagamentoparcial"))
            r.push_back("pago " + l);
        return r;
    }
};

TEST_F(EstradaAnotaAI, PedidosDeDuasPaginasViramUmaEntregaCadaComEstoqueEPagamentos)
{
    LigaAnotaAI();
    FAnota.DefineLimite(3);
    const int xburguer = Produto("X-BURGUER"), xsalada = Produto("X-SALADA"), refri = Produto("REFRIGERANTE LATA 350ML"),
              agua = Produto("ÁGUA MINERAL 500ML"), suco = Produto("SUCO NATURAL 500ML"), batata = Produto("BATATA FRITA PORÇÃO");
    const std::map<int, double> antes{{xburguer, Estoque(xburguer)}, {xsalada, Estoque(xsalada)}, {refri, Estoque(refri)},
                                      {agua, Estoque(agua)},         {suco, Estoque(suco)},       {batata, Estoque(batata)}};

    // With add-ons, paid in cash with change.
    FAnota.AdicionaPedido("a1", "0",
                          PedidoAnota("a1", 101,
                                      {{xburguer, "X-Burguer", 2, 24.9, {{batata, "Batata extra", 1, 5}}}, {refri, "Refrigerante", 1, 6}},
                                      {{"money", 65.8, 100}}));
    // Paid in two methods.
    FAnota.AdicionaPedido("a2", "0", PedidoAnota("a2", 102, {{agua, "Água", 3, 3.5}}, {{"pix", 10}, {"card", 5.5, 0, "Cartão de Crédito"}}));
    // Picked up at the counter, no delivery fee.
    FAnota.AdicionaPedido("a3", "0", PedidoAnota("a3", 103, {{suco, "Suco", 1, 9}}, {{"money", 9}}, "TAKE", 0));
    // On the second page: one add-on twice.
    FAnota.AdicionaPedido("a4", "0", PedidoAnota("a4", 104, {{xsalada, "X-Salada", 1, 26.9, {{batata, "Batata extra", 2, 4}}}}, {{"debit", 39.9}}));

    IniciaPrograma();
    ASSERT_TRUE(EsperaAte([&] { return Valor("select count(*) from anotaaipedido where coalesce(codentrega, 0) > 0") == "4"; }, 90000))
        << Valor("select string_agg(id || ': ' || coalesce(erroimportacao, ''), ' / ') from anotaaipedido");

    V aceitos = FAnota.Aceitos();
    std::sort(aceitos.begin(), aceitos.end());
    EXPECT_EQ(aceitos, (V{"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(Valor("select count(*) || '|' || count(distinct codentrega) from anotaaipedido"), "4|4");
    EXPECT_EQ(Valor("select count(*) from entrega"), "4");
    EXPECT_EQ(Valor("select count(*) from anotaaipedido where coalesce(erroimportacao, '') <> ''"), "0");

    EXPECT_EQ(Entrega("a1"), (V{"ENTREGA|5|65.8|34.2|Aberta", "X-BURGUER|2|49.8|item|true", "BATATA FRITA PORÇÃO|1|5|adicional|true",
                                "REFRIGERANTE LATA 350ML|1|6|item|true", "pago DINHEIRO|100|34.2"}));
    EXPECT_EQ(Entrega("a2"), (V{"ENTREGA|5|15.5|0|Aberta", "ÁGUA MINERAL 500ML|3|10.5|item|true", "pago PIX|10|0",
                                "pago CARTÃO DE CRÉDITO|5.5|0"}));
    EXPECT_EQ(Entrega("a3"), (V{"BALCAO|0|9|0|Aberta", "SUCO NATURAL 500ML|1|9|item|true", "pago DINHEIRO|9|0"}));
    EXPECT_EQ(Entrega("a4"), (V{"ENTREGA|5|39.9|0|Aberta", "X-SALADA|1|26.9|item|true", "BATATA FRITA PORÇÃO|2|8|adicional|true",
                                "pago CARTÃO DE DÉBITO|39.9|0"}));

    // Stock taken once per item and add-on.
    const std::map<int, double> tirado{{xburguer, 2}, {xsalada, 1}, {refri, 1}, {agua, 3}, {suco, 1}, {batata, 3}};
    for (const auto& [produto, quantidade] : tirado)
        EXPECT_DOUBLE_EQ(Estoque(produto), antes.at(produto) - quantidade) << produto;

    // Every request carried the partner token (the fake refuses others), and the second page was read.
    bool segundaPagina = false;
    for (const auto& r : FAnota.Requisicoes())
        if (r.caminho == "/partnerauth/ping/list" && r.Parametro("currentpage") == "2")
            segundaPagina = true;
    EXPECT_TRUE(segundaPagina);

    // Later polls import nothing again; the program ends as the session ends.
    const size_t listas = RequisicoesAnota("/ping/list");
    ASSERT_TRUE(EsperaAte([&] { return RequisicoesAnota("/ping/list") >= listas + 4; }, 30000));
    EXPECT_EQ(Valor("select count(*) from entrega"), "4");
    EXPECT_EQ(FAnota.Aceitos().size(), 4u);
    EXPECT_TRUE(Programa().Encerra());
}

TEST_F(EstradaAnotaAI, UmPedidoNovoTocaACampainhaEOProgramaTerminaCom0)
{
    // As a shop has it: the bell beside the program, automatic acceptance off, so a new order rings.
    ASSERT_TRUE(QDir().mkpath(FPasta.Arquivo(QStringLiteral("Sons"))));
    const QString campainha = FPasta.Arquivo(QStringLiteral("Sons/campainha.wav"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVANE_CAMPAINHA), campainha));
    // The player opens the file when it plays it.
    const int aviso = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(aviso, 0);
    ASSERT_GE(inotify_add_watch(aviso, campainha.toLocal8Bit().constData(), IN_OPEN), 0);
    const auto tocou = [aviso] {
        char eventos[4096];
        return ::read(aviso, eventos, sizeof eventos) > 0;
    };
    LigaAnotaAI(false);
    FAnota.AdicionaPedido("b1", "0", PedidoAnota("b1", 201, {{Produto("X-BURGUER"), "X-Burguer", 1, 24.9}}, {{"money", 29.9}}));
    IniciaPrograma();
    ASSERT_TRUE(EsperaAte([&] { return Valor("select count(*) from anotaaipedido where id = 'b1'") == "1"; }, 90000));
    const bool ouvida = EsperaAte(tocou, 60000);
    ::close(aviso);
    ASSERT_TRUE(ouvida) << "the bell was never played";
    EXPECT_TRUE(FAnota.Aceitos().empty());
    // The sound object goes before the application does: an ordinary end, not a crash.
    EXPECT_TRUE(Programa().Encerra());
}

} // namespace
