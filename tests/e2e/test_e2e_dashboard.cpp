// The dashboard leg of the running program: movements another program of the family leaves in the
// outbox reach the cloud dashboard once each; while the dashboard is down they wait, with the failure on
// their rows, and go when it is back.
#include "AmbienteE2E.h"

using namespace QuorvaneTest;
using namespace QuorvaneTest::e2e;

namespace {

class EstradaDashboard : public LojaE2E {
protected:
    std::string Situacao(const std::string& chave)
    {
        return Valor("select status_fila from dashboard_movimento where chave_integracao = '" + chave + "'");
    }
    int Enviadas() { return Inteiro("select count(*) from dashboard_movimento where status_fila = 'ENVIADO'"); }
};

TEST_F(EstradaDashboard, OutboxDeOutroProgramaChegaUmaVezEEsperaOPainelVoltar)
{
    LigaDashboard();
    NovoDashboard();
    for (const char* k : {"D1", "D2", "D3"})
        GravaOutbox(k);
    IniciaPrograma();
    // Left before the start: they go at once. Written while it runs: at the sender's next cycle.
    ASSERT_TRUE(EsperaAte([&] { return Enviadas() == 3; }, 60000));
    GravaOutbox("D4");
    ASSERT_TRUE(EsperaAte([&] { return Enviadas() == 4; }, 60000));
    for (const char* k : {"D1", "D2", "D3", "D4"})
        EXPECT_EQ(FDashboard->Recebidos(k), 1u) << k;
    EXPECT_TRUE(FDashboard->Recusas().empty());
    EXPECT_EQ(FDashboard->Envios().front().cnpj, Cnpj);

    // The dashboard goes away: the rows written meanwhile fail with the reason on them, and wait.
    const int porta = FDashboard->Servidor().Porta();
    FDashboard.reset();
    GravaOutbox("D5");
    GravaOutbox("D6", 25.5);
    ASSERT_TRUE(EsperaAte([&] {
        return Valor("select count(*) from dashboard_movimento where chave_integracao in ('D5', 'D6') and status_fila = 'ERRO' "
                     "and tentativas >= 1 and coalesce(ultimo_erro, '') <> '' and proxima_tentativa_em > localtimestamp") == "2";
    }, 60000)) << Valor("select string_agg(chave_integracao || ' ' || status_fila || ' ' || coalesce(ultimo_erro, ''), ' / ') from dashboard_movimento");
    EXPECT_EQ(Enviadas(), 4);

    // Back where it was: they go, once each, and nothing sent before goes again.
    NovoDashboard(porta);
    ASSERT_TRUE(EsperaAte([&] { return Enviadas() == 6; }, 120000));
    EXPECT_EQ(FDashboard->Recebidos("D5"), 1u);
    EXPECT_EQ(FDashboard->Recebidos("D6"), 1u);
    EXPECT_EQ(FDashboard->TotalAceitos(), 2u);
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento where status_fila = 'ENVIADO' and coalesce(ultimo_erro, '') = '' "
                    "and enviado_em is not null"), "6");
    EXPECT_TRUE(Programa().Encerra());
}

} // namespace
