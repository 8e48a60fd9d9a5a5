#pragma once
// The iFood order as the order-details resource answers it, copied into plain records: the order with its
// customer, delivery, items with their options, payments and coupons. The records keep copies of the
// values and no reference to the JSON document.
//
// Real answers are looser than the documented shape, and the reading follows them: a missing key, a JSON
// null or an empty text give the default (empty text, 0, no date, no object); numbers may come as text
// ("10.00"); an empty "benefits" list means no coupons; unknown enumeration values and extra blocks are
// ignored. What stays an error: an order text that is JSON but no object, an item, option or payment that
// is no object, a "total" block that lacks one of its five amounts, and an order nested deeper than the
// program reads anything from outside.
#include "integrations/ifood/uStatusLojaIfood.h"
#include "persistence/values/zvTipos.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

// A key that must be present is missing ("Value 'orderAmount' not found").
class EJSONNaoEncontrado : public Exception {
public:
    explicit EJSONNaoEncontrado(const QString& chave) : Exception(QStringLiteral("Value '%1' not found").arg(chave)) {}
};

// An index outside a list.
class EListError : public Exception {
public:
    explicit EListError(qsizetype indice) : Exception(QStringLiteral("List index out of bounds (%1)").arg(indice)) {}
};

enum TTipoPedido { TifEntrega, TifBalcao };
enum TTipoMomento { TImediato, TAgendado };
enum TTipoPagamento { TOnline, TOffline };

// An ISO 8601 date and time of the platform ("2024-03-01T15:30:00.123456Z", with or without a fraction
// of any length; Z, no designator or a numeric offset) in the computer's local time. An empty text gives
// the zero date-time; a text that cannot be read gives the present local time. Never raises.
TDateTime FormataDataPedido(const QString& texto);

// An owning list of records built from JSON nodes, in array order.
template <class T> class TListaIfood {
public:
    T* New(const nlohmann::ordered_json* vJson)
    {
        FItens.push_back(std::make_unique<T>(vJson));
        return FItens.back().get();
    }
    T* GetObject(qsizetype indice) const
    {
        if (indice < 0 || indice >= Count())
            throw EListError(indice);
        return FItens[static_cast<size_t>(indice)].get();
    }
    qsizetype Count() const { return static_cast<qsizetype>(FItens.size()); }
    auto begin() const { return FItens.begin(); }
    auto end() const { return FItens.end(); }

protected:
    // One record per element of an array node (none: no records); an element that is no object raises
    // EInvalidCast.
    void NovosDe(const nlohmann::ordered_json* vJson)
    {
        if (vJson)
            for (const auto& e : *vJson)
                New(&zv::ifood::ComoObjeto(e));
    }

    std::vector<std::unique_ptr<T>> FItens;
};

class TiOpcao {
public:
    explicit TiOpcao(const nlohmann::ordered_json* vJson);
    QString ID, Nome, Codigo, Unidade;
    double Quantidade = 0, Preco = 0, Adicional = 0, Total = 0;
};

class TiOpcoes : public TListaIfood<TiOpcao> {
public:
    explicit TiOpcoes(const nlohmann::ordered_json* vJson);   // an array node; none gives an empty list
};

class TiItem {
public:
    explicit TiItem(const nlohmann::ordered_json* vJson);
    QString Id, Nome, Codigo, Unidade;
    double Quantidade = 0, Unitario = 0, Acrescimo = 0, Preco = 0, TotalOpcoes = 0, PrecoTotal = 0;
    QString Observacoes;
    std::unique_ptr<TiOpcoes> Opcoes;   // always present
};

class TiItens : public TListaIfood<TiItem> {
public:
    explicit TiItens(const nlohmann::ordered_json* vJson);
};

class TiCliente {
public:
    explicit TiCliente(const nlohmann::ordered_json* vJson);
    QString ID, Codigo, Nome, Documento;
    int QtdPedidos = 0;
    QString N0800;
};

class TiEntrega {
public:
    explicit TiEntrega(const nlohmann::ordered_json* vJson);
    TDateTime DataHora;
    QString Observacao, Logradouro, Numero, Bairro, Complemento, Referencia, CEP, Cidade, UF;
};

class TiPagamento {
public:
    explicit TiPagamento(const nlohmann::ordered_json* vJson);
    double Valor = 0;
    TTipoPagamento Tipo = TOffline;
    QString Metodo;     // trimmed, upper-cased and translated ("CASH" → "DINHEIRO", …)
    QString Bandeira;
    double Troco = 0;   // the change to give back (changeFor minus the value), 0 without cash
};

class TiPagamentos : public TListaIfood<TiPagamento> {
public:
    explicit TiPagamentos(const nlohmann::ordered_json* vJson);   // the "payments" object node
    double PrePago = 0, Pendente = 0, TotalTroco = 0;
};

class TiCupom {
public:
    explicit TiCupom(const nlohmann::ordered_json* vJson);
    static TiCupom New(const nlohmann::ordered_json* vJson) { return TiCupom(vJson); }
    QString Tipo;   // "IFOOD" or "Loja"
    double Valor = 0;
};

class TiPedido {
public:
    // Parses the order-details text; an empty text or one that is not JSON gives an empty order, one nested
    // too deep raises.
    explicit TiPedido(const QString& strJson);
    static std::unique_ptr<TiPedido> Create(const QString& strJson) { return std::make_unique<TiPedido>(strJson); }

    QString Id, DisplayId;
    TTipoPedido OrderType = TifBalcao;
    TTipoMomento OrderTiming = TAgendado;
    TDateTime CreatedAt, PreparationStart;
    QString ExtraInfo;
    double SubTotal = 0, TaxaEntrega = 0, Acrescimo = 0, Desconto = 0, TotalPedido = 0;
    TDateTime Retirada_DataHora;
    QString Retirada_Observacao;
    TDateTime DTInicioEntrega, DTFimEntrega;
    std::unique_ptr<TiCliente> Cliente;        // none when absent
    std::unique_ptr<TiEntrega> Entrega;        // none when absent
    std::unique_ptr<TiItens> Produtos;         // none when absent
    std::unique_ptr<TiPagamentos> Pagamentos;  // none when absent
    std::vector<TiCupom> Cupons;               // always present
};


// The three values of an order that its polling row keeps beside the raw text: the type, the display id and
// the creation time, each read on its own with its default (TifBalcao, "", the zero date-time) when it is
// missing or unreadable, so an order that the model above refuses for another of its parts still gets
// them. Only the document's first level is looked at. Never raises.
struct TCabecalhoPedido {
    TTipoPedido OrderType = TifBalcao;
    QString DisplayId;
    TDateTime CreatedAt;
};
TCabecalhoPedido LeCabecalhoPedido(const QString& strJson);
