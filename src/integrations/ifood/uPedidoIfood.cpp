#include "integrations/ifood/uPedidoIfood.h"

#include "persistence/json/zvJsonExterno.h"
#include "platform/Relogio.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

using namespace zv::ifood;

namespace {

// A member of "total", which must be there whenever "total" is.
double NumeroObrigatorio(const json* no, const char* chave)
{
    const auto it = no->find(chave);
    if (it == no->end())
        throw EJSONNaoEncontrado(QString::fromLatin1(chave));
    return it->is_null() ? 0 : Numero(no, chave);
}

TDateTime Data(const json* no, const char* chave) { return FormataDataPedido(Texto(no, chave)); }

} // namespace

TDateTime FormataDataPedido(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return TDateTime();
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})[Tt](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?(?:([Zz])|([+-])(\d{2})(?::?(\d{2}))?)?$)"));
    const auto m = re.match(t);
    if (m.hasMatch()) {
        const QDate data(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // A fraction of any length: its first three digits are the milliseconds.
        const int ms = m.captured(7).isEmpty() ? 0 : m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
        const QTime hora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt(), ms);
        int deslocamento = 0;
        if (!m.captured(9).isEmpty()) {
            deslocamento = m.captured(10).toInt() * 3600 + m.captured(11).toInt() * 60;
            if (m.captured(9) == QLatin1String("-"))
                deslocamento = -deslocamento;
        }
        if (data.isValid() && hora.isValid() && deslocamento <= 18 * 3600 && deslocamento >= -18 * 3600) {
            const QDateTime utc = QDateTime(data, hora, Qt::UTC).addSecs(-deslocamento);
            return TDateTime::FromQDateTime(utc.toLocalTime());
        }
    }
    return TDateTime::FromQDateTime(zv::Agora());
}

TiOpcao::TiOpcao(const json* vJson)
{
    ID = Texto(vJson, "id");
    Nome = Texto(vJson, "name");
    Codigo = Texto(vJson, "externalCode");
    Unidade = Texto(vJson, "unit");
    Quantidade = Numero(vJson, "quantity");
    Preco = Numero(vJson, "unitPrice");
    Adicional = Numero(vJson, "addition");
    Total = Numero(vJson, "price");
}

TiOpcoes::TiOpcoes(const json* vJson) { NovosDe(vJson); }

TiItem::TiItem(const json* vJson)
{
    Id = Texto(vJson, "id");
    Nome = Texto(vJson, "name");
    Codigo = Texto(vJson, "externalCode");
    Unidade = Texto(vJson, "unit");
    Quantidade = Numero(vJson, "quantity");
    Unitario = Numero(vJson, "unitPrice");
    Acrescimo = Numero(vJson, "addition");
    Preco = Numero(vJson, "price");
    TotalOpcoes = Numero(vJson, "optionsPrice");
    PrecoTotal = Numero(vJson, "totalPrice");
    Observacoes = Texto(vJson, "observations");
    Opcoes = std::make_unique<TiOpcoes>(Lista(vJson, "options"));
}

TiItens::TiItens(const json* vJson) { NovosDe(vJson); }

TiCliente::TiCliente(const json* vJson)
{
    ID = Texto(vJson, "id");
    const json* telefone = Objeto(vJson, "phone");
    Codigo = Texto(telefone, "localizer");
    Nome = Texto(vJson, "name");
    Documento = Texto(vJson, "documentNumber");
    QtdPedidos = zv::json::InteiroSaturado(Numero(vJson, "ordersCountOnMerchant"));
    N0800 = Texto(telefone, "number");
}

TiEntrega::TiEntrega(const json* vJson)
{
    DataHora = Data(vJson, "deliveryDateTime");
    Observacao = Texto(vJson, "observations");
    const json* e = Objeto(vJson, "deliveryAddress");
    Logradouro = Texto(e, "streetName");
    Numero = Texto(e, "streetNumber");
    Bairro = Texto(e, "neighborhood");
    Complemento = Texto(e, "complement");
    Referencia = Texto(e, "reference");
    CEP = Texto(e, "postalCode");
    Cidade = Texto(e, "city");
    UF = Texto(e, "state");
}

TiPagamento::TiPagamento(const json* vJson)
{
    static const std::pair<const char*, const char*> Metodos[] = {
        {"CASH", "DINHEIRO"},           {"CREDIT", "CREDITO"},          {"DEBIT", "DEBITO"},
        {"MEAL_VOUCHER", "VALE REFEICAO"}, {"FOOD_VOUCHER", "VALE ALIMENTACAO"}, {"GIFT_CARD", "GIFT CARD"},
        {"DIGITAL_WALLET", "CARTEIRA DIGITAL"}, {"PIX", "PIX"},           {"OTHER", "OUTROS"}};
    Valor = Numero(vJson, "value");
    Metodo = Texto(vJson, "method").trimmed().toUpper();
    for (const auto& [ifood, nosso] : Metodos)
        if (Metodo == QLatin1String(ifood))
            Metodo = QString::fromLatin1(nosso);
    const json* cartao = Objeto(vJson, "card");
    Bandeira = Texto(cartao, "brand");
    if (const json* dinheiro = Objeto(vJson, "cash"))
        Troco = Numero(dinheiro, "changeFor");
    if (Troco > 0)
        Troco -= Valor;
    const QString tipo = Texto(cartao, "type").trimmed();
    if (!tipo.isEmpty())
        Tipo = tipo == QLatin1String("ONLINE") ? TOnline : TOffline;
    else
        Tipo = Booleano(vJson, "prepaid") ? TOnline : TOffline;
}

