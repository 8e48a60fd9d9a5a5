// File download, version records of executables, package unpacking and the program folder's
// processes, against an HTTPS fake of the maker's download site and real files and processes.
#include "AmbienteAtualizacao.h"

#include "update/uArquivoInfo.h"
#include "update/uCDownload.h"
#include "update/uPacoteZip.h"
#include "update/uSuporteRemoto.h"
#include "platform/Processos.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/stat.h>

using namespace QuorvaneTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct Fim {
    bool chegou = false, cancelado = false, sucesso = false;
    QString arquivo;
};

class Download : public AmbienteAtualizacao {
protected:
    // Wires the events; every event must run on the main thread.
    void liga(TCDownload& d)
    {
        d.OnIniciaDownload = [this](const QString& nome, qint64 total) {
            noPrincipal = noPrincipal && QThread::currentThread() == qApp->thread();
            inicio = {nome, total};
        };
        d.OnRecebeDados = [this](const QString&, int, qint64 progresso) {
            noPrincipal = noPrincipal && QThread::currentThread() == qApp->thread();
            progressos.push_back(progresso);
        };
        d.OnTerminarDownload = [this](bool c, bool s, const QString& a) {
            noPrincipal = noPrincipal && QThread::currentThread() == qApp->thread();
            fim = {true, c, s, a};
        };
    }
    QString url(const std::string& caminho) const { return qs(site.Url() + caminho); }

    std::pair<QString, qint64> inicio{QString(), -2};
    std::vector<qint64> progressos;
    Fim fim;
    bool noPrincipal = true;
};

TEST_F(Download, WritesTheFileUnderItsNameAndReportsStartProgressAndEndOnTheMainThread)
{
    const std::string corpo(300000, 'x');
    site.Responde("GET", "/pacotes/Atualizacao.zip", {200, corpo, "application/zip"});
    TCDownload d;
    d.PastaDownload = QStringLiteral("Downloads");
    liga(d);
    d.Baixar(url("/pacotes/Atualizacao.zip?token=abc#parte"));
    ASSERT_TRUE(espera([&] { return fim.chegou; }));

    const QString esperado = caminho(QStringLiteral("Downloads/Atualizacao.zip"));
    EXPECT_TRUE(fim.sucesso);
    EXPECT_FALSE(fim.cancelado);
    EXPECT_EQ(fim.arquivo, esperado);
    EXPECT_EQ(LeArquivo(esperado), QByteArray::fromStdString(corpo));
    EXPECT_EQ(inicio.first, QStringLiteral("Atualizacao.zip"));
    EXPECT_EQ(inicio.second, qint64(corpo.size()));
    ASSERT_FALSE(progressos.empty());
    EXPECT_EQ(progressos.back(), qint64(corpo.size()));
    EXPECT_TRUE(noPrincipal);
    EXPECT_THAT(QDir(caminho(QStringLiteral("Downloads"))).entryList(QDir::Files | QDir::Hidden), ElementsAre("Atualizacao.zip"));

    const auto log = site.Requisicoes();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].metodo, "HEAD");
    EXPECT_EQ(log[1].metodo, "GET");
    EXPECT_EQ(log[1].query, "token=abc");
    // No cache between us and the site may answer with an older package, whichever the request.
    EXPECT_EQ(log[0].Cabecalho("Cache-Control"), "no-cache");
    EXPECT_EQ(log[1].Cabecalho("Cache-Control"), "no-cache");
}

TEST_F(Download, AnswerOtherThan200LeavesNothingBehindAndKeepsAnOlderFile)
{
    GravaArquivo(caminho(QStringLiteral("Atualizacao.zip")), "anterior");
    site.Responde("GET", "/pacotes/Atualizacao.zip", {404, "{\"message\":\"not found\"}"});
    TCDownload d;
    liga(d);
    d.Baixar(url("/pacotes/Atualizacao.zip"));
    ASSERT_TRUE(espera([&] { return fim.chegou; }));
    EXPECT_FALSE(fim.sucesso);
    EXPECT_FALSE(fim.cancelado);
    EXPECT_TRUE(fim.arquivo.isEmpty());
    EXPECT_THAT(arquivos(), ElementsAre("Atualizacao.zip"));
    EXPECT_EQ(LeArquivo(caminho(QStringLiteral("Atualizacao.zip"))), "anterior");
}

