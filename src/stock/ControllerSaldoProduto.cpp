#include "stock/ControllerSaldoProduto.h"

#include "persistence/zvTransacao.h"
#include "platform/Arredondamento.h"

#include <QByteArray>

#include <optional>

zv::TTipoProduto TSaldoProduto::TipoProdutoDoTexto(const QString& aTipo)
{
    if (aTipo == TextoTipoNormal)
        return zv::pNormal;
    if (aTipo == TextoTipoGrade)
        return zv::pGrade;
    if (aTipo == TextoTipoProdutoBaixar)
        return zv::pBaixar;
    if (aTipo == TextoTipoComposto)
        return zv::pComposto;
    if (aTipo == TextoTipoAcrescimo)
        return zv::pAcrescimo;
    return zv::pNormal;
}

namespace controller::saldoproduto {

namespace {

const QString kCodProduto = QStringLiteral("codproduto");

// The stored quantity, locked until the enclosing transaction ends; NULL reads as 0.
double LeQuantidadeBloqueada(TzvConexao& aConexao, int CodProduto)
{
    const QByteArray codigo = QByteArray::number(CodProduto);
    const char* valores[] = {codigo.constData()};
    const TzvResultado r = aConexao.ExecutaParametros(
        "select quantidade from produto where codproduto = $1 for update", 1, valores, nullptr, nullptr);
    if (r.Linhas() == 0)
        throw EArgumentOutOfRangeException();
    return r.EhNulo(0, 0) ? 0.0 : QByteArray(r.Texto(0, 0)).toDouble();
}

void Movimenta(int CodProduto, double Quantidade, int aSinal)
{
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    // Inside the caller's transaction the movement is part of it; a lone movement gets its own, since
    // the row lock lasts only as long as a transaction.
    std::optional<TzvTransacao> transacao;
    if (!conexao.InTransaction())
        transacao.emplace(conexao);
    const double atual = ArredondaEstoque(LeQuantidadeBloqueada(conexao, CodProduto));
    // Both terms have 4 decimals, so rounding the sum gives the double nearest the exact decimal result
    // (10 - 2.0002 is stored as 7.9998, not 7.9998000000000005).
    const double nova = ArredondaEstoque(atual + aSinal * ArredondaEstoque(Quantidade));
    GetDao()->Update({CampoValor(QStringLiteral("quantidade"), nova, twIgual)}, {CampoValor(kCodProduto, CodProduto, twIgual)});
    if (transacao)
        transacao->Commit();
}

} // namespace

std::shared_ptr<izvDAO<TSaldoProduto>> GetDao() { return zv::NovoDAO<TSaldoProduto>(); }

double ArredondaEstoque(double Quantidade) { return zv::ArredondaABNT(Quantidade, 4, zv::ToleranciaABNT); }

void SomaEstoque(int CodProduto, double Quantidade) { Movimenta(CodProduto, Quantidade, +1); }

void SubtraiEstoque(int CodProduto, double Quantidade) { Movimenta(CodProduto, Quantidade, -1); }

std::unique_ptr<TSaldoProduto> GetSaldo(int CodProduto)
{
    auto dao = GetDao();
    return dao->AddWhere(kCodProduto, CodProduto, twIgual).Find(0).First();
}

zv::TTipoProduto GetTipoProduto(int CodProduto)
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("tipo")}).AddWhere(kCodProduto, CodProduto, twIgual).Find(0);
    return zv::ItemLista(dao->Itens()).TipoProduto();
}

} // namespace controller::saldoproduto
