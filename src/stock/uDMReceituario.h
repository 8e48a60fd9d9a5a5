#pragma once
// The batch return of sold items: a batch row of a sale item (loteprodutovendanf) cancelled and its
// quantity given back to its batch (loteproduto.quantidadelote), through the two queries of the data
// module TDMReceituario on the main connection. The module is made on first use and lives until the
// program ends (LiberaDMReceituario).
#include "persistence/database/zvDataSet.h"

#include <memory>

class TDMReceituario {
public:
    TDMReceituario();   // binds both queries to the main connection; raises when there is none
    TzvDataSet TabLoteProdutovenda;   // one batch row, editable (cached updates)
    TzvDataSet QVoltaQTDLote;         // adds a quantity to a batch
};

// The module's one instance (nullptr until made).
TDMReceituario* DMReceituario();

// Makes the module when it does not exist; a failure is shown in the message dialog ("Pressione ESC
// para continuar.") and leaves it unmade, so the next call tries again.
void CriaDMReceituario();
// Frees the module (program end, tests).
void LiberaDMReceituario();

// Cancels one batch row and gives its quantity back to the batch, both in one savepoint: either the
// row reads cancelled and returned with the batch raised, or nothing changed. A code without row changes
// nothing. It never raises: a failure is written to the log and the enclosing work goes on (its own
// transaction stays usable).
void CancelaLote(int CodLoteProdutoVendaNF);
// Adds Quantidade to the batch; true when the statement ran (also when no batch has the code). Never
// raises.
bool VoltaQuantidadeLote(int CodLoteProduto, double Quantidade);