TEST_F(Download, StopEndsASlowDownloadAsCancelled)
{
    site.Manipula("GET", "/pacotes/lento.zip", [](const fake::Requisicao& r) {
        fake::Resposta resp(200, "conteudo", "application/zip");
        if (r.metodo == "GET")
            resp.atrasoMs = 2500;
        return resp;
    });
    TCDownload d;
    liga(d);
    d.Baixar(url("/pacotes/lento.zip"));
    EXPECT_TRUE(d.EmAndamento());
    EXPECT_THROW(d.Baixar(url("/pacotes/lento.zip")), zv::EDownload);
    // Stopped while the server holds the answer back.
    ASSERT_TRUE(espera(
        [&] {
            for (const auto& r : site.Requisicoes())
                if (r.metodo == "GET")
                    return true;
            return false;
        },
        2000));
    d.Stop();
    ASSERT_TRUE(espera([&] { return fim.chegou; }, 2000));
    EXPECT_TRUE(fim.cancelado);
    EXPECT_FALSE(fim.sucesso);
    EXPECT_TRUE(fim.arquivo.isEmpty());
    EXPECT_FALSE(d.EmAndamento());
    EXPECT_THAT(arquivos(), IsEmpty());
}

TEST_F(Download, ACertificateNotTrustedIsRefusedEvenForTheDownloadHost)
{
    zv::DefineConfiguracaoTeste(QStringLiteral("tls"), QStringLiteral("arquivo_ca"), QString());
    site.Responde("GET", "/pacotes/Atualizacao.zip", {200, "zip"});
    TCDownload d;
    liga(d);
    d.Baixar(url("/pacotes/Atualizacao.zip"));
    ASSERT_TRUE(espera([&] { return fim.chegou; }));
    EXPECT_FALSE(fim.sucesso);
    EXPECT_FALSE(fim.cancelado);
    EXPECT_EQ(site.TotalRequisicoes(), 0u);
    EXPECT_THAT(arquivos(), IsEmpty());
}

TEST_F(Download, AddressesOutsideTheDownloadSiteOrWithoutAUsableNameAreRefusedBeforeAnyEvent)
{
    const std::string base = site.Url();
    const std::string porta = std::to_string(site.Porta());
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"another host", "https://localhost:" + porta + "/pacotes/a.zip"},
        {"another port", "https://127.0.0.1:1/pacotes/a.zip"},
        {"plain http", "http://127.0.0.1:" + porta + "/pacotes/a.zip"},
        {"credentials", "https://x:y@127.0.0.1:" + porta + "/pacotes/a.zip"},
        {"no name", base + "/pacotes/"},
        {"dot dot", base + "/pacotes/%2E%2E"},
        {"encoded slash", base + "/pacotes/..%2Fetc"},
        {"encoded backslash", base + "/pacotes/a%5Cb.zip"},
        {"hidden file", base + "/pacotes/.bashrc"},
        {"control character", base + "/pacotes/a%0Ab.zip"},
        {"blank", "  "},
    };
    for (const auto& [caso, endereco] : casos) {
        TCDownload d;
        liga(d);
        EXPECT_THROW(d.Baixar(qs(endereco)), zv::EDownload) << caso;
        EXPECT_FALSE(fim.chegou) << caso;
    }
    EXPECT_EQ(site.TotalRequisicoes(), 0u);

    zv::DefineConfiguracaoTeste(QStringLiteral("download"), QStringLiteral("url_base"), QString());
    EXPECT_THROW(zv::ValidaEnderecoDownload(url("/pacotes/a.zip")), zv::EDownload);
    zv::DefineConfiguracaoTeste(QStringLiteral("download"), QStringLiteral("url_base"), qs("http://127.0.0.1:" + porta));
    EXPECT_THROW(zv::ValidaEnderecoDownload(qs("http://127.0.0.1:" + porta + "/a.zip")), zv::EDownload);
}

TEST_F(Download, ServerThatCannotBeReachedEndsWithOneFailureEvent)
{
    site.Para();
    TCDownload d;
    liga(d);
    d.Baixar(url("/pacotes/Atualizacao.zip"));
    EXPECT_TRUE(fim.chegou);   // the size request failed inside Baixar
    EXPECT_FALSE(fim.sucesso);
    EXPECT_FALSE(d.EmAndamento());
    EXPECT_THAT(arquivos(), IsEmpty());
}

