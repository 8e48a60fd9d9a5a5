#pragma once
// The dashboard service's surroundings for tests: a company database with the dashboard key, the fake
// cloud dashboard as the configured address, and the service's log lines captured.
#include "BancoDashboard.h"
#include "dashboard/ControllerDashboardMovimento.h"
#include "dashboard/uDashboardEnvio.h"
#include "dashboard/uDashboardSync.h"
#include "fakes/FakeDashboard.h"
#include "platform/Configuracoes.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Relogio.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace QuorvaneTest {

inline const char* const ChaveDashboard = "chave-do-dashboard-7f3a";

class AmbienteDashboard : public BancoDashboard {
protected:
    void SetUp() override
    {
        BancoDashboard::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The program's log goes to a folder of the test's own.
        zv::DefinePastaPrograma(FPasta.path());
        Banco().Executa(std::string("update configuracao2 set apikeydashboard = '") + ChaveDashboard + "'");
        FFake = std::make_unique<fake::FakeDashboard>(ChaveDashboard);
        zv::DefineConfiguracaoTeste(QStringLiteral("zvapi"), QStringLiteral("url_base"), QString::fromStdString(FFake->UrlBase()));
        dashboard::DefineSaidaLogDashboard([this](const QString& linha) {
            std::lock_guard l(FTravaLog);
            FLog << linha;
        });
    }
    void TearDown() override
    {
        TDashboardSync::Finalizar();
        dashboard::DefineSaidaLogDashboard(nullptr);
        zv::LimpaConfiguracoesTeste();
        zv::DefineRelogio({});
        FFake.reset();
        BancoDashboard::TearDown();
        zv::DefinePastaPrograma(QString());
    }

    QStringList Log()
    {
        std::lock_guard l(FTravaLog);
        return FLog;
    }
    // The program's log file (QuorvaneIntegracao.log in the test's folder).
    QString ArquivoDeLog()
    {
        QFile f(zv::ArquivoLog());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // Waits for something that is to happen (never to show that something does not).
    static bool EsperaAte(const std::function<bool()>& condicao, int ms = 15000)
    {
        const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!condicao()) {
            if (std::chrono::steady_clock::now() > fim)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    // A stored movement of an issuer, as the store (or another program of the family) leaves it.
    void Grava(const QString& chave, const QString& cnpj = QStringLiteral("12345678000199"),
               const QString& situacao = QStringLiteral("FECHADA"), TDateTime snapshot = EncodeDateTime(2025, 6, 1, 12, 0, 0))
    {
        auto p = NovoPayload(chave, snapshot, {QStringLiteral("Pizza")}, chave);
        p->Movimento->Cnpj_emitente = cnpj;
        p->Movimento->Status_movimento = situacao;
        controller::dashboardmovimento::SalvarPayload(p.get(), 0, *FConexao);
    }
    std::string Situacao(const std::string& chave)
    {
        return Valor("select status_fila || '|' || tentativas || '|' || coalesce(ultimo_erro, '') from dashboard_movimento "
                     "where chave_integracao = '" + chave + "'");
    }

    QTemporaryDir FPasta;
    std::unique_ptr<fake::FakeDashboard> FFake;
    std::mutex FTravaLog;
    QStringList FLog;
    std::atomic<bool> FNaoParar{false};
};

} // namespace QuorvaneTest
