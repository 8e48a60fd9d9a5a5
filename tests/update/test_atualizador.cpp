// The version check and the updater's renewal and start, against a fake version service (plain HTTP)
// and a fake download site (HTTPS), with the family's updater played by small scripts that leave a mark
// when they run.
#include "AmbienteAtualizacao.h"

#include "update/uArquivoInfo.h"
#include "platform/PastaPrograma.h"
#include "platform/Processos.h"

#include <QElapsedTimer>
#include <gmock/gmock.h>

using namespace QuorvaneTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace api = zv::atualizacaoapi;

namespace {

class StatusGravado : public zv::IStatusAtualizacao {
public:
    explicit StatusGravado(QStringList* textos) : FTextos(textos) {}
    void Mostrar() override { *FTextos << QStringLiteral("Mostrar"); }
    void Fechar() override {}
    void Status(const QString& texto) override { *FTextos << texto; }
    void Barra(int, int) override {}
    void Titulo(const QString&) override {}

private:
    QStringList* FTextos;
};

class Atualizador : public AmbienteAtualizacao {
protected:
    void SetUp() override
    {
        AmbienteAtualizacao::SetUp();
        api::DefineFabricaStatusAPI([this] { return std::make_unique<StatusGravado>(&status); });
        pacote = site.Url() + "/pacotes/QuorvaneAtualizacao.zip";
        // Every start is known at once, so a check that nothing was started needs no waiting.
        zv::DefineObservadorInicioProcesso([this](const QString& programa, const QStringList&) { iniciados << programa; });
        api::CriaDMAtualizacaoAPI();
        QObject::connect(&api::DMAtualizacaoAPI()->CDownload1, &TCDownload::Terminado, [this] { ++terminados; });
    }
    void TearDown() override
    {
        zv::DefineObservadorInicioProcesso({});
        AmbienteAtualizacao::TearDown();
    }

    QString atualizador() const { return caminho(QStringLiteral("QuorvaneAtualizacao")); }
    void instalaAtualizador(const QString& versao) { CriaExecutavel(atualizador(), QStringLiteral("QuorvaneAtualizacao"), versao, QStringLiteral("velho")); }
    // A package whose updater is of `versao` and leaves the mark "novo".
    void publicaPacote(const QString& versao)
    {
        site.Responde("GET", "/pacotes/QuorvaneAtualizacao.zip",
                      {200,
                       MontaZip({{"QuorvaneAtualizacao", ScriptMarca(QStringLiteral("novo")), 0100755},
                                 {"QuorvaneAtualizacao.versao", RegistroVersao("QuorvaneAtualizacao", versao), 0100644}})
                           .toStdString(),
                       "application/zip"});
    }
    size_t downloads() const
    {
        size_t n = 0;
        for (const auto& r : site.Requisicoes())
            n += r.metodo == "GET";
        return n;
    }
    bool marcou(const char* marca, int ms = 10000)
    {
        return espera([&] { return QFileInfo::exists(caminho(QString::fromLatin1(marca))); }, ms);
    }
    // The download ended and its end event (unpacking, renaming, starting) has run.
    bool terminou() { return espera([&] { return terminados > 0; }); }
    bool baixando() const { return api::DMAtualizacaoAPI() && api::DMAtualizacaoAPI()->CDownload1.EmAndamento(); }
    QString log() const { return QString::fromLatin1(LeArquivo(zv::ArquivoLog())); }

