#pragma once
// Text encodings the persistence layer turns text into bytes with (and back): UTF-8 unless told
// otherwise; ANSI is the shop's 8-bit code page, Windows-1252.
#include "persistence/values/zvExcecao.h"

#include <QByteArray>
#include <QString>

namespace zv {

enum class TEncoding { UTF8, ANSI, ASCII, Unicode, BigEndianUnicode, Latin1 };

// Bytes that are not valid in the encoding asked for.
class EEncodingError : public Exception {
public:
    using Exception::Exception;
};

// The encoding's display name ("Unicode (UTF-8)", "Western European (Windows)", …).
QString NomeEncoding(TEncoding e);
// Text to bytes; characters the encoding cannot hold become "?".
QByteArray Codifica(const QString& texto, TEncoding e = TEncoding::UTF8);
// Bytes to text; raises EEncodingError when the bytes are not valid in the encoding (UTF-8 is checked
// strictly, UTF-16 needs an even length).
QString Decodifica(const QByteArray& bytes, TEncoding e = TEncoding::UTF8);

} // namespace zv
