// The validation of an Anota AI order against the local products and payment methods, and its import as
// one local delivery (part of the unit uFuncoesIntegracaoAnotaAI).
#include "config/ControllerConfiguracao2.h"
#include "config/uHelperConfig.h"
#include "integrations/anotaai/ControllerAnotaAiPedido.h"
#include "integrations/anotaai/uFuncoesIntegracaoAnotaAI.h"
#include "orders/ControllerEntrega.h"
#include "orders/ControllerProdutoEntrega.h"
#include "persistence/database/zvDataSet.h"
#include "persistence/database/zvTransacao.h"
#include "persistence/compression/zvUtils.h"
#include "platform/Arredondamento.h"
#include "platform/Regional.h"
#include "registers/ControllerCliente.h"
#include "sales/ControllerFormaPagamento.h"
#include "sales/ControllerPagamentoParcial.h"
#include "stock/ControllerProduto.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

const QString FimLinha = QStringLiteral("\r\n");

// Where a platform payment goes locally: the payment-method code and the warning of the validation when
// no such method exists. The settings come with the order (read once per poll); whether the method exists
// is read once for the whole order (LeVinculos).
struct TFormaPagamentoAnotaAI {
    int Codigo = 0;
    QString Advertencia;
};

TFormaPagamentoAnotaAI PorCodigo(int codigo, const QString& nomeAdvertencia)
{
    return {codigo, QStringLiteral("Forma de Pagamento não Vinculada: ") + nomeAdvertencia};
}

// The rows are tried from top to bottom; the first that matches decides.
TFormaPagamentoAnotaAI FormaPagamento(const TAnotaAI_Payments& p, const TConfigAnotaAI& Config)
{
    const QString& nome = p.Name;
    const QLocale& local = zv::Regional::Locale();
    if (nome == QLatin1String("money"))
        return PorCodigo(Config.PagamentoDinheiro, QStringLiteral("Dinheiro"));
    if (nome == QLatin1String("pix") || nome == QLatin1String("pix-ifood"))
        return PorCodigo(Config.PagamentoPix, QStringLiteral("PIX"));
    if (nome == QLatin1String("tuna_nupay_credit") || nome == QLatin1String("tuna_nupay_debit")
        || nome == QLatin1String("tuna_wallet_credit") || nome == QLatin1String("tuna_wallet_debit"))
        return PorCodigo(Config.PagamentoOnline, QStringLiteral("AnotaAi Online"));
    if (local.toUpper(nome).contains(QLatin1String("ONLINE")))
        return PorCodigo(TController_Configuracao2::Getintegracao_online(), QStringLiteral("Pagamento Online"));
    if (nome == QLatin1String("debit"))
        return PorCodigo(TController_Configuracao2::GetIntegracao_Debito(), QStringLiteral("Cartao Débito"));
    if (nome == QLatin1String("card")) {
        const QString cartao = local.toUpper(p.CardSelected);
        if (cartao.contains(QStringLiteral("DÉBITO")))
            return PorCodigo(TController_Configuracao2::GetIntegracao_Debito(), QStringLiteral("Cartao Débito"));
        if (cartao.contains(QStringLiteral("CRÉDITO")))
            return PorCodigo(TController_Configuracao2::GetIntegracao_Credito(), QStringLiteral("Cartao Cédito"));
        return PorCodigo(TController_Configuracao2::GetIntegracao_Credito(), QStringLiteral("card"));
    }
    return PorCodigo(controller::produto::LeInteiro(p.ExternalId), nome);
}

// The codes as the text of an integer array literal's elements ("10,11,20").
QString ListaCodigos(const std::vector<int>& Codigos)
{
    QStringList r;
    for (const int c : Codigos)
        r << QString::number(c);
    return r.join(QLatin1Char(','));
}

