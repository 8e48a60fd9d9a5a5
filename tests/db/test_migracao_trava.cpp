// The wait for another copy that is migrating the same company database: bounded, told to the user, and
// over as soon as the other copy lets go. The wait's clock is driven by the test.
#include "migrations/uDMAtualizacao.h"
#include "platform/Configuracoes.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "support/BancoTeste.h"
#include "support/DialogosRoteiro.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

struct Gravador : zv::IStatusAtualizacao {
    std::vector<QString> eventos;
    void Mostrar() override { eventos.push_back("mostrar"); }
    void Fechar() override { eventos.push_back("fechar"); }
    void Status(const QString&) override {}
    void Barra(int, int) override {}
    void Titulo(const QString&) override {}
};

class TravaMigracao : public BancoTeste {
protected:
    TravaMigracao() { FBancoVazio = true; }

    void SetUp() override
    {
        BancoTeste::SetUp();
        ASSERT_TRUE(FPasta.isValid());
        zv::DefinePastaPrograma(FPasta.path());
        Banco().Executa("create table configuracao (codconfiguracao serial primary key, versaobanco varchar(20));"
                        "insert into configuracao (versaobanco) values (null);"
                        "create table execucao (script int)");
        const auto& s = Banco().Servidor();
        for (TzvConexao* c : {&FPrincipal, &FOutraCopia}) {
            c->Server = QString::fromStdString(s.host);
            c->Port = std::stoi(s.porta);
            c->Username = QString::fromStdString(s.usuario);
            c->Database = QString::fromStdString(Banco().Nome());
        }
        // Another copy of the program holds the migration lock of this database.
        FOutraCopia.Connect();
        FOutraCopia.Executa(QStringLiteral("select pg_advisory_lock(%1)").arg(zv::ChaveTravaAtualizacao));
        zv::DefineConfiguracaoTeste(QStringLiteral("migracao"), QStringLiteral("espera_trava_s"), QStringLiteral("120"));
    }
    void TearDown() override
    {
        zv::DefineRelogioEspera({});
        zv::LimpaConfiguracoesTeste();
        FOutraCopia.Disconnect();
        zv::DefinePastaPrograma(QString());
        BancoTeste::TearDown();
    }

    // Runs two scripts; each look at the wait's clock moves it 50 s on, and `aoConsultar` runs first.
    void Roda(const std::function<void(int consulta)>& aoConsultar = {})
    {
        zv::TDMAtualizacao dm(zv::TAtualizacaoBanco::DeTextos(
            {"insert into execucao (script) values (0);", "insert into execucao (script) values (1);"}));
        dm.StatusAtualizacao = &FStatus;
        zv::DefineRelogioEspera([this, aoConsultar] {
            if (aoConsultar)
                aoConsultar(FConsultas);
            return qint64(FConsultas++) * 50000;
        });
        dm.AtualizarBanco(FPrincipal, false, false);
    }

    QTemporaryDir FPasta;
    TzvConexao FPrincipal, FOutraCopia;
    Gravador FStatus;
    int FConsultas = 0;
    DialogosRoteirizados FDialogos;
};

} // namespace

TEST_F(TravaMigracao, AnotherCopyThatNeverLetsGoEndsTheWaitWithAMessage)
{
    Roda();
    // 0, 50, 100 s: still held; at 150 s the two minutes are over.
    EXPECT_EQ(FConsultas, 4);
    EXPECT_EQ(Banco().Valor("select count(*) from execucao"), "0");
    EXPECT_EQ(Banco().Valor("select coalesce(versaobanco, 'null') from configuracao"), "null");
    EXPECT_EQ(FStatus.eventos, (std::vector<QString>{"mostrar", "fechar"}));
    ASSERT_EQ(FDialogos->Mensagens().size(), 1);
    const QString m = FDialogos->Mensagens().front();
    EXPECT_TRUE(m.startsWith("Outra cópia do programa está atualizando o banco de dados")) << m.toStdString();
    EXPECT_TRUE(m.contains("há mais de 2 minutos")) << m.toStdString();
    // The other copy still holds its lock: nothing of ours was left behind on it.
    EXPECT_EQ(Banco().Valor("select count(*) from pg_locks l join pg_database d on d.oid = l.database "
                             "where l.locktype = 'advisory' and d.datname = current_database()"), "1");
}

TEST_F(TravaMigracao, TheRunGoesOnAsSoonAsTheOtherCopyLetsGo)
{
    Roda([this](int consulta) {
        if (consulta == 2)
            FOutraCopia.Executa(QStringLiteral("select pg_advisory_unlock(%1)").arg(zv::ChaveTravaAtualizacao));
    });
    EXPECT_EQ(Banco().Coluna("select script from execucao order by script"), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(Banco().Valor("select versaobanco from configuracao"), "1");
    EXPECT_TRUE(FDialogos->Mensagens().isEmpty());
}
