#pragma once
// The generic value that travels between records, queries and parameters. It keeps the two "no value"
// states apart: Empty (never assigned) and Null (SQL null), and converts between its kinds the way the
// family's programs always did: a conversion that makes no sense raises EVariantTypeCastError with
// "Could not convert variant of type (%s) into type (%s)".
//
// Conversion rules worth knowing:
// - Empty converts to 0, False, "" and the zero date; Null converts to nothing but raises (VarToStr is
//   the lenient text form that gives "" for both).
// - True converts to the integer -1 (and any non-zero number to True).
// - Text to number accepts the "." form of SQL and JSON ("1234.5") and the regional form people type
//   ("1.234,5"); a text holding a comma is read regionally.
// - Text to date accepts "yyyy-mm-dd[ hh:nn:ss]" and "dd/mm/yyyy[ hh:nn:ss]".
#include "persistence/values/zvTipos.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <variant>

class Variant {
public:
    struct TEmpty {
        friend constexpr bool operator==(TEmpty, TEmpty) noexcept { return true; }
    };
    struct TNull {
        friend constexpr bool operator==(TNull, TNull) noexcept { return true; }
    };
    // Kinds in the order of the alternatives below.
    enum class TTipo { Empty, Null, Boolean, Integer, Int64, Double, Currency, String, Date, Time, DateTime, Bytes };
    using TValor = std::variant<TEmpty, TNull, bool, int32_t, int64_t, double, ::Currency, QString, TDate, TTime,
                                TDateTime, QByteArray>;

    Variant() noexcept = default;   // Empty
    Variant(TEmpty) noexcept {}
    Variant(TNull) noexcept : FValor(TNull{}) {}
    Variant(bool v) noexcept : FValor(v) {}
    Variant(int v) noexcept : FValor(static_cast<int32_t>(v)) {}
    Variant(long v) noexcept : FValor(static_cast<int64_t>(v)) {}
    Variant(long long v) noexcept : FValor(static_cast<int64_t>(v)) {}
    Variant(unsigned v) noexcept : FValor(static_cast<int64_t>(v)) {}
    Variant(double v) noexcept : FValor(v) {}
    Variant(::Currency v) noexcept : FValor(v) {}
    Variant(const QString& v) : FValor(v) {}
    Variant(QString&& v) noexcept : FValor(std::move(v)) {}
    Variant(const char* v) : FValor(QString::fromUtf8(v)) {}
    Variant(const char16_t* v) : FValor(QString::fromUtf16(v)) {}
    Variant(QLatin1String v) : FValor(QString(v)) {}
    Variant(TDate v) noexcept : FValor(v) {}
    Variant(TTime v) noexcept : FValor(v) {}
    Variant(TDateTime v) noexcept : FValor(v) {}
    Variant(const QByteArray& v) : FValor(v) {}
    Variant(QByteArray&& v) noexcept : FValor(std::move(v)) {}
    Variant(std::nullptr_t) = delete;   // say Null() or Unassigned()
    template <class P> Variant(P*) = delete;   // no silent pointer → bool

    static Variant Null() { return Variant(TNull{}); }
    static Variant Empty() { return Variant(); }

    TTipo Tipo() const noexcept { return static_cast<TTipo>(FValor.index()); }
    // The kind's name as error messages give it ("Null", "Integer", "UnicodeString", "Date", …).
    QString NomeTipo() const { return NomeTipo(Tipo()); }
    static QString NomeTipo(TTipo t);

    bool IsNull() const noexcept { return Tipo() == TTipo::Null; }
    bool IsEmpty() const noexcept { return Tipo() == TTipo::Empty; }
    bool IsNullOrEmpty() const noexcept { return IsNull() || IsEmpty(); }
    bool IsNumeric() const noexcept;   // Boolean, integers, Double, Currency
    bool IsDate() const noexcept;      // Date, Time, DateTime

    // Conversions; each raises EVariantTypeCastError when the value cannot become the target.
    bool ToBool() const;
    int32_t ToInt() const;
    int64_t ToInt64() const;
    double ToDouble() const;
    ::Currency ToCurrency() const;
    QString ToString() const;   // numbers and dates in the shop's regional form
    TDateTime ToDateTime() const;
    TDate ToDate() const { return TDate(ToDateTime()); }
    TTime ToTime() const { return TTime(ToDateTime()); }
    QByteArray ToBytes() const;   // bytes as they are; text as UTF-8

    // Generic form of the conversions above, for templates: To<int>(), To<QString>(), To<TDate>(), …
    template <class T> T To() const;

    const TValor& Valor() const noexcept { return FValor; }
    template <class T> const T* Se() const noexcept { return std::get_if<T>(&FValor); }

    // Same kind and same value (Null equals Null, Empty equals Empty).
    friend bool operator==(const Variant& a, const Variant& b) { return a.FValor == b.FValor; }

private:
    [[noreturn]] void FalhaConversao(const char* destino) const;
    TValor FValor;
};

template <> inline bool Variant::To<bool>() const { return ToBool(); }
template <> inline int32_t Variant::To<int32_t>() const { return ToInt(); }
template <> inline int64_t Variant::To<int64_t>() const { return ToInt64(); }
template <> inline double Variant::To<double>() const { return ToDouble(); }
template <> inline ::Currency Variant::To<::Currency>() const { return ToCurrency(); }
template <> inline QString Variant::To<QString>() const { return ToString(); }
template <> inline TDateTime Variant::To<TDateTime>() const { return ToDateTime(); }
template <> inline TDate Variant::To<TDate>() const { return ToDate(); }
template <> inline TTime Variant::To<TTime>() const { return ToTime(); }
template <> inline QByteArray Variant::To<QByteArray>() const { return ToBytes(); }

inline Variant Null() { return Variant::Null(); }
inline Variant Unassigned() { return Variant::Empty(); }
inline bool VarIsNull(const Variant& v) noexcept { return v.IsNull(); }
inline bool VarIsEmpty(const Variant& v) noexcept { return v.IsEmpty(); }
// Null or Empty: "no value" in either sense.
inline bool VarIsClear(const Variant& v) noexcept { return v.IsNullOrEmpty(); }
// Text of any value; Null and Empty give "".
QString VarToStr(const Variant& v);
