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
// dataaceito := now and codentrega := CodEntrega on the rows of that id.
void MarcarPedidoImportado(const QString& Id, int CodEntrega);
// The end of an import in one statement: dataaceito := now, codentrega := CodEntrega, the error cleared
// and, when Check is not empty, _check := Check (an order accepted just before its import).
void FecharImportacao(const QString& Id, int CodEntrega, const QString& Check);
// The same, only on a row still without a delivery. False when it changed no row: there is none, or its
// order was imported meanwhile (the statement looks at the newest committed version of the row).
bool FecharImportacaoPendente(const QString& Id, int CodEntrega, const QString& Check);
// The order's text as fetched, aceito := true when Aceito (this program is about to accept it) and the
// error when Erro is not a null string, in one statement.
void MarcarAceiteEGravarJson(const QString& Id, bool Aceito, const QString& Json, const QString& Erro);
// aceito := true on the rows of that id: this program is about to accept the order.
void MarcarAceiteSolicitado(const QString& Id);
// The highest codanotaaipedido among the rows in state "0" or "1"; 0 when none.
int UltimoCodAnotaAiPedido();
// The highest codanotaaipedido among the rows in state "0" or "1" without a delivery whose error is the
// validation's warnings (an order left waiting for someone to link its products or payments); 0 when none.
int UltimoCodAnotaAiPedidoAdvertido(const QString& CabecalhoAdvertencias);

} // namespace controller::anotaaipedido
