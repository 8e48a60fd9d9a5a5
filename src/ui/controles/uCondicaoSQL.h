#pragma once
// A condition for a list's WHERE built from what a user typed: the SQL text names its values as
// ":nome" parameters, and the values travel beside it, so nothing typed ever becomes SQL text.
#include "persistence/database/zvDataSet.h"

#include <QString>
#include <utility>
#include <vector>

struct TCondicaoSQL {
    QString Texto;
    std::vector<std::pair<QString, Variant>> Parametros;

    bool Vazia() const { return Texto.trimmed().isEmpty(); }
};

namespace zvui {

// Sets every parameter of `ds` named in `parametros` (names without regard to case; names the
// statement lacks are skipped).
inline void AplicaParametros(TzvDataSet& ds, const std::vector<std::pair<QString, Variant>>& parametros)
{
    for (const auto& [nome, valor] : parametros)
        if (TzvParametro* p = ds.FindParam(nome))
            p->SetValue(valor);
}

// Copies every parameter value of `origem` to the parameter of the same name of `destino`.
inline void CopiaParametros(const TzvDataSet& origem, TzvDataSet& destino)
{
    for (TzvParametro& p : destino.Params())
        for (const TzvParametro& o : const_cast<TzvDataSet&>(origem).Params())
            if (o.Name == p.Name) {
                p.DataType = o.DataType;
                p.Value = o.Value;
            }
}

} // namespace zvui
