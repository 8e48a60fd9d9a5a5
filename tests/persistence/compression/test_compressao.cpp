// The gzip/deflate Base64 chain and the record gzip text form: byte-identical to the system's zlib,
// readable by the system's tools both ways, clear failures, and a cap on what hostile input inflates to.
#include "persistence/compression/ZLibFramework.h"
#include "persistence/compression/zvUtils.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

QByteArray Shell(const QString& comando, const QByteArray& entrada)
{
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), comando});
    p.write(entrada);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

EZLibException Captura(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EZLibException& e) {
        return e;
    }
    ADD_FAILURE() << "no EZLibException";
    return EZLibException(TZLibModeType::Data, TZLibOperationType::Compress, TZLibAlgorithmType::Deflate, {}, {}, false);
}

// 300 MiB of zeros as gzip: about 300 KiB.
const QByteArray& Bomba()
{
    static const QByteArray b = zv::zlib::Comprime(QByteArray(300 * 1024 * 1024, '\0'), 9, 31);
    return b;
}

} // namespace

TEST(CompactaGZip, MatchesTheSystemZlibByteForByte)
{
    EXPECT_EQ(CompactaGZip(QString()), QStringLiteral("H4sIAAAAAAACAwMAAAAAAAAAAAA="));
    EXPECT_EQ(CompactaGZip(QStringLiteral("abc")), QStringLiteral("H4sIAAAAAAACA0tMSgYAwkEkNQMAAAA="));
    EXPECT_EQ(DescompactaGZip(QStringLiteral("H4sIAAAAAAACA0tMSgYAwkEkNQMAAAA=")), QStringLiteral("abc"));
    EXPECT_EQ(DescompactaGZip(QStringLiteral("H4sIAAAAAAACAwMAAAAAAAAAAAA=")), QString());
}

TEST(CompactaGZip, RoundTripsThroughTheSystemTools)
{
    const QString texto = QStringLiteral("{\"nome\":\"Pão de queijo – ção\",\"valor\":12.5}\n").repeated(200);
    const QString nosso = CompactaGZip(texto);
    EXPECT_FALSE(nosso.contains(QLatin1Char('\n')));
    EXPECT_EQ(QString::fromUtf8(Shell(QStringLiteral("base64 -d | gunzip"), nosso.toLatin1())), texto);

    const QByteArray deles = Shell(QStringLiteral("gzip -9 -c | base64 -w0"), texto.toUtf8());
    EXPECT_EQ(DescompactaGZip(QString::fromLatin1(deles)), texto);
    // Line-broken Base64 (base64's default) decodes too: characters outside the alphabet are skipped.
    const QByteArray quebrado = Shell(QStringLiteral("gzip -c | base64"), texto.toUtf8());
    ASSERT_TRUE(quebrado.contains('\n'));
    EXPECT_EQ(DescompactaGZip(QString::fromLatin1(quebrado)), texto);
}

TEST(DescompactaGZip, GivesBackWhatIsNotItsForm)
{
    const QString naoBase64 = QStringLiteral("Pedido 123 – cliente João");
    const QString entradas[] = {
        naoBase64,
        QString(),
        QStringLiteral("H4sIAAAAAAACA0tMSgYA"),   // gzip cut short
        QString::fromLatin1(zv::zlib::Base64(zv::zlib::Comprime(QByteArray::fromHex("fffe00"), 9, 31))),   // not UTF-8
        QString::fromLatin1(zv::zlib::Base64(Bomba())),   // inflates past the cap
    };
    for (const QString& e : entradas)
        EXPECT_EQ(DescompactaGZip(e), e) << e.left(40).toStdString();
}

