#pragma once
// The shared routines that need the persistence layer: gzip-and-Base64 text, SQL literal escaping, the
// approximate-tax look-up and the authorisation audit row. (The log, dialogs, sounds, phone texts and
// documents are in src/platform.)
#include "persistence/zvUtils.h"

#include <QString>

// Gzip (maximum level) of the UTF-8 text as Base64; raises the compression chain's errors.
inline QString CompactarTexto(const QString& texto) { return CompactaGZip(texto); }
// The text inside a Base64 gzip form; a text that was never compressed comes back unchanged.
inline QString DescompactarTexto(const QString& texto) { return DescompactaGZip(texto); }

// Makes a text safe to splice between single quotes: every "'" becomes a blank, and on the MySQL side
// every "\" is doubled. On PostgreSQL a backslash stays single (standard strings take it literally),
// and values that reach the database travel as bound parameters anyway.
inline QString EscapaTextoSQL(const QString& texto, bool aIsPg = true) { return LimpaTextoSQL(texto, aIsPg); }

// Approximate national tax of a value for an NCM: aliqnacional x valor / 100 rounded to 2 decimals by
// ABNT NBR 5891; 0 when the NCM is not in the table. Raises the query's error.
double CalculaValorIBPT(const QString& ncm, double valor);

// One audit row of an authorised operation (operacaoadm), dated now.
void GravaOperacaoADM(const QString& formulario, const QString& tipoOperacao, int codUsuario);
