#pragma once
// Small shared routines: exact text look-up in a list, numbers written with a decimal point, and
// working-set trimming. (SQL escaping and gzip text are in persistence/compression/uFuncoesUteis.h,
// the tax look-up in config/dmUteis.h.)
#include <QString>
#include <QStringList>

namespace zv {

// True when `texto` equals one of the elements exactly (case-sensitive); false for an empty list.
bool ExisteNoArray(const QString& texto, const QStringList& lista);

// The number in the general format (up to 15 significant digits, no thousands separator, exponent form
// "1E20" outside 0.00001 .. 1E15) with a "." as decimal separator: 1234.5 gives "1234.5".
QString FloatParaTextoPonto(double valor);

// Gives memory the process no longer uses back to the system, then lets the event queue run once.
void LiberaMemoria();

} // namespace zv
