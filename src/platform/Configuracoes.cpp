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
    int v = 0;
    if (TIniFile::LeInteiro(Valor(), v))
        return v;
    v = 0;
    TIniFile::LeInteiro(QString::fromUtf8(Padrao), v);
    return v;
}

bool Configuracao::ValorBooleano() const
{
    // As the INI reader reads a Boolean: an integer, true when not zero; anything else is the default.
    int v = 0;
    if (TIniFile::LeInteiro(Valor(), v))
        return v != 0;
    v = 0;
    TIniFile::LeInteiro(QString::fromUtf8(Padrao), v);
    return v != 0;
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
