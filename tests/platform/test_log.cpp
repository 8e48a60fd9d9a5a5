// The log file: entry layout, code page, rotation at 20 MiB, failures that must not escape, screenshots,
// and the sound routine that shares the program folder.
#include "platform/Log.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"
#include "platform/Som.h"
#include "support/DialogosRoteiro.h"
#include "support/SomGravador.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

using namespace QuorvaneTest;

namespace {

class Log : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        zv::DefinePastaPrograma(FPasta.path());
        zv::DefineRelogio([] { return QDateTime(QDate(2026, 12, 12), QTime(23, 37, 2)); });
    }
    void TearDown() override
    {
        zv::DefineRelogio({});
        zv::DefinePastaPrograma(QString());
    }
    QByteArray ConteudoLog() const
    {
        QFile f(zv::ArquivoLog());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir FPasta;
    DialogosRoteirizados FDialogos;
};

const QByteArray Tracos(70, '-');

} // namespace

TEST_F(Log, FileIsBesideTheExecutableNamedAfterIt)
{
    EXPECT_EQ(zv::ArquivoLog(), FPasta.path() + "/" + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".log");
}

TEST_F(Log, FullEntryLayoutInWindows1252WithCrLf)
{
    zv::GravaLog("ConexaoBanco", "emitente", "AtivarDB", "Não foi possível\nconectar", false, false);
    const QByteArray esperado = Tracos + "\r\n"
                                "Data / Hora : 12/12/2026 23:37:02\r\n"
                                "Modulo      : ConexaoBanco\r\n"
                                "Tabela      : emitente\r\n"
                                "Fun\xE7\xE3o      : AtivarDB\r\n"
                                "Erro        : N\xE3o foi poss\xEDvel\nconectar\r\n"
                                + Tracos + "\r\n";
    EXPECT_EQ(ConteudoLog(), esperado);
    EXPECT_TRUE(QFileInfo(FPasta.path() + "/LOG").isDir());   // created at every call
    EXPECT_TRUE(FDialogos->Chamadas().empty());
}

TEST_F(Log, BlankPartsAreLeftOutButValuesAreNotTrimmed)
{
    zv::GravaLogSimples("", "", false);
    zv::GravaLog("  ", " t ", "", " x ", false, false);
    const QByteArray esperado = Tracos + "\r\nData / Hora : 12/12/2026 23:37:02\r\nErro        : \r\n" + Tracos + "\r\n"
                                + Tracos + "\r\nData / Hora : 12/12/2026 23:37:02\r\nTabela      :  t \r\nErro        :  x \r\n"
                                + Tracos + "\r\n";
    EXPECT_EQ(ConteudoLog(), esperado);
}

TEST_F(Log, MessageIsShownAfterTheEntryOnlyWhenAsked)
{
    zv::GravaLogFuncao("Gravar", "Sem Itens na Composição", true, false);
    zv::GravaLogFuncao("Gravar", "segunda", false, false);
    const auto chamadas = FDialogos->Chamadas();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].Texto, "Sem Itens na Composição");
    EXPECT_EQ(chamadas[0].Tipo, zv::TAPressioneESC);
    EXPECT_EQ(ConteudoLog().count("Erro        : "), 2);
}

TEST_F(Log, RotationHappensExactlyAt20MiB)
{
    const QString log = zv::ArquivoLog();
    struct Caso {
        qint64 tamanho;
        bool rotaciona;
    };
    for (const Caso c : {Caso{zv::TamanhoMaximoLog - 1, false}, Caso{zv::TamanhoMaximoLog, true}}) {
        SCOPED_TRACE(c.tamanho);
        QFile::remove(log);
        {
            QFile antigo(log + ".1");
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            antigo.write("geração anterior");
        }
        {
            QFile f(log);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(f.resize(c.tamanho));
        }
        zv::GravaLog("", "", "", "depois", false, false);
        if (c.rotaciona) {
            EXPECT_EQ(QFileInfo(log + ".1").size(), c.tamanho);   // the old ".1" was replaced
            EXPECT_EQ(ConteudoLog(), Tracos + "\r\nData / Hora : 12/12/2026 23:37:02\r\nErro        : depois\r\n" + Tracos + "\r\n");
        } else {
            EXPECT_EQ(QFileInfo(log + ".1").size(), qint64(strlen("geração anterior")));
            EXPECT_GT(QFileInfo(log).size(), c.tamanho);
        }
    }
}

