#include "persistence/values/zvVariant.h"

#include "persistence/values/zvNullable.h"
#include "platform/Regional.h"

#include <cmath>
#include <limits>

namespace {

template <class... F> struct Visitante : F... {
    using F::operator()...;
};
template <class... F> Visitante(F...) -> Visitante<F...>;

// A number as SQL and JSON write it ("1234.5", "-3", "1e5"), or as people type it ("1.234,5").
bool LeNumero(const QString& texto, double& valor)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    if (!t.contains(QLatin1Char(','))) {
        valor = t.toDouble(&ok);
        if (ok)
            return std::isfinite(valor);
    }
    valor = zv::Regional::LeNumero(t, &ok);
    return ok && std::isfinite(valor);
}

// Exact decimal reading for Currency, so "922337203685477.5807" is not squeezed through a double.
bool LeCurrency(const QString& texto, Currency& valor)
{
    QString t = texto.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QChar(zv::Regional::SeparadorMilhar));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    int i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negativo = t[i++] == QLatin1Char('-');
    __int128 inteiro = 0;
    int digitos = 0;
    // Only ASCII digits: QChar::isDigit also takes full-width, Arabic-Indic and other scripts' digits.
    const auto digito = [&t](int k) { return t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
    for (; i < t.size() && digito(i); ++i, ++digitos) {
        inteiro = inteiro * 10 + (t[i].unicode() - '0');
        if (inteiro > (static_cast<__int128>(1) << 80))
            return false;
    }
    __int128 frac = 0;
    int casas = 0;
    int resto = -1;   // first digit beyond the fourth decimal
    bool alemDoResto = false;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        for (++i; i < t.size() && digito(i); ++i, ++digitos) {
            const int d = t[i].unicode() - '0';
            if (casas < 4) {
                frac = frac * 10 + d;
                ++casas;
            } else if (resto < 0) {
                resto = d;
            } else if (d != 0) {
                alemDoResto = true;
            }
        }
    }
    if (i != t.size() || digitos == 0) {
        // Exponent forms and the like: through the double.
        double d = 0;
        if (!LeNumero(texto, d))
            return false;
        try {
            valor = Currency(d);
            return true;
        } catch (const EConvertError&) {
            return false;
        }
    }
    for (; casas < 4; ++casas)
        frac *= 10;
    __int128 e = inteiro * Currency::Escala + frac;
    if (resto > 5 || (resto == 5 && (alemDoResto || (e % 2) != 0)))
        ++e;
    if (negativo)
        e = -e;
    if (e > std::numeric_limits<int64_t>::max() || e < std::numeric_limits<int64_t>::min())
        return false;
    valor = Currency::FromEscalado(static_cast<int64_t>(e));
    return true;
}

bool LeDataHora(const QString& texto, TDateTime& valor)
{
    const QString t = texto.trimmed();
    const TDateTime fixa = JsonTextToDateTime(t);
    if (!fixa.IsZero()) {
        valor = fixa;
        return true;
    }
    // Regional forms with single-digit parts ("5/3/2024 8:05") and a time alone ("08:30:00").
    const int espaco = t.indexOf(QLatin1Char(' '));
    const QString parteData = espaco >= 0 ? t.left(espaco) : t;
    const QString parteHora = espaco >= 0 ? t.mid(espaco + 1).trimmed() : QString();
    bool ok = false;
    const QDate d = zv::Regional::LeData(parteData, &ok);
    if (ok) {
        double hora = 0;
        if (!parteHora.isEmpty()) {
            const QTime h = zv::Regional::LeHora(parteHora, &ok);
            if (!ok)
                return false;
            hora = zv::datas::DeQTime(h);
        }
        valor = TDateTime(zv::datas::Compoe(zv::datas::DeQDate(d), hora));
        return true;
    }
    if (espaco < 0) {
        const QTime h = zv::Regional::LeHora(t, &ok);
        if (ok) {
            valor = TDateTime(zv::datas::DeQTime(h));
            return true;
        }
    }
    return false;
}

// Nearest integer, ties to even (as the family's programs round a float into an integer).
bool ArredondaInteiro(double v, int64_t& r)
{
    if (!std::isfinite(v))
        return false;
    const double a = std::nearbyint(v);
    if (!(a < 9223372036854775808.0 && a >= -9223372036854775808.0))
        return false;
    r = static_cast<int64_t>(a);
    return true;
}

} // namespace