TEST_F(Download, TheEndEventMayStartTheNextDownload)
{
    site.Responde("GET", "/a.zip", {200, "primeiro"});
    site.Responde("GET", "/b.zip", {200, "segundo"});
    TCDownload d;
    QStringList terminados;
    d.OnTerminarDownload = [&](bool, bool s, const QString& a) {
        terminados << (s ? QFileInfo(a).fileName() : QStringLiteral("falha"));
        if (terminados.size() == 1)
            d.Baixar(url("/b.zip"));
    };
    d.Baixar(url("/a.zip"));
    ASSERT_TRUE(espera([&] { return terminados.size() == 2; }));
    EXPECT_EQ(terminados, (QStringList{"a.zip", "b.zip"}));
    EXPECT_EQ(LeArquivo(caminho(QStringLiteral("b.zip"))), "segundo");
}

// ----------------------------------------------------------------------------------- version records

// An ELF note as our build writes it.
QByteArray notaVersao(const QByteArray& texto)
{
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    QByteArray desc = texto + '\0';
    while (desc.size() % 4)
        desc += '\0';
    return u32(9) + u32(quint32(desc.size())) + u32(1) + QByteArray("Quorvane\0\0\0\0", 12) + desc;
}

class Versoes : public AmbienteAtualizacao {};

TEST_F(Versoes, ReadsTheElfNoteOfARealExecutableAndPrefersItToTheSidecar)
{
    const QString nota = caminho(QStringLiteral("nota.bin"));
    GravaArquivo(nota, notaVersao(RegistroVersao("QuorvaneNFCe", "31.2.0.7")));
    const QString exe = caminho(QStringLiteral("QuorvanePDV"));
    QProcess objcopy;
    objcopy.start(QStringLiteral("objcopy"), {QStringLiteral("--add-section"), QStringLiteral(".note.quorvane.versao=") + nota,
                                              QStringLiteral("/bin/true"), exe});
    ASSERT_TRUE(objcopy.waitForFinished(20000) && objcopy.exitCode() == 0) << objcopy.readAllStandardError().toStdString();
    GravaArquivo(zv::ArquivoRegistroVersao(exe), RegistroVersao("Outro", "1.0"));

    const TArquivoInfo info(exe);
    EXPECT_EQ(info.ProductName(), QStringLiteral("QuorvanePDV"));
    EXPECT_EQ(info.GetOriginalProductName(), QStringLiteral("QuorvaneNFCe"));
    EXPECT_EQ(info.CompanyName(), QStringLiteral("Ferivon"));
    EXPECT_EQ(info.GetValue(QStringLiteral("fileversion")), QStringLiteral("31.2.0.7"));
    EXPECT_EQ(info.Versao(), 31);
    EXPECT_TRUE(zv::EhExecutavelDaFamilia(exe));
    // The program still runs: the note is data only.
    EXPECT_EQ(QProcess::execute(exe, {}), 0);
}

TEST_F(Versoes, MajorVersionAndProductNames)
{
    struct Caso { QString versao; int esperado; };
    for (const Caso& c : {Caso{"31.0.0.0", 31}, Caso{"7", 7}, Caso{"abc.1", 0}, Caso{"", 0}, Caso{" 12 .3", 12}}) {
        const QString exe = caminho(QStringLiteral("x"));
        CriaExecutavel(exe, QStringLiteral("QuorvaneAtualizacao"), c.versao, QStringLiteral("m"));
        EXPECT_EQ(TArquivoInfo(exe).Versao(), c.esperado) << c.versao.toStdString();
    }
    struct Nome { QString gravado, mapeado; };
    for (const Nome& n : {Nome{"Quorvane Retaguarda", "QuorvaneRetaguarda"}, Nome{"QuorvaneNFCE", "QuorvanePDV"},
                          Nome{"QuorvaneAtualizacao", "QuorvaneAtualizacao"}}) {
        const QString exe = caminho(QStringLiteral("y"));
        CriaExecutavel(exe, n.gravado, QStringLiteral("1.0"), QStringLiteral("m"));
        const TArquivoInfo info(exe);
        EXPECT_EQ(info.ProductName(), n.mapeado);
        EXPECT_EQ(info.GetOriginalProductName(), n.gravado);
    }
    EXPECT_EQ(TArquivoInfo(caminho(QStringLiteral("inexistente"))).Versao(), 0);
    TPrograma p;
    p.Versao = 32;
    TArquivoInfo info(caminho(QStringLiteral("y")));
    EXPECT_FALSE(info.PossuiAtualizacao());
    info.Programa = &p;
    EXPECT_TRUE(info.PossuiAtualizacao());
}

