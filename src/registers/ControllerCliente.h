#pragma once
// Customers of imported orders and the default final consumer.
#include "config/uControllerComum.h"
#include "registers/DTOCliente.h"

#include <QString>

#include <memory>

namespace controller::cliente {

std::shared_ptr<izvDAO<TCliente>> GetDao();

// The code of the customer of an imported order, found or inserted; the routine owns the record.
// With a non-blank AnotaAi_Id (compared as it stands, blanks included) the customer is looked up by
// that id alone; otherwise by name, street and number all equal (cut to 65, 41 and 20 characters).
// A customer found keeps its name, phones, documents and city; its address (AtualizarEnderecoCliente)
// takes the record's unless the order is a pickup or the record's six address fields are all blank, so
// an order that brings no address leaves the stored one alone, while one that brings part of it (a
// district or a number without a street) replaces the whole stale address. A customer not found is
// inserted with the city of GetCodCidade(Uf, Nomecidade).
// The look-up reads cliente alone, so a customer whose city is missing from cidade is still found.
// One transaction scope (a savepoint inside the caller's), holding a lock on the customer's identity
// for the rest of the outermost transaction, so two importers never insert the same customer twice.
// Errors (database, no issuer when no city matches) reach the caller and leave nothing behind.
int LocalizarOuInserirCliente(std::unique_ptr<TCliente> Cliente);
// The same for a caller whose transaction already holds the advisory lock of ChaveTravaCliente(record)
// (TravaDoChamador true): the lock is not asked for again; Retirada: the order is picked up at the
// shop, whose address it may carry, so a customer found keeps the stored one. False and false is the
// routine above.
int LocalizarOuInserirCliente(std::unique_ptr<TCliente> Cliente, bool TravaDoChamador, bool Retirada = false);
// The key of the advisory lock (pg_advisory_xact_lock(hashtextextended(key, 0))) that serialises the
// find-or-insert of that customer's identity: its Anota AI id, or its name, street and number.
QString ChaveTravaCliente(const TCliente& Cliente);

// Writes Bairro, Logradouro, Numero, Cep, PontoReferencia and Complemento of the record into the
// customer CodCliente (cut to 41, 41, 20, 9, 41 and 40 characters); nothing else changes. No row with
// that code is no error.
void AtualizarEnderecoCliente(int CodCliente, const TCliente& Cliente);

// The code of the customer named exactly "Consumidor Final", inserted with the issuer's city when
// missing (also when the stored one's city is missing from cidade it is found, never inserted again).
// Every failure becomes "Erro ao Obter Consumidor Final - " and the cause.
int GetConsumidorFinal();

} // namespace controller::cliente
