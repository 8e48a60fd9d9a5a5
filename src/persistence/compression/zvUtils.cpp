#include "persistence/compression/zvUtils.h"

#include "persistence/compression/ZLibFramework.h"

QString LimpaTextoSQL(const QString& texto, bool aIsPg)
{
    QString r = texto;
    r.replace(QLatin1Char('\''), QLatin1Char(' '));
    if (!aIsPg)
        r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return r;
}

QString CopiaInicio(const QString& texto, int count)
{
    if (count <= 0)
        return QString();
    // Characters as the database counts them: a pair of surrogates is one, never cut in half.
    qsizetype i = 0;
    for (int n = 0; i < texto.size() && n < count; ++n)
        i += (texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) ? 2 : 1;
    return texto.left(i);
}

namespace {
QString MinusculasAZ(const QString& t)
{
    QString r = t;
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return r;
}
} // namespace

int UltimaPosicao(const QString& substring, const QString& texto)
{
    if (substring.isEmpty())
        return 0;
    const QString sub = MinusculasAZ(substring);
    const QString t = MinusculasAZ(texto);
    qsizetype p = t.indexOf(sub);
    if (p < 0)
        return 0;
    for (qsizetype q = t.indexOf(sub, p + 1); q >= 0; q = t.indexOf(sub, p + 1))
        p = q;
    return static_cast<int>(p + 1);
}

QString CompactaGZip(const QString& texto)
{
    return NewZLibBase64()->Compress()->GZip()->Level(TZLibCompressionLevelType::Max)->Text(texto)->ToString();
}

QString DescompactaGZip(const QString& texto)
{
    try {
        return NewZLibBase64()->Decompress()->GZip()->Text(texto)->ToString();
    } catch (const std::exception&) {
        return texto;
    }
}

QByteArray BlobParaBase64(const QByteArray& conteudo)
{
    try {
        return zv::zlib::Base64(conteudo);
    } catch (...) {
        return QByteArray();
    }
}
