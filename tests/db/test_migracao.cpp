// The migration runner on a real PostgreSQL database, with small script collections of our own.
#include "migrations/uDMAtualizacao.h"
#include "platform/Configuracoes.h"
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "support/BancoTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace QuorvaneTest;

namespace {

struct Gravador : zv::IStatusAtualizacao {
    std::vector<QString> eventos;
    int barraPosicao = -1, barraMaximo = -1;
    void Mostrar() override { eventos.push_back("mostrar"); }
    void Fechar() override { eventos.push_back("fechar"); }
    void Status(const QString& t) override { eventos.push_back(t); }
    void Barra(int p, int m) override { barraPosicao = p; barraMaximo = m; }
    void Titulo(const QString& t) override { eventos.push_back("titulo:" + t); }
    std::vector<QString> Textos() const
    {
        std::vector<QString> r;
        for (const auto& e : eventos)
            if (e.startsWith("Atualizando"))
                r.push_back(e);
        return r;
    }
};

// A database holding only what the runner reads: the configuration row with its version.
class Migracao : public BancoTeste {
protected:
    Migracao() { FBancoVazio = true; }

    void SetUp() override
    {
        BancoTeste::SetUp();
        ASSERT_TRUE(FPasta.isValid());
        zv::DefinePastaPrograma(FPasta.path());
        Banco().Executa("create table configuracao (codconfiguracao serial primary key, versaobanco varchar(20));"
                        "insert into configuracao (versaobanco) values (null);"
                        "create table execucao (script int, momento timestamp default clock_timestamp())");
        const auto& s = Banco().Servidor();
        FPrincipal.Server = QString::fromStdString(s.host);
        FPrincipal.Port = std::stoi(s.porta);
        FPrincipal.Username = QString::fromStdString(s.usuario);
        FPrincipal.Database = QString::fromStdString(Banco().Nome());
    }
    void TearDown() override
    {
        zv::DefinePastaPrograma(QString());
        BancoTeste::TearDown();
    }

    std::string Versao() { return Banco().Valor("select versaobanco from configuracao"); }
    QString Log() const
    {
        QFile f(zv::ArquivoLog());
        return f.open(QIODevice::ReadOnly) ? zv::Regional::DeWindows1252(f.readAll()) : QString();
    }
    void Roda(zv::TDMAtualizacao& dm) { dm.AtualizarBanco(FPrincipal, false, false); }

    QTemporaryDir FPasta;
    TzvConexao FPrincipal;
};

std::shared_ptr<zv::TAtualizacaoBanco> colecao(std::vector<std::string> textos)
{
    return zv::TAtualizacaoBanco::DeTextos(textos);
}

} // namespace

