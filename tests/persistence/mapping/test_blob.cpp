// Blob values: MIME Base64 text, tolerant reading back, files, zlib forms, pictures, and loading from a
// real bytea column.
#include "persistence/compression/ZLibFramework.h"
#include "persistence/mapping/zvBlob.h"
#include "persistence/database/zvConexao.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/compression/zvUtils.h"

#include "support/BancoTeste.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>(i * 7 + 3);
    return b;
}

QByteArray Imagem(const char* formato)
{
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(qRgb(200, 30, 40));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, formato))
        return QByteArray();   // no writer for it here (GIF)
    return b;
}

} // namespace

TEST(TBlob, MimeBase64BreaksLinesAt76)
{
    struct Caso {
        int bytes;
        QList<int> linhas;   // length of each line, CR LF after every full one
        bool quebraFinal;
    };
    const Caso casos[] = {
        {0, {}, false}, {1, {4}, false}, {57, {76}, true}, {100, {76, 60}, false}, {114, {76, 76}, true},
    };
    for (const Caso& c : casos) {
        TBlob b;
        b.SetBytes(Bytes(c.bytes));
        const QString t = b.ToString();
        EXPECT_EQ(t, b.ToBytesString());
        EXPECT_EQ(t.endsWith(QStringLiteral("\r\n")), c.quebraFinal) << c.bytes;
        QStringList partes = t.split(QStringLiteral("\r\n"));
        if (partes.last().isEmpty())
            partes.removeLast();
        QList<int> tamanhos;
        for (const QString& p : partes)
            tamanhos << static_cast<int>(p.size());
        EXPECT_EQ(tamanhos, c.linhas) << c.bytes;
        EXPECT_FALSE(t.contains(QLatin1Char('\n')) && !t.contains(QStringLiteral("\r\n")));

        TBlob volta;
        EXPECT_TRUE(volta.ToStringBytes(t));
        EXPECT_EQ(volta.ToBytes(), Bytes(c.bytes)) << c.bytes;
        EXPECT_EQ(volta.ToString(), t);   // the text is kept as given
        EXPECT_EQ(volta.ToSize(), c.bytes);
    }
    // Foreign characters, padding in the middle and other line breaks are skipped.
    TBlob t;
    t.ToStringBytes(QStringLiteral("YW\nJj=*ZA==\r\n"));
    EXPECT_EQ(t.ToBytes(), QByteArray("abcd"));
    EXPECT_EQ(t.ToString(), QStringLiteral("YW\nJj=*ZA==\r\n"));
}

TEST(TBlob, FilesAndCompressedForms)
{
    QTemporaryDir dir;
    const QString origem = dir.filePath(QStringLiteral("origem.bin"));
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray conteudo = QByteArray("registro;").repeated(500);
    f.write(conteudo);
    f.close();

    TBlob b;
    b.LoadFromFile(origem, true);
    EXPECT_EQ(static_cast<unsigned char>(b.ToBytes().at(0)), 0x78);   // zlib stream
    EXPECT_LT(b.ToSize(), conteudo.size());
    EXPECT_EQ(zv::zlib::Descomprime(b.ToBytes(), 15), conteudo);
    EXPECT_EQ(TBlob().ToString(), QString());
    EXPECT_EQ(b.ToString(), QString::fromLatin1(zv::zlib::Base64Mime(b.ToBytes())));

    const QString copia = dir.filePath(QStringLiteral("copia.bin"));
    b.SaveToFile(copia);   // as held: compressed
    QFile c(copia);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), b.ToBytes());

    TBlob semCompressao;
    semCompressao.LoadFromFile(origem);
    EXPECT_EQ(semCompressao.ToBytes(), conteudo);
    EXPECT_THROW(semCompressao.LoadFromFile(dir.filePath(QStringLiteral("falta.bin"))), EFOpenError);
}

