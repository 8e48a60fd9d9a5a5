#include "orders/ControllerProdutoEntrega.h"

#include "config/uControllerComum.h"
#include "persistence/sql/zvRTTI.h"
#include "persistence/database/zvTransacao.h"
#include "stock/zvEstoque.h"

#include <algorithm>
#include <vector>

namespace controller::produtoentrega {

namespace {

const QString MarcaImpresso = QStringLiteral("1");

// The add-ons of one product under the item, gathered in the order of their first appearance.
struct TAcrescimoSomado {
    int Codproduto = 0;
    double Quantidade = 0, Total = 0, Preco = 0;
    bool PrecoUnico = true;
};

std::vector<TAcrescimoSomado> SomaAcrescimos(const TObjectList<TAcrescimo>& aAcrescimos)
{
    std::vector<TAcrescimoSomado> r;
    for (const auto& a : aAcrescimos) {
        auto it = std::find_if(r.begin(), r.end(), [&](const TAcrescimoSomado& s) { return s.Codproduto == a->Codproduto; });
        if (it == r.end()) {
            r.push_back({a->Codproduto, a->Quantidade, a->Total, a->Preco, true});
            continue;
        }
        it->Quantidade += a->Quantidade;
        it->Total += a->Total;
        if (a->Preco != it->Preco)
            it->PrecoUnico = false;
    }
    return r;
}

double PrecoUnitario(const TAcrescimoSomado& s)
{
    if (s.PrecoUnico || s.Quantidade == 0)
        return s.Preco;
    return s.Total / s.Quantidade;
}

void Grava(TProdutoEntrega& Item, int EmpresaId, bool BuscaSequencia)
{
    TzvTransacao transacao(*zv::ConexaoObrigatoria());
    auto dao = GetDao();
    const std::shared_ptr<izvEstoque> estoque = NovoEstoque();

    int sequencia = 0;
    if (BuscaSequencia) {
        dao->Campos({QStringLiteral("sequencia"), QStringLiteral("baixouestoque"), QStringLiteral("codproducao"),
                     QStringLiteral("quantidadeproduto"), QStringLiteral("codbaixar"), QStringLiteral("voltouestoque")})
            .AddWhere(QStringLiteral("codentrega"), Item.Codentrega, twIgual)
            .AddWhere(QStringLiteral("sequenciaapp"), Item.Sequenciaapp, twIgual)
            .AddWhere(QStringLiteral("imei"), Item.Imei, twIgual)
            .Find(0);
        const auto gravado = dao->First();
        sequencia = gravado->Sequencia;
        if (sequencia > 0) {
            // The stored row's stock state stands: the record handed in knows nothing of it.
            Item.BaixouEstoque = gravado->BaixouEstoque;
            Item.CodProducao = gravado->CodProducao;
            Item.QuantidadeProduto = gravado->QuantidadeProduto;
            Item.CodBaixar = gravado->CodBaixar;
            Item.VoltouEstoque = gravado->VoltouEstoque;
        }
        // The restriction to those columns stays on the object; the add-on look-ups need every column.
        dao = GetDao();
    }
    Item.Sequencia = sequencia;
    Item.Observacoes = Item.GetObsComAcrescimo();
    Item.Impressao = MarcaImpresso;
    dao->InsertOrUpdate(Item, EmpresaId);
    estoque->Saida()->BaixaItem(zv::tmEntrega, Item.Sequencia);

    for (const TAcrescimoSomado& a : SomaAcrescimos(Item.Acrescimos)) {
        dao->AddWhere(QStringLiteral("codentrega"), Item.Codentrega, twIgual)
            .AddWhere(QStringLiteral("sequenciaacrescimo"), Item.Sequencia, twIgual)
            .AddWhere(QStringLiteral("codproduto"), a.Codproduto, twIgual)
            .Find(0);
        const auto linha = dao->First();
        linha->Sequenciaacrescimo = Item.Sequencia;
        linha->Codentrega = Item.Codentrega;
        linha->Codpedidoapp = Item.Codpedidoapp;
        linha->Codproduto = a.Codproduto;
        linha->Quantidade = a.Quantidade;
        linha->Valorunitario = PrecoUnitario(a);
        linha->Valortotal = a.Total;
        linha->Sequenciaapp = Item.Sequenciaapp;
        linha->Imei = Item.Imei;
        linha->Impressao = MarcaImpresso;
        dao->InsertOrUpdate(*linha, EmpresaId);
        estoque->Saida()->BaixaItem(zv::tmEntrega, linha->Sequencia);
    }
    transacao.Commit();
}

} // namespace

std::shared_ptr<izvDAO<TProdutoEntrega>> GetDao() { return zv::NovoDAO<TProdutoEntrega>(); }

void LimpaImpressaoItens(int CodEntrega)
{
    GetDao()->Update({CampoValorIsNull(QStringLiteral("impressao"))},
                     {CampoValor(QStringLiteral("codentrega"), CodEntrega, twIgual)});
}

void GravarItemEntrega(TProdutoEntrega& Item, int EmpresaId, bool BuscaSequencia)
{
    TProdutoEntrega original;
    zv::CopyObject(Item, original);
    try {
        Grava(Item, EmpresaId, BuscaSequencia);
    } catch (const Exception& e) {
        zv::CopyObject(original, Item);
        throw Exception(e.Message());
    } catch (...) {
        zv::CopyObject(original, Item);
        throw;
    }
}

} // namespace controller::produtoentrega