TEST_F(Versoes, OnlyTheFamilysExecutablesEnterTheList)
{
    CriaExecutavel(caminho(QStringLiteral("QuorvaneAtualizacao")), QStringLiteral("QuorvaneAtualizacao"), QStringLiteral("14.0"), QStringLiteral("a"));
    CriaExecutavel(caminho(QStringLiteral("Copia")), QStringLiteral("QuorvaneAtualizacao"), QStringLiteral("13.0"), QStringLiteral("b"));
    CriaExecutavel(caminho(QStringLiteral("Ferramenta")), QStringLiteral("Ferramenta"), QStringLiteral("1.0"), QStringLiteral("c"));
    GravaArquivo(caminho(QStringLiteral("Ferramenta2")), ScriptMarca(QStringLiteral("d")), Executavel);
    GravaArquivo(zv::ArquivoRegistroVersao(caminho(QStringLiteral("Ferramenta2"))), RegistroVersao("Ferramenta", "1.0", "Outra"));
    GravaArquivo(caminho(QStringLiteral("SemBit")), ScriptMarca(QStringLiteral("e")));
    GravaArquivo(zv::ArquivoRegistroVersao(caminho(QStringLiteral("SemBit"))), RegistroVersao("QuorvanePDV", "1.0"));
    GravaArquivo(caminho(QStringLiteral("SemRegistro")), ScriptMarca(QStringLiteral("f")), Executavel);
    CriaExecutavel(caminho(QStringLiteral("QuorvaneAtualizacao_QuorvaneAtualizacao_12")), QStringLiteral("QuorvaneAtualizacao"),
                   QStringLiteral("12.0"), QStringLiteral("g"));

    auto lista = [&](bool unico) {
        TObjectList<TArquivoInfo> l;
        for (const QString& n : arquivos())
            AdicionaExecutavelLista(&l, caminho(n), unico);
        AdicionaExecutavelLista(nullptr, caminho(QStringLiteral("QuorvaneAtualizacao")), false);
        AdicionaExecutavelLista(&l, QStringLiteral("  "), false);
        QStringList nomes;
        for (const auto& a : l)
            nomes << QFileInfo(a->Filename()).fileName();
        return nomes;
    };
    // "Ferramenta" is the maker's by its company; "Ferramenta2" is nobody's; a backup is not an executable.
    EXPECT_EQ(lista(false), (QStringList{"Copia", "Ferramenta", "QuorvaneAtualizacao"}));
    EXPECT_EQ(lista(true), (QStringList{"Copia", "Ferramenta"}));
}

// -------------------------------------------------------------------------------------------- packages

class Pacote : public AmbienteAtualizacao {};

