#include "orders/ControllerProdutoEntregaEstoque.h"

#include "orders/uItensSaidaPedidos.h"

namespace controller::produtoentrega {

namespace {
const zv::orders::TTabelaItensSaida<TProdutoEntrega>& Tabela()
{
    static const zv::orders::TTabelaItensSaida<TProdutoEntrega> t{CamposProdutoEntrega, QStringLiteral("codentrega"),
                                                                  &TProdutoEntrega::Codentrega};
    return t;
}
} // namespace

std::unique_ptr<TOperacaoSaida> ConverteOperacaoSaida(const TProdutoEntrega& aItem) { return Tabela().Converte(aItem); }
std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia) { return Tabela().Get(Sequencia); }
TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodEntrega) { return Tabela().Lista(CodEntrega); }
void AtualizaEstoqueItem(const TOperacaoSaida& Item) { Tabela().AtualizaEstoque(Item); }

} // namespace controller::produtoentrega
