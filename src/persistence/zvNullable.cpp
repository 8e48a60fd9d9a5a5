#include "persistence/zvNullable.h"

#include "platform/Regional.h"

#include <cmath>
#include <cstdio>

namespace zv::nullable {

QString Texto(const QString& v)
{
    return v;
}

QString Texto(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

QString Texto(int32_t v)
{
    return QString::number(v);
}

QString Texto(int64_t v)
{
    return QString::number(v);
}

QString Texto(double v)
{
    // General form with up to 15 significant digits: fixed unless the exponent is below -4 or reaches
    // 15, then "1,5E-7" / "1E20" (no "+", no leading zeros in the exponent).
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (v == 0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    QString s = QString::fromLatin1(buf);
    const int e = s.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        QString mantissa = s.left(e);
        QString expoente = s.mid(e + 1);
        const bool negativo = expoente.startsWith(QLatin1Char('-'));
        if (expoente.startsWith(QLatin1Char('+')) || negativo)
            expoente.remove(0, 1);
        while (expoente.size() > 1 && expoente.startsWith(QLatin1Char('0')))
            expoente.remove(0, 1);
        s = mantissa + QLatin1Char('E') + (negativo ? QStringLiteral("-") : QString()) + expoente;
    }
    s.replace(QLatin1Char('.'), QChar(zv::Regional::SeparadorDecimal));
    return s;
}

QString Texto(Currency v)
{
    return v.ToString();
}

QString Texto(TDate v)
{
    return zv::Regional::FormataData(v.ToQDate());
}

QString Texto(TTime v)
{
    return zv::Regional::FormataHora(v.ToQTime());
}

QString Texto(TDateTime v)
{
    int64_t dias = 0;
    int ms = 0;
    zv::datas::Decompoe(v.Valor, dias, ms);
    QString r = zv::Regional::FormataData(v.ToQDate());
    if (ms != 0)
        r += QLatin1Char(' ') + zv::Regional::FormataHora(v.ToQTime());
    return r;
}

} // namespace zv::nullable
