#include "persistence/values/zvTipos.h"

#include "platform/Regional.h"
#include "platform/Relogio.h"

#include <cmath>
#include <cstdlib>

namespace zv::datas {

namespace {
const QDate& DiaZero()
{
    static const QDate d(1899, 12, 30);
    return d;
}
} // namespace

bool TryEncodeDate(int ano, int mes, int dia, double& dias)
{
    if (ano < 1 || ano > 9999)
        return false;
    const QDate d(ano, mes, dia);
    if (!d.isValid())
        return false;
    dias = static_cast<double>(DiaZero().daysTo(d));
    return true;
}

double EncodeDate(int ano, int mes, int dia)
{
    double r = 0;
    if (!TryEncodeDate(ano, mes, dia, r))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return r;
}

bool TryEncodeTime(int hora, int minuto, int segundo, int milissegundo, double& fracao)
{
    if (hora < 0 || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59 || milissegundo < 0 ||
        milissegundo > 999)
        return false;
    fracao = (((hora * 60.0 + minuto) * 60.0 + segundo) * 1000.0 + milissegundo) / MSecsPerDay;
    return true;
}

double EncodeTime(int hora, int minuto, int segundo, int milissegundo)
{
    double r = 0;
    if (!TryEncodeTime(hora, minuto, segundo, milissegundo, r))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return r;
}

double Compoe(double data, double hora)
{
    // The fraction is the time of day whatever the sign of the day count.
    return data < 0 ? data - hora : data + hora;
}

void Decompoe(double valor, int64_t& dias, int& msDoDia)
{
    const int64_t total = std::llrint(valor * MSecsPerDay);
    const int64_t porDia = static_cast<int64_t>(MSecsPerDay);
    dias = total / porDia;
    msDoDia = static_cast<int>(std::llabs(total % porDia));
}

QDate ParaQDate(double valor)
{
    int64_t dias = 0;
    int ms = 0;
    Decompoe(valor, dias, ms);
    return DiaZero().addDays(dias);
}

QTime ParaQTime(double valor)
{
    int64_t dias = 0;
    int ms = 0;
    Decompoe(valor, dias, ms);
    return QTime::fromMSecsSinceStartOfDay(ms);
}

double DeQDate(const QDate& d)
{
    return d.isValid() ? static_cast<double>(DiaZero().daysTo(d)) : 0.0;
}

double DeQTime(const QTime& t)
{
    return t.isValid() ? t.msecsSinceStartOfDay() / MSecsPerDay : 0.0;
}

} // namespace zv::datas

namespace zd = zv::datas;

TDateTime TDateTime::Encode(int ano, int mes, int dia, int hora, int minuto, int segundo, int milissegundo)
{
    return TDateTime(zd::Compoe(zd::EncodeDate(ano, mes, dia), zd::EncodeTime(hora, minuto, segundo, milissegundo)));
}

TDateTime TDateTime::FromQDateTime(const QDateTime& dt)
{
    if (!dt.isValid())
        return TDateTime();
    return TDateTime(zd::Compoe(zd::DeQDate(dt.date()), zd::DeQTime(dt.time())));
}

QDateTime TDateTime::ToQDateTime() const
{
    return QDateTime(ToQDate(), ToQTime());
}

TDate TDateTime::DatePart() const
{
    return ::DateOf(*this);
}

TTime TDateTime::TimePart() const
{
    return ::TimeOf(*this);
}

TDateTime Now()
{
    return TDateTime::FromQDateTime(zv::Agora());
}

TDate Date()
{
    return DateOf(Now());
}

TTime Time()
{
    return TimeOf(Now());
}

TDate DateOf(TDateTime dt)
{
    int64_t dias = 0;
    int ms = 0;
    zd::Decompoe(dt.Valor, dias, ms);
    return TDate(static_cast<double>(dias));
}

TTime TimeOf(TDateTime dt)
{
    int64_t dias = 0;
    int ms = 0;
    zd::Decompoe(dt.Valor, dias, ms);
    return TTime(ms / zd::MSecsPerDay);
}

