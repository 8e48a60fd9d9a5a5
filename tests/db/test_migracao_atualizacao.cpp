// The migration module's dormant executable-update routines, in their safe forms: downloads only over
// verified TLS and only whole, packages unpacked only inside the program folder, a new executable
// started by its full path with an argument list.
#include "fakes/FakeHttpServer.h"
#include "migrations/uDMAtualizacao.h"
#include "platform/Configuracoes.h"
#include "platform/Ini.h"
#include "platform/PastaPrograma.h"
#include "support/BancoTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <zip.h>

using namespace QuorvaneTest;

namespace {

class Atualizacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRaiz.isValid());
        FPasta = FRaiz.filePath("programa");
        QDir().mkpath(FPasta);
        zv::DefinePastaPrograma(FPasta);
        zv::IniciarAtualizacao(7);
        FExe = FPasta + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    }
    void TearDown() override
    {
        zv::LimpaConfiguracoesTeste();
        zv::DefinePastaPrograma(QString());
    }
    static void Grava(const QString& caminho, const QByteArray& dados)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
    }
    static QByteArray Le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    // A package with the given entries (name, content).
    void Pacote(const std::vector<std::pair<std::string, std::string>>& entradas)
    {
        int erro = 0;
        zip_t* z = zip_open(QFile::encodeName(FExe + ".zip").constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
        ASSERT_NE(z, nullptr);
        for (const auto& [nome, conteudo] : entradas) {
            zip_source_t* src = zip_source_buffer(z, conteudo.data(), conteudo.size(), 0);
            const zip_int64_t i = zip_file_add(z, nome.c_str(), src, ZIP_FL_ENC_UTF_8);
            ASSERT_GE(i, 0) << nome;
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, (0100755u) << 16);
        }
        ASSERT_EQ(zip_close(z), 0);
    }
    bool NaoTentar() const
    {
        return zv::TIniFile(FPasta + "/arquivo.ini").ReadBool("condicao", "naotentaratualizar", false);
    }
    // Waits for a file the started program writes, until its one line is complete.
    static QByteArray Espera(const QString& caminho)
    {
        (void)QTest::qWaitFor([&] { return Le(caminho).endsWith('\n'); }, 5000);
        return Le(caminho);
    }

    QTemporaryDir FRaiz;
    QString FPasta, FExe;
};

} // namespace

TEST_F(Atualizacao, PacoteEhExtraidoNaPastaDoProgramaComCopiaDoExecutavel)
{
    Grava(FExe, "velho");
    Pacote({{QFileInfo(FExe).fileName().toStdString(), "novo"}, {"Sons/campainha.wav", "som"}});
    zv::DescompactarAtualizacao();
    EXPECT_EQ(Le(FExe), "novo");
    EXPECT_TRUE(QFileInfo(FExe).isExecutable());
    EXPECT_EQ(Le(FExe + "_7"), "velho");
    EXPECT_EQ(Le(FPasta + "/Sons/campainha.wav"), "som");
    EXPECT_FALSE(QFile::exists(FExe + ".zip"));
    EXPECT_FALSE(NaoTentar());
}

TEST_F(Atualizacao, EntradaQueEscapaDaPastaRecusaOPacoteInteiro)
{
    for (const std::string fora : {"../fora.txt", "Sons/../../fora.txt", "/tmp/qv_fora_absoluto.txt", "..\\fora.txt"}) {
        SCOPED_TRACE(fora);
        Grava(FExe, "velho");
        QFile::remove(FPasta + "/arquivo.ini");
        Pacote({{QFileInfo(FExe).fileName().toStdString(), "novo"}, {fora, "x"}});
        zv::DescompactarAtualizacao();
        EXPECT_EQ(Le(FExe), "velho");
        EXPECT_FALSE(QFile::exists(FExe + "_7"));
        EXPECT_FALSE(QFile::exists(FRaiz.filePath("fora.txt")));
        EXPECT_FALSE(QFile::exists("/tmp/qv_fora_absoluto.txt"));
        EXPECT_TRUE(NaoTentar());
    }
    // Not a zip at all.
    QFile::remove(FPasta + "/arquivo.ini");
    Grava(FExe + ".zip", "<html>erro</html>");
    zv::DescompactarAtualizacao();
    EXPECT_EQ(Le(FExe), "velho");
    EXPECT_TRUE(NaoTentar());
}

