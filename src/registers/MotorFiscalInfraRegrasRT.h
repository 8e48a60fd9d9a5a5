#pragma once
// A thread-safe memory cache of the tax-reform rules: CST rules, classification rules and rates, each
// kept under the text key its caller chooses (ChaveAliquotas builds the rates' keys), with counts of the
// look-ups that found their key and of those that did not. It never reads the database and never drops
// an entry; one instance lives for the whole run (CacheRT()).
//
// Records go in and come out by value, so no caller shares storage with the cache. Keys are compared
// exactly: case, blanks and all. One lock guards the three maps and both counters; every operation holds
// it only for its own step and never calls out while holding it.
#include "registers/MotorFiscalTypes.h"

#include "persistence/values/zvTipos.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>

class TCacheRT {
public:
    TCacheRT() = default;
    TCacheRT(const TCacheRT&) = delete;
    TCacheRT& operator=(const TCacheRT&) = delete;

    // A look-up fills ARegra with the stored record and returns true (a hit), or leaves it empty and
    // returns false (a miss), whatever ARegra held before.
    bool TentarCST(const QString& AChave, TRegraCST& ARegra);
    bool TentarClassTrib(const QString& AChave, TRegraClassTrib& ARegra);
    bool TentarAliquotas(const QString& AChave, TAliquotasRT& AAliquotas);
    // A store adds the entry or replaces the one under the same key; it counts neither hit nor miss.
    void GuardarCST(const QString& AChave, const TRegraCST& ARegra);
    void GuardarClassTrib(const QString& AChave, const TRegraClassTrib& ARegra);
    void GuardarAliquotas(const QString& AChave, const TAliquotasRT& AAliquotas);

    // "yyyymmdd|UF|Mun" of the date part of AData; AUF and AMun go in unchanged (no trimming, no case).
    static QString ChaveAliquotas(TDateTime AData, const QString& AUF, const QString& AMun);

    int64_t Acertos() const;
    int64_t Faltas() const;
    // Entries of the three maps together (a key stored in two maps counts twice).
    int TotalItens() const;

private:
    template <class R> bool Tentar(const QHash<QString, R>& aMapa, const QString& aChave, R& aRegra);

    mutable std::mutex FLock;
    QHash<QString, TRegraCST> FCst;
    QHash<QString, TRegraClassTrib> FClassTrib;
    QHash<QString, TAliquotasRT> FAliquota;
    int64_t FAcertos = 0;
    int64_t FFaltas = 0;
};

// The process-wide cache, made before the program's own start-up code runs and freed when the process
// ends (the pointer is cleared first, so a late caller sees nullptr rather than a freed cache).
TCacheRT* CacheRT() noexcept;
// Puts aNovo in the place of the process-wide cache and hands back the one it replaced, so a test can
// work on a cache of its own and put the original back. Only while no other thread uses the cache.
std::unique_ptr<TCacheRT> TrocaCacheRT(std::unique_ptr<TCacheRT> aNovo);
