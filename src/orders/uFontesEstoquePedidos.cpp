#include "orders/uFontesEstoquePedidos.h"

#include "orders/ControllerProdutoEntregaEstoque.h"
#include "orders/ControllerProdutoPedidoEstoque.h"
#include "stock/uFonteEstoque.h"

namespace {

class TFonteProdutoEntrega final : public izvFonteItensSaida {
public:
    std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia) override
    {
        return controller::produtoentrega::GetOperacaoSaida(Sequencia);
    }
    TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodOperacao) override
    {
        return controller::produtoentrega::ListaOperacoesSaida(CodOperacao);
    }
    void AtualizaEstoqueItem(const TOperacaoSaida& Item) override { controller::produtoentrega::AtualizaEstoqueItem(Item); }
};

class TFonteProdutoPedido final : public izvFonteItensSaida {
public:
    std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia) override
    {
        return controller::produtopedido::GetOperacaoSaida(Sequencia);
    }
    TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodOperacao) override
    {
        return controller::produtopedido::ListaOperacoesSaida(CodOperacao);
    }
    void AtualizaEstoqueItem(const TOperacaoSaida& Item) override { controller::produtopedido::AtualizaEstoqueItem(Item); }
};

} // namespace

namespace zv::orders {

void RegistraFontesEstoque()
{
    zv::estoque::RegistraFonteSaida(zv::tmEntrega, std::make_shared<TFonteProdutoEntrega>());
    zv::estoque::RegistraFonteSaida(zv::tmPedido, std::make_shared<TFonteProdutoPedido>());
}

} // namespace zv::orders
