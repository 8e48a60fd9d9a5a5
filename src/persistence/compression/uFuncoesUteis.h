#pragma once
// The shared routines that need the persistence layer: gzip-and-Base64 text and SQL literal escaping.
// (The approximate-tax look-up and the authorisation audit row are in config/dmUteis.h.) (The log, dialogs, sounds, phone texts and
// documents are in src/platform.)
#include "persistence/compression/zvUtils.h"

#include <QString>

// Gzip (maximum level) of the UTF-8 text as Base64; raises the compression chain's errors.
inline QString CompactarTexto(const QString& texto) { return CompactaGZip(texto); }
// The text inside a Base64 gzip form; a text that was never compressed comes back unchanged.
inline QString DescompactarTexto(const QString& texto) { return DescompactaGZip(texto); }

// Makes a text safe to splice between single quotes: every "'" becomes a blank, and on the MySQL side
// every "\" is doubled. On PostgreSQL a backslash stays single (standard strings take it literally),
// and values that reach the database travel as bound parameters anyway.
inline QString EscapaTextoSQL(const QString& texto, bool aIsPg = true) { return LimpaTextoSQL(texto, aIsPg); }
