#include "platform/Regional.h"

#include <cmath>
#include <iconv.h>
#include <vector>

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
QByteArray converte(const QByteArray& entrada, const char* de, const char* para)
{
    iconv_t cd = iconv_open(para, de);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QByteArray();
    QByteArray saida;
    std::vector<char> buf(4 * static_cast<size_t>(entrada.size()) + 16);
    char* in = const_cast<char*>(entrada.constData());
    size_t inLeft = static_cast<size_t>(entrada.size());
    while (inLeft > 0) {
        char* out = buf.data();
        size_t outLeft = buf.size();
        const size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
        saida.append(buf.data(), static_cast<qsizetype>(buf.size() - outLeft));
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // A character the target cannot hold, or an invalid byte: one '?' and go on.
            saida.append('?');
            const bool origemUtf8 = qstrcmp(de, "UTF-8") == 0;
            size_t pula = 1;
            if (origemUtf8) {
                const unsigned char c = static_cast<unsigned char>(*in);
                pula = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
                if (pula > inLeft)
                    pula = inLeft;
            }
            in += pula;
            inLeft -= pula;
        }
    }
    iconv_close(cd);
    return saida;
}
} // namespace

QString DeWindows1252(const QByteArray& bytes)
{
    return QString::fromUtf8(converte(bytes, "WINDOWS-1252", "UTF-8"));
}

QByteArray ParaWindows1252(const QString& texto)
{
    return converte(texto.toUtf8(), "UTF-8", "WINDOWS-1252");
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
