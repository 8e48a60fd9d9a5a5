#include "persistence/mapping/zvBlob.h"

#include "persistence/compression/ZLibFramework.h"
#include "persistence/values/zvTipoCampo.h"
#include "persistence/compression/zvUtils.h"

#include <QFile>

#include <zlib.h>

namespace {

QByteArray Descompacta(const QByteArray& b)
{
    return zv::zlib::Descomprime(b, 15);
}

uint16_t Palavra16(const QByteArray& b, qsizetype pos)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(b[pos]) | static_cast<unsigned char>(b[pos + 1]) << 8);
}

uint32_t Palavra32(const QByteArray& b, qsizetype pos)
{
    return static_cast<uint32_t>(Palavra16(b, pos)) | static_cast<uint32_t>(Palavra16(b, pos + 2)) << 16;
}

} // namespace

QByteArray TBlob::Compacta(const QByteArray& bytes)
{
    // The zlib stream format at zlib's default level.
    return zv::zlib::Comprime(bytes, Z_DEFAULT_COMPRESSION, 15);
}

void TBlob::SetBytes(const QByteArray& Value)
{
    FBase64Bytes = Value;
    FBase64String = ToBytesString();
}

void TBlob::LoadFromFile(const QString& AFileName, bool ACompression)
{
    QFile f(AFileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(AFileName, f.errorString()));
    QByteArray conteudo = f.readAll();
    if (ACompression)
        conteudo = Compacta(conteudo);
    SetBytes(conteudo);
}

void TBlob::SaveToFile(const QString& FileName) const
{
    QFile f(FileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFOpenError(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, f.errorString()));
    if (f.write(FBase64Bytes) != FBase64Bytes.size() || !f.flush())
        throw EFOpenError(QStringLiteral("Cannot write file \"%1\". %2").arg(FileName, f.errorString()));
}

QByteArray TBlob::DetectaFormato(const QByteArray& b)
{
    if (b.size() < 44)
        return QByteArray();
    const uint16_t primeira = Palavra16(b, 0);
    switch (primeira) {
    case 0x4D42: return QByteArrayLiteral("BMP");
    case 0xD8FF: return QByteArrayLiteral("JPEG");
    case 0x4949: return Palavra16(b, 2) == 0x002A ? QByteArrayLiteral("TIFF") : QByteArray();
    case 0x4D4D: return Palavra16(b, 2) == 0x2A00 ? QByteArrayLiteral("TIFF") : QByteArray();
    default: break;
    }
    if (b.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1A\n")))
        return QByteArrayLiteral("PNG");
    if (Palavra32(b, 0) == 0x9AC6CDD7)
        return QByteArrayLiteral("WMF");
    if (Palavra32(b, 0) == 1 && Palavra32(b, 40) == 0x464D4520)
        return QByteArrayLiteral("EMF");
    if (b.startsWith("GIF"))
        return QByteArrayLiteral("GIF");
    if (Palavra16(b, 2) == 1)
        return QByteArrayLiteral("ICO");
    return QByteArray();
}

void TBlob::ToPicture(QImage& APicture, bool ACompression) const
{
    if (FBase64Bytes.isEmpty()) {
        APicture = QImage();
        return;
    }
    const QByteArray bytes = ACompression ? Descompacta(FBase64Bytes) : FBase64Bytes;
    const QByteArray formato = DetectaFormato(bytes);
    if (formato.isEmpty())
        throw EInvalidGraphic(QStringLiteral("Invalid image"));
    QImage img;
    if (!img.loadFromData(bytes, formato.constData()))
        throw EInvalidGraphic(QStringLiteral("Não foi possível ler a imagem %1.").arg(QString::fromLatin1(formato)));
    APicture = img;
}

void TBlob::ToBitmap(QImage& ABitmap, bool ACompression) const
{
    if (FBase64Bytes.isEmpty()) {
        ABitmap = QImage();
        return;
    }
    const QByteArray bytes = ACompression ? Descompacta(FBase64Bytes) : FBase64Bytes;
    QImage img;
    if (!img.loadFromData(bytes, "BMP"))
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    ABitmap = img;
}

QString TBlob::ToBytesString() const
{
    return QString::fromLatin1(zv::zlib::Base64Mime(FBase64Bytes));
}

bool TBlob::ToStringBytes(const QString& AString)
{
    FBase64Bytes = zv::zlib::DeBase64(AString);
    FBase64String = AString;
    return true;
}

