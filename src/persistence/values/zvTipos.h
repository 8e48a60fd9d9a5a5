#pragma once
// Value types shared by every record class: dates and times counted in days since 1899-12-30 (the
// family's other programs store and exchange them that way), and the 4-decimal fixed-point Currency.
//
// Zero rules: a date-time of exactly 0 means "no date" (it is written as SQL null and JSON null by the
// mapping); IsZero() tells it. Negative values count days before 1899-12-30, with the fraction always
// the time of day (-1.25 is 29/12/1899 06:00). Conversions to Qt types happen only at the edges
// (database, JSON, screens); the process's local time zone is the shop's, so no zone is attached here.
#include "persistence/values/zvExcecao.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <compare>
#include <cstdint>

struct TDate;
struct TTime;

namespace zv::datas {
inline constexpr double MSecsPerDay = 86400000.0;
// Days since 1899-12-30 of a calendar date; throws EConvertError when the date is impossible.
double EncodeDate(int ano, int mes, int dia);
bool TryEncodeDate(int ano, int mes, int dia, double& dias);
// Fraction of a day; throws EConvertError when the time is impossible.
double EncodeTime(int hora, int minuto, int segundo, int milissegundo = 0);
bool TryEncodeTime(int hora, int minuto, int segundo, int milissegundo, double& fracao);
// Date and time into one value (a negative date gets its time subtracted, as the fraction is absolute).
double Compoe(double data, double hora);
// Splits a value into whole days since 1899-12-30 and milliseconds of the day (rounded to the ms).
void Decompoe(double valor, int64_t& dias, int& msDoDia);
QDate ParaQDate(double valor);
QTime ParaQTime(double valor);
double DeQDate(const QDate& d);   // invalid → 0
double DeQTime(const QTime& t);   // invalid → 0
} // namespace zv::datas

// Date and time of day: whole days since 1899-12-30 plus the fraction of the day.
struct TDateTime {
    double Valor = 0.0;

    constexpr TDateTime() noexcept = default;
    constexpr explicit TDateTime(double dias) noexcept : Valor(dias) {}
    constexpr TDateTime(TDate d) noexcept;   // a date is a date-time at midnight
    constexpr TDateTime(TTime t) noexcept;   // a time is a date-time on day 0

    constexpr double Dias() const noexcept { return Valor; }
    constexpr bool IsZero() const noexcept { return Valor == 0.0; }

    // Throws EConvertError on an impossible date or time.
    static TDateTime Encode(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0,
                            int milissegundo = 0);
    static TDateTime FromQDateTime(const QDateTime& dt);   // invalid → 0; the zone is dropped
    static TDateTime FromQDate(const QDate& d) { return TDateTime(zv::datas::DeQDate(d)); }

    // The calendar value (0 gives 30/12/1899 00:00; check IsZero() for "no date").
    QDateTime ToQDateTime() const;
    QDate ToQDate() const { return zv::datas::ParaQDate(Valor); }
    QTime ToQTime() const { return zv::datas::ParaQTime(Valor); }
    TDate DatePart() const;   // DateOf
    TTime TimePart() const;   // TimeOf
    bool HasTime() const { return ToQTime() != QTime(0, 0); }

    friend constexpr bool operator==(TDateTime a, TDateTime b) noexcept { return a.Valor == b.Valor; }
    friend constexpr std::partial_ordering operator<=>(TDateTime a, TDateTime b) noexcept { return a.Valor <=> b.Valor; }
};

// A calendar date (whole days since 1899-12-30).
struct TDate {
    double Valor = 0.0;

    constexpr TDate() noexcept = default;
    constexpr explicit TDate(double dias) noexcept : Valor(dias) {}
    constexpr explicit TDate(TDateTime dt) noexcept : Valor(dt.Valor) {}   // keeps the value as it is

    constexpr double Dias() const noexcept { return Valor; }
    constexpr bool IsZero() const noexcept { return Valor == 0.0; }

    static TDate Encode(int ano, int mes, int dia) { return TDate(zv::datas::EncodeDate(ano, mes, dia)); }
    static TDate FromQDate(const QDate& d) { return TDate(zv::datas::DeQDate(d)); }
    QDate ToQDate() const { return zv::datas::ParaQDate(Valor); }

    friend constexpr bool operator==(TDate a, TDate b) noexcept { return a.Valor == b.Valor; }
    friend constexpr std::partial_ordering operator<=>(TDate a, TDate b) noexcept { return a.Valor <=> b.Valor; }
};

// A time of day (fraction of a day).
struct TTime {
    double Valor = 0.0;

