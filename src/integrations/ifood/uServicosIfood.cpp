#include "integrations/ifood/uServicosIfood.h"

#include "persistence/values/zvExcecao.h"
#include "platform/ServicoInstalado.h"

#include <utility>

namespace {

// The client of a build without the iFood integration: never activated, no stores, nothing to poll.
class TServicosIfoodInativo : public IServicosIfood {
public:
    void CriaDM() override {}
    bool VerificaAtivo() override { return false; }
    bool GetToken() override { return false; }
    void AtualizaToken() override {}
    void CarregaLojasSelecionadas() override {}
    int TotalLojasSelecionadas() override { return 0; }
    int TotalLojasDisponiveis() override { return 0; }
    void AtualizaLojas() override { Indisponivel(); }
    bool GetStatusLoja() override { return false; }
    void AtivaPolling() override {}
    bool GetUserCode() override { Indisponivel(); }
    void SelecionarLojas() override { Indisponivel(); }

private:
    [[noreturn]] static void Indisponivel()
    {
        throw Exception(QStringLiteral("A integração Ifood não está disponível nesta versão do programa."));
    }
};

zv::TServicoInstalado<IServicosIfood, TServicosIfoodInativo>& Instalado()
{
    static zv::TServicoInstalado<IServicosIfood, TServicosIfoodInativo> servicos;
    return servicos;
}

} // namespace

std::shared_ptr<IServicosIfood> InstalaServicosIfood(std::shared_ptr<IServicosIfood> servicos)
{
    return Instalado().Instala(std::move(servicos));
}

std::shared_ptr<IServicosIfood> ServicosIfood() { return Instalado().Atual(); }
