#include "persistence/sql/zvSQLTexto.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <cstdio>
#include <vector>

namespace zv::sql {

QString Aspas(const QString& aTexto, bool aIsPg)
{
    QString r;
    r.reserve(aTexto.size() + 2);
    r += QLatin1Char('\'');
    for (const QChar c : aTexto) {
        if (c == QLatin1Char('\''))
            r += QLatin1String("''");
        else if (c == QLatin1Char('\\') && !aIsPg)
            r += QLatin1String("\\\\");
        else
            r += c;
    }
    r += QLatin1Char('\'');
    return r;
}

QString LiteralBytes(const QByteArray& aBytes, bool aIsPg)
{
    const QString hex = QString::fromLatin1(aBytes.toHex());
    if (aIsPg)
        return QLatin1String("'\\x") + hex + QLatin1String("'::bytea");
    return QLatin1String("X'") + hex + QLatin1Char('\'');
}

QByteArray Base64ParaBytes(const QString& aTexto) { return QByteArray::fromBase64(aTexto.toLatin1()); }

namespace {
QString ComSeparador(const char* texto, QChar aSeparador)
{
    QString r = QString::fromLatin1(texto);
    if (aSeparador != QLatin1Char('.'))
        r.replace(QLatin1Char('.'), aSeparador);
    return r;
}
} // namespace

QString FormataFixo(double aValor, int aCasas, QChar aSeparador)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", aCasas < 0 ? 0 : aCasas, aValor);
    return ComSeparador(buf, aSeparador);
}

QString FormataGeral(double aValor, QChar aSeparador)
{
    if (aValor == 0.0 || !std::isfinite(aValor))
        return aValor == 0.0 ? QStringLiteral("0") : QString::number(aValor);
    char buf[64];
    const double absoluto = std::fabs(aValor);
    if (absoluto >= 1e-5 && absoluto < 1e-4) {
        // Still written in full, as the general form keeps fixed notation down to 0.00001: four zeros
        // after the point, then the 16 significant digits.
        std::snprintf(buf, sizeof buf, "%.20f", aValor);
        QString t = QString::fromLatin1(buf);
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (aSeparador != QLatin1Char('.'))
            t.replace(QLatin1Char('.'), aSeparador);
        return t;
    }
    std::snprintf(buf, sizeof buf, "%.16G", aValor);
    QString t = QString::fromLatin1(buf);
    const qsizetype e = t.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        // "1.5E+20" → "1.5E20", "1E-07" → "1E-7"
        QString mantissa = t.left(e);
        QString expoente = t.mid(e + 1);
        QString sinal;
        if (expoente.startsWith(QLatin1Char('+')) || expoente.startsWith(QLatin1Char('-'))) {
            if (expoente.startsWith(QLatin1Char('-')))
                sinal = QStringLiteral("-");
            expoente.remove(0, 1);
        }
        while (expoente.size() > 1 && expoente.startsWith(QLatin1Char('0')))
            expoente.remove(0, 1);
        t = mantissa + QLatin1Char('E') + sinal + expoente;
    }
    if (aSeparador != QLatin1Char('.'))
        t.replace(QLatin1Char('.'), aSeparador);
    return t;
}

double Arredonda(double aValor, int aCasas)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", aCasas, aValor);
    return std::strtod(buf, nullptr);
}

TDateTime SemMilissegundos(TDateTime aValor)
{
    int64_t dias = 0;
    int ms = 0;
    zv::datas::Decompoe(aValor.Valor, dias, ms);
    return TDateTime(zv::datas::Compoe(static_cast<double>(dias), (ms - ms % 1000) / zv::datas::MSecsPerDay));
}

namespace {
struct Partes {
    int ano, mes, dia, hora, minuto, segundo;
};
Partes Separa(double aValor)
{
    const QDate d = zv::datas::ParaQDate(aValor);
    const QTime t = zv::datas::ParaQTime(aValor);
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}
QString Dois(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }
QString Ano(int v) { return QString::number(v).rightJustified(4, QLatin1Char('0')); }
} // namespace

QString DataSQL(double aValor)
{
    const Partes p = Separa(aValor);
    return Ano(p.ano) + QLatin1Char('-') + Dois(p.mes) + QLatin1Char('-') + Dois(p.dia);
}

QString HoraSQL(double aValor)
{
    const Partes p = Separa(aValor);
    return Dois(p.hora) + QLatin1Char(':') + Dois(p.minuto) + QLatin1Char(':') + Dois(p.segundo);
}

