// Files shared with the family's Windows programs read and written as the platform does: the 8-bit code
// page byte for byte, arquivo.ini values and numbers as the platform's INI reader gives them, and a
// write that leaves every line it does not own as it was.
#include "platform/Configuracoes.h"
#include "platform/Ini.h"
#include "platform/PastaPrograma.h"
#include "platform/Regional.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using zv::TIniFile;

namespace {

QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

void GravaArquivo(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(Windows1252, TodosOs256BytesNosDoisSentidos)
{
    // 0x80..0x9F as the Windows code page maps them; the five bytes it leaves unassigned map to the C1
    // controls of the same number, so no byte is lost.
    static const char16_t c1[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QByteArray todos;
    QString esperado;
    for (int b = 0; b < 256; ++b) {
        todos.append(static_cast<char>(b));
        esperado.append(QChar(b >= 0x80 && b < 0xA0 ? c1[b - 0x80] : static_cast<char16_t>(b)));
    }
    const QString texto = zv::Regional::DeWindows1252(todos);
    ASSERT_EQ(texto.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(texto[b].unicode(), esperado[b].unicode()) << "byte " << b;
    EXPECT_EQ(zv::Regional::ParaWindows1252(esperado), todos);
    // What the code page cannot hold is one '?' per character, also outside the basic plane.
    EXPECT_EQ(zv::Regional::ParaWindows1252(QStringLiteral("a\u0080b\u0101c") + QString::fromUcs4(U"\U0001F600") + "d"),
              QByteArray("a?b?c?d"));
}

TEST(IniPlataforma, ValoresEntreAspasENumerosComoOLeitorDaPlataforma)
{
    const auto ini = TIniFile::FromText(QStringLiteral(
        "[bd]\r\n"
        "nome=\"empresa x\"\r\n"
        "senha = 'se;nha' \r\n"
        "espacos=\" a \"\r\n"
        "interna=\"\"x\"\"\r\n"
        "desiguais=\"abc'\r\n"
        "uma=\"\r\n"
        "vazia=\"\"\r\n"
        "meio=a\"b\"\r\n"
        "[num]\r\n"
        "porta=\"5433\"\r\n"
        "hexa=0x1A\r\n"
        "dolar=$10\r\n"
        "grande=99999999999\r\n"
        "um=1\r\nzero=0\r\nmenos=-1\r\nverdade=true\r\nfalso=false\r\ntexto=sim\r\nhexazero=0x0\r\n"));
    struct Texto {
        const char* chave;
        const char* esperado;
    };
    for (const Texto& c : {Texto{"nome", "empresa x"}, Texto{"senha", "se;nha"}, Texto{"espacos", " a "},
                           Texto{"interna", "\"x\""}, Texto{"desiguais", "\"abc'"}, Texto{"uma", "\""},
                           Texto{"vazia", ""}, Texto{"meio", "a\"b\""}}) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(ini.ReadString("bd", c.chave, "padrao"), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(ini.ReadInteger("num", "porta", 5432), 5433);
    EXPECT_EQ(ini.ReadInteger("num", "hexa"), 26);
    EXPECT_EQ(ini.ReadInteger("num", "dolar"), 16);
    EXPECT_EQ(ini.ReadInteger("num", "grande", 7), 7);
    struct Booleano {
        const char* chave;
        bool padrao;
        bool esperado;
    };
    for (const Booleano& c : {Booleano{"um", false, true}, Booleano{"zero", true, false}, Booleano{"menos", false, true},
                              Booleano{"hexa", false, true}, Booleano{"hexazero", true, false},
                              Booleano{"verdade", false, false}, Booleano{"verdade", true, true},
                              Booleano{"falso", true, true}, Booleano{"texto", false, false},
                              Booleano{"ausente", true, true}}) {
        SCOPED_TRACE(std::string(c.chave) + (c.padrao ? " padrao true" : " padrao false"));
        EXPECT_EQ(ini.ReadBool("num", c.chave, c.padrao), c.esperado);
    }
}

TEST(IniPlataforma, ArquivoDoProgramaSegueAsMesmasRegras)
{
    QTemporaryDir dir;
    zv::DefinePastaPrograma(dir.path());
    GravaArquivo(dir.filePath(zv::NomeArquivoConfiguracoes),
                 "[t]\nurl=\"http://127.0.0.1:9\"\nn='12'\nhexa=0x10\nsim=true\num=1\nzero=0\n");
    zv::RecarregaConfiguracoes();
    EXPECT_EQ((zv::Configuracao{"t", "url", "x"}.Valor()), "http://127.0.0.1:9");
    EXPECT_EQ((zv::Configuracao{"t", "n", "0"}.ValorInteiro()), 12);
    EXPECT_EQ((zv::Configuracao{"t", "hexa", "0"}.ValorInteiro()), 16);
    EXPECT_FALSE((zv::Configuracao{"t", "sim", "0"}.ValorBooleano()));   // not a number: the default
    EXPECT_TRUE((zv::Configuracao{"t", "sim", "1"}.ValorBooleano()));
    EXPECT_TRUE((zv::Configuracao{"t", "um", "0"}.ValorBooleano()));
    EXPECT_FALSE((zv::Configuracao{"t", "zero", "1"}.ValorBooleano()));
    EXPECT_TRUE((zv::Configuracao{"t", "ausente", "1"}.ValorBooleano()));
    zv::LimpaConfiguracoesTeste();
    zv::DefinePastaPrograma(QString());
}

TEST(IniPlataforma, FinsDeLinhaSoCrEBomComByteInvalidoNaoPerdemChaves)
{
    QTemporaryDir dir;
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString nomeEsperado;
    };
    const Caso casos[] = {
        {"so CR", QByteArray("[bd]\rhost=servidor\rnome=Padaria\r[outro]\rx=1\r"), QStringLiteral("Padaria")},
        {"CR LF, LF e CR misturados", QByteArray("[bd]\r\nhost=servidor\nnome=Padaria\r[outro]\r\nx=1"),
         QStringLiteral("Padaria")},
        {"BOM e byte invalido", QByteArray("\xEF\xBB\xBF[bd]\r\nhost=servidor\r\nnome=P\xFFo\r\n[outro]\r\nx=1\r\n"),
         QStringLiteral("P\uFFFDo")},
        {"BOM e UTF-8", QByteArray("\xEF\xBB\xBF[bd]\r\nhost=servidor\r\nnome=S\xC3\xA3o\r\n[outro]\r\nx=1\r\n"),
         QStringLiteral("S\u00E3o")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arq = dir.filePath("arquivo.ini");
        GravaArquivo(arq, c.bytes);
        const TIniFile ini(arq);
        EXPECT_EQ(ini.ReadString("bd", "host"), "servidor");
        EXPECT_EQ(ini.ReadString("bd", "nome"), c.nomeEsperado);
        EXPECT_EQ(ini.ReadString("outro", "x"), "1");
        EXPECT_EQ(ini.Sections(), (QStringList{"bd", "outro"}));
    }
}

TEST(IniPlataforma, GravarUmaChaveDevolveAsOutrasLinhasByteAByte)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath("arquivo.ini");
    // Another program's Windows-1252 file: bytes the code page leaves unassigned, a comment, LF-only and
    // CR-only endings, and no ending on the last line.
    const QByteArray outro("[bd]\r\nhost=velho\r\nnome=P\x81o \x9D\xE9\n; nota\r[outro]\r\nx=1");
    GravaArquivo(arq, outro);

    TIniFile(arq).WriteString("BD", "Host", QStringLiteral("São"));
    QByteArray esperado = outro;
    esperado.replace("host=velho", "host=S\xE3o");
    EXPECT_EQ(LeArquivo(arq), esperado);

    TIniFile(arq).WriteString("bd", "porta", "5433");   // a new key after the section's last line
    esperado.replace("; nota\r", "; nota\rporta=5433\r\n");
    EXPECT_EQ(LeArquivo(arq), esperado);

    TIniFile(arq).WriteString("nova", "k", "v");   // a new section after a last line without ending
    esperado += "\r\n[nova]\r\nk=v\r\n";
    EXPECT_EQ(LeArquivo(arq), esperado);

    const TIniFile relido(arq);
    EXPECT_EQ(relido.ReadString("bd", "host"), QStringLiteral("São"));
    EXPECT_EQ(relido.ReadString("bd", "nome"), QStringLiteral("P\u0081o \u009D\u00E9"));
    EXPECT_EQ(relido.ReadString("outro", "x"), "1");

    // A UTF-8 file stays UTF-8, byte-order mark included.
    const QByteArray utf8("\xEF\xBB\xBF[bd]\nnome=S\xC3\xA3o\nhost=a\n");
    GravaArquivo(arq, utf8);
    TIniFile(arq).WriteString("bd", "host", QStringLiteral("João"));
    EXPECT_EQ(LeArquivo(arq), QByteArray("\xEF\xBB\xBF[bd]\nnome=S\xC3\xA3o\nhost=Jo\xC3\xA3o\n"));
}
