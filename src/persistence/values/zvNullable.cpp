#include "persistence/values/zvNullable.h"

#include "persistence/values/zvJsonNumero.h"
#include "platform/Regional.h"

#include <cmath>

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
    // The general form of JSON numbers with the regional decimal comma: up to 15 significant digits,
    // "1,5E-7" / "1E20" for very small and very large values.
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return zv::json::FormataReal(v, ',');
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
