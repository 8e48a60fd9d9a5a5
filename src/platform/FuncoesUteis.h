#pragma once
// Small shared routines: SQL literal escaping per database side, exact text look-up in a list, numbers
// written with a decimal point, and working-set trimming.
#include <QString>
#include <QStringList>

namespace zv {

// The database a literal is written for.
enum class TLadoSQL { PostgreSQL, MySQL };

// Makes a text safe to splice between single quotes, keeping it intact:
//   PostgreSQL (standard strings): every "'" doubled; backslashes are ordinary characters and stay.
//   MySQL: every "\" doubled and every "'" doubled.
// Values read or written on PostgreSQL travel as bound parameters; this is for the literal forms only.
QString EscapaTextoSQL(const QString& texto, TLadoSQL lado);

// True when `texto` equals one of the elements exactly (case-sensitive); false for an empty list.
bool ExisteNoArray(const QString& texto, const QStringList& lista);

// The number in the general format (up to 15 significant digits, no thousands separator, exponent form
// "1E20" outside 0.00001 .. 1E15) with a "." as decimal separator: 1234.5 gives "1234.5".
QString FloatParaTextoPonto(double valor);

// Gives memory the process no longer uses back to the system, then lets the event queue run once.
void LiberaMemoria();

} // namespace zv
