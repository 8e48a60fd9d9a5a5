// The synchronisation service with its two threads against the fake dashboard and a real database:
// start after login, the queue stored at the end, stores retried while the database is away, and a
// stop that does not hang on a stalled dashboard.
#include "AmbienteDashboard.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace QuorvaneTest;
using namespace dashboard;

namespace {

class Servico : public AmbienteDashboard {
protected:
    void TearDown() override
    {
        if (FBancoFechado)
            PermiteConexoes(true);
        AmbienteDashboard::TearDown();
    }
    // New connections to the test database refused (the ones open stay): the database "away".
    void PermiteConexoes(bool permite)
    {
        ExecutaSql(Banco().Servidor().ConnInfo("postgres"),
                   "alter database " + Banco().Nome() + " allow_connections " + (permite ? "true" : "false"));
        FBancoFechado = !permite;
    }
    void Enfileira(const QString& chave)
    {
        auto p = NovoPayload(chave, EncodeDateTime(2025, 6, 1, 12, 0, 0), {QStringLiteral("Pizza")}, chave);
        Enfileirar(p, 0, QStringLiteral("Teste ") + chave);
    }
    bool LogContem(const QString& trecho)
    {
        for (const QString& l : Log())
            if (l.contains(trecho))
                return true;
        return false;
    }

