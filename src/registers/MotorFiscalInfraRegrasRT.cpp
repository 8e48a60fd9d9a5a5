#include "registers/MotorFiscalInfraRegrasRT.h"

#include <atomic>

template <class R> bool TCacheRT::Tentar(const QHash<QString, R>& aMapa, const QString& aChave, R& aRegra)
{
    aRegra = R{};
    std::lock_guard trava(FLock);
    const auto it = aMapa.constFind(aChave);
    if (it == aMapa.constEnd()) {
        ++FFaltas;
        return false;
    }
    aRegra = it.value();
    ++FAcertos;
    return true;
}

bool TCacheRT::TentarCST(const QString& AChave, TRegraCST& ARegra) { return Tentar(FCst, AChave, ARegra); }
bool TCacheRT::TentarClassTrib(const QString& AChave, TRegraClassTrib& ARegra) { return Tentar(FClassTrib, AChave, ARegra); }
bool TCacheRT::TentarAliquotas(const QString& AChave, TAliquotasRT& AAliquotas) { return Tentar(FAliquota, AChave, AAliquotas); }

void TCacheRT::GuardarCST(const QString& AChave, const TRegraCST& ARegra)
{
    std::lock_guard trava(FLock);
    FCst.insert(AChave, ARegra);
}

void TCacheRT::GuardarClassTrib(const QString& AChave, const TRegraClassTrib& ARegra)
{
    std::lock_guard trava(FLock);
    FClassTrib.insert(AChave, ARegra);
}

void TCacheRT::GuardarAliquotas(const QString& AChave, const TAliquotasRT& AAliquotas)
{
    std::lock_guard trava(FLock);
    FAliquota.insert(AChave, AAliquotas);
}

QString TCacheRT::ChaveAliquotas(TDateTime AData, const QString& AUF, const QString& AMun)
{
    const QDate dia = DateOf(AData).ToQDate();
    return QString::asprintf("%04d%02d%02d", dia.year(), dia.month(), dia.day()) + u'|' + AUF + u'|' + AMun;
}

int64_t TCacheRT::Acertos() const
{
    std::lock_guard trava(FLock);
    return FAcertos;
}

int64_t TCacheRT::Faltas() const
{
    std::lock_guard trava(FLock);
    return FFaltas;
}

int TCacheRT::TotalItens() const
{
    std::lock_guard trava(FLock);
    return static_cast<int>(FCst.size() + FClassTrib.size() + FAliquota.size());
}

// ---------------------------------------------------------------------------------------------------------
namespace {

struct InstanciaCacheRT {
    std::atomic<TCacheRT*> Atual{new TCacheRT};
    ~InstanciaCacheRT() { delete Atual.exchange(nullptr); }
};

InstanciaCacheRT& Instancia()
{
    static InstanciaCacheRT instancia;
    return instancia;
}

// Made when the program loads, before main, as the fiscal engine expects it to be there from the start.
[[maybe_unused]] const bool criadoAoCarregar = (Instancia(), true);

} // namespace

TCacheRT* CacheRT() noexcept { return Instancia().Atual.load(); }

std::unique_ptr<TCacheRT> TrocaCacheRT(std::unique_ptr<TCacheRT> aNovo)
{
    return std::unique_ptr<TCacheRT>(Instancia().Atual.exchange(aNovo.release()));
}
