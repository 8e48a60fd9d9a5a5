#pragma once
// A point-of-sale sale as a dashboard payload: the sale's header with the state of its consumer invoice,
// one item line per sale item (none is left out) and one payment line per sale payment. The state is
// worded as the invoice states are ("Fechado", "Cancelada", "Contingência"…); a cancelled or voided
// state counts as closed too. The sale's own operator goes before the logged-in one. Reads through the
// main connection on the caller's thread and writes nothing.
#include "dashboard/DTODashboardMovimento.h"
#include "registers/DTONFce.h"
#include "sales/DTOPgtoVenda.h"
#include "sales/DTOProdutoVenda.h"
#include "sales/DTOVenda.h"

#include <QString>

#include <memory>

namespace dashboard {

// A new payload of the sale; raises "Venda PDV nao localizada para dashboard" when there is no such sale.
std::unique_ptr<TDashboardMovimentoPayload> MontarPayloadVendaPdv(int CodVenda, const QString& Operacao, const QString& Tipo);

// The invoice state words in their usual spelling ("CONTINGENCIA" gives "Contingência"); any other text
// trimmed, as it is.
QString NormalizarStatusNfce(const QString& aTexto);
QString StatusDocumentoVenda(const TVenda* aVenda, const TNFce* aNFce);
bool StatusNfceCancelada(const QString& aStatus);   // cancelled or voided
bool StatusNfceFechada(const QString& aStatus);     // closed, in contingency, transmitted, or cancelled/voided
QString StatusMovimentoVendaPdv(const QString& aOperacao, const TVenda* aVenda, const TNFce* aNFce);
QString ImeiDaVendaPdv(const TVenda* aVenda, const TObjectList<TPgtoVenda>* aPagamentos);
QString NumeroCaixaDaVenda(const TVenda* aVenda);
QString EcfDaVenda(const TVenda* aVenda);
// The date's whole days with the time of the text, when the text is a time; 0 for no date.
TDateTime DataComHoraTexto(const QString& aHora, TDateTime aData);
TDateTime DataHoraEmissaoVenda(const TVenda* aVenda);
TDateTime DataFechamentoVendaPdv(const TVenda* aVenda, const TNFce* aNFce);
// The text trimmed, every ":" made "-", so it cannot add a part to a key; the default when empty.
QString TextoChaveOuPadrao(const QString& aTexto, const QString& aPadrao);
QString ChaveIntegracaoVendaPdv(const TVenda* aVenda, const QString& aCnpj, const QString& aImei);
// The change of the payments that still count.
double TrocoDosPgtosVenda(const TObjectList<TPgtoVenda>* aPagamentos);
// The operator of a cash session: true when the session exists and names one (by code or by name).
bool FuncionarioDoMovimentoAcumulado(int aCodMovimentoAcumulado, int& aCodFuncionario, QString& aNome);
int CodFuncionarioVendaPdv(const TVenda* aVenda);
QString NomeFuncionarioVendaPdv(const TVenda* aVenda);
QString ClienteDaVendaPdv(const TVenda* aVenda);
int CodPedidoDaVenda(const TVenda* aVenda);
void PreencherPgtoVenda(const QString& aImei, const TPgtoVenda& aPagamento, TDashboardMovimentoPgto& aLinha,
                        const Nullable<int>& aCodFuncionario, const QString& aFuncionario, bool aVendaCancelada);
QString ExtrasVendaPdv(const TVenda& aVenda, const TNFce* aNFce, const QString& aTipoDocumento, const QString& aNumeroCaixa,
                       const QString& aEcf);
QString ExtrasItemVenda(const TProdutoVenda& aItem);
QString ExtrasPgtoVenda(const TPgtoVenda& aPagamento);

} // namespace dashboard
