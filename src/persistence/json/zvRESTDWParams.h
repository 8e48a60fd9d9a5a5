#pragma once
// The request-parameter list of the REST server that answers the incremental downloads: named texts,
// looked up without regard to case. The server itself is not part of this program; callers and tests
// build the list and the envelopes read it.
#include "persistence/values/zvExcecao.h"

#include <QString>

#include <utility>
#include <vector>

// A request that lacks a parameter the operation needs.
class EParametroAusente : public Exception {
public:
    using Exception::Exception;
};

class TRESTDWParams {
public:
    // Adds the parameter, or replaces the text of the one of that name.
    void Adiciona(const QString& aNome, const QString& aValor)
    {
        if (auto* p = Procura(aNome))
            p->second = aValor;
        else
            FItens.emplace_back(aNome, aValor);
    }
    bool Existe(const QString& aNome) const { return Procura(aNome) != nullptr; }
    int Count() const { return static_cast<int>(FItens.size()); }
    // The parameter's text; raises EParametroAusente when the request does not carry it.
    QString AsString(const QString& aNome) const
    {
        if (const auto* p = Procura(aNome))
            return p->second;
        throw EParametroAusente(QStringLiteral("Parâmetro \"%1\" não informado na requisição").arg(aNome));
    }

private:
    std::vector<std::pair<QString, QString>> FItens;

    const std::pair<QString, QString>* Procura(const QString& aNome) const
    {
        for (const auto& p : FItens)
            if (p.first.compare(aNome, Qt::CaseInsensitive) == 0)
                return &p;
        return nullptr;
    }
    std::pair<QString, QString>* Procura(const QString& aNome)
    {
        return const_cast<std::pair<QString, QString>*>(std::as_const(*this).Procura(aNome));
    }
};