// What of the order is linked locally - the codes of its products (lines and add-ons) that exist, and its
// payment methods that exist with their descriptions - in one statement. A code from a setting left
// pointing at a deleted method is missing here: payments stored with it would be returned by no read of
// the delivery.
void LeVinculos(const TAnotaAI_Order& Order, const std::vector<TFormaPagamentoAnotaAI>& Formas, std::set<int>& Produtos,
                std::map<int, QString>& FormasExistentes)
{
    std::vector<int> produtos;
    const auto junta = [](std::vector<int>& lista, int c) {
        if (c != 0 && std::find(lista.begin(), lista.end(), c) == lista.end())
            lista.push_back(c);
    };
    for (const auto& item : Order.Items) {
        junta(produtos, controller::produto::LeInteiro(item->ExternalId, 0));
        for (const auto& adicional : item->SubItems)
            junta(produtos, controller::produto::LeInteiro(adicional->ExternalId, 0));
    }
    std::vector<int> formas;
    for (const auto& f : Formas)
        junta(formas, f.Codigo);
    if (produtos.empty() && formas.empty())
        return;
    TzvDataSet q(zv::ConexaoObrigatoria());
    // A product counts as ProdutoExiste reads it: through the inner join with its group, so a product
    // whose group is missing or null is not linked (the record's other joins are left joins, which add
    // nothing to whether it is found).
    q.SetSQL(QStringLiteral("select 'p' as tipo, p.codproduto as codigo, null::text as descricao from produto p"
                            " inner join grupo g on g.codgrupo = p.codgrupo"
                            " where p.codproduto = any(string_to_array(:produtos, ',')::integer[])"
                            " union all"
                            " select 'f', f.codformapagamento, f.descricao from formapagamento f"
                            " where f.codformapagamento = any(string_to_array(:formas, ',')::integer[])"));
    q.ParamByName(QStringLiteral("produtos")).SetAsString(ListaCodigos(produtos));
    q.ParamByName(QStringLiteral("formas")).SetAsString(ListaCodigos(formas));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int codigo = q.FieldByName(QStringLiteral("codigo")).AsInteger();
        if (q.FieldByName(QStringLiteral("tipo")).AsString() == QLatin1String("p"))
            Produtos.insert(codigo);
        else
            FormasExistentes[codigo] = q.FieldByName(QStringLiteral("descricao")).AsString();
    }
    q.Close();
}

// The order's payments resolved to local methods with their descriptions (the text of a method that no
// longer exists is the one GetDescricaoFormaPagamento gives).
std::vector<TPagamentoVinculado> Vincula(const std::vector<TFormaPagamentoAnotaAI>& Formas, const std::map<int, QString>& Existentes)
{
    std::vector<TPagamentoVinculado> r;
    r.reserve(Formas.size());
    for (const auto& f : Formas) {
        const auto it = Existentes.find(f.Codigo);
        r.push_back({f.Codigo, it != Existentes.end() ? it->second : QStringLiteral("Forma de Pagamento Não Localizada")});
    }
    return r;
}

std::vector<TFormaPagamentoAnotaAI> Formas(const TAnotaAI_Order& Order, const TConfigAnotaAI& Config)
{
    std::vector<TFormaPagamentoAnotaAI> r;
    r.reserve(Order.Payments.size());
    for (const auto& p : Order.Payments)
        r.push_back(FormaPagamento(*p, Config));
    return r;
}

