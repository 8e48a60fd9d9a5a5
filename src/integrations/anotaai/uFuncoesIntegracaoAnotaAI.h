#pragma once
// The client side of the Anota AI partner API: every request with the same base address, headers and
// time-out, the fetch and the acceptance of one order, and loading the partner token. A failed request
// never reaches the caller as an error: the routines answer an empty text, or False with an error text.
//
// The base address is the setting [anotaai] url_base (an https address; plain http only for a loopback
// host, so tests and fakes can use it and nothing else can). Order ids become one percent-encoded path
// segment; an id holding "/", ".." or a control character is refused without a request.
#include "integrations/anotaai/DTOAnotaAIResposta.h"
#include "persistence/zvRequest.h"
#include "platform/Configuracoes.h"

#include <QString>

namespace zv {
inline const Configuracao cfgAnotaAiUrl{"anotaai", "url_base", "https://api-parceiros.anota.ai/partnerauth"};
// Connect and answer time-out of every request, in milliseconds.
inline const Configuracao cfgAnotaAiTempoLimite{"anotaai", "tempo_limite_ms", "15000"};
} // namespace zv

// A new request for the resource: base address of the settings, JSON content and accept types, the
// token of DMAnotaAI in "Authorization" as it stands (none when blank), the time-out, HTTP 500 as an
// answer. Raises ERequisicao when the base address is not an https one (or http on a loopback host).
izvRequestPtr NovaRequisicaoAnotaAI(const QString& Resource);

// Makes DMAnotaAI once (owned by the application object), then loads its token from the key/value
// setting "anotaai"/"token" (empty when absent). Database errors reach the caller.
void CarregarTokenAnotaAI();

// The JSON text of the order ("info" of the answer to "/ping/get/" + id) exactly as received, or "" for
// a blank or refused id, an answer other than 200 or a failed request.
QString ObterPedidoAnotaAIJson(const QString& Id);
// The same, also stored on the local order row; a failed fetch leaves the stored text alone.
QString ObterEGuardarPedidoAnotaAI(const QString& Id);
// Accepts the order ("/order/accept/" + id, POST). True only for an HTTP 200 whose "success" is true.
// Otherwise False with Erro: the partner's message of a refusal inside a 200 (the body when it has
// none), the whole body of another status, the request's error, or the refusal of the id; a blank id
// gives False with an empty Erro and no request.
bool AceitarPedidoAnotaAI(const QString& Id, QString& Erro);

namespace zv::anotaai {
// The reason an order id cannot go into a path ("" when it can).
QString ProblemaIdPedido(const QString& Id);
// Whether a base address may be used: https with a host, or http on 127.0.0.0/8, ::1 or localhost.
bool EnderecoBasePermitido(const QString& aUrl);
} // namespace zv::anotaai
