#include "persistence/values/zvEncoding.h"

#include "platform/Regional.h"

namespace zv {

namespace {
[[noreturn]] void SemMapeamento()
{
    throw EEncodingError(QStringLiteral("No mapping for the Unicode character exists in the target multi-byte code page."));
}
} // namespace

QString NomeEncoding(TEncoding e)
{
    switch (e) {
    case TEncoding::UTF8: return QStringLiteral("Unicode (UTF-8)");
    case TEncoding::ANSI: return QStringLiteral("Western European (Windows)");
    case TEncoding::ASCII: return QStringLiteral("US-ASCII");
    case TEncoding::Unicode: return QStringLiteral("Unicode");
    case TEncoding::BigEndianUnicode: return QStringLiteral("Unicode (Big-Endian)");
    case TEncoding::Latin1: return QStringLiteral("Western European (ISO)");
    }
    return QString();
}

QByteArray Codifica(const QString& texto, TEncoding e)
{
    switch (e) {
    case TEncoding::UTF8: return texto.toUtf8();
    case TEncoding::ANSI: return zv::Regional::ParaWindows1252(texto);
    case TEncoding::ASCII: {
        QByteArray r;
        r.reserve(texto.size());
        for (const QChar c : texto)
            r.append(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?');
        return r;
    }
    case TEncoding::Latin1: {
        QByteArray r;
        r.reserve(texto.size());
        for (const QChar c : texto)
            r.append(c.unicode() < 0x100 ? static_cast<char>(c.unicode()) : '?');
        return r;
    }
    case TEncoding::Unicode:
    case TEncoding::BigEndianUnicode: {
        QByteArray r;
        r.resize(texto.size() * 2);
        const bool be = e == TEncoding::BigEndianUnicode;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const char16_t c = texto[i].unicode();
            r[2 * i + (be ? 1 : 0)] = static_cast<char>(c & 0xFF);
            r[2 * i + (be ? 0 : 1)] = static_cast<char>(c >> 8);
        }
        return r;
    }
    }
    return texto.toUtf8();
}

QString Decodifica(const QByteArray& bytes, TEncoding e)
{
    switch (e) {
    case TEncoding::UTF8:
        if (!zv::Regional::EhUtf8Valido(bytes))
            SemMapeamento();
        return QString::fromUtf8(bytes);
    case TEncoding::ANSI: return zv::Regional::DeWindows1252(bytes);
    case TEncoding::ASCII: {
        QString r;
        r.reserve(bytes.size());
        for (const char c : bytes)
            r.append(static_cast<unsigned char>(c) < 0x80 ? QChar(c) : QChar(u'?'));
        return r;
    }
    case TEncoding::Latin1: return QString::fromLatin1(bytes);
    case TEncoding::Unicode:
    case TEncoding::BigEndianUnicode: {
        if (bytes.size() % 2 != 0)
            SemMapeamento();
        const bool be = e == TEncoding::BigEndianUnicode;
        QString r;
        r.resize(bytes.size() / 2);
        for (qsizetype i = 0; i < r.size(); ++i) {
            const auto a = static_cast<unsigned char>(bytes[2 * i]), b = static_cast<unsigned char>(bytes[2 * i + 1]);
            r[i] = QChar(static_cast<char16_t>(be ? (a << 8 | b) : (b << 8 | a)));
        }
        return r;
    }
    }
    return QString::fromUtf8(bytes);
}

} // namespace zv
