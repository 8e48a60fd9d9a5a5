#include "persistence/sql/zvCacheMetaRTTI.h"

#include <QHash>

#include <atomic>
#include <mutex>

namespace {

struct Cache {
    std::mutex Trava;
    QHash<QString, QString> Textos;
    ~Cache();
};

// Outlives the cache itself, so calls made while the program is ending see that it is gone.
constinit std::atomic<bool> gCacheFinalizado{false};

Cache& Instancia()
{
    static Cache c;
    return c;
}

Cache::~Cache() { gCacheFinalizado.store(true, std::memory_order_release); }

} // namespace

bool TCacheMetaRTTI::Obter(const QString& AChave, QString& AValor)
{
    AValor.clear();
    if (gCacheFinalizado.load(std::memory_order_acquire))
        return false;
    Cache& c = Instancia();
    std::lock_guard<std::mutex> trava(c.Trava);
    const auto it = c.Textos.constFind(AChave);
    if (it == c.Textos.cend())
        return false;
    AValor = *it;
    return true;
}

void TCacheMetaRTTI::Guardar(const QString& AChave, const QString& AValor)
{
    if (gCacheFinalizado.load(std::memory_order_acquire))
        return;
    Cache& c = Instancia();
    std::lock_guard<std::mutex> trava(c.Trava);
    c.Textos.insert(AChave, AValor);
}

void TCacheMetaRTTI::LimpaParaTestes()
{
    if (gCacheFinalizado.load(std::memory_order_acquire))
        return;
    Cache& c = Instancia();
    std::lock_guard<std::mutex> trava(c.Trava);
    c.Textos.clear();
}

int TCacheMetaRTTI::Quantidade()
{
    if (gCacheFinalizado.load(std::memory_order_acquire))
        return 0;
    Cache& c = Instancia();
    std::lock_guard<std::mutex> trava(c.Trava);
    return static_cast<int>(c.Textos.size());
}
