#pragma once
// Purchase items as stock-entry items, and the write-back of their entry marks.
#include "config/uControllerComum.h"
#include "stock/DTOOperacaoEntrada.h"
#include "stock/DTOProdutoCompra.h"

#include <memory>

namespace controller::produtocompra {

std::shared_ptr<izvDAO<TProdutoCompra>> GetDao();

// The purchase item by codprodutocompra; every field 0/false when no row has the key. Its row stays
// locked until the caller's transaction ends: call it inside the step that acts on the marks.
std::unique_ptr<TOperacaoEntrada> GetOperacaoEntrada(int Sequencia);
// Every item of the purchase (codcompra), in the order the database delivers them.
TObjectList<TOperacaoEntrada> ListaOperacoesEntrada(int CodOperacao);
// subiuestoque, codbaixarnoestoque, quantidadebaixar and codproducao of the item's row.
void AtualizaEstoqueItem(const TOperacaoEntrada& Item);

} // namespace controller::produtocompra
