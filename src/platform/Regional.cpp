#include "platform/Regional.h"

#include <cmath>

namespace zv::Regional {

const QLocale& Locale()
{
    static const QLocale l = [] {
        QLocale loc(QLocale::Portuguese, QLocale::Brazil);
        loc.setNumberOptions(QLocale::DefaultNumberOptions);
        return loc;
    }();
    return l;
}

QString FormataData(const QDate& d) { return d.toString(QLatin1String(FormatoDataCurta)); }
QString FormataHora(const QTime& t) { return t.toString(QLatin1String(FormatoHoraLonga)); }
QString FormataDataHora(const QDateTime& dt) { return FormataData(dt.date()) + u' ' + FormataHora(dt.time()); }

QDate LeData(const QString& texto, bool* ok)
{
    const QStringList p = texto.trimmed().split(QLatin1Char('/'));
    QDate d;
    if (p.size() == 3) {
        bool a = false, b = false, c = false;
        const int dia = p[0].toInt(&a), mes = p[1].toInt(&b);
        int ano = p[2].toInt(&c);
        if (a && b && c) {
            if (p[2].size() <= 2)
                ano += ano < 50 ? 2000 : 1900;
            d = QDate(ano, mes, dia);
        }
    }
    if (ok)
        *ok = d.isValid();
    return d;
}

QTime LeHora(const QString& texto, bool* ok)
{
    const QStringList p = texto.trimmed().split(QLatin1Char(':'));
    QTime t;
    if (p.size() == 2 || p.size() == 3) {
        bool a = false, b = false, c = true;
        const int h = p[0].toInt(&a), m = p[1].toInt(&b);
        const int s = p.size() == 3 ? p[2].toInt(&c) : 0;
        if (a && b && c)
            t = QTime(h, m, s);
    }
    if (ok)
        *ok = t.isValid();
    return t;
}

QString FormataNumero(double valor, int decimais, bool milhar)
{
    if (!std::isfinite(valor))
        return QString::number(valor);
    QString s = QString::number(std::fabs(valor), 'f', decimais);
    QString inteira = s, fracao;
    const int p = s.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        inteira = s.left(p);
        fracao = s.mid(p + 1);
    }
    if (milhar)
        for (int i = inteira.size() - 3; i > 0; i -= 3)
            inteira.insert(i, QChar(SeparadorMilhar));
    QString r = inteira;
    if (!fracao.isEmpty())
        r += QChar(SeparadorDecimal) + fracao;
    const bool zero = r.count(QLatin1Char('0')) + r.count(QChar(SeparadorDecimal)) + r.count(QChar(SeparadorMilhar)) == r.size();
    if (valor < 0 && !zero)
        r.prepend(QLatin1Char('-'));
    return r;
}

double LeNumero(const QString& texto, bool* ok)
{
    QString t = texto.trimmed();
    t.remove(QChar(SeparadorMilhar));
    t.replace(QChar(SeparadorDecimal), QLatin1Char('.'));
    bool bom = false;
    const double v = t.isEmpty() ? 0.0 : t.toDouble(&bom);
    if (ok)
        *ok = bom;
    return bom ? v : 0.0;
}

namespace {
// 0x80..0x9F of the Windows code page; the five bytes it leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 controls of the same number, as Windows converts them, so every byte comes back.
// Every other byte is the Unicode character of the same number.
constexpr char16_t TabelaC1[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ByteDe(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (TabelaC1[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}
} // namespace

QString DeWindows1252(const QByteArray& bytes)
{
    QString r(bytes.size(), Qt::Uninitialized);
    QChar* o = r.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *o++ = QChar(b >= 0x80 && b < 0xA0 ? TabelaC1[b - 0x80] : static_cast<char16_t>(b));
    }
    return r;
}

QByteArray ParaWindows1252(const QString& texto)
{
    // One '?' per character the code page lacks, a pair of surrogates counting as one character.
    QByteArray r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            r.append('?');
            ++i;
            continue;
        }
        r.append(ByteDe(c.unicode()));
    }
    return r;
}

bool EhUtf8Valido(const QByteArray& bytes)
{
    int pendentes = 0;
    for (const char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (pendentes > 0) {
            if ((c & 0xC0) != 0x80)
                return false;
            --pendentes;
        } else if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0 && c >= 0xC2)
                pendentes = 1;
            else if ((c & 0xF0) == 0xE0)
                pendentes = 2;
            else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
                pendentes = 3;
            else
                return false;
        }
    }
    return pendentes == 0;
}

void Instala() { QLocale::setDefault(Locale()); }

} // namespace zv::Regional
