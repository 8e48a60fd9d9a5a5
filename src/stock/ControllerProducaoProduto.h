#pragma once
// Writers and the look-up of the ingredient lines of a production.
#include "config/uControllerComum.h"
#include "stock/DTOProducaoProduto.h"

#include <memory>

namespace controller::producaoproduto {

std::shared_ptr<izvDAO<TProducaoProduto>> GetDao();

// Stores the line (Sequencia 0 takes the next key) and reads it back into the record.
void Insere(TProducaoProduto& aLinha);
// The lines of a production in the order the database delivers them; empty when none.
TObjectList<TProducaoProduto> ListaPorProducao(int CodProducao);
// Deletes every line of the production.
void ExcluiPorProducao(int CodProducao);

} // namespace controller::producaoproduto
