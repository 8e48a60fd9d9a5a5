#include "platform/Relogio.h"

#include <QMutex>

namespace zv {
namespace {
QMutex mutexRelogio;
std::function<QDateTime()> relogioDefinido;
}

QDateTime Agora()
{
    std::function<QDateTime()> relogio;
    {
        QMutexLocker lock(&mutexRelogio);
        relogio = relogioDefinido;
    }
    return relogio ? relogio() : QDateTime::currentDateTime();
}

void DefineRelogio(std::function<QDateTime()> relogio)
{
    QMutexLocker lock(&mutexRelogio);
    relogioDefinido = std::move(relogio);
}

} // namespace zv