TEST(TBlob, PicturesByTheirFirstBytes)
{
    for (const char* formato : {"PNG", "BMP", "JPEG", "GIF"}) {
        const QByteArray dados = Imagem(formato);
        if (dados.isEmpty())
            continue;
        EXPECT_EQ(TBlob::DetectaFormato(dados), QByteArray(formato));
        TBlob b;
        b.SetBytes(dados);
        QImage img;
        b.ToPicture(img);
        EXPECT_EQ(img.size(), QSize(8, 6)) << formato;

        TBlob z;
        z.SetBytes(zv::zlib::Comprime(dados, -1, 15));
        QImage img2;
        z.ToPicture(img2, true);
        EXPECT_EQ(img2.size(), QSize(8, 6)) << formato;
    }
    // The first 43 bytes of a valid bitmap are too few to say.
    TBlob curto;
    curto.SetBytes(Imagem("BMP").left(43));
    QImage img;
    try {
        curto.ToPicture(img);
        ADD_FAILURE();
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid image"));
    }
    TBlob texto;
    texto.SetBytes(QByteArray("isto nao e uma imagem, so um texto bem comprido..."));
    EXPECT_THROW(texto.ToPicture(img), EInvalidGraphic);
    EXPECT_THROW(texto.ToPicture(img, true), Exception);   // not a zlib stream

    // No bytes clear the picture.
    QImage cheia(2, 2, QImage::Format_RGB32);
    TBlob().ToPicture(cheia);
    EXPECT_TRUE(cheia.isNull());

    TBlob bmp;
    bmp.SetBytes(Imagem("BMP"));
    QImage bitmap;
    bmp.ToBitmap(bitmap);
    EXPECT_EQ(bitmap.size(), QSize(8, 6));
    TBlob png;
    png.SetBytes(Imagem("PNG"));
    EXPECT_THROW(png.ToBitmap(bitmap), EInvalidGraphic);   // a bitmap reads only bitmaps

    // GIF has no writer here: its signature is enough for the kind.
    EXPECT_EQ(TBlob::DetectaFormato(QByteArray("GIF89a") + QByteArray(40, '\0')), QByteArray("GIF"));
    const QByteArray tiffLe = QByteArray("II\x2a\x00", 4) + QByteArray(40, '\0');
    const QByteArray tiffBe = QByteArray("MM\x00\x2a", 4) + QByteArray(40, '\0');
    EXPECT_EQ(TBlob::DetectaFormato(tiffLe), QByteArray("TIFF"));
    EXPECT_EQ(TBlob::DetectaFormato(tiffBe), QByteArray("TIFF"));
    EXPECT_EQ(TBlob::DetectaFormato(QByteArray("II\x2b\x00", 4) + QByteArray(40, '\0')), QByteArray());
}

class BlobDoBanco : public QuorvaneTest::BancoTeste {
public:
    BlobDoBanco() { FBancoVazio = true; }
};

TEST_F(BlobDoBanco, LoadsFieldsAndTheirBase64)
{
    Banco().Executa("create table arquivo (id int primary key, conteudo bytea, nome text);"
                    "insert into arquivo values (1, '\\x00ff10'::bytea, 'a'), (2, null, 'b'), (3, ''::bytea, 'c')");
    TzvConexao conexao;
    conexao.Server = QString::fromStdString(Banco().Servidor().host);
    conexao.Port = QString::fromStdString(Banco().Servidor().porta).toInt();
    conexao.Username = QString::fromStdString(Banco().Servidor().usuario);
    conexao.Database = QString::fromStdString(Banco().Nome());
    conexao.Connect();
    TzvDataSet q(&conexao);
    q.SetSQL(QStringLiteral("select conteudo, id from arquivo order by id"));
    q.Open();

    TField& campo = q.FieldByName(QStringLiteral("conteudo"));
    TBlob b;
    b.SetBlobField(&campo);
    EXPECT_EQ(b.ToBytes(), QByteArray::fromHex("00ff10"));
    EXPECT_EQ(b.FBlobField, &campo);
    EXPECT_EQ(BlobParaBase64(&campo), QByteArray("AP8Q"));
    b.SetBlobField(&campo, true);
    EXPECT_EQ(zv::zlib::Descomprime(b.ToBytes(), 15), QByteArray::fromHex("00ff10"));

    TBlob outro;
    outro.SetBytes("x");
    try {
        outro.SetBlobField(&q.FieldByName(QStringLiteral("id")));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Column [id] must have blob value"));
    }
    EXPECT_EQ(outro.ToBytes(), QByteArray("x"));   // unchanged
    EXPECT_EQ(BlobParaBase64(&q.FieldByName(QStringLiteral("id"))), QByteArray());
    EXPECT_EQ(BlobParaBase64(static_cast<const TField*>(nullptr)), QByteArray());

    q.Next();   // null
    EXPECT_EQ(BlobParaBase64(&campo), QByteArray());
    q.Next();   // empty
    EXPECT_EQ(BlobParaBase64(&campo), QByteArray());
}
