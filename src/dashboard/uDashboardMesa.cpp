#include "dashboard/uDashboardMesa.h"

#include "dashboard/uDashboardEntrega.h"
#include "orders/ControllerMesa.h"
#include "platform/Regional.h"

using nlohmann::ordered_json;

namespace dashboard {

namespace {

// "dd/mm/yyyy hh:nn" with the shop's separators.
QString DataHoraCurta(TDateTime aValor)
{
    const QDateTime dt = aValor.ToQDateTime();
    const QString sd = QString(QChar(zv::Regional::SeparadorData));
    const QString sh = QString(QChar(zv::Regional::SeparadorHora));
    return dt.toString(QStringLiteral("dd") + sd + QStringLiteral("MM") + sd + QStringLiteral("yyyy hh") + sh + QStringLiteral("mm"));
}

QString ClienteDaMesa(const TMesa& m, const TPedido& p)
{
    for (const QString* t : {&p.RazaoSocialNome, &m.NomeCliente2, &p.NomeCliente2, &m.Nomecliente})
        if (Preenchido(*t))
            return *t;
    return p.NomeMesaCliente;
}

} // namespace

QString StatusMovimentoMesa(const TPedido& p)
{
    if (p.Cancelado)
        return QStringLiteral("CANCELADA");
    if (p.Fechado)
        return QStringLiteral("FECHADA");
    return QStringLiteral("ABERTA");
}

bool ItemPedidoCancelado(const TProdutoPedido& i)
{
    return MaiusculoSemEspacos(i.Situacao).contains(QLatin1String("CANCEL"));
}

int CodCaixaDosPagamentos(const TObjectList<TPagamentoParcial>* aPagamentos)
{
    if (aPagamentos)
        for (const auto& p : *aPagamentos)
            if (p->Codcaixa > 0)
                return p->Codcaixa;
    return CodCaixaAtual();
}

QString ImeiDaMesa(const TObjectList<TPagamentoParcial>* aPagamentos, const TObjectList<TProdutoPedido>* aItens, int aCodCaixa)
{
    for (const QString& imei : {PrimeiroImei(aPagamentos), PrimeiroImei(aItens)})
        if (!imei.isEmpty())
            return imei;
    return ImeiDoCaixa(aCodCaixa);
}

QString ChaveIntegracaoMesa(int aCodPedido, const QString& aCnpj, const QString& aImei)
{
    return QStringLiteral("%1:%2:MESA:%3").arg(aCnpj, aImei).arg(aCodPedido);
}

QString ExtrasMesa(const TMesa& m, const TPedido& p)
{
    ordered_json j = ordered_json::object();
    j["codmesa"] = m.Codmesa;
    j["nome_mesa"] = TextoJson(m.Nome);
    j["status_mesa"] = TextoJson(m.Status);
    j["fecharmesa"] = m.Fecharmesa;
    j["nome_mesa_cliente"] = TextoJson(Preenchido(m.Nomecliente) ? m.Nomecliente : p.NomeMesaCliente);
    j["nome_cliente2"] = TextoJson(Preenchido(m.NomeCliente2) ? m.NomeCliente2 : p.NomeCliente2);
    j["telefone_cliente"] = TextoJson(Preenchido(m.TelefoneCliente) ? m.TelefoneCliente : p.TelefoneCliente);
    j["numpessoas"] = m.Numpessoas > 0 ? m.Numpessoas : p.Numpessoas;
    j["qtdrodizio"] = p.QtdRodizio;
    j["localizacao"] = TextoJson(p.Localizacao);
    return JsonAscii(j);
}

QString ExtrasItemMesa(const TProdutoPedido& i)
{
    ordered_json j = ordered_json::object();
    j["sequenciaapp"] = i.Sequenciaapp;
    j["sequenciaacrescimo"] = i.Sequenciaacrescimo;
    j["referencia"] = TextoJson(i.Referencia);
    j["prioridade"] = TextoJson(i.Prioridade);
    j["codmesaorigem"] = i.Codmesaorigem;
    j["motivocancelamento"] = TextoJson(i.MotivoCancelamento);
    if (i.Datahorainsercao.Valor > 0)
        j["datahorainsercao"] = TextoJson(DataHoraCurta(i.Datahorainsercao));
    return JsonAscii(j);
}

std::unique_ptr<TDashboardMovimentoPayload> MontarPayloadMesa(int CodMesa, int CodPedido, const QString& Operacao)
{
    auto payload = std::make_unique<TDashboardMovimentoPayload>();
    // Without a code the table look-up would answer with whatever table comes first, so a code of 0 or
    // less is taken as a table that is not found.
    std::unique_ptr<TMesa> mesa;
    if (CodMesa > 0)
        mesa = controller::mesa::ObterMesa(CodMesa, QString(), false, false, false, false);
    if (!mesa || mesa->Codmesa < 1) {
        mesa = std::make_unique<TMesa>();
        mesa->Codmesa = CodMesa;
        mesa->Nome = QString::number(CodMesa);
    }
    const std::unique_ptr<TPedido> pedido = controller::mesa::ObterPedido(CodPedido);
    if (!pedido || pedido->CodPedido < 1)
        throw Exception(QStringLiteral("Pedido da mesa nao localizado para dashboard"));
    const TObjectList<TProdutoPedido> itens = controller::mesa::ItensDoPedido(CodPedido, true, true);
    const TObjectList<TPagamentoParcial> pagamentos = controller::mesa::PagamentosParciaisDoPedido(CodPedido, true);

    const int caixa = CodCaixaDosPagamentos(&pagamentos);
    const QString cnpj = CnpjEmitenteAtual();
    const QString imei = ImeiDaMesa(&pagamentos, &itens, caixa);
    const TPedido& p = *pedido;

    TDashboardMovimento& m = *payload->Movimento;
    m.Chave_integracao = ChaveIntegracaoMesa(CodPedido, cnpj, imei);
    m.Origem = QStringLiteral("MESA");
    m.Tipo = QStringLiteral("MESA");
    m.Operacao = MaiusculoSemEspacos(Operacao);
    m.Status_movimento = StatusMovimentoMesa(p);
    m.Cnpj_emitente = cnpj;
    m.Imei = imei;
    m.Cod_movimento_app.Clear();
    m.Cod_movimento_acumulado = pagamentos.empty() ? Nullable<int>() : InteiroOuNulo(pagamentos.front()->Codmovimentoacumulado);
    m.Cod_caixa = InteiroOuNulo(caixa);
    m.Cod_funcionario = InteiroOuNulo(mesa->CodVendedor > 0 ? mesa->CodVendedor : p.Codvendedor);
    m.Funcionario = mesa->Garcom.trimmed();
    m.Cod_cliente = InteiroOuNulo(p.CodCliente);
    m.Cliente = ClienteDaMesa(*mesa, p);
    m.Cod_movimento_local = IntToStrOuZero(p.CodPedido);
    m.Cod_movimento_servidor = IntToStrOuZero(p.CodPedido);
    m.Cod_venda = InteiroOuNulo(p.CodVenda);
    m.Cod_mesa = InteiroOuNulo(p.Codmesa > 0 ? p.Codmesa : CodMesa);
    m.Cod_pedido = InteiroOuNulo(p.CodPedido);
    m.Sequencia.Clear();
    m.Data_abertura = DataOuNula(p.Datahoraabertura);
    m.Data_fechamento = DataOuNula(p.Datahorafechamento);
    m.Data_cancelamento = p.Cancelado ? DataOuNula(p.Datahorafechamento) : Nullable<TDateTime>();
    m.Data_snapshot = DataOuNula(Now());
    m.Total_produtos = p.Valortotalproduto;
    m.Taxa_entrega = 0.0;
    m.Acrescimo = p.Acrescimo;
    m.Desconto = p.Descontopedido;
    m.Total_geral = p.Valortotalnf;
    m.Troco = p.Troco;
    m.Cancelado = p.Cancelado;
    m.Fechado = p.Fechado || p.Cancelado;
    m.Observacoes = p.Cancelado && Preenchido(p.MotivoCancelamentoPedido) ? p.MotivoCancelamentoPedido : p.Localizacao;
    m.Extras = ExtrasMesa(*mesa, p);

    // Add-on lines fold into their main line's surcharge; a cancelled one adds nothing.
    const std::map<int, double> acrescimos = AcrescimosDosAdicionais(itens, ItemPedidoCancelado);
    for (const auto& i : itens) {
        if (i->Sequenciaacrescimo > 0)
            continue;
        auto l = std::make_unique<TDashboardMovimentoItem>();
        PreencherItemProduto(*i, *l);
        l->Valor_unitario = i->Valorunitario;
        l->Valor_total = i->Valortotal;
        l->Desconto = i->Desconto;
        const auto a = acrescimos.find(i->Sequencia);
        l->Acrescimo = i->Acrescimo + (a == acrescimos.end() ? 0.0 : a->second);
        l->Observacao = i->Observacoes;
        l->Situacao = i->Situacao;
        l->Cancelado = ItemPedidoCancelado(*i);
        l->Cod_funcionario = i->Codvendedor > 0 ? Nullable<int>(i->Codvendedor) : m.Cod_funcionario;
        l->Funcionario = TextoOu(i->Garcon, m.Funcionario);
        l->Imei = TextoOu(i->Imei, imei);
        l->Extras = ExtrasItemMesa(*i);
        payload->Itens.push_back(std::move(l));
    }
    AdicionarPgtosParciais(*payload, pagamentos, imei);
    return payload;
}

} // namespace dashboard