    QStringList status;
    QStringList iniciados;
    int terminados = 0;
    std::string pacote;
};

// ------------------------------------------------------------------------------------- version check

class VersaoServico : public Atualizador {
protected:
    void SetUp() override
    {
        Atualizador::SetUp();
        const QString exe = caminho(QStringLiteral("QuorvaneIntegracao"));
        GravaArquivo(exe, "#!/bin/sh\n", Executavel);
        GravaArquivo(zv::ArquivoRegistroVersao(exe), RegistroVersao("QuorvaneIntegracao", "31.4.0.0"));
        zv::DefineExecutavelAtual(exe);
    }
};

TEST_F(VersaoServico, TheAnswerDecidesWhetherANewerVersionExists)
{
    struct Caso {
        const char* nome;
        fake::Resposta resposta;
        bool esperado;
    };
    const std::vector<Caso> casos = {
        {"newer", {200, R"({"codprogramas":7,"nomeprograma":"Integração","versao":32,"projeto":"QuorvaneIntegracao","url":""})"}, true},
        {"same", {200, R"({"versao":31})"}, false},
        {"older", {200, R"({"versao":30})"}, false},
        {"not listed", {404, ""}, false},
        {"empty body", {200, ""}, false},
        {"not JSON", {200, "<html>manutenção</html>"}, false},
        {"server error", {500, R"({"versao":99})"}, false},
    };
    for (const auto& c : casos) {
        versoes.LimpaRotas();
        versoes.LimpaRequisicoes();
        versoes.Responde("GET", "/getversao", c.resposta);
        EXPECT_EQ(api::ExisteNovaVersao(), c.esperado) << c.nome;
        const auto log = versoes.Requisicoes();
        ASSERT_EQ(log.size(), 1u) << c.nome;
        EXPECT_EQ(log[0].Parametro("projeto"), "QuorvaneIntegracao");
        EXPECT_EQ(log[0].Cabecalho("Authorization"),
                  "Basic " + QByteArray("ferivon:@XVarendo31864209577203@x").toBase64().toStdString());
    }
    const auto programa = api::ConsultaVersao(QStringLiteral("QuorvaneIntegracao"));
    EXPECT_EQ(programa, nullptr);   // the last route answers 500
}

TEST_F(VersaoServico, TheAnswerFillsTheProgramRecord)
{
    versoes.Responde("GET", "/getversao",
                     {200, R"({"codprogramas":7,"nomeprograma":"Atualizador","obs":"x","versao":14,"projeto":"QuorvaneAtualizacao","url":"https://h/a.zip","nomeexe":"QuorvaneAtualizacao.exe"})"});
    const auto p = api::ConsultaVersao(QStringLiteral("QuorvaneAtualizacao"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Codprogramas, 7);
    EXPECT_EQ(p->Nomeprograma, QStringLiteral("Atualizador"));
    EXPECT_EQ(p->Versao, 14);
    EXPECT_EQ(p->Url, QStringLiteral("https://h/a.zip"));
    EXPECT_EQ(p->Nomeexe, QStringLiteral("QuorvaneAtualizacao.exe"));
    EXPECT_EQ(api::ConsultaVersao(QStringLiteral("  ")), nullptr);
}

TEST_F(VersaoServico, AnUnreachableOrSlowServiceCostsNoMoreThanItsTimeOut)
{
    versoes.Responde("GET", "/getversao", [] {
        fake::Resposta r(200, R"({"versao":99})");
        r.atrasoMs = 3000;
        return r;
    }());
    zv::DefineConfiguracaoTeste(QStringLiteral("atualizacao"), QStringLiteral("tempo_limite_ms"), QStringLiteral("300"));
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(api::ExisteNovaVersao());
    EXPECT_LT(t.elapsed(), 2500);

    fake::FakeHttpServer fechado;
    const std::string endereco = fechado.Url();
    fechado.Para();
    zv::DefineConfiguracaoTeste(QStringLiteral("atualizacao"), QStringLiteral("url_versao"), qs(endereco));
    EXPECT_FALSE(api::ExisteNovaVersao());
}

TEST_F(VersaoServico, NoAddressOrNoVersionRecordMeansNoQuestion)
{
    versoes.Responde("GET", "/getversao", {200, R"({"versao":99})"});
    zv::DefineExecutavelAtual(caminho(QStringLiteral("semRegistro")));
    EXPECT_FALSE(api::ExisteNovaVersao());
    zv::DefineExecutavelAtual(caminho(QStringLiteral("QuorvaneIntegracao")));
    zv::DefineConfiguracaoTeste(QStringLiteral("atualizacao"), QStringLiteral("url_versao"), QString());
    EXPECT_FALSE(api::ExisteNovaVersao());
    EXPECT_EQ(versoes.TotalRequisicoes(), 0u);
}

// ------------------------------------------------------------------------------------ updater start

TEST_F(Atualizador, ACurrentUpdaterIsStartedWithoutArguments)
{
    instalaAtualizador(QStringLiteral("14.0.0.0"));
    respondeVersao("QuorvaneAtualizacao", 14, pacote);
    api::ExecutaAtualizador(QString());
    ASSERT_TRUE(marcou("velho"));
    EXPECT_EQ(LeArquivo(caminho(QStringLiteral("velho"))), "\n");
    EXPECT_EQ(site.TotalRequisicoes(), 0u);
}

TEST_F(Atualizador, AForcedPathIsHandedOnAsOneArgumentAndRemembered)
{
    instalaAtualizador(QStringLiteral("14.0.0.0"));
    respondeVersao("QuorvaneAtualizacao", 14, pacote);
    api::ExecutaAtualizador(QStringLiteral("  /opt/loja com espaço  "));
    ASSERT_TRUE(marcou("velho"));
    EXPECT_EQ(LeArquivo(caminho(QStringLiteral("velho"))), "/FORCAR:/opt/loja com espaço\n");
    QFile::remove(caminho(QStringLiteral("velho")));
    api::ExecutaAtualizador(QString());
    ASSERT_TRUE(marcou("velho"));
    EXPECT_EQ(LeArquivo(caminho(QStringLiteral("velho"))), "/FORCAR:/opt/loja com espaço\n");
}

TEST_F(Atualizador, ANewerUpdaterIsDownloadedPutInPlaceAndStarted)
{
    instalaAtualizador(QStringLiteral("13.1.0.0"));
    respondeVersao("QuorvaneAtualizacao", 14, pacote);
    publicaPacote(QStringLiteral("14.0.0.0"));
    api::ExecutaAtualizador(QString());
    ASSERT_TRUE(marcou("novo"));
    EXPECT_EQ(LeArquivo(caminho(QStringLiteral("novo"))), "\n");
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("velho"))));
    // The backup went after the unpacking, and so did the package.
    EXPECT_THAT(arquivos(), ElementsAre("QuorvaneAtualizacao", "QuorvaneAtualizacao.versao", "novo"));
    EXPECT_EQ(TArquivoInfo(atualizador()).Versao(), 14);
    EXPECT_TRUE(QFileInfo(atualizador()).isExecutable());
    EXPECT_EQ(downloads(), 1u);
}

TEST_F(Atualizador, AnUpdaterBelowThirteenIsRenewedOnceEvenWhenNoNewerOneIsListed)
{
    instalaAtualizador(QStringLiteral("12.0.0.0"));
    respondeVersao("QuorvaneAtualizacao", 12, pacote);
    publicaPacote(QStringLiteral("12.0.0.0"));   // the package brings the same version again
    api::ExecutaAtualizador(QString());
    ASSERT_TRUE(marcou("novo"));
    EXPECT_EQ(downloads(), 1u);
    QFile::remove(caminho(QStringLiteral("novo")));
    api::ExecutaAtualizador(QString());
    ASSERT_TRUE(marcou("novo"));
    EXPECT_EQ(downloads(), 1u);
}

TEST_F(Atualizador, APackageThatBringsNoNewerUpdaterIsFetchedOnlyOncePerRun)
{
    instalaAtualizador(QStringLiteral("13.0.0.0"));
    respondeVersao("QuorvaneAtualizacao", 15, pacote);
    publicaPacote(QStringLiteral("14.0.0.0"));   // still below the listed version
    api::ExecutaAtualizador(QString());
    ASSERT_TRUE(terminou());
    // The renewed updater was started, and no second download began.
    EXPECT_EQ(iniciados, QStringList{atualizador()});
    EXPECT_FALSE(baixando());
    EXPECT_EQ(downloads(), 1u);
    EXPECT_TRUE(marcou("novo"));
}

TEST_F(Atualizador, WithoutAnUpdaterTheRenewalInstallsOne)
{
    respondeVersao("QuorvaneAtualizacao", 14, pacote);
    publicaPacote(QStringLiteral("14.0.0.0"));
    api::ExecutaAtualizador(QString());
    ASSERT_TRUE(marcou("novo"));
    EXPECT_THAT(arquivos(), ElementsAre("QuorvaneAtualizacao", "QuorvaneAtualizacao.versao", "novo"));
}

TEST_F(Atualizador, WithoutAnUpdaterAndWithoutAnAnswerNothingHappens)
{
    api::ExecutaAtualizador(QString());
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_FALSE(baixando());
    EXPECT_THAT(arquivos(), IsEmpty());
    EXPECT_EQ(site.TotalRequisicoes(), 0u);
}

TEST_F(Atualizador, ABrokenPackageGivesTheOldUpdaterItsNameBackAndStartsNothing)
{
    instalaAtualizador(QStringLiteral("12.0.0.0"));
    const QByteArray antigo = LeArquivo(atualizador());
    respondeVersao("QuorvaneAtualizacao", 14, pacote);
    site.Responde("GET", "/pacotes/QuorvaneAtualizacao.zip", {200, "<html>erro</html>", "text/html"});
    api::ExecutaAtualizador(QString());
    ASSERT_TRUE(terminou());
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(LeArquivo(atualizador()), antigo);
    EXPECT_EQ(TArquivoInfo(atualizador()).Versao(), 12);
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("velho"))));
    EXPECT_THAT(arquivos(), ElementsAre("QuorvaneAtualizacao", "QuorvaneAtualizacao.versao", "QuorvaneAtualizacao.zip"));
}

