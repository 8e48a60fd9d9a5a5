#pragma once
// The text forms of values in generated SQL: literals per database side, numbers with "." (and the
// display forms with ","), dates, and the check that keeps caller text used as a column name from
// changing a statement.
#include "persistence/values/zvTipos.h"

#include <QByteArray>
#include <QChar>
#include <QString>

namespace zv::sql {

// A single-quoted literal that the value can never end early: quotes doubled on both sides, and on
// MySQL, which reads backslash escapes inside literals, backslashes doubled as well.
QString Aspas(const QString& aTexto, bool aIsPg);

// Bytes as a literal: '\x…'::bytea on PostgreSQL, X'…' on MySQL.
QString LiteralBytes(const QByteArray& aBytes, bool aIsPg);
// The bytes of a Base64 text; characters outside the alphabet (line breaks included) are skipped.
QByteArray Base64ParaBytes(const QString& aTexto);

// Exactly aCasas decimals, with the given separator and no thousands separators.
QString FormataFixo(double aValor, int aCasas, QChar aSeparador = QLatin1Char('.'));
// The general form with up to 16 significant digits, no trailing zeros, exponent ("1E20", "1.5E-7")
// only for very large or very small values.
QString FormataGeral(double aValor, QChar aSeparador = QLatin1Char('.'));
// The value rounded to aCasas decimals the way its text would be (formatted, then read back).
double Arredonda(double aValor, int aCasas);

// The value with its milliseconds dropped.
TDateTime SemMilissegundos(TDateTime aValor);
// "yyyy-mm-dd", "yyyy-mm-dd hh:nn:ss", "hh:nn:ss" (whole seconds, milliseconds dropped).
QString DataSQL(double aValor);
QString DataHoraSQL(double aValor);
QString HoraSQL(double aValor);
// "dd/mm/yyyy", "dd/mm/yyyy hh:nn:ss" as people read them.
QString DataExibicao(double aValor);
QString DataHoraExibicao(double aValor);

// A plain column name, optionally qualified by a table alias ("nome", "c.nome", "_x1").
bool IdentificadorSimples(const QString& aNome);

// Where a clause of a statement's outermost level starts ("where", "order by", "group by", …: words
// separated by blanks, without regard to case), reading past parenthesised parts, quoted texts and names,
// and comments: the first such place, or the last when aUltima; -1 when there is none.
qsizetype InicioClausula(const QString& aSQL, const QString& aClausula, bool aUltima = false);
// The statement without its outermost WHERE clause; everything else, ORDER BY included, stays as it was.
QString SemWhere(const QString& aSQL);

} // namespace zv::sql