QString DataHoraSQL(double aValor) { return DataSQL(aValor) + QLatin1Char(' ') + HoraSQL(aValor); }

QString DataExibicao(double aValor)
{
    const Partes p = Separa(aValor);
    return Dois(p.dia) + QLatin1Char('/') + Dois(p.mes) + QLatin1Char('/') + Ano(p.ano);
}

QString DataHoraExibicao(double aValor) { return DataExibicao(aValor) + QLatin1Char(' ') + HoraSQL(aValor); }

bool IdentificadorSimples(const QString& aNome)
{
    auto parte = [](QStringView s) {
        if (s.isEmpty())
            return false;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t c = s[i].unicode();
            const bool letra = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
            const bool digito = c >= u'0' && c <= u'9';
            if (!(letra || (digito && i > 0)))
                return false;
        }
        return true;
    };
    const qsizetype ponto = aNome.indexOf(QLatin1Char('.'));
    if (ponto < 0)
        return parte(aNome);
    return parte(QStringView(aNome).left(ponto)) && parte(QStringView(aNome).mid(ponto + 1));
}

namespace {

// The outermost-level places of a statement where a word starts, in order.
std::vector<qsizetype> InicioDePalavrasNoTopo(const QString& aSQL)
{
    std::vector<qsizetype> r;
    int nivel = 0;
    const qsizetype n = aSQL.size();
    auto palavra = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = aSQL[i];
        if (c == u'\'' || c == u'"') {
            // a quoted text or name; a doubled quote inside it is part of it
            for (++i; i < n; ++i)
                if (aSQL[i] == c) {
                    if (i + 1 < n && aSQL[i + 1] == c)
                        ++i;
                    else
                        break;
                }
        } else if (c == u'-' && i + 1 < n && aSQL[i + 1] == u'-') {
            while (i < n && aSQL[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && aSQL[i + 1] == u'*') {
            const qsizetype fim = aSQL.indexOf(QLatin1String("*/"), i + 2);
            i = fim < 0 ? n : fim + 1;
        } else if (c == u'(')
            ++nivel;
        else if (c == u')')
            --nivel;
        else if (nivel == 0 && c.isLetter() && (i == 0 || !palavra(aSQL[i - 1])))
            r.push_back(i);
    }
    return r;
}

// The words of a clause, anchored where it is tried.
QRegularExpression PadraoClausula(const QString& aClausula)
{
    QString padrao = QStringLiteral("^");
    const QStringList palavras = aClausula.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < palavras.size(); ++i)
        padrao += (i ? QStringLiteral("\\s+") : QString()) + QRegularExpression::escape(palavras[i]);
    return QRegularExpression(padrao + QStringLiteral("(?![\\w$])"), QRegularExpression::CaseInsensitiveOption);
}

bool ClausulaEm(const QString& aSQL, qsizetype aInicio, const QRegularExpression& aPadrao)
{
    return aPadrao.match(QStringView(aSQL).mid(aInicio)).hasMatch();
}

} // namespace

qsizetype InicioClausula(const QString& aSQL, const QString& aClausula, bool aUltima)
{
    const QRegularExpression padrao = PadraoClausula(aClausula);
    qsizetype achou = -1;
    for (const qsizetype i : InicioDePalavrasNoTopo(aSQL))
        if (ClausulaEm(aSQL, i, padrao)) {
            achou = i;
            if (!aUltima)
                break;
        }
    return achou;
}

QString SemWhere(const QString& aSQL)
{
    // What may follow a WHERE at the same level ends it.
    static const QRegularExpression where = PadraoClausula(QStringLiteral("where"));
    static const std::vector<QRegularExpression> seguintes = [] {
        std::vector<QRegularExpression> r;
        for (const char* c : {"group by", "having", "window", "order by", "limit", "offset", "fetch", "for", "union", "intersect", "except"})
            r.push_back(PadraoClausula(QString::fromLatin1(c)));
        return r;
    }();
    const std::vector<qsizetype> palavras = InicioDePalavrasNoTopo(aSQL);
    qsizetype inicio = -1;
    for (const qsizetype i : palavras) {
        if (inicio < 0) {
            if (ClausulaEm(aSQL, i, where))
                inicio = i;
            continue;
        }
        for (const QRegularExpression& s : seguintes)
            if (ClausulaEm(aSQL, i, s))
                return aSQL.left(inicio) + aSQL.mid(i);
    }
    return inicio < 0 ? aSQL : aSQL.left(inicio);
}

} // namespace zv::sql
