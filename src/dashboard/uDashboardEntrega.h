#pragma once
// From a source movement of the local database to a dashboard payload: the routines every payload
// builder shares (codes as values or nulls, the current operator, cash register and device, the
// issuer's CNPJ, payment lines from partial payments) and the builder of a delivery or counter order.
// A builder reads through the main connection on the caller's thread and writes nothing; the look-ups
// of names, cash registers and devices degrade to an empty text or 0 when they fail.
#include "dashboard/DTODashboardMovimento.h"
#include "orders/DTOEntrega.h"
#include "orders/DTOPagamentoParcial.h"
#include "orders/DTOProdutoEntrega.h"
#include "persistence/database/zvDataSet.h"

#include <QString>

#include <map>
#include <memory>

namespace dashboard {

// ---- shared ----
QString MaiusculoSemEspacos(const QString& aTexto);   // a-z to A-Z only, then trimmed
bool Preenchido(const QString& aTexto);               // something besides blanks
QString TextoOu(const QString& aTexto, const QString& aPadrao);  // trimmed, or aPadrao when blank
Nullable<int> InteiroOuNulo(int aValor);              // no value for 0 or less
Nullable<TDateTime> DataOuNula(TDateTime aValor);     // no value for 0 or less
QString IntToStrOuZero(int aValor);                   // "0" for 0 or less
int EmpresaIdAtual();                                 // 0: the company id handed with every payload
TzvDataSet* LocalizarDataSetDM1(const QString& aNome);
int InteiroDoDataSetDM1(const QString& aDataSet, const QString& aCampo);
int CodFuncionarioAtual();
QString NomeFuncionario(int aCodFuncionario);
QString NomeFuncionarioAtual();
int CodCaixaAtual();
// The device of a cash register: its IMEI, else "CAIXA" and the code, else "SEM_IMEI" without one.
QString ImeiDoCaixa(int aCodCaixa);
QString CnpjEmitenteAtual();
// The first run of digits of a text (3 for "3x10"); 0 without digits or beyond a 32-bit integer.
int PrimeiroNumero(const QString& aTexto);
// The first filled IMEI of a list of order lines or payments, trimmed; "" without one.
template <class T>
QString PrimeiroImei(const TObjectList<T>* aLista)
{
    if (aLista)
        for (const auto& x : *aLista)
            if (Preenchido(x->Imei))
                return x->Imei.trimmed();
    return QString();
}
// What each main line gains from its add-on lines, by the main line's sequence; a cancelled add-on
// adds nothing.
template <class T, class FCancelado>
std::map<int, double> AcrescimosDosAdicionais(const TObjectList<T>& aItens, FCancelado aCancelado)
{
    std::map<int, double> r;
    for (const auto& i : aItens)
        if (i->Sequenciaacrescimo > 0) {
            double& total = r[i->Sequenciaacrescimo];
            if (!aCancelado(*i))
                total += i->Valortotal;
        }
    return r;
}
// The product part of an item line: sequence, product, group, description and quantity.
template <class T>
void PreencherItemProduto(const T& aItem, TDashboardMovimentoItem& aLinha)
{
    aLinha.Sequencia = aItem.Sequencia;
    aLinha.Cod_produto = aItem.Codproduto;
    aLinha.Cod_grupo = InteiroOuNulo(aItem.Codgrupo);
    aLinha.Grupo = aItem.Grupo.trimmed();
    aLinha.Descricao = aItem.Descricao;
    aLinha.Quantidade = aItem.Quantidade;
}
void PreencherPgtoParcial(const QString& aImei, const TPagamentoParcial& aPagamento, TDashboardMovimentoPgto& aLinha,
                          const Nullable<int>& aCodFuncionario, const QString& aFuncionario);
QString ExtrasPagamentoParcial(const TPagamentoParcial& aPagamento);
// One payment line per partial payment, the movement's operator standing in for a missing one.
void AdicionarPgtosParciais(TDashboardMovimentoPayload& aPayload, const TObjectList<TPagamentoParcial>& aPagamentos,
                            const QString& aImei);

// ---- deliveries and counter orders ----
// A new payload of the delivery; raises "Entrega nao localizada para dashboard" when there is none.
std::unique_ptr<TDashboardMovimentoPayload> MontarPayloadEntrega(int CodEntrega, const QString& Operacao);
QString TipoEntregaDashboard(const TEntrega& aEntrega);
bool OrigemFechaMovimento(const QString& aOrigem);
bool EntregaCancelada(const TEntrega& aEntrega);
bool EntregaFechada(const TEntrega& aEntrega, const QString& aOrigem);
QString StatusMovimentoEntrega(const TEntrega& aEntrega, const QString& aOrigem);
QString ImeiDaEntrega(const TEntrega& aEntrega, const TObjectList<TProdutoEntrega>* aItens,
                      const TObjectList<TPagamentoParcial>* aPagamentos);
QString ChaveIntegracaoEntrega(const TEntrega& aEntrega, const QString& aOrigem, const QString& aCnpj, const QString& aImei);
QString ExtrasEntrega(const TEntrega& aEntrega);
QString ExtrasItemEntrega(const TProdutoEntrega& aItem);

} // namespace dashboard