QString Variant::NomeTipo(TTipo t)
{
    switch (t) {
    case TTipo::Empty: return QStringLiteral("Empty");
    case TTipo::Null: return QStringLiteral("Null");
    case TTipo::Boolean: return QStringLiteral("Boolean");
    case TTipo::Integer: return QStringLiteral("Integer");
    case TTipo::Int64: return QStringLiteral("Int64");
    case TTipo::Double: return QStringLiteral("Double");
    case TTipo::Currency: return QStringLiteral("Currency");
    case TTipo::String: return QStringLiteral("UnicodeString");
    case TTipo::Date:
    case TTipo::Time:
    case TTipo::DateTime: return QStringLiteral("Date");
    case TTipo::Bytes: return QStringLiteral("Array Byte");
    }
    return QStringLiteral("Unknown");
}

bool Variant::IsNumeric() const noexcept
{
    switch (Tipo()) {
    case TTipo::Boolean:
    case TTipo::Integer:
    case TTipo::Int64:
    case TTipo::Double:
    case TTipo::Currency: return true;
    default: return false;
    }
}

bool Variant::IsDate() const noexcept
{
    return Tipo() == TTipo::Date || Tipo() == TTipo::Time || Tipo() == TTipo::DateTime;
}

void Variant::FalhaConversao(const char* destino) const
{
    throw EVariantTypeCastError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                                    .arg(NomeTipo(), QLatin1String(destino)));
}

bool Variant::ToBool() const
{
    return std::visit(Visitante{
                          [](TEmpty) { return false; },
                          [this](TNull) -> bool { FalhaConversao("Boolean"); },
                          [](bool v) { return v; },
                          [](int32_t v) { return v != 0; },
                          [](int64_t v) { return v != 0; },
                          [](double v) { return v != 0; },
                          [](::Currency v) { return v.Escalado != 0; },
                          [this](const QString& v) -> bool {
                              const QString t = v.trimmed();
                              if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                                  return true;
                              if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                                  return false;
                              double d = 0;
                              if (LeNumero(t, d))
                                  return d != 0;
                              FalhaConversao("Boolean");
                          },
                          [](TDate v) { return v.Valor != 0; },
                          [](TTime v) { return v.Valor != 0; },
                          [](TDateTime v) { return v.Valor != 0; },
                          [this](const QByteArray&) -> bool { FalhaConversao("Boolean"); },
                      },
                      FValor);
}

int64_t Variant::ToInt64() const
{
    auto deDouble = [this](double d, const char* destino) {
        int64_t r = 0;
        if (!ArredondaInteiro(d, r))
            FalhaConversao(destino);
        return r;
    };
    return std::visit(Visitante{
                          [](TEmpty) -> int64_t { return 0; },
                          [this](TNull) -> int64_t { FalhaConversao("Int64"); },
                          [](bool v) -> int64_t { return v ? -1 : 0; },
                          [](int32_t v) -> int64_t { return v; },
                          [](int64_t v) -> int64_t { return v; },
                          [&](double v) -> int64_t { return deDouble(v, "Int64"); },
                          [](::Currency v) -> int64_t {
                              // Ties to even, like every other rounding of money into an integer.
                              int64_t q = v.Escalado / ::Currency::Escala;
                              const int64_t r = v.Escalado % ::Currency::Escala;
                              const int64_t dobro = (r < 0 ? -r : r) * 2;
                              if (dobro > ::Currency::Escala || (dobro == ::Currency::Escala && q % 2 != 0))
                                  q += r < 0 ? -1 : 1;
                              return q;
                          },
                          [&](const QString& v) -> int64_t {
                              bool ok = false;
                              const qlonglong i = v.trimmed().toLongLong(&ok);
                              if (ok)
                                  return i;
                              double d = 0;
                              if (!LeNumero(v, d))
                                  FalhaConversao("Int64");
                              return deDouble(d, "Int64");
                          },
                          [&](TDate v) -> int64_t { return deDouble(v.Valor, "Int64"); },
                          [&](TTime v) -> int64_t { return deDouble(v.Valor, "Int64"); },
                          [&](TDateTime v) -> int64_t { return deDouble(v.Valor, "Int64"); },
                          [this](const QByteArray&) -> int64_t { FalhaConversao("Int64"); },
                      },
                      FValor);
}

