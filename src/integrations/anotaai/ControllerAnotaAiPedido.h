#pragma once
// Reading and writing the local rows of the Anota AI orders, found by the partner's order id. No routine
// catches: database errors reach the caller.
#include "config/uControllerComum.h"
#include "integrations/anotaai/DTOAnotaAiPedido.h"

#include <QString>

#include <memory>

namespace controller::anotaaipedido {

std::shared_ptr<izvDAO<TAnotaAiPedido>> GetDao();

// The row of that order id, or an empty record (key 0, empty _check, Codentrega 0) when there is none.
std::unique_ptr<TAnotaAiPedido> ObterPedidoAnotaAi(const QString& Id);
// Inserts the row (key 0: the next value of its sequence, written back into the record) or updates the
// row of its key with every column of the record, in one statement (a row of that key deleted meanwhile
// stays deleted). Codentrega 0 is stored as null.
void GravarPedidoAnotaAi(TAnotaAiPedido& Pedido);
// One column of every row of that id; no row is no error.
void AtualizarCheckAnotaAi(const QString& Id, const QString& Check);
void GravarErroImportacao(const QString& Id, const QString& Erro);
// The error and, when Check is not empty, _check, in one statement: an order accepted whose import
// failed keeps both marks together.
void GravarErroImportacao(const QString& Id, const QString& Erro, const QString& Check);
void GravarJsonPedido(const QString& Id, const QString& Json);
// The order's text and, when Erro is not a null string, the error, in one statement.
void GravarJsonPedido(const QString& Id, const QString& Json, const QString& Erro);
// dataaceito := now and codentrega := CodEntrega on the rows of that id.
void MarcarPedidoImportado(const QString& Id, int CodEntrega);
// The end of an import in one statement: dataaceito := now, codentrega := CodEntrega, the error cleared
// and, when Check is not empty, _check := Check (an order accepted just before its import).
void FecharImportacao(const QString& Id, int CodEntrega, const QString& Check);
// The same, only on a row still without a delivery. False when it changed no row: there is none, or its
// order was imported meanwhile (the statement looks at the newest committed version of the row).
bool FecharImportacaoPendente(const QString& Id, int CodEntrega, const QString& Check);
// The program's own mark of an order it accepted under automatic acceptance (integracao_anotaai_aceite),
// set before the partner is asked, so an acceptance that went through while the program failed or gave
// up waiting is still imported at a later poll. The family's column anotaaipedido.aceito belongs to the
// other programs: nothing here reads or writes it.
// Sets the mark (a mark already there stays as it is). Run under the order's lock.
void MarcarAceitePorEstePrograma(const QString& Id);
// Whether this program set the mark for that order id.
bool AceitoPorEstePrograma(const QString& Id);
// The highest codanotaaipedido among the rows in state "0" or "1"; 0 when none.
int UltimoCodAnotaAiPedido();
// The highest codanotaaipedido among the orders this program accepted that have no delivery and hold an
// error (warnings of the validation, a failed import or refresh) while the partner has them accepted
// ("1", "2" or "-2"): an order the shop must hear about; 0 when none.
int UltimoCodAnotaAiPedidoNaoImportado();

} // namespace controller::anotaaipedido
