// The database server restarted under the running program (on a cluster of the test's own): the program
// says in its log that it lost the database, keeps running, reconnects by itself, and its next cycles
// import what arrived meanwhile and post the outbox; nothing is imported twice.
#include "AmbienteE2E.h"

using namespace QuorvaneTest;
using namespace QuorvaneTest::e2e;

namespace {

class BancoReinicia : public LojaE2E {
protected:
    BancoReinicia() { FClusterProprio = true; }
    std::string Importados() { return ValorSeDer("select count(*) from anotaaipedido where coalesce(codentrega, 0) > 0"); }
};

TEST_F(BancoReinicia, OProgramaReconectaEImportaOQueChegouSemDobrar)
{
    LigaAnotaAI();
    LigaDashboard();
    NovoDashboard();
    const int xburguer = Produto("X-BURGUER");
    const double antes = Estoque(xburguer);
    const auto pedido = [&](const std::string& id, int n) {
        FAnota.AdicionaPedido(id, "0", PedidoAnota(id, n, {{xburguer, "X-Burguer", 2, 20}}, {{"money", 45}}));
    };
    pedido("r1", 1);
    pedido("r2", 2);
    IniciaPrograma();
    ASSERT_TRUE(EsperaAte([&] { return Importados() == "2"; }, 60000));

    // The server goes down while the program polls every second; orders arrive meanwhile.
    const int errosAntes = VezesNoLog(QStringLiteral("Função      : ConsultaPedidos"));
    FCluster->Para();
    pedido("r3", 3);
    pedido("r4", 4);
    ASSERT_TRUE(EsperaAte([&] { return VezesNoLog(QStringLiteral("Função      : ConsultaPedidos")) > errosAntes; }, 60000))
        << "a perda do banco não foi registrada";
    ASSERT_TRUE(Programa().Rodando());

    // Back on the same port: the next cycles catch up.
    FCluster->Inicia();
    ASSERT_TRUE(EsperaAte([&] { return Importados() == "4"; }, 90000))
        << Valor("select string_agg(id || ': ' || coalesce(erroimportacao, ''), ' / ') from anotaaipedido");
    GravaOutbox("B1");
    ASSERT_TRUE(EsperaAte([&] { return FDashboard->Recebidos("B1") == 1; }, 60000));

    EXPECT_EQ(Valor("select count(*) || '|' || count(distinct codentrega) from anotaaipedido"), "4|4");
    EXPECT_EQ(Valor("select count(*) from entrega"), "4");
    EXPECT_EQ(Valor("select count(*) from produtoentrega"), "4");
    EXPECT_EQ(Valor("select count(*) from pagamentoparcial"), "4");
    EXPECT_DOUBLE_EQ(Estoque(xburguer), antes - 8);
    EXPECT_EQ(FAnota.Aceitos().size(), 4u);
    EXPECT_TRUE(Programa().Encerra());
}

} // namespace
