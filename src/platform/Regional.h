#pragma once
// The shop's regional settings, fixed in one place whatever the machine's locale: a Brazilian desktop
// (dates dd/MM/yyyy, times hh:mm:ss, decimal comma and thousands dot where people read or type text),
// and Windows-1252 as the 8-bit code page of files shared with the family's other programs.
// SQL and JSON always use "." and never pass through here.
#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace zv::Regional {

inline constexpr char16_t SeparadorDecimal = u',';
inline constexpr char16_t SeparadorMilhar = u'.';
inline constexpr char16_t SeparadorData = u'/';
inline constexpr char16_t SeparadorHora = u':';
inline const char* const FormatoDataCurta = "dd/MM/yyyy";
inline const char* const FormatoHoraLonga = "hh:mm:ss";

// The locale used for every text shown to or read from people (pt-BR, independent of the machine).
const QLocale& Locale();

QString FormataData(const QDate& d);              // dd/MM/yyyy
QString FormataHora(const QTime& t);              // hh:mm:ss
QString FormataDataHora(const QDateTime& dt);     // dd/MM/yyyy hh:mm:ss
QDate LeData(const QString& texto, bool* ok = nullptr);  // dd/MM/yyyy (also d/M/yyyy)
QTime LeHora(const QString& texto, bool* ok = nullptr);  // hh:mm[:ss]

// Number text for people: decimal comma, optional thousands dots (FormatFloat "#,##0.00" style).
QString FormataNumero(double valor, int decimais, bool milhar = true);
// Reads a number typed by a person ("1.234,56", "1234,5", "-3"); ok=false on anything else.
double LeNumero(const QString& texto, bool* ok = nullptr);

// Windows-1252 conversions, byte for byte as Windows converts them (the five unassigned bytes included).
QString DeWindows1252(const QByteArray& bytes);
QByteArray ParaWindows1252(const QString& texto);   // characters without a 1252 form become '?'
bool EhUtf8Valido(const QByteArray& bytes);

// Sets the process up: pt-BR default QLocale for Qt's own formatting. Called once at start-up and by tests.
void Instala();

} // namespace zv::Regional
