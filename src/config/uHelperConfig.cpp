#include "config/uHelperConfig.h"

#include "config/ControllerConfig.h"
#include "platform/Regional.h"

int zv::config::TextoParaInteiro(const QString& aTexto)
{
    bool ok = false;
    const int valor = aTexto.trimmed().toInt(&ok, 10);
    return ok ? valor : 0;
}

bool zv::config::TextoParaBoolean(const QString& aTexto)
{
    bool numero = false;
    const double valor = zv::Regional::LeNumero(aTexto, &numero);
    if (numero)
        return valor != 0.0;
    return aTexto.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString GetConfigString(const TChaveConfig& Key, int EmpresaId)
{
    return controller::config::GetConteudoConfig(EmpresaId, Key.Chave, Key.Nome, Key.Identificador);
}

int GetConfigInteger(const TChaveConfig& Key, int EmpresaId) { return zv::config::TextoParaInteiro(GetConfigString(Key, EmpresaId)); }

bool GetConfigBoolean(const TChaveConfig& Key, int EmpresaId) { return zv::config::TextoParaBoolean(GetConfigString(Key, EmpresaId)); }