// A payment's amount: the text with "." as the decimal separator, whatever the machine's locale; 0 when
// it is not a number. The reader takes "nan" and "inf" for numbers, and no amount is either.
double ValorPagamento(const QString& aTexto)
{
    bool ok = false;
    const double v = aTexto.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// What an order may hold. The numbers the reader leaves are finite, but a sum or a unit value of such
// numbers may not be: each is kept within bounds that no real order comes near, so every total, change
// and unit value the import derives from them is finite and exact to the cent.
// A quantity takes stock out: the stock keeps four decimals, so a smaller one moves nothing, and up to a
// billion units any number of lines leaves the stock exact to its four decimals.
constexpr double QuantidadeMinima = 0.0001;
constexpr double QuantidadeMaxima = 1e9;
bool QuantidadeValida(double q) { return q >= QuantidadeMinima && q <= QuantidadeMaxima; }
// An add-on is taken over as sent: one without a quantity (or with 0) is listed on the delivery and moves
// no stock. Any other quantity is held to a line's bounds.
bool QuantidadeAcrescimoValida(double q) { return q == 0 || QuantidadeValida(q); }
using zv::anotaai::ValorValido;

// The delivery's note holds at most this many characters (entrega.observacoes).
constexpr int TamanhoObservacoes = 150;

// The buyer's note, then the platform's order number. A long note is shortened so the order number,
// which ties the delivery to the platform's order, always fits.
QString ObservacaoEntrega(const TAnotaAI_Order& Order)
{
    const QString numero = QStringLiteral("Nº Pedido Anota AI: ") + QString::number(Order.ShortReference) + FimLinha;
    QString obs = Order.Observation.trimmed();
    if (obs.size() + FimLinha.size() + numero.size() > TamanhoObservacoes)
        obs = CopiaInicio(obs, std::max<int>(0, TamanhoObservacoes - static_cast<int>(FimLinha.size() + numero.size()))).trimmed();
    return (obs.isEmpty() ? QString() : obs + FimLinha) + numero;
}

// The delivery of the order with its items, stock exits and payments, under the locks the import took;
// its code.
int GravaEntrega(const TAnotaAI_Order& Order, const TVinculosAnotaAI* Vinculos, std::unique_ptr<TCliente> Cliente)
{
    namespace ce = controller::entrega;

    // The payments' methods as the validation just read them; read here only when no validation came
    // with the order.
    const std::vector<TPagamentoVinculado> pagamentos = Vinculos && Vinculos->Pagamentos.size() == Order.Payments.size()
                                                            ? Vinculos->Pagamentos
                                                            : [&] {
                                                                  const auto formas = Formas(Order, LerConfigAnotaAI());
                                                                  std::set<int> produtos;
                                                                  std::map<int, QString> existentes;
                                                                  LeVinculos(Order, formas, produtos, existentes);
                                                                  return Vincula(formas, existentes);
                                                              }();

    // An order not delivered is picked up at the shop: whatever address it carries is not the buyer's.
    const bool retirada = Order.Type != QLatin1String("DELIVERY");
    const int codcliente = controller::cliente::LocalizarOuInserirCliente(std::move(Cliente), true, retirada);

    // The payments depend on the order alone: their change goes in with the delivery.
    std::vector<TPagamentoParcial> pagamentosLocais(Order.Payments.size());
    double troco = 0;
    for (std::size_t i = 0; i < Order.Payments.size(); ++i) {
        const auto& p = Order.Payments[i];
        TPagamentoParcial& pagamento = pagamentosLocais[i];
        const double valor = ValorPagamento(p->Value);
        pagamento.Valorpago = p->ChangeFor > 0 ? p->ChangeFor : valor;
        pagamento.Troco = p->ChangeFor > 0 ? p->ChangeFor - valor : 0.0;
        pagamento.Codformapagamento = pagamentos[i].Codigo;
        pagamento.Descformapgto = pagamentos[i].Descricao;
        troco += pagamento.Troco;
    }

    // Filled, then stored once.
    const QString tipo = retirada ? QStringLiteral("BALCAO") : QStringLiteral("ENTREGA");
    // The items' settings are read with the number.
    controller::produtoentrega::TConfigGravacaoItens configItens;
    auto entrega = ce::PreparaNovaEntrega(codcliente, tipo, &configItens);
    entrega->Status = QStringLiteral("Aberta");
    entrega->DescontoEntrega = Order.TotalDesconto();
    entrega->Taxaentrega = Order.DeliveryFee;
    entrega->Taxatotalgeral = Order.Total;
    entrega->Totalprodutos = entrega->Taxatotalgeral + entrega->DescontoEntrega - entrega->Taxaentrega;
    entrega->Observacoes = ObservacaoEntrega(Order);
    entrega->Troco = troco;
    ce::GravarEntrega(*entrega, 0, false, true);
    const int codentrega = entrega->Codentrega;

    // The rows are stored without print mark, waiting for the production print.
    configItens.MarcaImpressao = QString();
    for (const auto& linhaPedido : Order.Items) {
        TProdutoEntrega item;
        item.Codentrega = codentrega;
        item.Codproduto = controller::produto::LeInteiro(linhaPedido->ExternalId);
        item.Quantidade = linhaPedido->Quantity;
        item.Valortotal = linhaPedido->Total;
        item.Valorunitario = linhaPedido->Quantity > 0 ? zv::ArredondaABNT(linhaPedido->Total / linhaPedido->Quantity, 2) : 0.0;
        item.Observacoes = linhaPedido->Observation;
        for (const auto& sub : linhaPedido->SubItems) {
            auto a = std::make_unique<TAcrescimo>();
            a->Descricao = sub->Name;
            a->Codproduto = controller::produto::LeInteiro(sub->ExternalId);
            a->Quantidade = sub->Quantity;
            a->Total = sub->Total;
            a->Preco = sub->Price;
            item.Acrescimos.push_back(std::move(a));
        }
        controller::produtoentrega::GravarItemEntrega(item, 0, false, configItens);
    }

    for (auto& pagamento : pagamentosLocais) {
        pagamento.Codentrega = codentrega;
        controller::pagamentoparcial::SalvarPagamentoParcial(pagamento);
    }
    return codentrega;
}

enum class TSituacaoPedido { SemLinha, SemEntrega, Importado };

QString MensagemSemLinha(const QString& Id)
{
    return QStringLiteral("Pedido Anota AI %1 sem registro local: a importação não foi feita.").arg(Id);
}

// Asked after the import was undone, under the order's lock again: whether the order has its local row
// and whether another copy imported it. In that last case this copy's acceptance mark, when Check is
// given, is written then.
TSituacaoPedido SituacaoAposDesfazer(const QString& Id, const QString& Check)
{
    namespace ap = controller::anotaaipedido;
    TzvTransacao transacao(*zv::ConexaoObrigatoria(), TzvTransacao::Participante);
    zv::anotaai::TravaPedidoAnotaAI(Id);
    const auto linha = ap::ObterPedidoAnotaAi(Id);
    TSituacaoPedido r = TSituacaoPedido::SemEntrega;
    if (linha->Codanotaaipedido == 0) {
        r = TSituacaoPedido::SemLinha;
    } else if (linha->Codentrega > 0) {
        r = TSituacaoPedido::Importado;
        if (!Check.isEmpty() && linha->_check != Check)
            ap::AtualizarCheckAnotaAi(Id, Check);
    }
    transacao.Commit();
    return r;
}

} // namespace

