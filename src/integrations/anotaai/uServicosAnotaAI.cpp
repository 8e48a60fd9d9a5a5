#include "integrations/anotaai/uServicosAnotaAI.h"

#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "platform/ServicoInstalado.h"

#include <utility>

namespace {

// The integration of a build without Anota AI: never switched on, so never polled.
class TServicosAnotaAIInativo : public IServicosAnotaAI {
public:
    bool AtivarAnotaAI() override { return false; }
    void ConsultarPedidosAnotaAI(int) override {}
};

class TServicosAnotaAI : public IServicosAnotaAI {
public:
    bool AtivarAnotaAI() override { return ::AtivarAnotaAI(); }
    void ConsultarPedidosAnotaAI(int Pagina) override { ::ConsultarPedidosAnotaAI(Pagina); }
};

zv::TServicoInstalado<IServicosAnotaAI, TServicosAnotaAIInativo>& Instalado()
{
    static zv::TServicoInstalado<IServicosAnotaAI, TServicosAnotaAIInativo> servicos;
    return servicos;
}

} // namespace

std::shared_ptr<IServicosAnotaAI> InstalaServicosAnotaAI(std::shared_ptr<IServicosAnotaAI> servicos)
{
    return Instalado().Instala(std::move(servicos));
}

std::shared_ptr<IServicosAnotaAI> ServicosAnotaAI() { return Instalado().Atual(); }

void InstalaIntegracaoAnotaAI()
{
    InstalaServicosAnotaAI(std::make_shared<TServicosAnotaAI>());
}
