#pragma once
// Small text helpers of the persistence layer: SQL literal cleaning, cutting, case-blind last position,
// the gzip text form of records, and the Base64 text of blob contents.
#include "persistence/values/zvExcecao.h"
#include "persistence/values/zvTipos.h"

#include <QByteArray>
#include <QString>

// Cleans a text for a quoted SQL literal: every "'" becomes a blank. On the MySQL side (aIsPg false)
// every "\" is also doubled, as MySQL reads backslash escapes in literals; PostgreSQL, with
// standard_conforming_strings on, takes a backslash literally, so there it stays single.
QString LimpaTextoSQL(const QString& texto, bool aIsPg = true);

// The first `count` characters (all of the text when shorter; empty when count <= 0); a character
// outside the basic plane counts as one and is never split.
QString CopiaInicio(const QString& texto, int count);

// 1-based position of the last occurrence of `substring` in `texto`, letters A-Z compared without
// case, occurrences allowed to overlap; 0 when there is none.
int UltimaPosicao(const QString& substring, const QString& texto);

// Gzip (level 9) of the UTF-8 text, as Base64 without line breaks. Raises EZLibException on failure.
QString CompactaGZip(const QString& texto);
// The text inside a Base64 gzip form; any failure (not Base64, not gzip, too large, not UTF-8) gives
// the input back unchanged.
QString DescompactaGZip(const QString& texto);

// Standard Base64 (with "=", no line breaks) of a blob's whole content, as 8-bit text; empty for no
// content. Never raises.
QByteArray BlobParaBase64(const QByteArray& conteudo);
