// The program's migration progress window, installed where the runner reports its progress, on a real
// database with a small script collection of our own.
#include "app/uStatusAtualizacao.h"
#include "migrations/uDMAtualizacao.h"
#include "platform/PastaPrograma.h"
#include "support/BancoTeste.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace QuorvaneTest;

namespace {

class StatusAtualizacao : public BancoTeste {
protected:
    StatusAtualizacao() { FBancoVazio = true; }

    void SetUp() override
    {
        BancoTeste::SetUp();
        ASSERT_TRUE(FPasta.isValid());
        zv::DefinePastaPrograma(FPasta.path());
        Banco().Executa("create table configuracao (codconfiguracao serial primary key, versaobanco varchar(20));"
                        "insert into configuracao (versaobanco) values (null)");
        const auto& s = Banco().Servidor();
        FPrincipal.Server = QString::fromStdString(s.host);
        FPrincipal.Port = std::stoi(s.porta);
        FPrincipal.Username = QString::fromStdString(s.usuario);
        FPrincipal.Database = QString::fromStdString(Banco().Nome());
        zv::DefineConexaoPrincipal([this] { return &FPrincipal; });
    }
    void TearDown() override
    {
        zv::DefineFabricaStatus(nullptr);
        zv::DefineColecaoScripts(nullptr);
        zv::DefineConexaoPrincipal(nullptr);
        zv::DefinePastaPrograma(QString());
        BancoTeste::TearDown();
    }

    QTemporaryDir FPasta;
    TzvConexao FPrincipal;
};

// The window of the current module.
zv::TFStatusAtualizacao* Janela()
{
    zv::TFStatusAtualizacao* j = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<zv::TFStatusAtualizacao*>(w); s && zv::DMAtualizacao()
            && static_cast<zv::IStatusAtualizacao*>(s) == zv::DMAtualizacao()->StatusAtualizacao)
            j = s;
    return j;
}

} // namespace

// Shown during the run with the status drawn on the bar, closed at the end; a check that finds nothing
// pending never shows it.
TEST_F(StatusAtualizacao, ShowsTheStepOnTheBarAndClosesAtTheEnd)
{
    zv::DefineColecaoScripts(zv::TAtualizacaoBanco::DeTextos({"select 1;", "select 2;"}));
    // The window the program installs at start-up.
    zv::DefineFabricaStatus([] { return zv::TFStatusAtualizacao::Nova(); });
    zv::VerificarAtualizacao(0, true, false, false);

    zv::TFStatusAtualizacao* j = Janela();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->LbStatus->text(), "Atualizando Banco de Dados Etapa : 1 De : 1");
    EXPECT_EQ(j->LbStatus->parentWidget(), j->ProgressBar1);
    EXPECT_EQ(j->ProgressBar1->value(), 1);
    EXPECT_EQ(j->LbAguarde->text(), "Aguarde Realizando Atualização do Sistema.");
    EXPECT_EQ(j->size(), QSize(593, 226));
    EXPECT_TRUE(j->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(Banco().Valor("select versaobanco from configuracao"), "1");

    zv::VerificarAtualizacao(0, true, false, false);
    j = Janela();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->LbStatus->text(), "...");
    EXPECT_FALSE(j->isVisible());
}