TEST_F(Log, AFailureToWriteNeverEscapesAndTheMessageIsStillShown)
{
    // The log's path is taken by a folder: nothing can be opened there.
    ASSERT_TRUE(QDir().mkpath(zv::ArquivoLog()));
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(zv::GravaLog("Modulo", "", "Funcao", "o erro original", true, false));
    const std::string stderrTexto = testing::internal::GetCapturedStderr();
    EXPECT_EQ(FDialogos->Mensagens(), QStringList{"o erro original"});
    EXPECT_NE(stderrTexto.find("o erro original"), std::string::npos);
}

TEST_F(Log, ScreenshotNameAndLineThroughTheInstalledGrab)
{
    EXPECT_EQ(zv::CarimboFoto(zv::Agora()), "12-12-2026_23-37-02");
    const QString esperado = FPasta.path() + "/LOG/  _12-12-2026_23-37-02.bmp";

    // No grab installed: the entry is written all the same, without the picture line.
    zv::GravaLog("  ", "", "", "sem captura", false, true);
    EXPECT_FALSE(ConteudoLog().contains("Foto"));
    EXPECT_FALSE(QFile::exists(esperado));

    QStringList pedidos;
    zv::InstalaCapturaTela([&](const QString& arquivo) {
        pedidos << arquivo;
        QFile f(arquivo);
        return f.open(QIODevice::WriteOnly) && f.write("BM") == 2;
    });
    zv::GravaLog("  ", "", "", "com foto", false, true);
    zv::GravaLog("  ", "", "", "sem pedir foto", false, false);
    zv::InstalaCapturaTela({});
    EXPECT_EQ(pedidos, QStringList{esperado});
    EXPECT_TRUE(ConteudoLog().contains("Foto        : " + zv::Regional::ParaWindows1252(esperado) + "\r\nErro        : com foto"));

    // A grab that fails leaves the line out.
    zv::InstalaCapturaTela([](const QString&) { return false; });
    zv::GravaLog("Falha", "", "", "captura falhou", false, true);
    zv::InstalaCapturaTela({});
    EXPECT_FALSE(ConteudoLog().contains("Falha_"));
}

// A timer's unattended step: the entry is written, but no window holds the step and no picture is taken;
// outside the step (and on another thread meanwhile) both come back.
TEST_F(Log, AnUnattendedStepWritesTheEntryWithoutWindowOrPicture)
{
    QStringList fotos;
    zv::InstalaCapturaTela([&](const QString& arquivo) {
        fotos << arquivo;
        return true;
    });
    {
        const zv::TPassoAutomatico passo;
        {
            const zv::TPassoAutomatico dentro;
        }
        EXPECT_TRUE(zv::TPassoAutomatico::Ativo());
        zv::GravaLogFuncao("Conexao Banco de Dados", "banco fora", true, true);
        bool outraThread = true;
        std::thread([&] { outraThread = zv::TPassoAutomatico::Ativo(); }).join();
        EXPECT_FALSE(outraThread);
    }
    EXPECT_TRUE(FDialogos->Chamadas().empty());
    EXPECT_TRUE(fotos.isEmpty());
    EXPECT_TRUE(ConteudoLog().contains("Erro        : banco fora"));
    EXPECT_FALSE(ConteudoLog().contains("Foto"));

    zv::GravaLogFuncao("Conexao Banco de Dados", "de novo", true, true);
    zv::InstalaCapturaTela({});
    EXPECT_EQ(FDialogos->Chamadas().size(), 1u);
    EXPECT_EQ(fotos.size(), 1);
}

TEST_F(Log, TocaSomStopsThenPlaysOnlyExistingFiles)
{
    SomGravado som;
    ASSERT_TRUE(QDir(FPasta.path()).mkpath("Sons"));
    for (const QString nome : {"Sons/campainha.wav", "campainha.wav"}) {
        QFile f(FPasta.path() + "/" + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }
    zv::TocaSom("campainha.wav", true);
    zv::TocaSom("falta.wav", false);
    zv::TocaSom("", false);
    ASSERT_EQ(som->Eventos.size(), 5u);
    EXPECT_EQ(som->Eventos[0].Acao, "para");
    EXPECT_EQ(som->Eventos[1].Acao, "toca");
    EXPECT_EQ(som->Eventos[1].Arquivo, FPasta.path() + "/Sons/campainha.wav");
    EXPECT_TRUE(som->Eventos[1].Repetir);
    EXPECT_EQ(som->Eventos[2].Acao, "para");   // the missing file only stops the bell
    EXPECT_EQ(som->Eventos[3].Acao, "para");
    EXPECT_EQ(som->Eventos[4].Arquivo, FPasta.path() + "/campainha.wav");
    EXPECT_FALSE(som->Eventos[4].Repetir);
}
