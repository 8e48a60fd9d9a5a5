#pragma once
// Writers of productions. Inside a transaction scope of the main connection they take part in it (the
// data access never commits by itself there), so a production and its lines stand or fall together with
// the stock step that makes them.
#include "config/uControllerComum.h"
#include "stock/DTOProducao.h"

#include <QString>

#include <memory>

namespace controller::producao {

std::shared_ptr<izvDAO<TProducao>> GetDao();

// Stores the record: a code of 0 is a new row whose code comes from the column's sequence (one insert);
// any other code is written over its row, or inserted with that code when none has it, and read back.
// Codproducao holds the row's code afterwards.
void Insere(TProducao& aProducao);
// Sets status of the production; no row, no change and no error.
void AtualizaStatus(int CodProducao, const QString& Status);
// Deletes the production; the database refuses it while lines or production-order items refer to it.
void Exclui(int CodProducao);

// The production's status read under a row lock that lasts until the enclosing transaction ends (two
// undoes of one production then run one after the other); empty when no row has the code.
QString StatusBloqueado(int CodProducao);

} // namespace controller::producao
