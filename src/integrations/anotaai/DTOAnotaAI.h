#pragma once
// What the Anota AI partner API sends: one page of the order list with its entries, and one whole order
// with its buyer, delivery address, lines with their add-ons, payments and discounts. Read from the
// platform's JSON by Parse (uJsonAnotaAI.h: keys without regard to case, odd shapes tolerated); never
// stored as such. Each record owns its nested records and lists.
#include "integrations/anotaai/uJsonAnotaAI.h"
#include "persistence/mapping/zvEntidade.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "registers/DTOCliente.h"

#include <QString>

#include <memory>

// One entry of the order list.
struct TAnotaAI_Doc : TzvEntidade {
    ZV_ENTIDADE(TAnotaAI_Doc)
    ZV_PROP(QString, _Id,          Campo("_id", "", ""))
    ZV_PROP(QString, Check,        Campo("check", "", ""))
    ZV_PROP(QString, From,         Campo("from", "", ""))
    ZV_PROP(QString, SalesChannel, Campo("salesChannel", "", ""))
    ZV_PROP(QString, UpdatedAt,    Campo("updatedAt", "", ""))
};

// One page of the order list (the "info" object of the list answer).
struct TAnotaAI_ConsultaPedido : TzvEntidade {
    ZV_ENTIDADE(TAnotaAI_ConsultaPedido)
    ZV_PROP(TObjectList<TAnotaAI_Doc>, Docs, Campo("docs", "", ""))
    ZV_PROP(int, Count,       Campo("count", "", ""))
    ZV_PROP(int, Limit,       Campo("limit", "", ""))
    ZV_PROP(int, CurrentPage, Campo("currentpage", "", ""))

    bool Parse(const QString& psJSON) { return zv::anotaai::PreencheDeJson(*this, psJSON); }
    // The number of the page after this one (by the page number of the answer), -1 after the last.
    int GetNextPage() const;
};

struct TAnotaAI_Customer : TzvEntidade {
    ZV_ENTIDADE(TAnotaAI_Customer)
    ZV_PROP(QString, Id,                           Campo("id", "", ""))
    ZV_PROP(QString, Name,                         Campo("name", "", ""))
    ZV_PROP(QString, Phone,                        Campo("phone", "", ""))
    ZV_PROP(QString, TaxPayerIdentificationNumber, Campo("taxPayerIdentificationNumber", "", ""))
};

struct TAnotaAI_DeliveryAddress : TzvEntidade {
    ZV_ENTIDADE(TAnotaAI_DeliveryAddress)
    ZV_PROP(QString, FormattedAddress, Campo("formattedAddress", "", ""))
    ZV_PROP(QString, State,            Campo("state", "", ""))
    ZV_PROP(QString, City,             Campo("city", "", ""))
    ZV_PROP(QString, Neighborhood,     Campo("neighborhood", "", ""))
    ZV_PROP(QString, StreetName,       Campo("streetName", "", ""))
    ZV_PROP(QString, StreetNumber,     Campo("streetNumber", "", ""))
    ZV_PROP(QString, PostalCode,       Campo("postalCode", "", ""))
    ZV_PROP(QString, Reference,        Campo("reference", "", ""))
    ZV_PROP(QString, Complement,       Campo("complement", "", ""))
};

// One add-on of an order line.
struct TAnotaAI_SubItems : TzvEntidade {
    ZV_ENTIDADE(TAnotaAI_SubItems)
    ZV_PROP(QString, Name,       Campo("name", "", ""))
    ZV_PROP(double,  Quantity,   Campo("quantity", "", ""))
    ZV_PROP(QString, ExternalId, Campo("externalId", "", ""))
    ZV_PROP(double,  Price,      Campo("price", "", ""))
    ZV_PROP(double,  Total,      Campo("total", "", ""))
};

