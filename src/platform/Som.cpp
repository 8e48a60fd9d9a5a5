#include "platform/Som.h"

#include "platform/PastaPrograma.h"

#include <QFileInfo>
#include <QMutex>

namespace zv {
namespace {

// Until the program installs its player, nothing is played: this layer opens no audio device.
class TTocadorMudo : public ITocadorSom {
public:
    void Toca(const QString&, bool) override {}
    void Para() override {}
};

QMutex mutexSom;
std::shared_ptr<ITocadorSom> tocadorInstalado;

std::shared_ptr<ITocadorSom> Tocador()
{
    QMutexLocker lock(&mutexSom);
    if (!tocadorInstalado)
        tocadorInstalado = std::make_shared<TTocadorMudo>();
    return tocadorInstalado;
}

} // namespace

std::shared_ptr<ITocadorSom> InstalaTocadorSom(std::shared_ptr<ITocadorSom> tocador)
{
    QMutexLocker lock(&mutexSom);
    auto anterior = std::move(tocadorInstalado);
    tocadorInstalado = std::move(tocador);
    return anterior;
}

QString CaminhoSom(const QString& arquivo)
{
    if (arquivo.isEmpty())
        return CaminhoNaPasta(QStringLiteral("campainha.wav"));
    return CaminhoNaPasta(QStringLiteral("Sons/") + arquivo);
}

void TocaSom(const QString& arquivo, bool loop)
{
    auto tocador = Tocador();
    tocador->Para();
    const QString caminho = CaminhoSom(arquivo);
    if (QFileInfo(caminho).isFile())
        tocador->Toca(caminho, loop);
}

void ParaSom() { Tocador()->Para(); }

} // namespace zv
