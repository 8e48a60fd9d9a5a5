#include "platform/Configuracoes.h"
#include "platform/Ini.h"
#include "platform/PastaPrograma.h"

#include <QHash>
#include <QMutex>
#include <memory>

namespace zv {
namespace {
QMutex mutexCfg;
std::unique_ptr<TIniFile> arquivo;
QHash<QString, QString> sobreposicoes;

QString chaveTeste(const QString& s, const QString& c) { return s.toLower() + QLatin1Char('/') + c.toLower(); }

bool procura(const Configuracao& cfg, QString& valor)
{
    QMutexLocker lock(&mutexCfg);
    const auto it = sobreposicoes.constFind(chaveTeste(QString::fromUtf8(cfg.Secao), QString::fromUtf8(cfg.Chave)));
    if (it != sobreposicoes.constEnd()) {
        valor = *it;
        return true;
    }
    if (!arquivo)
        arquivo = std::make_unique<TIniFile>(CaminhoNaPasta(QString::fromLatin1(NomeArquivoConfiguracoes)));
    if (!arquivo->ValueExists(QString::fromUtf8(cfg.Secao), QString::fromUtf8(cfg.Chave)))
        return false;
    valor = arquivo->ReadString(QString::fromUtf8(cfg.Secao), QString::fromUtf8(cfg.Chave));
    return true;
}
} // namespace

QString Configuracao::Valor() const
{
    QString v;
    return procura(*this, v) ? v : QString::fromUtf8(Padrao);
}

int Configuracao::ValorInteiro() const
{
    bool ok = false;
    const int v = Valor().trimmed().toInt(&ok);
    if (ok)
        return v;
    return QString::fromUtf8(Padrao).toInt();
}

bool Configuracao::ValorBooleano() const
{
    const QString v = Valor().trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("sim");
}

void RecarregaConfiguracoes()
{
    QMutexLocker lock(&mutexCfg);
    arquivo.reset();
}

void DefineConfiguracaoTeste(const QString& secao, const QString& chave, const QString& valor)
{
    QMutexLocker lock(&mutexCfg);
    sobreposicoes.insert(chaveTeste(secao, chave), valor);
}

void LimpaConfiguracoesTeste()
{
    QMutexLocker lock(&mutexCfg);
    sobreposicoes.clear();
    arquivo.reset();
}

} // namespace zv