// One order line; ExternalId is the local product code as text.
struct TAnotaAI_Items : TzvEntidade {
    ZV_ENTIDADE(TAnotaAI_Items)
    ZV_PROP(QString, _Id,        Campo("_id", "", ""))
    ZV_PROP(int,     Id,         Campo("id", "", ""))
    ZV_PROP(QString, Name,       Campo("name", "", ""))
    ZV_PROP(double,  Quantity,   Campo("quantity", "", ""))
    ZV_PROP(QString, ExternalId, Campo("externalId", "", ""))
    ZV_PROP(QString, InternalId, Campo("internalId", "", ""))
    ZV_PROP(double,  Price,      Campo("price", "", ""))
    ZV_PROP(double,  Total,      Campo("total", "", ""))
    ZV_PROP(TObjectList<TAnotaAI_SubItems>, SubItems, Campo("subItems", "", ""))
    ZV_PROP(QString, Observation, Campo("observation", "", ""))
};

// One payment. Value is the amount as text with "." (a number sent as such keeps that form).
struct TAnotaAI_Payments : TzvEntidade {
    ZV_ENTIDADE(TAnotaAI_Payments)
    ZV_PROP(QString, Name,         Campo("name", "", ""))
    ZV_PROP(QString, Code,         Campo("code", "", ""))
    ZV_PROP(QString, Value,        Campo("value", "", ""))
    ZV_PROP(QString, CardSelected, Campo("cardSelected", "", ""))
    ZV_PROP(QString, ExternalId,   Campo("externalId", "", ""))
    ZV_PROP(double,  ChangeFor,    Campo("changeFor", "", ""))
    ZV_PROP(bool,    PrepaId,      Campo("prepaid", "", ""))
};

struct TAnotaAI_Discounts : TzvEntidade {
    ZV_ENTIDADE(TAnotaAI_Discounts)
    ZV_PROP(double,  Amount, Campo("amount", "", ""))
    ZV_PROP(QString, Tag,    Campo("tag", "", ""))
    ZV_PROP(QString, Target, Campo("target", "", ""))
};

// One whole order (the "info" object of the answer to "/ping/get/"). It always has a buyer and an
// address record, empty when the JSON has none.
struct TAnotaAI_Order : TzvEntidade {
    ZV_ENTIDADE(TAnotaAI_Order)
    ZV_PROP(QString,                         _id,                      Campo("_id", "", ""))
    ZV_PROP(QString,                         Id,                       Campo("id", "", ""))
    ZV_PROP(int,                             Check,                    Campo("check", "", ""))
    ZV_PROP(QString,                         CreatedAt,                Campo("createdAt", "", ""))
    ZV_PROP(TAnotaAI_Customer,               Customer,                 Campo("customer", "", ""))
    ZV_PROP(TAnotaAI_DeliveryAddress,        DeliveryAddress,          Campo("deliveryAddress", "", ""))
    ZV_PROP(double,                          DeliveryFee,              Campo("deliveryFee", "", ""))
    ZV_PROP(TObjectList<TAnotaAI_Discounts>, Discounts,                Campo("discounts", "", ""))
    ZV_PROP(TObjectList<TAnotaAI_Items>,     Items,                    Campo("items", "", ""))
    ZV_PROP(QString,                         Observation,              Campo("observation", "", ""))
    ZV_PROP(TObjectList<TAnotaAI_Payments>,  Payments,                 Campo("payments", "", ""))
    ZV_PROP(int,                             ShortReference,           Campo("shortReference", "", ""))
    ZV_PROP(QString,                         Time_Max,                 Campo("time_max", "", ""))
    ZV_PROP(double,                          Total,                    Campo("total", "", ""))
    ZV_PROP(QString,                         Type,                     Campo("type", "", ""))
    ZV_PROP(QString,                         PreparationStartDateTime, Campo("preparationStartDateTime", "", ""))

    bool Parse(const QString& psJSON) { return zv::anotaai::PreencheDeJson(*this, psJSON); }

    // A new customer record from the buyer and the delivery address, for LocalizarOuInserirCliente.
    std::unique_ptr<TCliente> GetClienteLocalizar() const;
    // One line per card, cash or Pix payment, each ending with CR LF: "Cartão: " and the card,
    // "Dinheiro - Troco: " and the change in the shop's currency format (or "Não Precisa"), "PIX".
    QString getDescricaoPagamento() const;
    // The sum of the discounts.
    double TotalDesconto() const;
};