    bool FBancoFechado = false;
};

TEST_F(Servico, IniciarEnviaOQueOutroProgramaDeixou)
{
    Grava(QStringLiteral("K1"));
    Grava(QStringLiteral("K2"));
    FFake->FalhaCom(503);
    TDashboardSync::Iniciar();
    ASSERT_TRUE(EsperaAte([this] { return Valor("select count(*) from dashboard_movimento where status_fila = 'ERRO'") == "2"; }));

    // The dashboard back and the retry time come: both sent, each once.
    FFake->Normaliza();
    Banco().Executa("update dashboard_movimento set proxima_tentativa_em = localtimestamp");
    TDashboardSync::Sinalizar();
    ASSERT_TRUE(EsperaAte([this] { return Valor("select count(*) from dashboard_movimento where status_fila = 'ENVIADO'") == "2"; }));
    EXPECT_EQ(FFake->Recebidos("K1"), 1u);
    EXPECT_EQ(FFake->Recebidos("K2"), 1u);

    // A payload queued while the service runs is stored and sent.
    Enfileira(QStringLiteral("K3"));
    ASSERT_TRUE(EsperaAte([this] { return FFake->Recebidos("K3") == 1; }));
}

TEST_F(Servico, ChaveEmBrancoDesligaOServico)
{
    Banco().Executa("update configuracao2 set apikeydashboard = '   '");
    EXPECT_FALSE(DashboardHabilitado());
    Banco().Executa(std::string("update configuracao2 set apikeydashboard = '") + ChaveDashboard + "'");
    EXPECT_TRUE(DashboardHabilitado());

    // A batch keeps the state it opened with, to its outermost end.
    TDashboardSync::FinalizarLote();   // none open: nothing changes
    TDashboardSync::IniciarLote();
    TDashboardSync::IniciarLote();
    Banco().Executa("update configuracao2 set apikeydashboard = null");
    EXPECT_TRUE(DashboardHabilitadoNoLote());
    TDashboardSync::FinalizarLote();
    EXPECT_TRUE(DashboardHabilitadoNoLote());
    TDashboardSync::FinalizarLote();
    EXPECT_FALSE(DashboardHabilitadoNoLote());
}

TEST_F(Servico, FinalizarGravaAFilaInteira)
{
    for (int i = 1; i <= 100; ++i)
        Enfileira(QStringLiteral("F%1").arg(i));
    TDashboardSync::Finalizar();
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento"), "100");
    EXPECT_EQ(TDashboardSync::QuantidadeNaFila(), 0);
}

TEST_F(Servico, GravacaoQueFalhaEhRepetida)
{
    TDashboardSync::Iniciar();
    PermiteConexoes(false);
    Enfileira(QStringLiteral("R1"));
    ASSERT_TRUE(EsperaAte([this] { return LogContem(QStringLiteral("DashboardSync[Teste R1]")); }));
    EXPECT_EQ(TDashboardSync::QuantidadeNaFila(), 1);
    PermiteConexoes(true);
    ASSERT_TRUE(EsperaAte([this] { return FFake->Recebidos("R1") == 1; }));
    EXPECT_EQ(Valor("select count(*) from dashboard_movimento"), "1");

    // A payload that can never be stored is dropped, and the drop is in the program's log.
    auto semChave = NovoPayload(QString(), EncodeDateTime(2025, 6, 1, 12, 0, 0), {}, QStringLiteral("0"));
    Enfileirar(semChave, 0, QStringLiteral("Teste sem chave"));
    ASSERT_TRUE(EsperaAte([this] { return ArquivoDeLog().contains(QStringLiteral("Chave de integracao do dashboard nao informada")); }));
    EXPECT_TRUE(ArquivoDeLog().contains(QStringLiteral("Teste sem chave")));
    EXPECT_EQ(TDashboardSync::QuantidadeNaFila(), 0);
}

TEST_F(Servico, EncerramentoComOBancoForaRegistraCadaPerda)
{
    zv::DefineConfiguracaoTeste(QStringLiteral("dashboard"), QStringLiteral("espera_finalizacao_ms"), QStringLiteral("300"));
    TDashboardSync::Iniciar();
    PermiteConexoes(false);
    for (const char* k : {"P1", "P2", "P3"})
        Enfileira(QString::fromLatin1(k));
    TDashboardSync::Finalizar();
    const QString log = ArquivoDeLog();
    for (const char* k : {"P1", "P2", "P3"})
        EXPECT_TRUE(log.contains(QStringLiteral("(chave %1)").arg(QLatin1String(k)))) << k;
    EXPECT_EQ(TDashboardSync::QuantidadeNaFila(), 0);
}

// A post under way when the program ends is completed when the dashboard answers within the wait, so
// the rows it took are not sent again at the next start.
TEST_F(Servico, EncerramentoCompletaOEnvioEmCurso)
{
    Grava(QStringLiteral("T1"));
    FFake->Latencia(1500);
    TDashboardSync::Iniciar();
    ASSERT_TRUE(EsperaAte([this] { return FFake->EmAndamento() == 1; }));
    TDashboardSync::Finalizar();
    EXPECT_EQ(Situacao("T1"), "ENVIADO|1|");
    EXPECT_EQ(FFake->Recebidos("T1"), 1u);
}

// A dashboard that does not answer holds the end no longer than the wait: the post is aborted past it
// and its rows are due again at once.
TEST_F(Servico, EncerramentoNaoEsperaDashboardTravado)
{
    zv::DefineConfiguracaoTeste(QStringLiteral("dashboard"), QStringLiteral("espera_finalizacao_ms"), QStringLiteral("300"));
    Grava(QStringLiteral("T1"));
    FFake->Trava();
    TDashboardSync::Iniciar();
    ASSERT_TRUE(EsperaAte([this] { return FFake->EmAndamento() == 1; }));
    const auto inicio = std::chrono::steady_clock::now();
    TDashboardSync::Finalizar();
    // Well under the 15-second request time-out: the request in flight was aborted.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
    EXPECT_EQ(Situacao("T1"), "ERRO|1|Envio ao dashboard interrompido pelo encerramento do programa");
    EXPECT_EQ(Valor("select proxima_tentativa_em <= localtimestamp from dashboard_movimento"), "t");
}

// With a key but no usable address (none, or plain HTTP to another computer) the service says so as it
// starts (the sender's cycles then say it at most once an hour while rows are due:
// Envio.SemEnderecoAsLinhasEsperam).
TEST_F(Servico, SemEnderecoODiz)
{
    zv::DefineRelogio([] { return QDateTime(QDate(2026, 3, 10), QTime(8, 0)); });
    Grava(QStringLiteral("K1"));
    const std::pair<QString, QString> casos[] = {{QString(), QStringLiteral("Dashboard sem endereço")},
                                                 {QStringLiteral("http://dashboard.example.com/api/"),
                                                  QStringLiteral("Dashboard com endereço recusado")},
                                                 {QStringLiteral("usuario:Senha@nuvem.exemplo.com.br/api/"),
                                                  QStringLiteral("é \"***@nuvem.exemplo.com.br/api/\"")}};
    for (const auto& [url, linha] : casos) {
        SCOPED_TRACE(url.toStdString());
        zv::DefineConfiguracaoTeste(QStringLiteral("zvapi"), QStringLiteral("url_base"), url);
        TDashboardSync::Iniciar();
        EXPECT_EQ(ArquivoDeLog().count(linha), 1);
        EXPECT_TRUE(LogContem(linha));
        TDashboardSync::Finalizar();
    }
    EXPECT_FALSE(ArquivoDeLog().contains(QLatin1String("Senha")));
    EXPECT_FALSE(Log().join(QLatin1Char('\n')).contains(QLatin1String("Senha")));
}

} // namespace
