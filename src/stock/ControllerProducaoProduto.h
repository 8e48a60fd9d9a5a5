#pragma once
// Writers and the look-up of the ingredient lines of a production.
#include "config/uControllerComum.h"
#include "stock/DTOProducaoProduto.h"

#include <memory>

namespace controller::producaoproduto {

std::shared_ptr<izvDAO<TProducaoProduto>> GetDao();

// Stores the line: Sequencia 0 is a new row whose key comes from the sequence (one insert); any other
// key is written over its row, or inserted with it, and read back.
void Insere(TProducaoProduto& aLinha);
// The lines of a production in the order the database delivers them; empty when none.
TObjectList<TProducaoProduto> ListaPorProducao(int CodProducao);
// Deletes every line of the production.
void ExcluiPorProducao(int CodProducao);

} // namespace controller::producaoproduto
