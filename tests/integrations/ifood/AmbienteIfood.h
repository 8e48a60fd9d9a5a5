#pragma once
// The iFood client against the fake merchant API: a clone of the migrated company database behind TDM1,
// the settings pointing at the fake server, a fixed clock, scripted dialogs, a browser that only records
// the addresses it is asked to open, and the log in a temporary program folder.
#include "fakes/FakeIfood.h"
#include "integrations/ifood/uCIfood.h"
#include "platform/Configuracoes.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Relogio.h"
#include "support/BancoEmpresa.h"
#include "support/DialogosRoteiro.h"

#include <QFile>
#include <QTemporaryDir>

#include <ctime>
#include <memory>

namespace QuorvaneTest {

// The shop's zone, fixed: UTC-3 without daylight saving.
inline const bool FusoIfood = [] {
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    return true;
}();

class AmbienteIfood : public BancoEmpresa {
protected:
    void SetUp() override
    {
        BancoEmpresa::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AponteParaFake(FFake.Url());
        zv::DefineConfiguracaoTeste(QStringLiteral("ifood"), QStringLiteral("client_id"), QString::fromLatin1(fake::FakeIfood::ClientId));
        zv::DefineConfiguracaoTeste(QStringLiteral("ifood"), QStringLiteral("client_secret"),
                                    QString::fromLatin1(fake::FakeIfood::ClientSecret));
        zv::DefinePastaPrograma(FPasta.path());
        zv::DefineRelogio([this] { return FAgora; });
        FDialogos = std::make_unique<DialogosRoteirizados>();
        DefineAbridorEndereco([this](const QString& endereco) {
            FAbertos << endereco;
            return true;
        });
        FCliente = std::make_unique<TCIfood>();
    }

    void TearDown() override
    {
        FCliente.reset();
        DefineAbridorEndereco({});
        DefineJanelaLojasIfood({});
        FDialogos.reset();
        zv::DefineRelogio({});
        zv::LimpaConfiguracoesTeste();
        zv::DefinePastaPrograma(QString());
        BancoEmpresa::TearDown();
    }

    static void AponteParaFake(const std::string& url)
    {
        zv::DefineConfiguracaoTeste(QStringLiteral("ifood"), QStringLiteral("url_base"), QString::fromStdString(url));
    }

    // The activation as the user goes through it, with the code the fake expects.
    void Ativa()
    {
        (*FDialogos)->RespondeCampo(true, QString::fromLatin1(fake::FakeIfood::CodigoAutorizacao));
        ASSERT_TRUE(FCliente->GetUserCode());
        ASSERT_FALSE(FFake.TokenAtual().empty());
    }

    std::vector<std::string> Coluna(const std::string& sql) { return Banco().Coluna(sql); }
    std::string Integracao(const std::string& coluna) { return Valor("select " + coluna + " from integracao"); }

    QString Log() const
    {
        QFile f(zv::ArquivoLog());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    fake::FakeIfood FFake;
    QTemporaryDir FPasta;
    QDateTime FAgora{QDate(2026, 3, 10), QTime(10, 0, 0)};
    QStringList FAbertos;
    std::unique_ptr<DialogosRoteirizados> FDialogos;
    std::unique_ptr<TCIfood> FCliente;
};

} // namespace QuorvaneTest