TEST_F(Pacote, UnpacksEveryEntryWithItsModeBits)
{
    const QString zip = caminho(QStringLiteral("p.zip"));
    GravaArquivo(zip, MontaZip({{"QuorvaneAtualizacao", "#!/bin/sh\n", 0100750},
                                {"Sons/", {}, 040755},
                                {"Sons/campainha.wav", "RIFF", 0100640},
                                {"leia.txt", "texto", 0}}));
    GravaArquivo(caminho(QStringLiteral("leia.txt")), "antigo");
    QString erro;
    ASSERT_TRUE(zv::ExtraiPacoteZip(zip, pasta.path(), erro)) << erro.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(caminho(QStringLiteral("QuorvaneAtualizacao"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0750u);
    EXPECT_FALSE(QFileInfo(caminho(QStringLiteral("Sons/campainha.wav"))).isExecutable());
    EXPECT_EQ(LeArquivo(caminho(QStringLiteral("Sons/campainha.wav"))), "RIFF");
    EXPECT_EQ(LeArquivo(caminho(QStringLiteral("leia.txt"))), "texto");
    EXPECT_THAT(arquivos(), ElementsAre("QuorvaneAtualizacao", "leia.txt", "p.zip"));
}

TEST_F(Pacote, AHostileEntryRefusesThePackageBeforeAnythingIsWritten)
{
    const std::vector<std::pair<std::string, EntradaZip>> hostis = {
        {"parent folder", {"../fora.txt", "x", 0100644}},
        {"nested parent", {"Sons/../../fora.txt", "x", 0100644}},
        {"absolute", {"/tmp/fora.txt", "x", 0100644}},
        {"backslash", {"..\\fora.txt", "x", 0100644}},
        {"drive letter", {"C:fora.txt", "x", 0100644}},
        {"symbolic link", {"link", "/etc/passwd", 0120777}},
    };
    QTemporaryDir fora;
    const QString programa = fora.filePath(QStringLiteral("programa"));
    QDir().mkpath(programa);
    for (const auto& [caso, entrada] : hostis) {
        const QString zip = fora.filePath(QStringLiteral("p.zip"));
        GravaArquivo(zip, MontaZip({{"primeiro.txt", "x", 0100644}, entrada}));
        QString erro;
        EXPECT_FALSE(zv::ExtraiPacoteZip(zip, programa, erro)) << caso;
        EXPECT_FALSE(erro.isEmpty()) << caso;
        EXPECT_THAT(QDir(programa).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), IsEmpty()) << caso;
        EXPECT_THAT(QDir(fora.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("p.zip", "programa")) << caso;
    }
    // A folder of the program folder that leads elsewhere does not carry a file out.
    QDir().mkpath(fora.filePath(QStringLiteral("alvo")));
    QFile::link(fora.filePath(QStringLiteral("alvo")), programa + QStringLiteral("/Sons"));
    GravaArquivo(fora.filePath(QStringLiteral("p.zip")), MontaZip({{"Sons/a.wav", "x", 0100644}}));
    QString erro;
    EXPECT_FALSE(zv::ExtraiPacoteZip(fora.filePath(QStringLiteral("p.zip")), programa, erro));
    EXPECT_THAT(QDir(fora.filePath(QStringLiteral("alvo"))).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

TEST_F(Pacote, SomethingThatIsNotAZipArchiveIsRefused)
{
    GravaArquivo(caminho(QStringLiteral("p.zip")), "<html>erro</html>");
    QString erro;
    EXPECT_FALSE(zv::ExtraiPacoteZip(caminho(QStringLiteral("p.zip")), pasta.path(), erro));
    EXPECT_FALSE(zv::ExtraiPacoteZip(caminho(QStringLiteral("nenhum.zip")), pasta.path(), erro));
}

// ------------------------------------------------------------------------------------------ processes

class Processos : public AmbienteAtualizacao {
protected:
    void TearDown() override
    {
        zv::DefineBaixaSuporteRemoto({});
        for (qint64 pid : iniciados)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        AmbienteAtualizacao::TearDown();
    }
    bool vivo(qint64 pid)
    {
        const QByteArray stat = LeArquivo(QStringLiteral("/proc/%1/stat").arg(pid));
        return !stat.isEmpty() && stat.mid(stat.lastIndexOf(')') + 2, 1) != "Z";
    }
    std::vector<qint64> iniciados;
};

TEST_F(Processos, OnlyTheProgramFoldersCopyIsClosedWhateverTheCase)
{
    const QString nossa = caminho(QStringLiteral("Ravelink"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), nossa));
    QTemporaryDir outra;
    const QString deOutro = outra.filePath(QStringLiteral("Ravelink"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), deOutro));
    qint64 pidNosso = 0, pidOutro = 0;
    ASSERT_TRUE(zv::IniciaProcesso(nossa, {QStringLiteral("30")}, {}, &pidNosso));
    ASSERT_TRUE(zv::IniciaProcesso(deOutro, {QStringLiteral("30")}, {}, &pidOutro));
    iniciados = {pidNosso, pidOutro};
    ASSERT_TRUE(espera([&] { return zv::ProcessosDaPasta(pasta.path()).size() == 1; }, 3000));

    EXPECT_TRUE(zv::FinalizaProcesso(QStringLiteral("RAVELINK")));
    EXPECT_TRUE(espera([&] { return !vivo(pidNosso); }, 3000));
    EXPECT_TRUE(vivo(pidOutro));
    EXPECT_FALSE(zv::FinalizaProcesso(QStringLiteral("ravelink")));   // nothing left to close
}

TEST_F(Processos, StartsOnlyExecutableFilesByFullPath)
{
    GravaArquivo(caminho(QStringLiteral("script")), ScriptMarca(QStringLiteral("rodou")), Executavel);
    GravaArquivo(caminho(QStringLiteral("semBit")), ScriptMarca(QStringLiteral("naoRodou")));
    EXPECT_FALSE(zv::IniciaProcesso(QStringLiteral("script")));   // relative: no search path
    EXPECT_FALSE(zv::IniciaProcesso(caminho(QStringLiteral("semBit"))));
    EXPECT_FALSE(zv::IniciaProcesso(caminho(QStringLiteral("inexistente"))));
    ASSERT_TRUE(zv::IniciaProcesso(caminho(QStringLiteral("script")), {QStringLiteral("a b"), QStringLiteral("$(id)")}));
    ASSERT_TRUE(espera([&] { return QFileInfo::exists(caminho(QStringLiteral("rodou"))); }));
    EXPECT_EQ(LeArquivo(caminho(QStringLiteral("rodou"))), "a b\n$(id)\n");
}

TEST_F(Processos, RemoteSupportIsFetchedFromTheDownloadSiteWhenMissingAndStarted)
{
    site.Responde("GET", "/uploads/fileLink/Ravelink", {200, ScriptMarca(QStringLiteral("suporte")).toStdString(), "application/octet-stream"});
    zv::InstalaSuporteRemoto();
    zv::AbreSuporteRemoto();
    ASSERT_TRUE(espera([&] { return QFileInfo::exists(caminho(QStringLiteral("suporte"))); }));
    EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("Ravelink"))).isExecutable());
    EXPECT_EQ(LeArquivo(caminho(QStringLiteral("suporte"))), "\n");   // started without arguments

    // Present: started again without fetching.
    QFile::remove(caminho(QStringLiteral("suporte")));
    site.LimpaRequisicoes();
    zv::AbreSuporteRemoto();
    ASSERT_TRUE(espera([&] { return QFileInfo::exists(caminho(QStringLiteral("suporte"))); }));
    EXPECT_EQ(site.TotalRequisicoes(), 0u);
}

