#pragma once
// Production-order items as stock-exit items, and the write-back of their production marks.
#include "config/uControllerComum.h"
#include "stock/DTOOrdemProducaoProduto.h"

#include <memory>

namespace controller::ordemproducaoproduto {

std::shared_ptr<izvDAO<TOrdemProducaoProduto>> GetDao();

// The item by codordemproducaoproduto; every field 0/false when no row has the key. Its row stays
// locked until the caller's transaction ends: call it inside the step that acts on the marks.
std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia);
// Every item of the production order, in the order the database delivers them.
TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodOperacao);
// baixouestoque, codproducao (0 stored as NULL) and voltouestoque of the item's row.
void AtualizaEstoqueItem(const TOperacaoSaida& Item);

} // namespace controller::ordemproducaoproduto
