#include "dashboard/uDashboardEntrega.h"

#include "config/ControllerConfiguracao2.h"
#include "config/ControllerDispositivos.h"
#include "config/ControllerEmitente.h"
#include "orders/ControllerEntrega.h"
#include "config/dmUteis.h"
#include "persistence/database/dmDM1.h"
#include "platform/Documentos.h"
#include "registers/ControllerFuncionario.h"

using nlohmann::ordered_json;

namespace dashboard {

namespace {
ordered_json Texto(const QString& t) { return TextoJson(t); }
} // namespace

QString MaiusculoSemEspacos(const QString& aTexto)
{
    QString r = aTexto;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r.trimmed();
}

bool Preenchido(const QString& aTexto) { return !aTexto.trimmed().isEmpty(); }

QString TextoOu(const QString& aTexto, const QString& aPadrao) { return Preenchido(aTexto) ? aTexto.trimmed() : aPadrao; }

Nullable<int> InteiroOuNulo(int aValor) { return aValor > 0 ? Nullable<int>(aValor) : Nullable<int>(); }

Nullable<TDateTime> DataOuNula(TDateTime aValor) { return aValor.Valor > 0 ? Nullable<TDateTime>(aValor) : Nullable<TDateTime>(); }

QString IntToStrOuZero(int aValor) { return aValor > 0 ? QString::number(aValor) : QStringLiteral("0"); }

int EmpresaIdAtual() { return 0; }

TzvDataSet* LocalizarDataSetDM1(const QString& aNome)
{
    if (aNome.compare(QLatin1String("QCaixa"), Qt::CaseInsensitive) == 0)
        return TDM1::DM1 ? &TDM1::DM1->QCaixa : nullptr;
    if (aNome.compare(QLatin1String("QConfiguracao"), Qt::CaseInsensitive) == 0)
        return TDMUteis::DMUteis ? &TDMUteis::DMUteis->QConfiguracao : nullptr;
    return nullptr;
}

int InteiroDoDataSetDM1(const QString& aDataSet, const QString& aCampo)
{
    TzvDataSet* ds = LocalizarDataSetDM1(aDataSet);
    if (!ds || !ds->Active())
        return 0;
    const TField* f = ds->FindField(aCampo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

int CodFuncionarioAtual()
{
    try {
        return InteiroDoDataSetDM1(QStringLiteral("QFuncionario"), QStringLiteral("codfuncionario"));
    } catch (...) {
        return 0;
    }
}

QString NomeFuncionario(int aCodFuncionario)
{
    if (aCodFuncionario <= 0)
        return QString();
    try {
        return controller::funcionario::GetNomeFuncionario(aCodFuncionario).trimmed();
    } catch (...) {
        return QString();
    }
}

QString NomeFuncionarioAtual() { return NomeFuncionario(CodFuncionarioAtual()); }

int CodCaixaAtual()
{
    int r = 0;
    try {
        r = InteiroDoDataSetDM1(QStringLiteral("QCaixa"), QStringLiteral("codcaixa"));
    } catch (...) {
        r = 0;
    }
    if (r > 0)
        return r;
    try {
        return TController_Configuracao2::AppCodCaixa();
    } catch (...) {
        return 0;
    }
}

QString ImeiDoCaixa(int aCodCaixa)
{
    QString r;
    if (aCodCaixa > 0) {
        try {
            r = controller::dispositivos::ImeiPorCaixa(aCodCaixa).trimmed();
        } catch (...) {
            r.clear();
        }
    }
    if (r.isEmpty())
        r = aCodCaixa <= 0 ? QStringLiteral("SEM_IMEI") : QStringLiteral("CAIXA") + QString::number(aCodCaixa);
    return r;
}

QString CnpjEmitenteAtual()
{
    try {
        return zv::LimpaDocumento(controller::emitente::GetCnpjCpfEmitente());
    } catch (...) {
        return QString();
    }
}

int PrimeiroNumero(const QString& aTexto)
{
    QString digitos;
    for (const QChar c : aTexto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
        else if (!digitos.isEmpty())
            break;
    }
    bool ok = false;
    const int n = digitos.toInt(&ok);
    return ok ? n : 0;
}

QString ExtrasPagamentoParcial(const TPagamentoParcial& p)
{
    ordered_json j = ordered_json::object();
    j["codpagamentoparcial"] = p.Codpagamentoparcial;
    j["codapp"] = p.Codapp;
    j["codmovimentoapp"] = p.Codmovimentoapp;
    j["sequenciaapp"] = p.Sequenciaapp;
    j["pay_tipo"] = Texto(p.Pay_tipo);
    j["pay_cnpj"] = Texto(p.Pay_cnpj);
    j["pay_cartao"] = Texto(p.Pay_cartao);
    j["pay_atk"] = Texto(p.Pay_atk);
    j["pix_psp"] = Texto(p.Pix_psp);
    j["pix_chave"] = Texto(p.Pix_chave);
    j["pix_pagador"] = Texto(p.Pix_pagador);
    j["pix_pagador_documento"] = Texto(p.Pix_pagador_documento);
    j["pix_endtoendid"] = Texto(p.Pix_endtoendid);
    j["pix_txid"] = Texto(p.Pix_txid);
    return JsonAscii(j);
}

void PreencherPgtoParcial(const QString& aImei, const TPagamentoParcial& p, TDashboardMovimentoPgto& l,
                          const Nullable<int>& aCodFuncionario, const QString& aFuncionario)
{
    l.Sequencia = p.Codpagamentoparcial;
    l.Cod_forma_pagamento = p.Codformapagamento;
    l.Descricao_forma_pagamento = p.Descformapgto.trimmed();
    l.Valor_pago = p.Valorpago;
    l.Troco = p.Troco;
    l.Data_pagamento = DataOuNula(p.Datahorainsercao);
    l.Cancelado = p.Cancelado;
    l.Imei = TextoOu(p.Imei, aImei);
    const int operador = CodFuncionarioAtual();
    l.Cod_funcionario = operador > 0 ? Nullable<int>(operador) : aCodFuncionario;
    const QString nome = NomeFuncionarioAtual();
    l.Funcionario = nome.isEmpty() ? aFuncionario : nome;
    l.Nome_pagador = p.Nomepagador;
    l.Nsu = p.Pay_nsu;
    l.Bandeira = p.Pay_bandeira;
    l.Tipo_operacao = p.Pay_tipo_operacao;
    l.Documento_vinculado = p.Pay_DocumentoVinculado;
    l.Tef = p.Tef;
    l.Numero_parcela = InteiroOuNulo(PrimeiroNumero(p.Pay_parcelas));
    l.Data_vencimento.Clear();
    l.Extras = ExtrasPagamentoParcial(p);
}

void AdicionarPgtosParciais(TDashboardMovimentoPayload& aPayload, const TObjectList<TPagamentoParcial>& aPagamentos,
                            const QString& aImei)
{
    const TDashboardMovimento& m = *aPayload.Movimento;
    for (const auto& p : aPagamentos) {
        auto l = std::make_unique<TDashboardMovimentoPgto>();
        PreencherPgtoParcial(aImei, *p, *l, m.Cod_funcionario, m.Funcionario);
        aPayload.Pagamentos.push_back(std::move(l));
    }
}

QString TipoEntregaDashboard(const TEntrega& e)
{
    if (e.IngressoApp)
        return QStringLiteral("INGRESSO");
    if (e.Ficha || e.Fichaapp)
        return QStringLiteral("FICHA");
    if (MaiusculoSemEspacos(e.Tipo) == QLatin1String("ENTREGA"))
        return QStringLiteral("ENTREGA");
    return QStringLiteral("BALCAO");
}

bool OrigemFechaMovimento(const QString& aOrigem)
{
    const QString o = MaiusculoSemEspacos(aOrigem);
    return o.compare(QLatin1String("FICHA"), Qt::CaseInsensitive) == 0 || o.compare(QLatin1String("INGRESSO"), Qt::CaseInsensitive) == 0;
}

bool EntregaCancelada(const TEntrega& e)
{
    const QString s = MaiusculoSemEspacos(e.Status);
    return s.compare(QLatin1String("CANCELADA"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("CANCELADO"), Qt::CaseInsensitive) == 0;
}

bool EntregaFechada(const TEntrega& e, const QString& aOrigem)
{
    const QString s = MaiusculoSemEspacos(e.Status);
    return EntregaCancelada(e) || e.Fechada || OrigemFechaMovimento(aOrigem)
        || s.compare(QLatin1String("FECHADA"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("FECHADO"), Qt::CaseInsensitive) == 0;
}

QString StatusMovimentoEntrega(const TEntrega& e, const QString& aOrigem)
{
    if (EntregaCancelada(e))
        return QStringLiteral("CANCELADA");
    if (EntregaFechada(e, aOrigem))
        return QStringLiteral("FECHADA");
    const QString s = MaiusculoSemEspacos(e.Status);
    return s.isEmpty() ? QStringLiteral("ABERTA") : s;
}

QString ImeiDaEntrega(const TEntrega& e, const TObjectList<TProdutoEntrega>* aItens, const TObjectList<TPagamentoParcial>* aPagamentos)
{
    for (const QString& imei : {e.Imei.trimmed(), PrimeiroImei(aItens), PrimeiroImei(aPagamentos)})
        if (!imei.isEmpty())
            return imei;
    return ImeiDoCaixa(e.Codcaixa);
}

QString ChaveIntegracaoEntrega(const TEntrega& e, const QString& aOrigem, const QString& aCnpj, const QString& aImei)
{
    return QStringLiteral("%1:%2:%3:%4:%5").arg(aCnpj, aImei, aOrigem).arg(e.Codpedidoapp).arg(e.Codentrega);
}

QString ExtrasEntrega(const TEntrega& e)
{
    ordered_json j = ordered_json::object();
    j["codentrega"] = e.Codentrega;
    j["codpedidoapp"] = e.Codpedidoapp;
    j["codmovimentoapp"] = e.Codmovimentoapp;
    j["ficha"] = e.Ficha;
    j["fichaapp"] = e.Fichaapp;
    j["ingressoapp"] = e.IngressoApp;
    j["entregador"] = Texto(e.Entregador.GetValueOrDefault());
    j["endereco"] = Texto(e.Endereco.GetValueOrDefault());
    return JsonAscii(j);
}

QString ExtrasItemEntrega(const TProdutoEntrega& i)
{
    ordered_json j = ordered_json::object();
    j["codapp"] = i.Codapp;
    j["codpedidoapp"] = i.Codpedidoapp;
    j["sequenciaapp"] = i.Sequenciaapp;
    j["sequenciaacrescimo"] = i.Sequenciaacrescimo;
    j["qtdficha"] = i.QtdFicha.GetValueOrDefault();
    j["statusentrega"] = Texto(i.StatusEntrega);
    return JsonAscii(j);
}

std::unique_ptr<TDashboardMovimentoPayload> MontarPayloadEntrega(int CodEntrega, const QString& Operacao)
{
    auto payload = std::make_unique<TDashboardMovimentoPayload>();
    const std::unique_ptr<TEntrega> e = controller::entrega::ObterEntrega(CodEntrega);
    if (!e || e->Codentrega < 1)
        throw Exception(QStringLiteral("Entrega nao localizada para dashboard"));
    const TObjectList<TProdutoEntrega> itens = controller::entrega::ItensDaEntrega(CodEntrega, true, true);
    const TObjectList<TPagamentoParcial> pagamentos = controller::entrega::PagamentosParciaisDaEntrega(CodEntrega, true);

    const QString cnpj = CnpjEmitenteAtual();
    const QString origem = TipoEntregaDashboard(*e);
    const QString imei = ImeiDaEntrega(*e, &itens, &pagamentos);
    const bool cancelada = EntregaCancelada(*e);

    TDashboardMovimento& m = *payload->Movimento;
    m.Chave_integracao = ChaveIntegracaoEntrega(*e, origem, cnpj, imei);
    m.Origem = origem;
    m.Operacao = MaiusculoSemEspacos(Operacao);
    m.Tipo = origem;
    m.Status_movimento = StatusMovimentoEntrega(*e, origem);
    m.Cnpj_emitente = cnpj;
    m.Imei = imei;
    m.Cod_movimento_app = e->Codpedidoapp;
    m.Cod_movimento_acumulado = InteiroOuNulo(e->Codmovimentoacumulado);
    m.Cod_caixa = InteiroOuNulo(e->Codcaixa);
    m.Cod_funcionario = InteiroOuNulo(e->CodFuncionario);
    m.Funcionario = e->Funcionario;
    m.Cod_cliente = InteiroOuNulo(e->Codcliente);
    m.Cliente = e->Cliente.GetValueOrDefault();
    m.Cod_movimento_local = IntToStrOuZero(e->Codpedidoapp);
    m.Cod_movimento_servidor = IntToStrOuZero(e->Codentrega);
    m.Cod_venda = InteiroOuNulo(e->CodVenda);
    m.Cod_mesa.Clear();
    m.Cod_pedido.Clear();
    m.Sequencia = e->Sequencia;
    m.Data_abertura = DataOuNula(e->Datahorasolicitacao);
    m.Data_fechamento = DataOuNula(e->Datahorafechamento);
    m.Data_cancelamento = cancelada ? DataOuNula(e->Datahorafechamento) : Nullable<TDateTime>();
    m.Data_snapshot = DataOuNula(Now());
    m.Total_produtos = e->Totalprodutos;
    m.Taxa_entrega = e->Taxaentrega;
    m.Acrescimo = e->AcrescimoEntrega + e->Taxaentrega;
    m.Desconto = e->DescontoEntrega;
    m.Total_geral = e->Taxatotalgeral;
    m.Troco = e->Troco;
    m.Cancelado = cancelada;
    m.Fechado = EntregaFechada(*e, origem);
    m.Observacoes = e->Observacoes;
    m.Extras = ExtrasEntrega(*e);

    // Add-on rows fold into their main row's surcharge; a cancelled one adds nothing.
    const std::map<int, double> acrescimos = AcrescimosDosAdicionais(itens, [](const TProdutoEntrega& i) { return i.Cancelado; });
    for (const auto& i : itens) {
        if (i->Sequenciaacrescimo > 0)
            continue;
        auto l = std::make_unique<TDashboardMovimentoItem>();
        PreencherItemProduto(*i, *l);
        l->Valor_unitario = i->Valorunitario;
        l->Valor_total = i->Valortotal;
        l->Desconto = 0.0;
        const auto a = acrescimos.find(i->Sequencia);
        l->Acrescimo = a == acrescimos.end() ? 0.0 : a->second;
        l->Observacao = i->Observacoes;
        l->Situacao = i->StatusEntrega;
        l->Cancelado = i->Cancelado;
        l->Cod_funcionario = m.Cod_funcionario;
        l->Funcionario = m.Funcionario;
        l->Imei = TextoOu(i->Imei, imei);
        l->Extras = ExtrasItemEntrega(*i);
        payload->Itens.push_back(std::move(l));
    }
    AdicionarPgtosParciais(*payload, pagamentos, imei);
    return payload;
}

} // namespace dashboard
