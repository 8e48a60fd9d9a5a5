#include "dashboard/uDashboardVendaPdv.h"

#include "config/uControllerComum.h"
#include "dashboard/uDashboardEntrega.h"
#include "platform/Regional.h"
#include "registers/ControllerCaixa.h"
#include "registers/ControllerNFce.h"
#include "registers/DTOMovimentoAcumulado.h"
#include "sales/ControllerPgtoVenda.h"
#include "sales/ControllerProdutoVenda.h"
#include "sales/ControllerVenda.h"

#include <cmath>
#include <initializer_list>

using nlohmann::ordered_json;

namespace dashboard {

namespace {

bool IgualSemCaixa(const QString& a, std::initializer_list<const char16_t*> aLista)
{
    for (const char16_t* p : aLista)
        if (a.compare(QString::fromUtf16(p), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool StatusEntre(const QString& aStatus, std::initializer_list<const char16_t*> aLista)
{
    return IgualSemCaixa(MaiusculoSemEspacos(NormalizarStatusNfce(aStatus)), aLista);
}

// Local time with its offset from UTC, as ISO 8601 text.
QString DataIsoComFuso(TDateTime aValor)
{
    QDateTime local = aValor.ToQDateTime();
    local.setTimeSpec(Qt::LocalTime);
    // The offset always as +hh:mm or -hh:mm, "+00:00" included.
    const int segundos = local.offsetFromUtc();
    const int minutos = std::abs(segundos) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")) + (segundos < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString NormalizarStatusNfce(const QString& aTexto)
{
    const QString u = MaiusculoSemEspacos(aTexto);
    if (u.isEmpty())
        return QString();
    struct Linha {
        std::initializer_list<const char16_t*> Palavras;
        const char16_t* Resultado;
    };
    static const Linha linhas[] = {
        {{u"FECHADO"}, u"Fechado"},
        {{u"CONTINGÊNCIA", u"CONTINGENCIA"}, u"Contingência"},
        {{u"TRANSMITIDA"}, u"Transmitida"},
        {{u"CANCELADA"}, u"Cancelada"},
        {{u"CANCELADO"}, u"Cancelado"},
        {{u"CONTINGÊNCIA INUT.", u"CONTINGENCIA INUT."}, u"Contingência Inut."},
        {{u"INUTILIZADA"}, u"Inutilizada"},
    };
    for (const Linha& l : linhas)
        if (IgualSemCaixa(u, l.Palavras))
            return QString::fromUtf16(l.Resultado);
    return aTexto.trimmed();
}

QString StatusDocumentoVenda(const TVenda* aVenda, const TNFce* aNFce)
{
    if (aNFce && Preenchido(aNFce->Status))
        return aNFce->Status.trimmed();
    if (!aVenda)
        return QString();
    if (Preenchido(aVenda->Dfe_Status))
        return aVenda->Dfe_Status.trimmed();
    return aVenda->Situacao.trimmed();
}

bool StatusNfceCancelada(const QString& aStatus)
{
    return StatusEntre(aStatus, {u"CANCELADA", u"CANCELADO", u"CONTINGÊNCIA INUT.", u"CONTINGENCIA INUT.", u"INUTILIZADA"});
}

bool StatusNfceFechada(const QString& aStatus)
{
    return StatusEntre(aStatus, {u"FECHADO", u"CONTINGÊNCIA", u"CONTINGENCIA", u"TRANSMITIDA"}) || StatusNfceCancelada(aStatus);
}

QString StatusMovimentoVendaPdv(const QString& aOperacao, const TVenda* aVenda, const TNFce* aNFce)
{
    const QString s = NormalizarStatusNfce(StatusDocumentoVenda(aVenda, aNFce));
    if (!s.isEmpty())
        return s;
    if (MaiusculoSemEspacos(aOperacao) == QLatin1String("CANCELAMENTO"))
        return QStringLiteral("Cancelado");
    if (aVenda && aVenda->VendaEmContigencia)
        return QStringLiteral("Contingência");
    return QStringLiteral("Fechado");
}

QString ImeiDaVendaPdv(const TVenda* aVenda, const TObjectList<TPgtoVenda>* aPagamentos)
{
    const QString imei = PrimeiroImei(aPagamentos);
    if (!imei.isEmpty())
        return imei;
    return aVenda ? ImeiDoCaixa(aVenda->CodCaixa) : QString();
}

QString NumeroCaixaDaVenda(const TVenda* aVenda)
{
    if (!aVenda)
        return QString();
    QString r;
    if (aVenda->CodCaixa > 0) {
        try {
            r = controller::caixa::GetNumeroCaixa(aVenda->CodCaixa).trimmed();
        } catch (...) {
            r.clear();
        }
    }
    if (r.isEmpty())
        r = aVenda->Ecf.GetValueOrDefault().trimmed();
    return r;
}

QString EcfDaVenda(const TVenda* aVenda) { return aVenda ? aVenda->Ecf.GetValueOrDefault().trimmed() : QString(); }

TDateTime DataComHoraTexto(const QString& aHora, TDateTime aData)
{
    if (aData.Valor <= 0)
        return TDateTime();
    bool ok = false;
    const QTime hora = zv::Regional::LeHora(aHora.trimmed(), &ok);
    if (!ok)
        return aData;
    return TDateTime(std::floor(aData.Valor) + zv::datas::DeQTime(hora));
}

TDateTime DataHoraEmissaoVenda(const TVenda* aVenda)
{
    if (!aVenda)
        return TDateTime();
    const TDateTime emissao = DataComHoraTexto(aVenda->Horaemissao, TDateTime(aVenda->Dataemisao));
    if (emissao.Valor > 0)
        return emissao;
    const TDateTime saida = aVenda->Datasaida.HasValue() ? TDateTime(aVenda->Datasaida.Value()) : TDateTime();
    return DataComHoraTexto(aVenda->Horasaida.GetValueOrDefault(), saida);
}

TDateTime DataFechamentoVendaPdv(const TVenda* aVenda, const TNFce* aNFce)
{
    if (aNFce && aNFce->Dhrecibo.Valor > 0)
        return aNFce->Dhrecibo;
    if (aNFce && aNFce->Cont_dhcont.Valor > 0)
        return aNFce->Cont_dhcont;
    const TDateTime emissao = DataHoraEmissaoVenda(aVenda);
    if (emissao.Valor > 0)
        return emissao;
    return Now();
}

QString TextoChaveOuPadrao(const QString& aTexto, const QString& aPadrao)
{
    QString r = aTexto.trimmed();
    r.replace(QLatin1Char(':'), QLatin1Char('-'));
    return r.isEmpty() ? aPadrao : r;
}

QString ChaveIntegracaoVendaPdv(const TVenda* aVenda, const QString& aCnpj, const QString& aImei)
{
    if (aVenda && Preenchido(aVenda->Dashboard_uuid))
        return QStringLiteral("%1:%2:PDV:%3").arg(aCnpj, aImei, TextoChaveOuPadrao(aVenda->Dashboard_uuid, QStringLiteral("SEM_UUID")));
    const QString caixa = aVenda ? TextoChaveOuPadrao(NumeroCaixaDaVenda(aVenda), QStringLiteral("SEM_CAIXA")) : QStringLiteral("SEM_CAIXA");
    const TDateTime emissao = DataHoraEmissaoVenda(aVenda);
    const QString data = emissao.Valor > 0 ? emissao.ToQDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) : QStringLiteral("SEM_DATA");
    return QStringLiteral("%1:%2:PDV:%3:%4:%5:%6")
        .arg(aCnpj, aImei, caixa, data)
        .arg(aVenda ? aVenda->CodMovimentoAcumulado : 0)
        .arg(aVenda ? aVenda->SequenciaDiaria : 0);
}

double TrocoDosPgtosVenda(const TObjectList<TPgtoVenda>* aPagamentos)
{
    double r = 0.0;
    if (aPagamentos)
        for (const auto& p : *aPagamentos)
            if (!p->Cancelado && !p->CanceladoPos)
                r += p->Troco;
    return r;
}

bool FuncionarioDoMovimentoAcumulado(int aCodMovimentoAcumulado, int& aCodFuncionario, QString& aNome)
{
    aCodFuncionario = 0;
    aNome.clear();
    if (aCodMovimentoAcumulado <= 0)
        return false;
    auto dao = zv::NovoDAO<TMovimentoAcumulado>();
    dao->Campos({QStringLiteral("codmovimentoacumulado"), QStringLiteral("codfuncionario"), QStringLiteral("nome")})
        .AddWhere(QStringLiteral("codmovimentoacumulado"), aCodMovimentoAcumulado, twIgual)
        .Find(1);
    const std::unique_ptr<TMovimentoAcumulado> sessao = dao->First();
    if (!sessao || sessao->Codmovimentoacumulado <= 0)
        return false;
    aCodFuncionario = sessao->Codfuncionario;
    aNome = sessao->Nome.trimmed();
    return aCodFuncionario > 0 || !aNome.isEmpty();
}

int CodFuncionarioVendaPdv(const TVenda* aVenda)
{
    if (aVenda && aVenda->CodOperador > 0)
        return aVenda->CodOperador;
    int cod = 0;
    QString nome;
    if (FuncionarioDoMovimentoAcumulado(aVenda ? aVenda->CodMovimentoAcumulado : 0, cod, nome) && cod > 0)
        return cod;
    const int atual = CodFuncionarioAtual();
    if (atual > 0)
        return atual;
    return aVenda ? aVenda->Codvendedor : 0;
}

QString NomeFuncionarioVendaPdv(const TVenda* aVenda) { return NomeFuncionario(CodFuncionarioVendaPdv(aVenda)); }

QString ClienteDaVendaPdv(const TVenda* aVenda)
{
    if (!aVenda)
        return QString();
    return TextoOu(aVenda->Cli_RazaoSocialNome, TextoOu(aVenda->Nome, QStringLiteral("Consumidor Final")));
}

int CodPedidoDaVenda(const TVenda* aVenda)
{
    if (!aVenda)
        return 0;
    return aVenda->CodPedidoVenda > 0 ? aVenda->CodPedidoVenda : aVenda->CodPedido;
}

QString ExtrasVendaPdv(const TVenda& v, const TNFce* aNFce, const QString& aTipoDocumento, const QString& aNumeroCaixa,
                       const QString& aEcf)
{
    ordered_json j = ordered_json::object();
    j["tipo_documento_final"] = TextoJson(aTipoDocumento);
    j["numero_caixa"] = TextoJson(aNumeroCaixa);
    j["ecf"] = TextoJson(aEcf);
    j["dashboard_uuid"] = TextoJson(v.Dashboard_uuid);
    j["codpedido"] = v.CodPedido;
    j["codpedidovenda"] = v.CodPedidoVenda;
    j["codoperador"] = v.CodOperador;
    j["numeronf"] = v.Numeronf;
    j["numeronfmodelo0"] = v.NumeroNfModelo0.GetValueOrDefault();
    j["modelo"] = TextoJson(v.Modelo);
    j["serie"] = TextoJson(v.serie);
    j["dfe_status"] = TextoJson(v.Dfe_Status);
    j["contingencia"] = v.VendaEmContigencia;
    j["valor_frete"] = v.Valorfrete;
    j["valor_seguro"] = v.Valorseguro;
    j["pagopor"] = TextoJson(v.Pagopor);
    j["presenca_comprador"] = TextoJson(v.Presencacomprador);
    j["troco_solidario"] = v.TrocoSolidario;
    j["cliente_documento"] = TextoJson(v.CnpjCpf);
    j["informacao_fisco"] = TextoJson(v.Informacaocomplementarfisco);
    j["justificativa_cancelamento"] = TextoJson(v.JustificativaCancelamento);
    if (aNFce) {
        j["nfce_status"] = TextoJson(aNFce->Status);
        j["nfce_cstat"] = TextoJson(aNFce->Cstat);
        j["nfce_xmotivo"] = TextoJson(aNFce->Xmotivo);
        j["nfce_chave"] = TextoJson(aNFce->Chnfe);
        j["nfce_protocolo"] = TextoJson(aNFce->Nprot);
    }
    return JsonAscii(j);
}

QString ExtrasItemVenda(const TProdutoVenda& i)
{
    ordered_json j = ordered_json::object();
    j["codprodutovenda"] = i.CodProdutoVenda;
    j["nitemnfe"] = i.nItemNfe;
    j["codbaixar"] = i.CodBaixar;
    j["quantidadebaixar"] = i.QuantidadeBaixar;
    j["sequenciaapp"] = i.Sequenciaapp.GetValueOrDefault();
    j["sequenciapedido"] = i.SequenciaPedido;
    j["sequenciaentrega"] = i.SequenciaEntrega;
    j["imei"] = TextoJson(i.Imei.GetValueOrDefault());
    return JsonAscii(j);
}

QString ExtrasPgtoVenda(const TPgtoVenda& p)
{
    ordered_json j = ordered_json::object();
    j["codpgtomovimentoecf"] = p.Codpgtomovimentoecf;
    j["ecf"] = TextoJson(p.Ecf);
    j["codcaixa"] = p.Codcaixa;
    j["status"] = TextoJson(p.Status);
    j["prazo"] = p.Prazo;
    j["cheque"] = p.Cheque;
    j["guiacheque"] = p.Guiacheque;
    j["cartaopos"] = p.Cartaopos;
    j["pixpsp"] = p.PixPsp;
    j["pay_tipo"] = TextoJson(p.pay_tipo);
    j["pay_cnpj"] = TextoJson(p.pay_cnpj);
    j["pay_cartao"] = TextoJson(p.pay_cartao);
    j["pay_atk"] = TextoJson(p.pay_atk);
    j["pay_aid"] = TextoJson(p.pay_aid);
    j["pay_ns"] = TextoJson(p.pay_ns);
    j["pay_operacao"] = TextoJson(p.pay_operacao);
    j["pix_psp"] = TextoJson(p.pix_psp);
    j["pix_chave"] = TextoJson(p.pix_chave);
    j["pix_pagador"] = TextoJson(p.pix_pagador);
    j["pix_pagador_documento"] = TextoJson(p.pix_pagador_documento);
    j["pix_endtoendid"] = TextoJson(p.pix_endtoendid);
    j["pix_txid"] = TextoJson(p.pix_txid);
    j["respostasipag"] = TextoJson(p.RespostaSipag);
    j["canceladopos"] = p.CanceladoPos;
    if (p.CanceladoPos_Data.HasValue() && p.CanceladoPos_Data.Value().Valor > 0)
        j["canceladopos_data"] = TextoJson(DataIsoComFuso(p.CanceladoPos_Data.Value()));
    return JsonAscii(j);
}

void PreencherPgtoVenda(const QString& aImei, const TPgtoVenda& p, TDashboardMovimentoPgto& l, const Nullable<int>& aCodFuncionario,
                        const QString& aFuncionario, bool aVendaCancelada)
{
    l.Sequencia = p.Codpgtomovimentoecf;
    l.Cod_forma_pagamento = p.Codformapagamento;
    if (Preenchido(p.FormaPagamento))
        l.Descricao_forma_pagamento = p.FormaPagamento.trimmed();
    else if (Preenchido(p.NomePagamentoNfce))
        l.Descricao_forma_pagamento = p.NomePagamentoNfce.trimmed();
    else
        l.Descricao_forma_pagamento.clear();
    l.Valor_pago = p.Valorpago;
    l.Troco = p.Troco;
    l.Data_pagamento = DataOuNula(p.Datahora);
    l.Cancelado = aVendaCancelada || p.Cancelado || p.CanceladoPos;
    l.Imei = TextoOu(p.Imei, aImei);
    if (aCodFuncionario.HasValue() && aCodFuncionario.Value() > 0) {
        l.Cod_funcionario = aCodFuncionario;
    } else {
        const int atual = CodFuncionarioAtual();
        l.Cod_funcionario = atual > 0 ? Nullable<int>(atual) : Nullable<int>();
    }
    if (Preenchido(aFuncionario)) {
        l.Funcionario = aFuncionario;
    } else {
        const QString atual = NomeFuncionarioAtual().trimmed();
        l.Funcionario = atual;
    }
    l.Nome_pagador = p.pix_pagador;
    l.Nsu = Preenchido(p.pay_nsu) ? p.pay_nsu : p.Nsu;
    l.Bandeira = p.pay_bandeira;
    l.Tipo_operacao = Preenchido(p.Pay_tipo_operacao) ? p.Pay_tipo_operacao : p.pay_operacao;
    l.Documento_vinculado = p.pay_documentovinculado;
    l.Tef = p.Tef;
    l.Numero_parcela = InteiroOuNulo(PrimeiroNumero(p.pay_parcelas));
    l.Data_vencimento.Clear();
    l.Extras = ExtrasPgtoVenda(p);
}

std::unique_ptr<TDashboardMovimentoPayload> MontarPayloadVendaPdv(int CodVenda, const QString& Operacao, const QString& Tipo)
{
    auto payload = std::make_unique<TDashboardMovimentoPayload>();
    const std::unique_ptr<TVenda> venda = controller::venda::ObterVenda(CodVenda);
    if (!venda || venda->Codvenda < 1)
        throw Exception(QStringLiteral("Venda PDV nao localizada para dashboard"));
    const TObjectList<TProdutoVenda> itens = controller::produtovenda::ItensDaVenda(CodVenda, true);
    const TObjectList<TPgtoVenda> pagamentos = controller::pgtovenda::GetPagamentosVenda(CodVenda, true);
    // A failing invoice look-up describes the sale without its invoice (no "nfce_" keys). A sale without
    // one reads as a blank invoice record: its empty status and zero times fall back to the sale's own,
    // and the extras carry the "nfce_" keys with empty values, the shape the dashboard reads.
    std::unique_ptr<TNFce> nfce;
    try {
        nfce = controller::nfce::GetNFcePorVenda(CodVenda);
    } catch (...) {
        nfce.reset();
    }

    const TVenda* v = venda.get();
    const TNFce* nf = nfce.get();
    const QString cnpj = CnpjEmitenteAtual();
    const QString imei = ImeiDaVendaPdv(v, &pagamentos);
    const QString numeroCaixa = NumeroCaixaDaVenda(v);
    const QString ecf = EcfDaVenda(v);
    QString tipoDocumento = MaiusculoSemEspacos(Tipo);
    if (tipoDocumento.isEmpty())
        tipoDocumento = QStringLiteral("PDV");
    const QString status = StatusMovimentoVendaPdv(Operacao, v, nf);
    const bool cancelada = StatusNfceCancelada(status);
    const int codFuncionario = CodFuncionarioVendaPdv(v);
    const QString funcionario = NomeFuncionarioVendaPdv(v);
    const TDateTime inicio = DataHoraEmissaoVenda(v);
    const TDateTime fim = DataFechamentoVendaPdv(v, nf);
    const int codPedido = CodPedidoDaVenda(v);

    TDashboardMovimento& m = *payload->Movimento;
    m.Chave_integracao = ChaveIntegracaoVendaPdv(v, cnpj, imei);
    m.Origem = QStringLiteral("PDV");
    m.Operacao = MaiusculoSemEspacos(Operacao);
    m.Tipo = tipoDocumento;
    m.Status_movimento = status;
    m.Cnpj_emitente = cnpj;
    m.Imei = imei;
    m.Cod_movimento_app = InteiroOuNulo(v->Codvenda);
    m.Cod_movimento_acumulado = InteiroOuNulo(v->CodMovimentoAcumulado);
    m.Cod_caixa = InteiroOuNulo(v->CodCaixa);
    m.Ecf = ecf;
    m.Cod_funcionario = InteiroOuNulo(codFuncionario);
    m.Funcionario = funcionario;
    m.Cod_cliente = InteiroOuNulo(v->Codcliente);
    m.Cliente = ClienteDaVendaPdv(v);
    m.Cod_movimento_local = IntToStrOuZero(v->Codvenda);
    m.Cod_movimento_servidor = IntToStrOuZero(codPedido);
    m.Cod_venda = InteiroOuNulo(v->Codvenda);
    m.Cod_mesa.Clear();
    m.Cod_pedido = InteiroOuNulo(codPedido);
    m.Sequencia = InteiroOuNulo(v->SequenciaDiaria);
    m.Data_abertura = DataOuNula(inicio);
    m.Data_fechamento = DataOuNula(fim);
    m.Data_cancelamento = cancelada ? DataOuNula(fim) : Nullable<TDateTime>();
    m.Data_snapshot = DataOuNula(Now());
    m.Total_produtos = v->Valortotalproduto;
    m.Taxa_entrega = v->Valorfrete;
    m.Acrescimo = v->AcrescimoTotal();
    m.Desconto = v->DescontoTotal();
    m.Total_geral = v->Valortotalnf;
    m.Troco = TrocoDosPgtosVenda(&pagamentos);
    m.Cancelado = cancelada;
    m.Fechado = StatusNfceFechada(status);
    m.Observacoes = cancelada && Preenchido(v->JustificativaCancelamento) ? v->JustificativaCancelamento
                                                                          : v->Informacaocomplementaradicional;
    m.Extras = ExtrasVendaPdv(*v, nf, tipoDocumento, numeroCaixa, ecf);

    for (const auto& i : itens) {
        auto l = std::make_unique<TDashboardMovimentoItem>();
        const bool itemCancelado = cancelada || i->StatusAtualizado;
        l->Cancelado = itemCancelado;
        PreencherItemProduto(*i, *l);
        l->Valor_unitario = i->UnitarioNFE();
        l->Valor_total = i->TotalNFE();
        l->Desconto = i->DescontoTotal();
        l->Acrescimo = i->AcrescimoTotal();
        l->Observacao = i->InfAdProd;
        l->Situacao = itemCancelado ? QStringLiteral("CANCELADO") : QStringLiteral("ATIVO");
        l->Cod_funcionario = m.Cod_funcionario;
        l->Funcionario = m.Funcionario;
        l->Imei = TextoOu(i->Imei.GetValueOrDefault(), imei);
        l->Unidade = i->UnidadeMedidaVenda;
        l->Extras = ExtrasItemVenda(*i);
        payload->Itens.push_back(std::move(l));
    }
    for (const auto& p : pagamentos) {
        auto l = std::make_unique<TDashboardMovimentoPgto>();
        PreencherPgtoVenda(imei, *p, *l, m.Cod_funcionario, m.Funcionario, cancelada);
        payload->Pagamentos.push_back(std::move(l));
    }
    return payload;
}

} // namespace dashboard