    constexpr TTime() noexcept = default;
    constexpr explicit TTime(double fracao) noexcept : Valor(fracao) {}
    constexpr explicit TTime(TDateTime dt) noexcept : Valor(dt.Valor) {}   // keeps the value as it is

    constexpr double Dias() const noexcept { return Valor; }
    constexpr bool IsZero() const noexcept { return Valor == 0.0; }

    static TTime Encode(int hora, int minuto, int segundo, int milissegundo = 0)
    {
        return TTime(zv::datas::EncodeTime(hora, minuto, segundo, milissegundo));
    }
    static TTime FromQTime(const QTime& t) { return TTime(zv::datas::DeQTime(t)); }
    QTime ToQTime() const { return zv::datas::ParaQTime(Valor); }

    friend constexpr bool operator==(TTime a, TTime b) noexcept { return a.Valor == b.Valor; }
    friend constexpr std::partial_ordering operator<=>(TTime a, TTime b) noexcept { return a.Valor <=> b.Valor; }
};

constexpr TDateTime::TDateTime(TDate d) noexcept : Valor(d.Valor) {}
constexpr TDateTime::TDateTime(TTime t) noexcept : Valor(t.Valor) {}

// The usual date routines, under their usual names.
TDateTime Now();
TDate Date();
TTime Time();
TDate DateOf(TDateTime dt);
TTime TimeOf(TDateTime dt);
inline TDate EncodeDate(int ano, int mes, int dia) { return TDate::Encode(ano, mes, dia); }
inline TTime EncodeTime(int hora, int minuto, int segundo, int ms = 0) { return TTime::Encode(hora, minuto, segundo, ms); }
inline TDateTime EncodeDateTime(int ano, int mes, int dia, int hora, int minuto, int segundo, int ms = 0)
{
    return TDateTime::Encode(ano, mes, dia, hora, minuto, segundo, ms);
}
TDateTime IncDay(TDateTime dt, int dias = 1);
TDateTime IncSecond(TDateTime dt, int64_t segundos = 1);
TDateTime IncMinute(TDateTime dt, int64_t minutos = 1);

// The fixed date text forms of JSON and of the mapping's date columns.
// "yyyy-mm-dd", plus " hh:nn:ss" when the value has a time of day; "" for the zero date.
QString DateTimeToJsonText(TDateTime valor);
// Reads, by fixed character positions and ignoring the separators, the first of "yyyy-mm-dd hh:nn:ss"
// (a "T" between is fine), "yyyy-mm-dd", "dd/mm/yyyy hh:nn:ss", "dd/mm/yyyy" that gives a valid date;
// 0 when none does.
TDateTime JsonTextToDateTime(const QString& texto);

// Fixed-point money with 4 decimals: the value times 10000 in a 64-bit integer.
struct Currency {
    int64_t Escalado = 0;

    static constexpr int64_t Escala = 10000;

    constexpr Currency() noexcept = default;
    constexpr Currency(int v) noexcept : Escalado(static_cast<int64_t>(v) * Escala) {}
    constexpr Currency(long v) noexcept : Escalado(static_cast<int64_t>(v) * Escala) {}
    constexpr Currency(long long v) noexcept : Escalado(static_cast<int64_t>(v) * Escala) {}
    // Nearest 4-decimal value of the double's exact binary value; a tie goes to the even last digit.
    // Throws EConvertError when out of range (about ±9.2e14) or not finite.
    Currency(double v);

    static constexpr Currency FromEscalado(int64_t e) noexcept
    {
        Currency c;
        c.Escalado = e;
        return c;
    }

    double ToDouble() const noexcept { return static_cast<double>(Escalado) / static_cast<double>(Escala); }
    explicit operator double() const noexcept { return ToDouble(); }
    // Integer part and up to 4 decimals, trailing zeros dropped, with the given decimal separator.
    QString Texto(QChar separador = QLatin1Char('.')) const;
    // The shop's regional form (decimal comma), as people read it.
    QString ToString() const;

    friend constexpr bool operator==(Currency a, Currency b) noexcept { return a.Escalado == b.Escalado; }
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) noexcept { return a.Escalado <=> b.Escalado; }

    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, Currency b);   // rounded to 4 decimals, ties to even
    friend Currency operator/(Currency a, Currency b);   // rounded to 4 decimals, ties to even; /0 throws
    constexpr Currency operator-() const noexcept { return FromEscalado(-Escalado); }
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    Currency& operator*=(Currency o) { return *this = *this * o; }
    Currency& operator/=(Currency o) { return *this = *this / o; }
};