TiPagamentos::TiPagamentos(const json* vJson)
{
    if (!vJson)
        return;
    PrePago = Numero(vJson, "prepaid");
    Pendente = Numero(vJson, "pending");
    if (const json* metodos = Lista(vJson, "methods"))
        for (const json& e : *metodos)
            TotalTroco += New(&ComoObjeto(e))->Troco;
}

TiCupom::TiCupom(const json* vJson)
{
    Tipo = Texto(vJson, "name").toUpper() == QLatin1String("IFOOD") ? QStringLiteral("IFOOD") : QStringLiteral("Loja");
    Valor = Numero(vJson, "value");
}

TiPedido::TiPedido(const QString& strJson)
{
    QString erro;
    const json documento = zv::json::LeJsonExterno(strJson, &erro);
    // Nesting deeper than any real order is refused whole rather than read as an empty counter order: the
    // caller keeps the text as it came and reads its first-level values on their own.
    if (documento.is_discarded()) {
        const QByteArray utf8 = strJson.toUtf8();
        if (zv::json::AninhamentoExcede(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
            throw Exception(erro);
    }
    const json* no = documento.is_discarded() ? nullptr : &documento;
    if (no && !no->is_object())
        throw EInvalidCast();

    Id = Texto(no, "id");
    DisplayId = Texto(no, "displayId");
    OrderType = Texto(no, "orderType").toUpper().trimmed() == QLatin1String("DELIVERY") ? TifEntrega : TifBalcao;
    OrderTiming = Texto(no, "orderTiming").toUpper().trimmed() == QLatin1String("IMMEDIATE") ? TImediato : TAgendado;
    CreatedAt = Data(no, "createdAt");
    PreparationStart = Data(no, "preparationStartDateTime");
    ExtraInfo = Texto(no, "extraInfo");
    if (const json* total = Objeto(no, "total")) {
        SubTotal = NumeroObrigatorio(total, "subTotal");
        TaxaEntrega = NumeroObrigatorio(total, "deliveryFee");
        Acrescimo = NumeroObrigatorio(total, "additionalFees");
        Desconto = NumeroObrigatorio(total, "benefits");
        TotalPedido = NumeroObrigatorio(total, "orderAmount");
    }
    if (const json* retirada = Objeto(no, "takeout")) {
        Retirada_DataHora = Data(retirada, "takeoutDateTime");
        Retirada_Observacao = Texto(retirada, "observations");
    }
    if (const json* agenda = Objeto(no, "schedule")) {
        DTInicioEntrega = Data(agenda, "deliveryDateTimeStart");
        DTFimEntrega = Data(agenda, "deliveryDateTimeEnd");
    }
    if (const json* c = Objeto(no, "customer"))
        Cliente = std::make_unique<TiCliente>(c);
    if (const json* e = Objeto(no, "delivery"))
        Entrega = std::make_unique<TiEntrega>(e);
    if (const json* itens = Lista(no, "items"))
        Produtos = std::make_unique<TiItens>(itens);
    if (const json* p = Objeto(no, "payments"))
        Pagamentos = std::make_unique<TiPagamentos>(p);
    // The coupons come from the first benefit only; the order's whole discount is "total"."benefits".
    const json* beneficios = Lista(no, "benefits");
    if (beneficios && !beneficios->empty())
        if (const json* valores = Lista(&beneficios->front(), "sponsorshipValues"))
            for (const json& v : *valores)
                if (Numero(&v, "value") > 0)
                    Cupons.push_back(TiCupom::New(&v));
}

TCabecalhoPedido LeCabecalhoPedido(const QString& strJson)
{
    TCabecalhoPedido r;
    static const std::array<std::string, 3> Chaves{"orderType", "displayId", "createdAt"};
    // Only the three members of the first level are kept: whatever else the order holds, however deep or
    // malformed, is skipped by the parser instead of being built.
    const json::parser_callback_t filtro = [](int profundidade, json::parse_event_t evento, json& valor) {
        switch (evento) {
        case json::parse_event_t::key:
            return profundidade == 1 && valor.is_string()
                && std::find(Chaves.begin(), Chaves.end(), valor.get_ref<const std::string&>()) != Chaves.end();
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            return profundidade == 0;
        default:
            return true;
        }
    };
    json documento = json::parse(strJson.toStdString(), filtro, false);
    if (documento.is_discarded() || !documento.is_object())
        return r;
    // A skipped object or list leaves its key behind with a discarded value: that value is unreadable.
    for (auto it = documento.begin(); it != documento.end();)
        it = it->is_discarded() ? documento.erase(it) : std::next(it);
    const auto le = [&](auto leitura) {
        try {
            leitura();
        } catch (const std::exception&) {
            // An unreadable value keeps its default; the others are read all the same.
        }
    };
    le([&] { r.OrderType = Texto(&documento, "orderType").toUpper().trimmed() == QLatin1String("DELIVERY") ? TifEntrega : TifBalcao; });
    le([&] { r.DisplayId = Texto(&documento, "displayId"); });
    le([&] { r.CreatedAt = Data(&documento, "createdAt"); });
    return r;
}
