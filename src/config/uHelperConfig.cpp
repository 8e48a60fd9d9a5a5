#include "config/uHelperConfig.h"

#include "config/ControllerConfig.h"

#include <QRegularExpression>

int zv::config::TextoParaInteiro(const QString& aTexto)
{
    bool ok = false;
    const int valor = aTexto.trimmed().toInt(&ok, 10);
    return ok ? valor : 0;
}

bool zv::config::TextoParaBoolean(const QString& aTexto)
{
    // The platform's text-to-Boolean: first a number in the regional form, which takes the decimal comma
    // and an exponent but no thousands separator (so "0.5" and "1.000" are no numbers), true when not
    // zero; then "True" or "False" in any letter case; anything else is False.
    static const QRegularExpression numero(QStringLiteral("^[+-]?([0-9]+(,[0-9]*)?|,[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = aTexto.trimmed();
    if (numero.match(t).hasMatch()) {
        QString c = t;
        c.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;   // beyond the double range it is no number either
        const double valor = c.toDouble(&ok);
        return ok && valor != 0.0;
    }
    return aTexto.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString GetConfigString(const TChaveConfig& Key, int EmpresaId)
{
    return controller::config::GetConteudoConfig(EmpresaId, Key.Chave, Key.Nome, Key.Identificador);
}

int GetConfigInteger(const TChaveConfig& Key, int EmpresaId) { return zv::config::TextoParaInteiro(GetConfigString(Key, EmpresaId)); }

bool GetConfigBoolean(const TChaveConfig& Key, int EmpresaId) { return zv::config::TextoParaBoolean(GetConfigString(Key, EmpresaId)); }

TConfigsChave TConfigsChave::Ler(const QString& Chave, int EmpresaId)
{
    TConfigsChave r;
    r.FConteudos = controller::config::GetConteudosConfig(EmpresaId, Chave);
    return r;
}

QString TConfigsChave::GetString(const TChaveConfig& Key) const
{
    const auto it = FConteudos.find({Key.Nome, Key.Identificador});
    return it != FConteudos.end() ? it->second : QString();
}

int TConfigsChave::GetInteger(const TChaveConfig& Key) const { return zv::config::TextoParaInteiro(GetString(Key)); }

bool TConfigsChave::GetBoolean(const TChaveConfig& Key) const { return zv::config::TextoParaBoolean(GetString(Key)); }
