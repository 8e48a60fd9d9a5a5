#pragma once
// An optional column value: written as SQL null, JSON null and a Null Variant when it holds none.
// Plain value record, copied on assignment. The mapping code reads and writes the two fields by name,
// so FValue and FHasValue stay public, in this order.
#include "persistence/values/zvTipos.h"
#include "persistence/values/zvVariant.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Raised when a non-null pointer is assigned to a nullable.
class ENullableError : public Exception {
public:
    using Exception::Exception;
};

namespace zv::nullable {
// Text of a held value through the shop's regional settings (see Nullable::ToString).
QString Texto(const QString& v);
QString Texto(bool v);
QString Texto(int32_t v);
QString Texto(int64_t v);
QString Texto(double v);
QString Texto(Currency v);
QString Texto(TDate v);
QString Texto(TTime v);
QString Texto(TDateTime v);

template <class T> inline constexpr bool Suportado =
    std::is_same_v<T, QString> || std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
    std::is_same_v<T, int64_t> || std::is_same_v<T, double> || std::is_same_v<T, Currency> ||
    std::is_same_v<T, TDate> || std::is_same_v<T, TTime> || std::is_same_v<T, TDateTime>;

template <class U> struct EhNullable : std::false_type {};

template <class P> inline constexpr bool PonteiroDeTexto =
    std::is_same_v<std::remove_cv_t<P>, char> || std::is_same_v<std::remove_cv_t<P>, char16_t>;
} // namespace zv::nullable

template <class T> struct Nullable;
template <class U> struct zv::nullable::EhNullable<Nullable<U>> : std::true_type {};

template <class T>
struct Nullable {
    static_assert(zv::nullable::Suportado<T>, "Nullable<T> holds text, Boolean, integers, Double, Currency and dates");
    using TipoValor = T;

    T FValue{};
    bool FHasValue = false;

    Nullable() = default;
    Nullable(const T& valor) : FValue(valor), FHasValue(true) {}
    // Anything T itself converts from (1.5 for Currency, a TDate for TDateTime, 2 for double, …).
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, T> && !std::is_pointer_v<std::remove_cvref_t<U>> &&
                 !std::is_same_v<std::remove_cvref_t<U>, Variant> &&
                 !zv::nullable::EhNullable<std::remove_cvref_t<U>>::value && std::is_convertible_v<const U&, T>)
    Nullable(const U& valor) : FValue(T(valor)), FHasValue(true) {}
    // A Null or Empty Variant gives an empty record; any other is converted to T (raising
    // EVariantTypeCastError, with nothing changed, when it cannot be).
    Nullable(const Variant& valor)
    {
        if (!IsNullVariant(valor)) {
            FValue = valor.To<T>();
            FHasValue = true;
        }
    }
    Nullable(std::nullptr_t) {}
    // Any other pointer is refused: only nil means "no value".
    template <class P>
        requires(!zv::nullable::PonteiroDeTexto<P>)
    Nullable(P* ponteiro)
    {
        if (ponteiro != nullptr)
            throw ENullableError(QStringLiteral("Cannot assigned non-null pointer to nullable type."));
    }
    // Text literals for the text instance.
    Nullable(const char* texto)
        requires std::is_same_v<T, QString>
        : FValue(QString::fromUtf8(texto)), FHasValue(true) {}
    Nullable(const char16_t* texto)
        requires std::is_same_v<T, QString>
        : FValue(QString::fromUtf16(texto)), FHasValue(true) {}

    static Nullable Create(const T& valor) { return Nullable(valor); }
    static Nullable Create(const Variant& valor) { return Nullable(valor); }
    static bool IsNullVariant(const Variant& v) noexcept { return v.IsNullOrEmpty(); }

    bool HasValue() const noexcept { return FHasValue; }
    const T& Value() const noexcept { return FValue; }   // no check: an empty record gives its empty value
    T GetValueOrDefault() const { return FHasValue ? FValue : T{}; }
    T GetValueOrDefault(const T& padrao) const { return FHasValue ? FValue : padrao; }

    // Both with a value: equal values (text case-sensitive); otherwise equal when neither has one.
    bool Equals(const Nullable& outro) const
    {
        if (FHasValue && outro.FHasValue)
            return FValue == outro.FValue;
        return FHasValue == outro.FHasValue;
    }

    // "Null" when empty, else the value through the shop's regional settings.
    QString ToString() const { return FHasValue ? zv::nullable::Texto(FValue) : QStringLiteral("Null"); }
    Variant ToVariant() const { return FHasValue ? Variant(FValue) : Variant::Null(); }

    operator T() const { return FValue; }
    operator Variant() const { return ToVariant(); }

    void Clear()
    {
        FHasValue = false;
        FValue = T{};
    }

    friend bool operator==(const Nullable& a, const Nullable& b) { return a.Equals(b); }
    friend bool operator==(const Nullable& a, const T& b) { return a.Equals(Nullable(b)); }
    friend bool operator==(const Nullable& a, std::nullptr_t) { return !a.FHasValue; }
    friend bool operator==(const Nullable& a, const char* b)
        requires std::is_same_v<T, QString>
    { return a.Equals(Nullable(b)); }
};
