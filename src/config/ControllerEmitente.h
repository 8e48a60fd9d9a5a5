#pragma once
// The issuer look-ups other code needs: its city code (default city of new customers) and its tax
// number (sent to the family's cloud API).
#include "config/DTOEmitente.h"
#include "config/uControllerComum.h"

#include <QString>

#include <memory>

namespace controller::emitente {

std::shared_ptr<izvDAO<TEmitente>> GetDao();

// codcidade of the first issuer row (EmpresaId filters only on MySQL). Raises "Argument out of range"
// when there is no issuer, or when its city has no row in cidade (the join then yields nothing).
int GetCodCidadeEmitente(int EmpresaId);
// cnpjcpf of the first issuer row, as stored (with or without punctuation); raises like the above.
QString GetCnpjCpfEmitente();

// Hands GetCnpjCpfEmitente to the request wrapper, whose cloud-API set-up sends the issuer's document.
// The request wrapper sits below this layer, so the program calls this once at start-up, before the
// first cloud request (tests that send cloud requests call it too).
void RegistraEmitenteNaApiNuvem();

} // namespace controller::emitente