namespace zv::anotaai {
// An amount (totals, fee, discounts, prices, payments, change), positive or negative.
constexpr double ValorMaximo = 1e9;

bool ValorValido(double v) { return std::isfinite(v) && std::fabs(v) <= ValorMaximo; }
} // namespace zv::anotaai

bool ValidarPedidoAnotaAI(const TAnotaAI_Order& Order, QString& Erros)
{
    return ValidarPedidoAnotaAI(Order, Erros, nullptr);
}

bool ValidarPedidoAnotaAI(const TAnotaAI_Order& Order, QString& Erros, TVinculosAnotaAI* Vinculos)
{
    return ValidarPedidoAnotaAI(Order, Erros, Vinculos, LerConfigAnotaAI());
}

bool ValidarPedidoAnotaAI(const TAnotaAI_Order& Order, QString& Erros, TVinculosAnotaAI* Vinculos, const TConfigAnotaAI& Config)
{
    Erros.clear();
    const auto formas = Formas(Order, Config);
    std::set<int> produtos;
    std::map<int, QString> existentes;
    LeVinculos(Order, formas, produtos, existentes);
    const auto vinculado = [&](const QString& externo) { return produtos.count(controller::produto::LeInteiro(externo, 0)) > 0; };
    QString linhas;
    const auto valores = [&](bool validos, const QString& nome) {
        if (!validos)
            linhas += QStringLiteral("Valor Inválido: ") + nome + FimLinha;
    };
    for (const auto& item : Order.Items) {
        if (!vinculado(item->ExternalId))
            linhas += QStringLiteral("Produto não Vinculado: ") + item->Name + FimLinha;
        // A line without quantity has no unit value; importing it would store a line nobody ordered. A
        // negative quantity (of a line or an add-on) would put stock back, a huge one drive it past any count.
        if (!QuantidadeValida(item->Quantity))
            linhas += QStringLiteral("Quantidade Inválida: ") + item->Name + FimLinha;
        valores(ValorValido(item->Total), item->Name);
        for (const auto& adicional : item->SubItems) {
            if (!vinculado(adicional->ExternalId))
                linhas += QStringLiteral("Produto não Vinculado: ") + adicional->Name + FimLinha;
            if (!QuantidadeAcrescimoValida(adicional->Quantity))
                linhas += QStringLiteral("Quantidade Inválida: ") + adicional->Name + FimLinha;
            valores(ValorValido(adicional->Total) && ValorValido(adicional->Price), adicional->Name);
        }
    }
    for (std::size_t i = 0; i < formas.size(); ++i) {
        const auto& forma = formas[i];
        if (forma.Codigo == 0 || !existentes.count(forma.Codigo))
            linhas += forma.Advertencia + FimLinha;
        const auto& p = *Order.Payments[i];
        valores(ValorValido(ValorPagamento(p.Value)) && ValorValido(p.ChangeFor), p.Name);
    }
    valores(ValorValido(Order.Total), QStringLiteral("Total do Pedido"));
    valores(ValorValido(Order.DeliveryFee), QStringLiteral("Taxa de Entrega"));
    valores(std::all_of(Order.Discounts.begin(), Order.Discounts.end(), [](const auto& d) { return ValorValido(d->Amount); }),
            QStringLiteral("Desconto"));
    if (linhas.isEmpty()) {
        if (Vinculos)
            Vinculos->Pagamentos = Vincula(formas, existentes);
        return true;
    }
    Erros = zv::anotaai::CabecalhoAdvertencias + FimLinha + FimLinha + linhas;
    return false;
}