TEST(ZLibChain, CompressedFormsAndTheirDigests)
{
    const auto op = NewZLibBase64();
    const auto gz = op->Compress()->GZip()->Text(QString());
    EXPECT_EQ(gz->MD5Input(), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(gz->MD5Result(), zv::zlib::MD5Hex(gz->ToString().toLatin1()));
    EXPECT_EQ(gz->Operation(), TZLibOperationType::Compress);
    EXPECT_EQ(gz->Mode(), TZLibModeType::Base64);
    EXPECT_EQ(gz->Algorithm(), TZLibAlgorithmType::GZip);

    const QByteArray binGz = zv::zlib::DeBase64(gz->ToString());
    EXPECT_EQ(binGz.left(2), QByteArray::fromHex("1f8b"));
    const auto df = op->Compress()->Deflate()->Text(QStringLiteral("abc"));
    EXPECT_EQ(static_cast<unsigned char>(zv::zlib::DeBase64(df->ToString()).at(0)), 0x78);
    const auto volta = op->Decompress()->Deflate()->Text(df->ToString());
    EXPECT_EQ(volta->ToString(), QStringLiteral("abc"));
    EXPECT_EQ(volta->MD5Result(), zv::zlib::MD5Hex(QByteArray("abc")));
    EXPECT_EQ(volta->MD5Input(), zv::zlib::MD5Hex(df->ToString().toUtf8()));

    // Stored blocks: longer than the input; the level stays set on the same method object.
    const QString grande = QStringLiteral("a").repeated(1000);
    const auto metodo = NewZLibBase64()->Compress()->Deflate();
    const auto semCompressao = metodo->Level(TZLibCompressionLevelType::None)->Text(grande);
    EXPECT_GT(zv::zlib::DeBase64(semCompressao->ToString()).size(), 1000);
    EXPECT_EQ(metodo->Text(grande)->ToString(), semCompressao->ToString());
    EXPECT_LT(NewZLibBase64()->Compress()->Deflate()->Text(grande)->Bytes().size(), 100);
}

TEST(ZLibChain, FailuresNameTheirStep)
{
    const QString gzip = CompactaGZip(QStringLiteral("abc"));
    const EZLibException errada = Captura([&] { NewZLibBase64()->Decompress()->Deflate()->Text(gzip); });
    EXPECT_EQ(errada.Hint(), QStringLiteral("Verificar se o valor passado no parâmetro para ser descompactado foi "
                                            "compactado utilizando o algoritimo \"Deflate\"."));
    EXPECT_FALSE(errada.EncodingFail());
    EXPECT_EQ(errada.Operation(), TZLibOperationType::Decompress);
    EXPECT_EQ(errada.Algorithm(), TZLibAlgorithmType::Deflate);

    const EZLibException texto = Captura([] { NewZLibBase64()->Decompress()->GZip()->Text(QStringLiteral("olá mundo")); });
    EXPECT_TRUE(texto.Hint().contains(QStringLiteral("\"GZip\"")));
    EXPECT_FALSE(texto.EncodingFail());

    const QString latin = QString::fromLatin1(
        zv::zlib::Base64(zv::zlib::Comprime(QByteArray::fromHex("70e36f"), 9, 31)));   // Windows-1252 "pão"
    const auto r = NewZLibBase64()->Decompress()->GZip()->Text(latin);
    EXPECT_EQ(r->ToString(zv::TEncoding::ANSI), QStringLiteral("pão"));
    const EZLibException enc = Captura([&] { r->ToString(); });
    EXPECT_TRUE(enc.EncodingFail());
    EXPECT_EQ(enc.Hint(), QStringLiteral("Verificar o Encoding.[Unicode (UTF-8)]"));

    const QString linhas = enc.ToString();
    EXPECT_EQ(linhas.split(QStringLiteral("\r\n")),
              (QStringList{QStringLiteral("Mode: Base64"), QStringLiteral("Operation: Decompress"),
                           QStringLiteral("Algorithm: GZip"), QStringLiteral("Encoding Fail: True"),
                           QStringLiteral("Message: ") + enc.Message(),
                           QStringLiteral("Hint: Verificar o Encoding.[Unicode (UTF-8)]")}));
    EXPECT_FALSE(linhas.endsWith(QStringLiteral("\r\n")));
}

TEST(ZLibChain, InflateIsCapped)
{
    ASSERT_LT(Bomba().size(), 1024 * 1024);
    const EZLibException e =
        Captura([&] { NewZLibBase64()->Decompress()->GZip()->Text(QString::fromLatin1(zv::zlib::Base64(Bomba()))); });
    EXPECT_TRUE(e.Message().contains(QStringLiteral("limite"))) << e.Message().toStdString();
    EXPECT_EQ(e.Hint(), QStringLiteral("Erro geral."));

    QBuffer b;
    b.setData(Bomba());
    EXPECT_THROW(NewZLibBase64()->Decompress()->GZip()->FromStream(b), EZLibException);

    // The boundary: exactly the cap inflates, one byte more does not.
    const QByteArray mil = zv::zlib::Comprime(QByteArray(1000, 'x'), 9, 15);
    EXPECT_EQ(zv::zlib::Descomprime(mil, 15, 1000).size(), 1000);
    EXPECT_THROW(zv::zlib::Descomprime(mil, 15, 999), zv::zlib::ErroZLib);
}

TEST(ZLibChain, FilesAndStreams)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("saida.txt"));
    const auto r = NewZLibBase64()->Compress()->GZip()->TextToFile(QStringLiteral("conteúdo"), arq);
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), r->Bytes());   // the Base64 text, not the binary stream
    f.close();
    // FromFile of decompression wants the binary stream, so it refuses the Base64 file...
    EXPECT_THROW(NewZLibBase64()->Decompress()->GZip()->FromFile(arq), EZLibException);
    // ...and takes the binary one, with the MD5 of the file as input digest.
    const QString bin = dir.filePath(QStringLiteral("saida.gz"));
    QFile g(bin);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    const QByteArray gz = zv::zlib::DeBase64(r->ToString());
    g.write(gz);
    g.close();
    const auto d = NewZLibBase64()->Decompress()->GZip()->FromFile(bin);
    EXPECT_EQ(d->ToString(), QStringLiteral("conteúdo"));
    EXPECT_EQ(d->MD5Input(), zv::zlib::MD5Hex(gz));

    const QString copia = dir.filePath(QStringLiteral("copia.txt"));
    d->SaveToFile(copia);
    QFile c(copia);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), QStringLiteral("conteúdo").toUtf8());

    // A stream is read from its beginning whatever its position; the result's stream holds the bytes.
    QBuffer entrada;
    entrada.setData(QByteArray("de um stream"));
    entrada.open(QIODevice::ReadOnly);
    entrada.seek(5);
    const auto s = NewZLibBase64()->Compress()->Deflate()->FromStream(entrada);
    EXPECT_EQ(NewZLibBase64()->Decompress()->Deflate()->Text(s->ToString())->Stream()->readAll(),
              QByteArray("de um stream"));

    EXPECT_THROW(NewZLibBase64()->Compress()->GZip()->FromFile(dir.filePath(QStringLiteral("nao-existe"))),
                 EFOpenError);
}

TEST(ZLibChain, ReleasingTheOperationReleasesTheChain)
{
    IZLibAlgorithmCompressionPtr algoritmo;
    std::weak_ptr<IZLibOperation> fraca;
    {
        auto op = NewZLibBase64();
        fraca = op;
        algoritmo = op->Compress();
        EXPECT_EQ(algoritmo->End(), op);
    }
    EXPECT_TRUE(fraca.expired());
    EXPECT_EQ(algoritmo->End(), nullptr);
    // What is still held keeps working.
    EXPECT_EQ(algoritmo->GZip()->Text(QStringLiteral("abc"))->ToString(),
              QStringLiteral("H4sIAAAAAAACA0tMSgYAwkEkNQMAAAA="));
}
