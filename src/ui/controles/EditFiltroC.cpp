#include "ui/controles/EditFiltroC.h"

#include "persistence/values/zvExcecao.h"

#include <QKeyEvent>

#include <limits>

TEditFiltroC::TEditFiltroC(QWidget* owner) : QLineEdit(owner) {}

void TEditFiltroC::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    if (FTipoValor != TNenhum && t.size() == 1 && t[0].unicode() >= 32) {
        const QChar c = t[0];
        const bool digito = c >= u'0' && c <= u'9';
        if (!digito && !(FTipoValor == TFloat && c == u',')) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

TCondicaoSQL TEditFiltroC::FormulaWhare() const
{
    static const std::pair<const char*, const char*> operadores[] = {
        {"Maior ou Igual", " >= "}, {"Menor ou Igual", " <= "}, {"Maior", " > "},        {"Menor", " < "},
        {"Igual", " = "},           {"Diferente", " <> "},      {"Contém", " ilike "}, {"Não Contém", " not ilike "}};
    QString sinal;
    for (const auto& [nome, s] : operadores)
        if (FFiltro == QString::fromUtf8(nome))
            sinal = QString::fromLatin1(s);
    TCondicaoSQL r;
    const QString t = text();
    if (sinal.isEmpty())
        return r;
    const bool semelhante = FFiltro == QStringLiteral("Contém") || FFiltro == QStringLiteral("Não Contém");
    switch (FTipoValor) {
    case TInteiro: {
        if (t.isEmpty())
            return r;
        bool ok = false;
        const qlonglong n = t.trimmed().toLongLong(&ok);
        if (!ok || n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(t));
        r.Texto = FCampo + sinal + QStringLiteral("cast(:valor as numeric) ");
        r.Parametros = {{QStringLiteral("valor"), Variant(QString::number(n))}};
        break;
    }
    case TFloat: {
        if (t.isEmpty())
            return r;
        QString p = t;
        p.replace(u',', u'.');
        bool ok = false;
        p.toDouble(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(t));
        r.Texto = FCampo + sinal + QStringLiteral("cast(:valor as numeric) ");
        r.Parametros = {{QStringLiteral("valor"), Variant(p)}};
        break;
    }
    case TNenhum:
        r.Texto = FCampo + sinal + QStringLiteral(":valor") + (semelhante ? QStringLiteral(" ") : QString());
        r.Parametros = {{QStringLiteral("valor"), Variant(semelhante ? QLatin1Char('%') + t + QLatin1Char('%') : t)}};
        break;
    }
    return r;
}
