#include "platform/Configuracoes.h"
#include "platform/Ini.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using zv::TIniFile;

TEST(Ini, NamesIgnoreCaseAndValuesLoseOnlyBlanksAndEnclosingQuotes)
{
    const auto ini = TIniFile::FromText(QStringLiteral(
        "; comment\r\n[BD]\r\nHost = 127.0.0.1 \r\nnome=\"empresa\"\r\nsenha=a;b=c\\d\r\n[dadosbanco]\r\nporta=5433\r\nlogin=1\r\n"));
    EXPECT_EQ(ini.ReadString("bd", "HOST"), "127.0.0.1");
    EXPECT_EQ(ini.ReadString("bd", "nome"), "empresa");       // one pair of enclosing quotes goes
    EXPECT_EQ(ini.ReadString("Bd", "Senha"), "a;b=c\\d");     // no escapes, no inline comments
    EXPECT_EQ(ini.ReadInteger("DADOSBANCO", "porta", 5432), 5433);
    EXPECT_EQ(ini.ReadInteger("dadosbanco", "ausente", 5432), 5432);
    EXPECT_TRUE(ini.ReadBool("dadosbanco", "login"));
    EXPECT_EQ(ini.ReadString("outra", "host", "x"), "x");
}

TEST(Ini, WritingOneKeyKeepsEveryOtherLine)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath("arquivo.ini");
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zv::Regional::ParaWindows1252(QStringLiteral("[bd]\r\nhost=servidor\r\n; nota do suporte\r\nnome=Padaria São João\r\n\r\n[outro]\r\nx=1\r\n")));
    f.close();

    TIniFile ini(arq);
    EXPECT_EQ(ini.ReadString("bd", "nome"), QStringLiteral("Padaria São João"));  // Windows-1252 file
    ini.WriteString("BD", "Host", "novo");
    ini.WriteString("bd", "porta", "5433");
    ini.WriteString("nova", "k", "v");

    TIniFile relido(arq);
    EXPECT_EQ(relido.ReadString("bd", "host"), "novo");
    EXPECT_EQ(relido.ReadString("bd", "porta"), "5433");
    EXPECT_EQ(relido.ReadString("nova", "k"), "v");
    EXPECT_EQ(relido.ReadString("outro", "x"), "1");
    QFile g(arq);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QString texto = zv::Regional::DeWindows1252(g.readAll());
    EXPECT_TRUE(texto.contains("; nota do suporte"));
    EXPECT_TRUE(texto.contains(QStringLiteral("nome=Padaria São João")));
}

// A file that is there but cannot be read is told apart from a missing one, reads as empty, and is
// never written over (its other lines would be lost).
TEST(Ini, FolderNamedLikeTheFileIsUnreadableNotMissing)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath("arquivo.ini");
    TIniFile ausente(arq);
    EXPECT_FALSE(ausente.Existe());
    EXPECT_TRUE(ausente.ErroLeitura().isEmpty());

    ASSERT_TRUE(QDir(dir.path()).mkdir("arquivo.ini"));
    TIniFile pasta(arq);
    EXPECT_TRUE(pasta.Existe());
    EXPECT_FALSE(pasta.ErroLeitura().isEmpty());
    EXPECT_EQ(pasta.ReadString("bd", "host", "padrao"), "padrao");
    EXPECT_THROW(pasta.WriteString("bd", "host", "x"), std::runtime_error);
    EXPECT_TRUE(QFileInfo(arq).isDir());
}

TEST(Ini, FileThisUserCannotReadIsNeitherReadNorWrittenOver)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "run as root, who reads a file of mode 000 all the same (the folder case covers root)";
    QTemporaryDir dir;
    const QString arq = dir.filePath("arquivo.ini");
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[bd]\r\nhost=servidor\r\n[PDVOFFLINE]\r\nOPERAOFFLINE=SIM\r\n");
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::WriteOwner));
    TIniFile ini(arq);
    EXPECT_TRUE(ini.Existe());
    EXPECT_FALSE(ini.ErroLeitura().isEmpty());
    EXPECT_EQ(ini.ReadString("bd", "host", "127.0.0.1"), "127.0.0.1");
    EXPECT_THROW(ini.WriteString("condicao", "naotentaratualizar", "1"), std::runtime_error);
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(TIniFile(arq).ReadString("PDVOFFLINE", "OPERAOFFLINE"), "SIM");
}

TEST(Configuracoes, FileValueElseDefault)
{
    QTemporaryDir dir;
    zv::DefinePastaPrograma(dir.path());
    QFile f(dir.filePath(zv::NomeArquivoConfiguracoes));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[servico]\nurl=http://127.0.0.1:9\n");
    f.close();
    zv::RecarregaConfiguracoes();
    const zv::Configuracao url{"servico", "url", "https://padrao"};
    const zv::Configuracao conta{"servico", "conta", "usuario"};
    EXPECT_EQ(url.Valor(), "http://127.0.0.1:9");
    EXPECT_EQ(conta.Valor(), "usuario");
    zv::DefineConfiguracaoTeste("SERVICO", "conta", "outro");
    EXPECT_EQ(conta.Valor(), "outro");
    zv::LimpaConfiguracoesTeste();
    zv::DefinePastaPrograma(QString());
}

TEST(Regional, BrazilianFormsWhateverTheMachineLocale)
{
    EXPECT_EQ(zv::Regional::FormataData(QDate(2026, 1, 5)), "05/01/2026");
    EXPECT_EQ(zv::Regional::FormataNumero(1234567.891, 2), "1.234.567,89");
    EXPECT_EQ(zv::Regional::FormataNumero(-0.004, 2), "0,00");
    bool ok = false;
    EXPECT_DOUBLE_EQ(zv::Regional::LeNumero("1.234,5", &ok), 1234.5);
    EXPECT_TRUE(ok);
    zv::Regional::LeNumero("12a", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(zv::Regional::ParaWindows1252(QStringLiteral("ção€")), QByteArray("\xE7\xE3o\x80"));
    EXPECT_EQ(zv::Regional::ParaWindows1252(QStringLiteral("a☃b")), QByteArray("a?b"));
}