namespace {
// Steps a date by a number of milliseconds. Through the calendar, so that stepping across day 0 keeps the
// time of day right; in 128 bits, so no step and no date overflows; dates beyond the range whose
// milliseconds fit in 64 bits (hundreds of millions of years) step on the straight line of days, where a
// millisecond is below the precision of the value anyway.
TDateTime IncMilissegundos(TDateTime dt, __int128 passo)
{
    const double porDiaD = zd::MSecsPerDay;
    if (!std::isfinite(dt.Valor) || std::fabs(dt.Valor) >= 1e11) {
        if (!std::isfinite(dt.Valor))
            return dt;
        // Negative values count whole days toward zero with an absolute time of day (-1.25 is 29/12/1899
        // 06:00), so the instant on a straight line is the whole days plus the time of day.
        const double inteiro = std::trunc(dt.Valor);
        const long double linha = static_cast<long double>(inteiro) + std::fabs(dt.Valor - inteiro)
                                  + static_cast<long double>(passo) / porDiaD;
        const long double dia = std::floor(linha);
        return TDateTime(zd::Compoe(static_cast<double>(dia), static_cast<double>(linha - dia)));
    }
    int64_t dias = 0;
    int ms = 0;
    zd::Decompoe(dt.Valor, dias, ms);
    const auto porDia = static_cast<__int128>(zd::MSecsPerDay);
    const __int128 total = static_cast<__int128>(dias) * porDia + ms + passo;
    __int128 novoDia = total / porDia;
    __int128 resto = total % porDia;
    if (resto < 0) {
        resto += porDia;
        --novoDia;
    }
    return TDateTime(zd::Compoe(static_cast<double>(novoDia), static_cast<double>(resto) / zd::MSecsPerDay));
}
} // namespace

TDateTime IncDay(TDateTime dt, int dias)
{
    return IncMilissegundos(dt, static_cast<__int128>(dias) * 86400000);
}

TDateTime IncMinute(TDateTime dt, int64_t minutos)
{
    return IncMilissegundos(dt, static_cast<__int128>(minutos) * 60000);
}

TDateTime IncSecond(TDateTime dt, int64_t segundos)
{
    return IncMilissegundos(dt, static_cast<__int128>(segundos) * 1000);
}

// ---- Date text forms --------------------------------------------------------------------------

QString DateTimeToJsonText(TDateTime valor)
{
    if (valor.IsZero())
        return QString();
    int64_t dias = 0;
    int ms = 0;
    zd::Decompoe(valor.Valor, dias, ms);
    const QDate d = QDate(1899, 12, 30).addDays(dias);
    QString r = QStringLiteral("%1-%2-%3")
                    .arg(d.year(), 4, 10, QLatin1Char('0'))
                    .arg(d.month(), 2, 10, QLatin1Char('0'))
                    .arg(d.day(), 2, 10, QLatin1Char('0'));
    if (ms != 0) {
        const QTime t = QTime::fromMSecsSinceStartOfDay(ms);
        const QChar sep(zv::Regional::SeparadorHora);
        r += QLatin1Char(' ') + QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0')) + sep +
             QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) + sep +
             QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0'));
    }
    return r;
}

namespace {
// The integer at 1-based position `pos`, `tam` characters long; false when it is not all there or
// is not an integer.
bool Peca(const QString& texto, int pos, int tam, int& valor)
{
    if (texto.size() < pos - 1 + tam)
        return false;
    const QStringView v = QStringView(texto).mid(pos - 1, tam);
    int i = 0;
    if (v[0] == QLatin1Char('-') || v[0] == QLatin1Char('+'))
        i = 1;
    if (i >= v.size())
        return false;
    for (int k = i; k < v.size(); ++k)
        if (v[k] < QLatin1Char('0') || v[k] > QLatin1Char('9'))
            return false;
    bool ok = false;
    valor = v.toInt(&ok);
    return ok;
}

bool LeForma(const QString& t, int pAno, int pMes, int pDia, bool comHora, double& r)
{
    int a = 0, m = 0, d = 0;
    if (!Peca(t, pAno, 4, a) || !Peca(t, pMes, 2, m) || !Peca(t, pDia, 2, d))
        return false;
    double data = 0;
    if (!zd::TryEncodeDate(a, m, d, data))
        return false;
    double hora = 0;
    if (comHora) {
        int h = 0, n = 0, s = 0;
        if (!Peca(t, 12, 2, h) || !Peca(t, 15, 2, n) || !Peca(t, 18, 2, s))
            return false;
        if (!zd::TryEncodeTime(h, n, s, 0, hora))
            return false;
    }
    r = zd::Compoe(data, hora);
    return true;
}
} // namespace

