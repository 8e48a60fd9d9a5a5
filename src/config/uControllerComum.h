#pragma once
// What every controller routine shares: a new data-access object on the main connection, and the
// "element 0 of Itens" step whose range check turns an empty result into "Argument out of range".
#include "persistence/database/dmDM1.h"
#include "persistence/database/zvDAO.h"
#include "persistence/values/zvExcecao.h"

#include <QString>

#include <cstddef>
#include <memory>

// An index outside a list (the list check of the family's platform).
class EArgumentOutOfRangeException : public Exception {
public:
    EArgumentOutOfRangeException() : Exception(QStringLiteral("Argument out of range")) {}
};

namespace zv {

// The record at aIndice of a data-access object's list; raises EArgumentOutOfRangeException when the
// list is shorter. The record stays owned by the list.
template <class T> T& ItemLista(TObjectList<T>& aLista, std::size_t aIndice = 0)
{
    if (aIndice >= aLista.size())
        throw EArgumentOutOfRangeException();
    return *aLista[aIndice];
}

// TDM1.GetConn; raises when the data module does not exist yet.
inline TzvConexao* ConexaoObrigatoria()
{
    TzvConexao* conexao = ConexaoPrincipal();
    if (!conexao)
        throw Exception(QStringLiteral("Conexão principal indisponível: o módulo de dados TDM1 não foi criado."));
    return conexao;
}

// A new TzvDAO<T> on TDM1.GetConn, with CriaConMy set, as every controller's GetDao builds it.
template <class T> std::shared_ptr<izvDAO<T>> NovoDAO() { return TzvDAO<T>::New(ConexaoObrigatoria(), true); }

} // namespace zv