void ImportarPedidoAnotaAI(const TAnotaAI_Order& Order)
{
    ImportarPedidoAnotaAI(Order, nullptr, QString());
}

void ImportarPedidoAnotaAI(const TAnotaAI_Order& Order, const TVinculosAnotaAI* Vinculos, const QString& Check)
{
    namespace ap = controller::anotaaipedido;

    // A savepoint when nested (as the outermost scope it is the transaction itself), so an order another
    // copy imported meanwhile is undone here without spoiling the caller's work.
    TzvTransacao transacao(*zv::ConexaoObrigatoria());
    // Another copy of the program may be handling the same order. Both hold the order's lock until their
    // transactions end, so a copy that imported it has committed before this one gets the lock, and the
    // final mark, which only takes a row still without delivery, finds that out without a read first.
    // The customer's identity and the delivery numbering are locked with it, in the order everyone takes
    // them, for the find-or-insert of the customer and the number of the delivery.
    auto cliente = Order.GetClienteLocalizar();
    zv::anotaai::TravaPedidoAnotaAI(Order._id,
                                    {controller::cliente::ChaveTravaCliente(*cliente), controller::entrega::ChaveTravaSequenciaDiaria()});
    bool fechada = false;
    try {
        const int codentrega = GravaEntrega(Order, Vinculos, std::move(cliente));
        fechada = ap::FecharImportacaoPendente(Order._id, codentrega, Check);
    } catch (const std::exception&) {
        // Whatever failed, an order another copy imported is no failure of this one, and an order without
        // its row keeps that message. When even this cannot be asked, the first failure is the one told.
        TSituacaoPedido situacao = TSituacaoPedido::SemEntrega;
        try {
            transacao.Rollback();
            situacao = SituacaoAposDesfazer(Order._id, Check);
        } catch (const std::exception&) {
        }
        if (situacao == TSituacaoPedido::Importado)
            return;
        if (situacao == TSituacaoPedido::SemLinha)
            throw Exception(MensagemSemLinha(Order._id));
        throw;
    }
    if (fechada) {
        transacao.Commit();
        return;
    }
    // Nothing of this import may stay: its delivery would be the order's second one, or belong to no order.
    transacao.Rollback();
    switch (SituacaoAposDesfazer(Order._id, Check)) {
    case TSituacaoPedido::Importado:
        return;
    case TSituacaoPedido::SemLinha:
        throw Exception(MensagemSemLinha(Order._id));
    case TSituacaoPedido::SemEntrega:
        break;
    }
    throw Exception(QStringLiteral("Pedido Anota AI %1 mudou durante a importação: a importação não foi feita; nova tentativa na "
                                   "próxima consulta.")
                        .arg(Order._id));
}