// The site serves the tool to the client it expects and may move it: redirects are followed within the
// download site only.
TEST_F(Processos, RemoteSupportIsAskedForAsTheSiteExpectsAndFollowedOnlyWithinIt)
{
    const std::string porta = std::to_string(site.Porta());
    struct Caso {
        const char* nome;
        std::string destino;   // where the tool's address redirects to
        bool baixa;
    };
    const std::vector<Caso> casos = {
        {"within the site", site.Url() + "/arquivos/Ravelink-2", true},
        {"relative", "/arquivos/Ravelink-2", true},
        {"another host", "https://localhost:" + porta + "/arquivos/Ravelink-2", false},
        {"plain http", "http://127.0.0.1:" + porta + "/arquivos/Ravelink-2", false},
    };
    site.Responde("GET", "/arquivos/Ravelink-2", {200, ScriptMarca(QStringLiteral("suporte")).toStdString(), "application/octet-stream"});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(caminho(QStringLiteral("Ravelink")));
        site.LimpaRequisicoes();
        fake::Resposta movido(302, "<html>movido</html>", "text/html");
        movido.cabecalhos.emplace("Location", c.destino);
        site.Responde("GET", "/uploads/fileLink/Ravelink", movido);
        zv::BaixaSuporteRemoto(caminho(QStringLiteral("Ravelink")));
        EXPECT_EQ(LeArquivo(caminho(QStringLiteral("Ravelink"))),
                  c.baixa ? ScriptMarca(QStringLiteral("suporte")) : QByteArray());
        const auto log = site.Requisicoes();
        ASSERT_EQ(log.size(), c.baixa ? 2u : 1u);
        for (const auto& r : log) {
            EXPECT_EQ(r.Cabecalho("User-Agent"), "Mozilla/5.0 (compatible; Test)");
            EXPECT_EQ(r.Cabecalho("Accept"), "text/html, */*");
        }
    }
    EXPECT_THAT(arquivos(), IsEmpty());

    // A redirect that never ends stops after a few hops and leaves nothing.
    fake::Resposta circulo(302, "");
    circulo.cabecalhos.emplace("Location", "/uploads/fileLink/Ravelink");
    site.Responde("GET", "/uploads/fileLink/Ravelink", circulo);
    site.LimpaRequisicoes();
    zv::BaixaSuporteRemoto(caminho(QStringLiteral("Ravelink")));
    EXPECT_THAT(arquivos(), IsEmpty());
    EXPECT_LE(site.Requisicoes().size(), 10u);
}

TEST_F(Processos, AFailedRemoteSupportDownloadLeavesNoFileAndReportsNothing)
{
    site.Responde("GET", "/uploads/fileLink/Ravelink", {404, ""});
    zv::InstalaSuporteRemoto();
    zv::AbreSuporteRemoto();
    EXPECT_THAT(arquivos(), IsEmpty());
    EXPECT_EQ(site.Requisicoes().size(), 1u);
}

} // namespace
