#include "orders/ControllerProdutoPedidoEstoque.h"

#include "orders/uItensSaidaPedidos.h"

namespace controller::produtopedido {

namespace {
const zv::orders::TTabelaItensSaida<TProdutoPedido>& Tabela()
{
    static const zv::orders::TTabelaItensSaida<TProdutoPedido> t{CamposProdutoPedido, QStringLiteral("codpedido"),
                                                                 &TProdutoPedido::Codpedido};
    return t;
}
} // namespace

std::unique_ptr<TOperacaoSaida> ConverteOperacaoSaida(const TProdutoPedido& aLinha) { return Tabela().Converte(aLinha); }
std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia) { return Tabela().Get(Sequencia); }
TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodPedido) { return Tabela().Lista(CodPedido); }
void AtualizaEstoqueItem(const TOperacaoSaida& Item) { Tabela().AtualizaEstoque(Item); }

} // namespace controller::produtopedido
