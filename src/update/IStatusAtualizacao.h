#pragma once
// What a progress display shows while the migration scripts run or an update downloads. The program
// installs its progress window (src/app) through the factories of the runner and the updater; the
// command-line tools and tests install their own, and with none installed nothing is shown.
#include <QString>

namespace zv {

class IStatusAtualizacao {
public:
    virtual ~IStatusAtualizacao() = default;
    virtual void Mostrar() = 0;
    virtual void Fechar() = 0;
    // The status text; the window repaints before this returns.
    virtual void Status(const QString& texto) = 0;
    virtual void Barra(int posicao, int maximo) = 0;
    virtual void Titulo(const QString& texto) = 0;
};

} // namespace zv
