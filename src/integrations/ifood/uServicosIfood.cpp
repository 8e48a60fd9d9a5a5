#include "integrations/ifood/uServicosIfood.h"

#include "persistence/zvExcecao.h"

#include <QMutex>
#include <QMutexLocker>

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

QMutex& Trava()
{
    static QMutex m;
    return m;
}

std::shared_ptr<IServicosIfood>& Instalado()
{
    static std::shared_ptr<IServicosIfood> servicos = std::make_shared<TServicosIfoodInativo>();
    return servicos;
}

} // namespace

std::shared_ptr<IServicosIfood> InstalaServicosIfood(std::shared_ptr<IServicosIfood> servicos)
{
    QMutexLocker l(&Trava());
    if (!servicos)
        servicos = std::make_shared<TServicosIfoodInativo>();
    Instalado().swap(servicos);
    return servicos;
}

std::shared_ptr<IServicosIfood> ServicosIfood()
{
    QMutexLocker l(&Trava());
    return Instalado();
}