TEST_F(Atualizador, APackageWithAnEntryOutsideTheFolderIsRefusedAndTheOldUpdaterRestored)
{
    instalaAtualizador(QStringLiteral("12.0.0.0"));
    respondeVersao("QuorvaneAtualizacao", 14, pacote);
    site.Responde("GET", "/pacotes/QuorvaneAtualizacao.zip",
                  {200,
                   MontaZip({{"QuorvaneAtualizacao", ScriptMarca(QStringLiteral("novo")), 0100755},
                             {"../QuorvaneFora", "x", 0100755}})
                       .toStdString()});
    api::ExecutaAtualizador(QString());
    ASSERT_TRUE(terminou());
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_EQ(TArquivoInfo(atualizador()).Versao(), 12);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(pasta.path()).dir().filePath(QStringLiteral("QuorvaneFora"))));
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("novo"))));
}

TEST_F(Atualizador, AFailedDownloadLeavesTheUpdaterAsItWasAndSaysSoInTheStatusWindow)
{
    instalaAtualizador(QStringLiteral("12.0.0.0"));
    respondeVersao("QuorvaneAtualizacao", 14, pacote);
    site.Responde("GET", "/pacotes/QuorvaneAtualizacao.zip", {404, ""});
    api::ExecutaAtualizador(QString());
    ASSERT_TRUE(terminou());
    EXPECT_TRUE(status.contains(QStringLiteral("Falha ao baixar a atualização.")));
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_THAT(arquivos(), ElementsAre("QuorvaneAtualizacao", "QuorvaneAtualizacao.versao"));
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("velho"))));
}

