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

// Cancels one batch row and gives its quantity back to the batch. The row is written once, with
// cancelado true and voltouestoque true when the quantity went back, or as stored when it could not
// (logged): the row then says its quantity is still owed. When the row itself cannot be written nothing
// changes, the batch's quantity included (logged). A code without row changes nothing. It never raises
// and the enclosing work goes on (its transaction stays usable).
void CancelaLote(int CodLoteProdutoVendaNF);
// Adds Quantidade to the batch; true when the statement ran (also when no batch has the code). Never
// raises; a failed statement leaves the enclosing transaction usable.
bool VoltaQuantidadeLote(int CodLoteProduto, double Quantidade);
