#include "stock/ControllerSaldoProduto.h"

#include "persistence/database/zvTransacao.h"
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

void GravaQuantidade(int CodProduto, double Quantidade)
{
    GetDao()->Update({CampoValor(QStringLiteral("quantidade"), Quantidade, twIgual)}, {CampoValor(kCodProduto, CodProduto, twIgual)});
}

// Both terms have 4 decimals, so rounding the sum gives the double nearest the exact decimal result
// (10 - 2.0002 is stored as 7.9998, not 7.9998000000000005).
double NovaQuantidade(double aAtual, double aVariacao)
{
    return ArredondaEstoque(ArredondaEstoque(aAtual) + ArredondaEstoque(aVariacao));
}

void Movimenta(int CodProduto, double Variacao)
{
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    // Inside the caller's transaction the movement is part of it; a lone movement gets its own, since
    // the row lock lasts only as long as a transaction.
    std::optional<TzvTransacao> transacao;
    if (!conexao.InTransaction())
        transacao.emplace(conexao, TzvTransacao::Participante);
    const QByteArray codigo = QByteArray::number(CodProduto);
    const char* valores[] = {codigo.constData()};
    const TzvResultado r = conexao.ExecutaParametros(
        "select quantidade from produto where codproduto = $1 for update", 1, valores, nullptr, nullptr);
    if (r.Linhas() == 0)
        throw EArgumentOutOfRangeException();
    const double atual = r.EhNulo(0, 0) ? 0.0 : QByteArray(r.Texto(0, 0)).toDouble();
    GravaQuantidade(CodProduto, NovaQuantidade(atual, Variacao));
    if (transacao)
        transacao->Commit();
}

} // namespace

std::shared_ptr<izvDAO<TSaldoProduto>> GetDao() { return zv::NovoDAO<TSaldoProduto>(); }

double ArredondaEstoque(double Quantidade) { return zv::ArredondaABNT(Quantidade, 4, zv::ToleranciaABNT); }

void SomaEstoque(int CodProduto, double Quantidade) { Movimenta(CodProduto, Quantidade); }

void SubtraiEstoque(int CodProduto, double Quantidade) { Movimenta(CodProduto, -Quantidade); }

std::unique_ptr<TSaldoProduto> GetSaldoBloqueado(int CodProduto)
{
    TzvConexao& conexao = *zv::ConexaoObrigatoria();
    const QByteArray codigo = QByteArray::number(CodProduto);
    const char* valores[] = {codigo.constData()};
    const TzvResultado r = conexao.ExecutaParametros(
        "select codproduto, tipo, permitivendernegativo, quantidade from produto where codproduto = $1 for update", 1,
        valores, nullptr, nullptr);
    auto saldo = std::make_unique<TSaldoProduto>();
    if (r.Linhas() > 0) {
        saldo->Codproduto = QByteArray(r.Texto(0, 0)).toInt();
        saldo->Tipo = r.Valor(0, 1);
        saldo->Permitivendernegativo = !r.EhNulo(0, 2) && r.Texto(0, 2)[0] == 't';
        saldo->Quantidade = r.EhNulo(0, 3) ? 0.0 : QByteArray(r.Texto(0, 3)).toDouble();
    }
    return saldo;
}

void MovimentaSaldoBloqueado(TSaldoProduto& Saldo, double Variacao)
{
    if (Saldo.Codproduto == 0)
        throw EArgumentOutOfRangeException();
    const double nova = NovaQuantidade(Saldo.Quantidade, Variacao);
    GravaQuantidade(Saldo.Codproduto, nova);
    Saldo.Quantidade = nova;
}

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