TDateTime JsonTextToDateTime(const QString& texto)
{
    double r = 0;
    if (LeForma(texto, 1, 6, 9, true, r) || LeForma(texto, 1, 6, 9, false, r) || LeForma(texto, 7, 4, 1, true, r) ||
        LeForma(texto, 7, 4, 1, false, r))
        return TDateTime(r);
    return TDateTime();
}

// ---- Currency --------------------------------------------------------------------------------

namespace {
[[noreturn]] void Estouro()
{
    throw EConvertError(QStringLiteral("Integer overflow"));
}

// n / d rounded to the nearest integer, ties to the even one.
int64_t DivideArredondando(__int128 n, __int128 d)
{
    if (d == 0)
        throw EConvertError(QStringLiteral("Division by zero"));
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 r2 = (r < 0 ? -r : r) * 2;
    const __int128 ad = d < 0 ? -d : d;
    const int sinal = ((n < 0) != (d < 0)) ? -1 : 1;
    if (r2 > ad || (r2 == ad && (q % 2) != 0))
        q += sinal;
    if (q > INT64_MAX || q < INT64_MIN)
        Estouro();
    return static_cast<int64_t>(q);
}
} // namespace

Currency::Currency(double v)
{
    if (!std::isfinite(v))
        throw EConvertError(QStringLiteral("Invalid floating point operation"));
    // The exact product v * 10000 is p + erro; round that, not the already rounded p.
    const double p = v * 10000.0;
    const double erro = std::fma(v, 10000.0, -p);
    const double r = std::nearbyint(p);
    if (!(r < 9223372036854775808.0 && r >= -9223372036854775808.0))
        throw EConvertError(QStringLiteral("Invalid floating point operation"));
    int64_t base = static_cast<int64_t>(r);
    const double f = p - r;   // exact
    if (std::fabs(p) >= 4503599627370496.0) {
        // p is already whole; the exact product's remainder is all in erro.
        const double e = std::nearbyint(erro);
        const double resto = erro - e;
        base += static_cast<int64_t>(e);
        if ((resto == 0.5 || resto == -0.5) && (base % 2) != 0)
            base += resto > 0 ? 1 : -1;
    } else if (f == 0.5 && erro > 0) {
        ++base;   // p is a tie that nearbyint took down, but the exact value is above it
    } else if (f == -0.5 && erro < 0) {
        --base;   // p is a tie that nearbyint took up, but the exact value is below it
    }
    Escalado = base;
}

QString Currency::Texto(QChar separador) const
{
    const bool negativo = Escalado < 0;
    const uint64_t abs = negativo ? uint64_t(0) - static_cast<uint64_t>(Escalado) : static_cast<uint64_t>(Escalado);
    QString r = QString::number(abs / static_cast<uint64_t>(Escala));
    uint64_t frac = abs % static_cast<uint64_t>(Escala);
    if (frac != 0) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        r += separador + f;
    }
    if (negativo)
        r.prepend(QLatin1Char('-'));
    return r;
}

QString Currency::ToString() const
{
    return Texto(QChar(zv::Regional::SeparadorDecimal));
}

Currency operator+(Currency a, Currency b)
{
    int64_t r = 0;
    if (__builtin_add_overflow(a.Escalado, b.Escalado, &r))
        Estouro();
    return Currency::FromEscalado(r);
}

Currency operator-(Currency a, Currency b)
{
    int64_t r = 0;
    if (__builtin_sub_overflow(a.Escalado, b.Escalado, &r))
        Estouro();
    return Currency::FromEscalado(r);
}

Currency operator*(Currency a, Currency b)
{
    return Currency::FromEscalado(DivideArredondando(static_cast<__int128>(a.Escalado) * b.Escalado, Currency::Escala));
}

Currency operator/(Currency a, Currency b)
{
    return Currency::FromEscalado(DivideArredondando(static_cast<__int128>(a.Escalado) * Currency::Escala, b.Escalado));
}
