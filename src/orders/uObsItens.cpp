#include "orders/uObsItens.h"

#include "platform/Regional.h"

namespace zv::obs {

namespace {
bool EhMenorOuIgualEspaco(QChar c) { return c.unicode() <= 32; }
} // namespace

bool EhBranco(const QString& aTexto)
{
    for (const QChar c : aTexto)
        if (!EhMenorOuIgualEspaco(c))
            return false;
    return true;
}

QString Apara(const QString& aTexto)
{
    qsizetype inicio = 0;
    qsizetype fim = aTexto.size();
    while (inicio < fim && EhMenorOuIgualEspaco(aTexto.at(inicio)))
        ++inicio;
    while (fim > inicio && EhMenorOuIgualEspaco(aTexto.at(fim - 1)))
        --fim;
    return aTexto.mid(inicio, fim - inicio);
}

QString MinusculasAZ(const QString& aTexto)
{
    QString r = aTexto;
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return r;
}

QString TextoQuantidade(double aValor)
{
    if (aValor == 0)
        return QStringLiteral("0");   // also for -0
    QString r = QString::number(aValor, 'g', 15);
    r.replace(QLatin1Char('.'), QChar(zv::Regional::SeparadorDecimal));
    return r;
}

QString SemControles(const QString& aTexto)
{
    QString r = aTexto;
    for (QChar& c : r)
        if (c.category() == QChar::Other_Control || c.unicode() == 0x2028 || c.unicode() == 0x2029)
            c = QLatin1Char(' ');
    return r;
}

QString PrefixoAcrescimo(const QString& aConfigurado)
{
    return EhBranco(aConfigurado) ? PrefixoAcrescimoPadrao : aConfigurado;
}

} // namespace zv::obs
