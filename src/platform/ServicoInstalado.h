#pragma once
// The one implementation of an interface that a layer below calls and a layer above (or a test) installs:
// a default until something is installed, swapped under a lock, handed out as a shared pointer so a call
// in progress keeps its object alive.
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace zv {

template <class Interface, class Padrao> class TServicoInstalado {
public:
    // Installs `servico`; nullptr restores the default. Returns the one installed before.
    std::shared_ptr<Interface> Instala(std::shared_ptr<Interface> servico)
    {
        if (!servico)
            servico = std::make_shared<Padrao>();
        QMutexLocker l(&FTrava);
        Garante();
        FServico.swap(servico);
        return servico;
    }
    std::shared_ptr<Interface> Atual()
    {
        QMutexLocker l(&FTrava);
        Garante();
        return FServico;
    }

private:
    void Garante()
    {
        if (!FServico)
            FServico = std::make_shared<Padrao>();
    }
    QMutex FTrava;
    std::shared_ptr<Interface> FServico;
};

} // namespace zv
