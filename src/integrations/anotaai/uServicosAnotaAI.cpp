#include "integrations/anotaai/uServicosAnotaAI.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// The integration of a build without Anota AI: never switched on, so never polled.
class TServicosAnotaAIInativo : public IServicosAnotaAI {
public:
    bool AtivarAnotaAI() override { return false; }
    void ConsultarPedidosAnotaAI(int) override {}
};

QMutex& Trava()
{
    static QMutex m;
    return m;
}

std::shared_ptr<IServicosAnotaAI>& Instalado()
{
    static std::shared_ptr<IServicosAnotaAI> servicos = std::make_shared<TServicosAnotaAIInativo>();
    return servicos;
}

} // namespace

std::shared_ptr<IServicosAnotaAI> InstalaServicosAnotaAI(std::shared_ptr<IServicosAnotaAI> servicos)
{
    QMutexLocker l(&Trava());
    if (!servicos)
        servicos = std::make_shared<TServicosAnotaAIInativo>();
    Instalado().swap(servicos);
    return servicos;
}

std::shared_ptr<IServicosAnotaAI> ServicosAnotaAI()
{
    QMutexLocker l(&Trava());
    return Instalado();
}