TEST_F(Atualizacao, DownloadSoPorHttpsVerificadoESoCompleto)
{
    const auto tls = fake::GeraCertificadoTeste(FRaiz.filePath("tls").toStdString());
    fake::FakeHttpServer servidor(tls);
    servidor.Responde("GET", "/pacote.zip", fake::Resposta(200, std::string(300000, 'z'), "application/zip"));
    servidor.Responde("GET", "/cai.zip", [] { fake::Resposta r; r.fecharConexao = true; return r; }());
    servidor.Responde("GET", "/falta.zip", fake::Resposta(404, "nada"));
    zv::DefineConfiguracaoTeste("tls", "arquivo_ca", QString::fromStdString(tls.certificado));
    zv::DefineConfiguracaoTeste("download", "url_base", QString::fromStdString(servidor.Url()));
    auto* dm = zv::DMAtualizacao();
    ASSERT_NE(dm, nullptr);

    dm->QVerificaVersao.Caminho = QString::fromStdString(servidor.Url()) + "/pacote.zip";
    EXPECT_TRUE(zv::BaixarAtualizacao());
    EXPECT_EQ(Le(FExe + ".zip").size(), 300000);
    EXPECT_FALSE(NaoTentar());

    struct Caso { QString url; const char* nome; };
    const QString semTls = QString::fromStdString(servidor.Url()).replace("https://", "http://");
    for (const Caso& c : {Caso{semTls + "/pacote.zip", "http"}, Caso{QString::fromStdString(servidor.Url()) + "/cai.zip", "interrompido"},
                          Caso{QString::fromStdString(servidor.Url()) + "/falta.zip", "404"}}) {
        SCOPED_TRACE(c.nome);
        QFile::remove(FExe + ".zip");
        QFile::remove(FPasta + "/arquivo.ini");
        dm->QVerificaVersao.Caminho = c.url;
        EXPECT_FALSE(zv::BaixarAtualizacao());
        EXPECT_FALSE(QFile::exists(FExe + ".zip"));
        EXPECT_FALSE(QFile::exists(FExe + ".zip.part"));
        EXPECT_TRUE(NaoTentar());
    }

    // Another site is refused before anything is fetched.
    QFile::remove(FPasta + "/arquivo.ini");
    dm->QVerificaVersao.Caminho = "https://outro.example.com/pacote.zip";
    EXPECT_FALSE(zv::BaixarAtualizacao());
    EXPECT_TRUE(NaoTentar());

    // A server whose certificate is not trusted gets no request through.
    zv::LimpaConfiguracoesTeste();
    zv::DefineConfiguracaoTeste("download", "url_base", QString::fromStdString(servidor.Url()));
    QFile::remove(FPasta + "/arquivo.ini");
    dm->QVerificaVersao.Caminho = QString::fromStdString(servidor.Url()) + "/pacote.zip";
    const auto antes = servidor.TotalRequisicoes();
    EXPECT_FALSE(zv::BaixarAtualizacao());
    EXPECT_EQ(servidor.TotalRequisicoes(), antes);
}

TEST_F(Atualizacao, NovaVersaoIniciaPeloCaminhoCompletoSemArgumentos)
{
    Grava(FExe, "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/iniciado\"\n");
    QFile(FExe).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    zv::ExecutarNovaVersao();
    EXPECT_EQ(Espera(FPasta + "/iniciado"), "0\n");
    EXPECT_FALSE(NaoTentar());

    QFile(FExe).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    zv::ExecutarNovaVersao();
    EXPECT_TRUE(NaoTentar());
}

// The copy of the executable kept in the company database: stored when the file is newer, restored
// (written whole, then started) when the stored one is newer.
class SincronizaExecutavel : public Atualizacao {
protected:
    void SetUp() override
    {
        Atualizacao::SetUp();
        QUORVANE_EXIGE_TEMPLATE();
        FBanco = std::make_unique<BancoTemporario>();
        const auto& s = FBanco->Servidor();
        FPrincipal.Server = QString::fromStdString(s.host);
        FPrincipal.Port = std::stoi(s.porta);
        FPrincipal.Username = QString::fromStdString(s.usuario);
        FPrincipal.Database = QString::fromStdString(FBanco->Nome());
        zv::DefineConexaoPrincipal([this] { return &FPrincipal; });
    }
    void TearDown() override
    {
        zv::DefineConexaoPrincipal(nullptr);
        FBanco.reset();
        Atualizacao::TearDown();
    }
    std::unique_ptr<BancoTemporario> FBanco;
    TzvConexao FPrincipal;
};

TEST_F(SincronizaExecutavel, GuardaOArquivoERestauraACopiaMaisNova)
{
    const QString nome = QFileInfo(FExe).fileName();
    Grava(FExe, "v1");
    EXPECT_TRUE(zv::SincronizarExecutavel());
    EXPECT_EQ(FBanco->Valor("select convert_from(exe, 'UTF8') from executavel where nome = '" + nome.toStdString() + "'"), "v1");

    const std::string script = "#!/bin/sh\\necho ok > \"$(dirname \"$0\")/iniciado\"\\n";
    FBanco->Executa("update executavel set data = now() + interval '1 day', exe = convert_to(E'" + script + "', 'UTF8')");
    EXPECT_FALSE(zv::SincronizarExecutavel());
    EXPECT_EQ(Espera(FPasta + "/iniciado"), "ok\n");
    EXPECT_TRUE(Le(FExe).startsWith("#!/bin/sh"));
    const QStringList copias = QDir(FPasta).entryList({nome + "_*"});
    ASSERT_EQ(copias.size(), 1);
    EXPECT_EQ(Le(FPasta + "/" + copias.first()), "v1");
}
