#include "sales/uFonteEstoqueVenda.h"

#include "sales/ControllerLoteProdutoVendaNF.h"
#include "sales/ControllerProdutoVenda.h"
#include "stock/uFonteEstoque.h"

namespace {

class TFonteProdutoVenda final : public izvFonteItensSaida {
public:
    std::unique_ptr<TOperacaoSaida> GetOperacaoSaida(int Sequencia) override
    {
        return controller::produtovenda::GetOperacaoSaida(Sequencia);
    }
    TObjectList<TOperacaoSaida> ListaOperacoesSaida(int CodOperacao) override
    {
        return controller::produtovenda::ListaOperacoesSaida(CodOperacao);
    }
    void AtualizaEstoqueItem(const TOperacaoSaida& Item) override { controller::produtovenda::AtualizaEstoqueItem(Item); }
    std::vector<int> LotesDoItem(int Sequencia) override
    {
        std::vector<int> lotes;
        for (const auto& lote : controller::loteprodutovendanf::LotesDoItemVenda(Sequencia))
            lotes.push_back(lote->Codloteprodutovendanf);
        return lotes;
    }
};

} // namespace

namespace zv::sales {

void RegistraFonteEstoqueVenda() { zv::estoque::RegistraFonteSaida(zv::tmVenda, std::make_shared<TFonteProdutoVenda>()); }

} // namespace zv::sales