// Where program files may come from is our rule: a package address that breaks it is written down, and
// the installed updater starts as when no renewal was needed; the caller (the login) goes on.
TEST_F(Atualizador, APackageAddressOffTheDownloadSiteIsLoggedAndTheInstalledUpdaterStarts)
{
    instalaAtualizador(QStringLiteral("12.0.0.0"));
    const std::string porta = std::to_string(site.Porta());
    struct Caso {
        const char* nome;
        std::string url;
        QString site;   // [download] url_base
    };
    const std::vector<Caso> casos = {
        {"another host", "https://localhost:" + porta + "/pacotes/QuorvaneAtualizacao.zip", qs(site.Url())},
        {"plain http", "http://127.0.0.1:" + porta + "/pacotes/QuorvaneAtualizacao.zip", qs(site.Url())},
        {"no download site", pacote, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        api::FinalizaAtualizacaoAPI();   // a new run
        iniciados.clear();
        zv::DefineConfiguracaoTeste(QStringLiteral("download"), QStringLiteral("url_base"), c.site);
        respondeVersao("QuorvaneAtualizacao", 14, c.url);
        EXPECT_NO_THROW(api::ExecutaAtualizador(QString()));
        EXPECT_EQ(iniciados, QStringList{atualizador()});
        EXPECT_FALSE(baixando());
        EXPECT_TRUE(log().contains(QStringLiteral("BaixaAtualizador")));
        ASSERT_TRUE(marcou("velho"));
        QFile::remove(caminho(QStringLiteral("velho")));
    }
    EXPECT_EQ(site.TotalRequisicoes(), 0u);
    EXPECT_EQ(TArquivoInfo(atualizador()).Versao(), 12);
    EXPECT_FALSE(QFileInfo::exists(caminho(QStringLiteral("QuorvaneAtualizacao.zip"))));
}

// An address of the site that gives no file name to write is the package's fault: it reaches the caller.
TEST_F(Atualizador, APackageAddressWithoutAUsableFileNameIsRaisedToTheCaller)
{
    instalaAtualizador(QStringLiteral("12.0.0.0"));
    respondeVersao("QuorvaneAtualizacao", 14, site.Url() + "/pacotes/");
    EXPECT_THROW(api::ExecutaAtualizador(QString()), zv::EDownload);
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_EQ(site.TotalRequisicoes(), 0u);
    EXPECT_THAT(arquivos(), ElementsAre("QuorvaneAtualizacao", "QuorvaneAtualizacao.versao"));
}

// --------------------------------------------------------------------------------------- backups

TEST_F(Atualizador, BackupNamesCountUpAndTheBackupGoesBackToItsName)
{
    instalaAtualizador(QStringLiteral("12.3.0.0"));
    const QString primeiro = api::BackupExecutavel(QStringLiteral("QuorvaneAtualizacao"));
    EXPECT_EQ(primeiro, atualizador() + QStringLiteral("_QuorvaneAtualizacao_12"));
    instalaAtualizador(QStringLiteral("12.0.0.0"));
    const QString segundo = api::RenomeiaParaBackup(atualizador());
    EXPECT_EQ(segundo, atualizador() + QStringLiteral("_QuorvaneAtualizacao_12_1"));
    EXPECT_FALSE(QFileInfo::exists(atualizador()));
    EXPECT_TRUE(QFileInfo::exists(zv::ArquivoRegistroVersao(segundo)));   // the record moves with it

    EXPECT_TRUE(api::RenomeiaExecutavelBaixado(segundo));
    EXPECT_TRUE(zv::EhExecutavelDaFamilia(atualizador()));
    EXPECT_FALSE(api::RenomeiaExecutavelBaixado(primeiro));   // the name is taken
    EXPECT_FALSE(api::RenomeiaExecutavelBaixado(QString()));
    EXPECT_FALSE(api::RenomeiaExecutavelBaixado(atualizador()));   // not a backup name
    EXPECT_EQ(api::RenomeiaParaBackup(caminho(QStringLiteral("inexistente"))), QString());
    EXPECT_EQ(api::BackupExecutavel(QStringLiteral("QuorvanePDV")), QString());
}

} // namespace
