#include "platform/Som.h"

#include "platform/PastaPrograma.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

namespace zv {
namespace {

// Plays through Qt Multimedia. The effect object lives on the application's thread and is created on
// first use, so a program that never plays a sound never opens the audio device.
class TTocadorQt : public ITocadorSom {
public:
    void Toca(const QString& arquivo, bool repetir) override
    {
        if (!NaThreadPrincipal())
            return;
        if (!FEfeito)
            FEfeito = std::make_unique<QSoundEffect>();
        FEfeito->stop();
        FEfeito->setSource(QUrl::fromLocalFile(arquivo));
        FEfeito->setLoopCount(repetir ? QSoundEffect::Infinite : 1);
        FEfeito->play();
    }

    void Para() override
    {
        if (FEfeito && NaThreadPrincipal())
            FEfeito->stop();
    }

private:
    static bool NaThreadPrincipal()
    {
        auto* app = QCoreApplication::instance();
        return app && QThread::currentThread() == app->thread();
    }

    std::unique_ptr<QSoundEffect> FEfeito;
};

QMutex mutexSom;
std::shared_ptr<ITocadorSom> tocadorInstalado;

std::shared_ptr<ITocadorSom> Tocador()
{
    QMutexLocker lock(&mutexSom);
    if (!tocadorInstalado)
        tocadorInstalado = std::make_shared<TTocadorQt>();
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
