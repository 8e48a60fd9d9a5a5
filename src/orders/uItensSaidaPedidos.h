#pragma once
// Delivery items and table-order lines carry the same five stock columns beside the code of their own
// order, so the stock exit reads and writes both alike: only the record, its column list and the column
// holding the order's code differ. Column quantidadeproduto holds the quantity taken from a linked
// product in both directions.
#include "config/uControllerComum.h"
#include "stock/DTOOperacaoSaida.h"
#include "stock/uPassoEstoque.h"

#include <memory>
#include <vector>

namespace zv::orders {

template <class T>
struct TTabelaItensSaida {
    const std::vector<QString>& Campos;
    QString ColunaOperacao;
    int T::*CodOperacao;

    std::unique_ptr<TOperacaoSaida> Converte(const T& aItem) const
    {
        auto o = std::make_unique<TOperacaoSaida>();
        o->Sequencia = aItem.Sequencia;
        o->CodProduto = aItem.Codproduto;
        o->CodOperacao = aItem.*CodOperacao;
        o->CodCfop = 0;
        o->Quantidade = aItem.Quantidade;
        o->BaixouEstoque = aItem.BaixouEstoque;
        o->CodProducao = aItem.CodProducao;
        o->QuantidadeBaixar = aItem.QuantidadeProduto;
        o->CodBaixar = aItem.CodBaixar;
        o->VoltouEstoque = aItem.VoltouEstoque;
        return o;
    }

    // Read under the row's lock, held by the step's transaction (zv::estoque::BloqueiaItem).
    std::unique_ptr<TOperacaoSaida> Get(int aSequencia) const
    {
        zv::estoque::BloqueiaItem(zv::MetadadosDe<T>().GetTabela()->NamePg, QStringLiteral("sequencia"), aSequencia);
        auto dao = zv::NovoDAO<T>();
        const auto registro = dao->Campos(Campos).AddWhere(QStringLiteral("sequencia"), aSequencia, twIgual).Find(1).First();
        return Converte(*registro);
    }

    TObjectList<TOperacaoSaida> Lista(int aCodOperacao) const
    {
        auto dao = zv::NovoDAO<T>();
        dao->Campos(Campos).AddWhere(ColunaOperacao, aCodOperacao, twIgual).Find(0);
        TObjectList<TOperacaoSaida> lista;
        for (const auto& r : dao->Itens())
            lista.push_back(Converte(*r));
        return lista;
    }

    void AtualizaEstoque(const TOperacaoSaida& aItem) const
    {
        zv::NovoDAO<T>()->Update({CampoValor(QStringLiteral("baixouestoque"), aItem.BaixouEstoque, twIgual),
                                  CampoValor(QStringLiteral("codproducao"), aItem.CodProducao, twIgual),
                                  CampoValor(QStringLiteral("quantidadeproduto"), aItem.QuantidadeBaixar, twIgual),
                                  CampoValor(QStringLiteral("codbaixar"), aItem.CodBaixar, twIgual),
                                  CampoValor(QStringLiteral("voltouestoque"), aItem.VoltouEstoque, twIgual)},
                                 {CampoValor(QStringLiteral("sequencia"), aItem.Sequencia, twIgual)});
    }
};

} // namespace zv::orders
