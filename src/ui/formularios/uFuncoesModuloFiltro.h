#pragma once
// Typed filters of the search forms: the dialog that fits a column's type tag builds one condition,
// which is added to the search's accumulated filter (" where " the first, " and " every later one) with
// its values as parameters; the list query is then reopened on its saved SQL plus that filter.
#include "ui/controles/uCondicaoSQL.h"

#include <QString>

class QPlainTextEdit;

// The accumulated filter of a search: its text and the values of its parameters (":filtro1", …).
using TFiltroAcumulado = TCondicaoSQL;

TCondicaoSQL ChamaFiltroString(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo);
TCondicaoSQL ChamaFiltroInteger(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo);
TCondicaoSQL ChamaFiltroDouble(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo);
TCondicaoSQL ChamaFiltroDate(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo);
TCondicaoSQL ChamaFiltroBoolean(const QString& Coluna, const QString& Caption, QPlainTextEdit* Memo);

// Opens the dialog of the type tag ("TStringField", "TIntegerField", "TFloatField", "TDateField",
// "TBooleanField"; any other opens nothing) and, when it gives a condition, adds it to Filtro and
// reopens Query on SqlOriginal + Filtro. Errors of the reopening reach the caller.
void AdicionaFiltro(const QString& Campo, const QString& Caption, const QString& Tipo, TzvDataSet& Query,
                    const QString& SqlOriginal, QPlainTextEdit* Memo, TFiltroAcumulado& Filtro);
// Adds a condition built elsewhere (the dialogs' parameter ":valor" is renamed to the filter's next one).
void AcrescentaCondicao(TFiltroAcumulado& Filtro, const TCondicaoSQL& condicao);
// Drops every added condition: Query back on SqlOriginal, the memo and Filtro emptied.
void LimpaFiltro(TzvDataSet& Query, const QString& SqlOriginal, QPlainTextEdit* Memo, TFiltroAcumulado& Filtro);