int32_t Variant::ToInt() const
{
    if (IsNull() || Tipo() == TTipo::Bytes)
        FalhaConversao("Integer");
    int64_t v = 0;
    try {
        v = ToInt64();
    } catch (const EVariantTypeCastError&) {
        FalhaConversao("Integer");
    }
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        FalhaConversao("Integer");
    return static_cast<int32_t>(v);
}

double Variant::ToDouble() const
{
    return std::visit(Visitante{
                          [](TEmpty) { return 0.0; },
                          [this](TNull) -> double { FalhaConversao("Double"); },
                          [](bool v) { return v ? -1.0 : 0.0; },
                          [](int32_t v) { return static_cast<double>(v); },
                          [](int64_t v) { return static_cast<double>(v); },
                          [](double v) { return v; },
                          [](::Currency v) { return v.ToDouble(); },
                          [this](const QString& v) {
                              double d = 0;
                              if (!LeNumero(v, d))
                                  FalhaConversao("Double");
                              return d;
                          },
                          [](TDate v) { return v.Valor; },
                          [](TTime v) { return v.Valor; },
                          [](TDateTime v) { return v.Valor; },
                          [this](const QByteArray&) -> double { FalhaConversao("Double"); },
                      },
                      FValor);
}

::Currency Variant::ToCurrency() const
{
    if (const auto* c = Se<::Currency>())
        return *c;
    if (const auto* s = Se<QString>()) {
        ::Currency c;
        if (!LeCurrency(*s, c))
            FalhaConversao("Currency");
        return c;
    }
    if (const auto* i = Se<int64_t>()) {
        if (*i > std::numeric_limits<int64_t>::max() / ::Currency::Escala ||
            *i < std::numeric_limits<int64_t>::min() / ::Currency::Escala)
            FalhaConversao("Currency");
        return ::Currency(static_cast<long long>(*i));
    }
    if (IsNull() || Tipo() == TTipo::Bytes)
        FalhaConversao("Currency");
    const double d = ToDouble();
    try {
        return ::Currency(d);
    } catch (const EConvertError&) {
        FalhaConversao("Currency");
    }
}

QString Variant::ToString() const
{
    return std::visit(Visitante{
                          [](TEmpty) { return QString(); },
                          [this](TNull) -> QString { FalhaConversao("UnicodeString"); },
                          [](bool v) { return zv::nullable::Texto(v); },
                          [](int32_t v) { return zv::nullable::Texto(v); },
                          [](int64_t v) { return zv::nullable::Texto(v); },
                          [](double v) { return zv::nullable::Texto(v); },
                          [](::Currency v) { return zv::nullable::Texto(v); },
                          [](const QString& v) { return v; },
                          [](TDate v) { return zv::nullable::Texto(v); },
                          [](TTime v) { return zv::nullable::Texto(v); },
                          [](TDateTime v) { return zv::nullable::Texto(v); },
                          [this](const QByteArray&) -> QString { FalhaConversao("UnicodeString"); },
                      },
                      FValor);
}

TDateTime Variant::ToDateTime() const
{
    return std::visit(Visitante{
                          [](TEmpty) { return TDateTime(); },
                          [this](TNull) -> TDateTime { FalhaConversao("Date"); },
                          [this](bool) -> TDateTime { FalhaConversao("Date"); },
                          [](int32_t v) { return TDateTime(static_cast<double>(v)); },
                          [](int64_t v) { return TDateTime(static_cast<double>(v)); },
                          [](double v) { return TDateTime(v); },
                          [](::Currency v) { return TDateTime(v.ToDouble()); },
                          [this](const QString& v) {
                              TDateTime r;
                              if (!LeDataHora(v, r))
                                  FalhaConversao("Date");
                              return r;
                          },
                          [](TDate v) { return TDateTime(v); },
                          [](TTime v) { return TDateTime(v); },
                          [](TDateTime v) { return v; },
                          [this](const QByteArray&) -> TDateTime { FalhaConversao("Date"); },
                      },
                      FValor);
}

QByteArray Variant::ToBytes() const
{
    if (const auto* b = Se<QByteArray>())
        return *b;
    if (const auto* s = Se<QString>())
        return s->toUtf8();
    if (IsEmpty())
        return QByteArray();
    FalhaConversao("Array Byte");
}

QString VarToStr(const Variant& v)
{
    return v.IsNullOrEmpty() ? QString() : v.ToString();
}