TEST_F(Migracao, BancoNovoRodaTudoEmOrdemMostraEtapasERegistraFalhas)
{
    auto scripts = colecao({
        "alter table configuracao add datanascimentoobrigatorio boolean default false;",
        "create table t (a int);\ninsert into t values (1);\ninsert into tabela_que_nao_existe values (1);\ninsert into t values (2);",
        "",
        "-- 0003: nothing but a note\n",
        "insert into execucao (script) values (4); insert into t values (3);",
    });
    zv::TDMAtualizacao dm(scripts);
    Gravador g;
    dm.StatusAtualizacao = &g;
    Roda(dm);

    EXPECT_EQ(Versao(), "4");
    EXPECT_EQ(Banco().Coluna("select a from t order by a"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Banco().Valor("select count(*) from information_schema.columns where column_name = 'datanascimentoobrigatorio'"), "1");
    EXPECT_EQ(g.Textos(), (std::vector<QString>{"Atualizando Banco de Dados", "Atualizando Banco de Dados Etapa : 0 De : 4",
                                                "Atualizando Banco de Dados Etapa : 1 De : 4", "Atualizando Banco de Dados Etapa : 2 De : 4",
                                                "Atualizando Banco de Dados Etapa : 3 De : 4", "Atualizando Banco de Dados Etapa : 4 De : 4"}));
    EXPECT_EQ(g.eventos.front(), "mostrar");
    EXPECT_EQ(g.eventos.back(), "fechar");
    EXPECT_EQ(g.barraPosicao, 4);
    EXPECT_EQ(g.barraMaximo, 5);
    EXPECT_EQ(dm.Resumo().Falhas, 1);

    // The skipped statement leaves its trace: script, server message and the statement itself.
    const QString log = Log();
    EXPECT_TRUE(log.contains("Script 1")) << log.toStdString();
    EXPECT_TRUE(log.contains("tabela_que_nao_existe")) << log.toStdString();
    EXPECT_TRUE(log.contains("insert into tabela_que_nao_existe values (1)")) << log.toStdString();

    // A current database: nothing runs, nothing is shown.
    Gravador g2;
    zv::TDMAtualizacao dm2(scripts);
    dm2.StatusAtualizacao = &g2;
    Roda(dm2);
    EXPECT_TRUE(g2.eventos.empty());
    EXPECT_EQ(dm2.Resumo().Comandos, 0);
    EXPECT_EQ(Banco().Valor("select count(*) from execucao"), "1");
}

TEST_F(Migracao, ComecaNoScriptSeguinteAVersaoGravada)
{
    std::vector<std::string> textos(2340);
    textos[2000] = "insert into execucao (script) values (2000);";
    textos[2001] = "insert into execucao (script) values (2001);";
    textos[2339] = "insert into execucao (script) values (2339);";
    zv::TDMAtualizacao dm(colecao(textos));
    Gravador g;
    dm.StatusAtualizacao = &g;
    Banco().Executa("update configuracao set versaobanco = '2000'");
    Roda(dm);

    ASSERT_GE(g.Textos().size(), 2u);
    EXPECT_EQ(g.Textos()[1], "Atualizando Banco de Dados Etapa : 2001 De : 2339");
    EXPECT_EQ(g.Textos().back(), "Atualizando Banco de Dados Etapa : 2339 De : 2339");
    EXPECT_EQ(Versao(), "2339");
    EXPECT_EQ(Banco().Coluna("select script from execucao order by script"), (std::vector<std::string>{"2001", "2339"}));
    EXPECT_EQ(dm.Resumo().Scripts, 339);
}

TEST_F(Migracao, ScriptsDeRecuperacaoRodamDeNovoQuandoOTextoMuda)
{
    Banco().Executa("create table config (codconfig serial primary key, chave varchar(255), nome varchar(255), "
                    "identificador varchar(255) default '', conteudo text)");
    std::vector<std::string> textos = {"create table t (a int);", "insert into execucao (script) values (1);",
                                       "insert into execucao (script) values (2);"};
    auto roda = [&] {
        zv::TDMAtualizacao dm(colecao(textos));
        dm.PrimeiroScriptRepetivel = 1;
        Gravador g;
        dm.StatusAtualizacao = &g;
        Roda(dm);
        return std::make_pair(dm.Resumo().Scripts, g.Textos());
    };
    auto execucoes = [&] { return Banco().Coluna("select script from execucao order by momento, script"); };

    EXPECT_EQ(roda().first, 3);
    EXPECT_EQ(execucoes(), (std::vector<std::string>{"1", "2"}));

    // The same texts: a current database runs nothing.
    EXPECT_EQ(roda().first, 0);

    // A newer program's catch-up script: it alone runs again, and only once; the version stays.
    textos[2] = "insert into execucao (script) values (22);";
    const auto [scripts, etapas] = roda();
    EXPECT_EQ(scripts, 1);
    EXPECT_EQ(etapas, (std::vector<QString>{"Atualizando Banco de Dados Etapa : 2 De : 2"}));
    EXPECT_EQ(roda().first, 0);
    EXPECT_EQ(execucoes(), (std::vector<std::string>{"1", "2", "22"}));
    EXPECT_EQ(Versao(), "2");

    // A script before the catch-up ones never runs twice, whatever its text.
    textos[0] = "create table t2 (a int);";
    EXPECT_EQ(roda().first, 0);
    EXPECT_EQ(Banco().Valor("select count(*) from pg_tables where tablename = 't2'"), "0");

    // A database that went through the catch-up scripts before their fingerprints were kept.
    Banco().Executa("delete from config");
    EXPECT_EQ(roda().first, 2);
    EXPECT_EQ(execucoes(), (std::vector<std::string>{"1", "2", "22", "1", "22"}));
}

TEST_F(Migracao, VersaoVaziaOuSemLinhaRodaDesdeOZero)
{
    auto scripts = colecao({"insert into execucao (script) values (0);", "insert into execucao (script) values (1);"});
    Banco().Executa("update configuracao set versaobanco = ''");
    zv::TDMAtualizacao dm(scripts);
    Roda(dm);
    EXPECT_EQ(Versao(), "1");

    // Without the configuration row the version is written into a new one.
    Banco().Executa("delete from configuracao; delete from execucao");
    zv::TDMAtualizacao dm2(scripts);
    Roda(dm2);
    EXPECT_EQ(Banco().Coluna("select versaobanco from configuracao"), std::vector<std::string>{"1"});
    EXPECT_EQ(Banco().Valor("select count(*) from execucao"), "2");
}

TEST_F(Migracao, TransacaoDeUmScriptNaoContaminaOsSeguintes)
{
    auto scripts = colecao({
        "create table t (a int);",
        // A failing statement inside BEGIN … COMMIT undoes the whole block, as on the server's client.
        "begin; insert into t values (10); insert into nao_existe values (1); insert into t values (11); commit;",
        // A block left open is closed with its work kept, and the version write is not trapped in it.
        "begin; insert into t values (20);",
        "insert into t values (30);",
    });
    zv::TDMAtualizacao dm(scripts);
    Roda(dm);
    EXPECT_EQ(Versao(), "3");
    EXPECT_EQ(Banco().Coluna("select a from t order by a"), (std::vector<std::string>{"20", "30"}));
}

TEST_F(Migracao, SemConexaoNadaMudaENadaAparece)
{
    FPrincipal.Port = 1;   // nothing listens there
    zv::TDMAtualizacao dm(colecao({"insert into execucao (script) values (0);"}));
    Gravador g;
    dm.StatusAtualizacao = &g;
    Roda(dm);
    EXPECT_TRUE(g.eventos.empty());
    EXPECT_EQ(Versao(), "<null>");

    // A version that is not a number stops the run as well.
    FPrincipal.Port = std::stoi(Banco().Servidor().porta);
    Banco().Executa("update configuracao set versaobanco = 'x'");
    zv::TDMAtualizacao dm2(colecao({"insert into execucao (script) values (0);"}));
    Roda(dm2);
    EXPECT_EQ(Banco().Valor("select count(*) from execucao"), "0");
}

// Two copies of the program (or two computers) activating the same company at once.
TEST_F(Migracao, DoisExecutoresAoMesmoTempoRodamCadaScriptUmaVez)
{
    std::vector<std::string> textos;
    for (int i = 0; i < 12; ++i)
        textos.push_back("insert into execucao (script) values (" + std::to_string(i) + "); select pg_sleep(0.02);");
    auto scripts = colecao(textos);
    zv::TDMAtualizacao a(scripts), b(scripts);
    std::atomic<int> prontos{0};
    auto roda = [&](zv::TDMAtualizacao& dm) {
        ++prontos;
        while (prontos < 2) {
        }
        dm.AtualizarBanco(FPrincipal, false, false);
    };
    std::thread t1(roda, std::ref(a)), t2(roda, std::ref(b));
    t1.join();
    t2.join();
    EXPECT_EQ(Banco().Valor("select count(*) from execucao"), "12");
    EXPECT_EQ(Banco().Valor("select count(distinct script) from execucao"), "12");
    EXPECT_EQ(Versao(), "11");
    EXPECT_EQ(a.Resumo().Scripts + b.Resumo().Scripts, 12);
}

TEST_F(Migracao, CopiaOfflineGuardaSuaVersaoNoArquivoIni)
{
    auto scripts = colecao({"insert into execucao (script) values (0);", "insert into execucao (script) values (1);"});
    // The main connection already is this computer's server: there is no other copy to advance.
    zv::TDMAtualizacao dm(scripts);
    FPrincipal.Server = "127.0.0.1";
    dm.AtualizarBanco(FPrincipal, true, false);
    EXPECT_EQ(Banco().Valor("select count(*) from execucao"), "0");

    FPrincipal.Server = "localhost";
    zv::GravarIni("PDVOFFLINE", "VERSAOBANCO", "0");
    zv::TDMAtualizacao dm2(scripts);
    dm2.AtualizarBanco(FPrincipal, true, false);
    EXPECT_EQ(Banco().Coluna("select script from execucao"), std::vector<std::string>{"1"});
    EXPECT_EQ(zv::LerIni("PDVOFFLINE", "VERSAOBANCO"), "1");
}

// What this program's own calls do: migrations only; the cloud connection is attempted, its failure
// ignored; no program list query, no download, no arquivo.ini write.
TEST_F(Migracao, VerificarAtualizacaoDoProgramaSoMigraETentaANuvem)
{
    // A "cloud server" that accepts and drops every connection, counting them.
    int escuta = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in end{};
    end.sin_family = AF_INET;
    end.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(escuta, reinterpret_cast<sockaddr*>(&end), sizeof end), 0);
    socklen_t tam = sizeof end;
    ::getsockname(escuta, reinterpret_cast<sockaddr*>(&end), &tam);
    ::listen(escuta, 4);
    std::atomic<int> conexoes{0};
    std::thread servidor([&] {
        for (;;) {
            int c = ::accept(escuta, nullptr, nullptr);
            if (c < 0)
                return;
            ++conexoes;
            ::close(c);
        }
    });
    zv::DefineConfiguracaoTeste("nuvem", "host", "127.0.0.1");
    zv::DefineConfiguracaoTeste("nuvem", "porta", QString::number(ntohs(end.sin_port)));

    zv::DefineColecaoScripts(colecao({"insert into execucao (script) values (0);"}));
    zv::DefineConexaoPrincipal([this] { return &FPrincipal; });
    auto g = std::make_shared<Gravador*>(nullptr);
    zv::DefineFabricaStatus([g]() -> std::unique_ptr<zv::IStatusAtualizacao> {
        auto novo = std::make_unique<Gravador>();
        *g = novo.get();
        return novo;
    });
    zv::VerificarAtualizacao(0, true, false, false);

    ::shutdown(escuta, SHUT_RDWR);
    ::close(escuta);
    servidor.join();
    zv::LimpaConfiguracoesTeste();
    zv::DefineColecaoScripts(nullptr);
    zv::DefineFabricaStatus(nullptr);
    zv::DefineConexaoPrincipal(nullptr);

    EXPECT_EQ(conexoes.load(), 1);
    EXPECT_EQ(Versao(), "0");
    ASSERT_NE(*g, nullptr);
    EXPECT_EQ((*g)->Textos().back(), "Atualizando Banco de Dados Etapa : 0 De : 0");
    EXPECT_FALSE(QFile::exists(zv::CaminhoNaPasta("arquivo.ini")));
    EXPECT_FALSE(zv::TerminoSolicitado());
}

// The program's own collection on a company database at version 2000.
TEST_F(BancoTeste, ColecaoDoProgramaContinuaDaVersao2000)
{
    QUORVANE_EXIGE_TEMPLATE();
    Banco().Executa("update configuracao set versaobanco = '2000'");
    TzvConexao principal;
    const auto& s = Banco().Servidor();
    principal.Server = QString::fromStdString(s.host);
    principal.Port = std::stoi(s.porta);
    principal.Username = QString::fromStdString(s.usuario);
    principal.Database = QString::fromStdString(Banco().Nome());
    zv::TDMAtualizacao dm;
    Gravador g;
    dm.StatusAtualizacao = &g;
    dm.AtualizarBanco(principal, false, false);
    ASSERT_GE(g.Textos().size(), 2u);
    EXPECT_EQ(g.Textos()[1], "Atualizando Banco de Dados Etapa : 2001 De : 2339");
    EXPECT_EQ(Banco().Valor("select versaobanco from configuracao"), "2339");
    EXPECT_EQ(dm.Resumo().Scripts, 339);
    EXPECT_EQ(dm.Resumo().Falhas, 0);
}
