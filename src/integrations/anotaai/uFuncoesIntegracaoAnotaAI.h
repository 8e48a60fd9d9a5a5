#pragma once
// The Anota AI integration, run on the main thread from the main window's timer:
// - the client side of the partner API: every request with the same base address, headers and time-out,
//   the fetch and the acceptance of one order, and loading the partner token. A failed request never
//   reaches the caller as an error: the routines answer an empty text, or False with an error text;
// - the validation of an order against the local products and payment methods, and its import as a
//   local delivery in one transaction;
// - the switch at start-up and the poll of the order list, which keeps one local row per order and
//   accepts and imports new orders when automatic acceptance is on.
//
// The base address is the partner host of the setting [anotaai] url_base (scheme, host and port: an https
// address; plain http only for a loopback host, so tests and fakes can use it and nothing else can)
// followed by the API's path "/partnerauth", which the program adds unless the setting already ends with
// it. It has no built-in value: while it is empty the integration is not configured, says so in the log
// and sends nothing. Order ids become one
// percent-encoded path segment; an id holding "/", ".." or a control character is refused without a
// request.
#include "integrations/anotaai/DTOAnotaAI.h"
#include "integrations/anotaai/DTOAnotaAIResposta.h"
#include "persistence/requests/zvRequest.h"
#include "platform/Configuracoes.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zv {
inline const Configuracao cfgAnotaAiUrl{"anotaai", "url_base", ""};
// Connect and answer time-out of every request, in milliseconds.
inline const Configuracao cfgAnotaAiTempoLimite{"anotaai", "tempo_limite_ms", "15000"};
} // namespace zv

// Whether [anotaai] url_base holds an address (not whether the address is allowed).
bool AnotaAIConfigurado();
// The base address of every request: [anotaai] url_base, trimmed, followed by "/partnerauth" unless its
// path already ends with it ("" when not configured).
QString EnderecoBaseAnotaAI();
// The message of an integration without a base address.
QString MensagemAnotaAINaoConfigurado();

// A new request for the resource: base address of the settings, JSON content and accept types, the
// token of DMAnotaAI in "Authorization" as it stands (none when blank), the time-out, HTTP 500 as an
// answer. Raises ERequisicao when no base address is configured or it is not an https one (or http on
// a loopback host).
izvRequestPtr NovaRequisicaoAnotaAI(const QString& Resource);

// Makes DMAnotaAI once (owned by the application object), then loads its token from the key/value
// setting "anotaai"/"token" (empty when absent). Database errors reach the caller.
void CarregarTokenAnotaAI();

// The JSON text of the order ("info" of the answer to "/ping/get/" + id) exactly as received, or "" for
// a blank or refused id, an answer other than 200 or a failed request.
QString ObterPedidoAnotaAIJson(const QString& Id);
// The same; when no order comes back from a request, Erro says why (the status and the start of the body,
// or the request's error). Erro stays empty for a blank or refused id, which is never asked for.
QString ObterPedidoAnotaAIJson(const QString& Id, QString& Erro);
// The same, also stored on the local order row; a failed fetch leaves the stored text alone.
QString ObterEGuardarPedidoAnotaAI(const QString& Id);
// Accepts the order ("/order/accept/" + id, POST). True for an HTTP 200 whose body does not say
// "success": false (a body without "success", an empty one, or JSON that is no object - null, [], true -
// is an acceptance; Erro stays empty). Otherwise False with Erro: the partner's message of a refusal
// inside a 200 (the body when it has none, or when the body is not JSON at all), the whole body of another
// status, the request's error, or the refusal of the id; a blank id gives False with an empty Erro and no
// request.
bool AceitarPedidoAnotaAI(const QString& Id, QString& Erro);

// ---- validation and import ----

// The "anotaai" settings of the key/value table that a poll and its imports use. Read fresh for every
// poll: a user may change them between two polls.
struct TConfigAnotaAI {
    bool AceiteAutomatico = false;
    // Local payment-method codes of cash, Pix and the platform's online wallets (0: not linked).
    int PagamentoDinheiro = 0;
    int PagamentoPix = 0;
    int PagamentoOnline = 0;
};
// All of them in one statement. Database errors reach the caller.
TConfigAnotaAI LerConfigAnotaAI();

// True with Erros empty when every line, add-on and payment of the order is linked to a local product
// or payment method (a product counts exactly when ProdutoExiste finds it, so one whose group is
// missing or null does not; a payment code counts only when that method exists), every line has a
// quantity from 0.0001 to 1e9 and every add-on one in that range, 0 or none ("Quantidade Inválida: " and
// its name otherwise) and every amount
// (order total, delivery fee, discounts, line and add-on totals, add-on prices, payment values and
// change) is at most 1e9 either way ("Valor Inválido: " and the line's, add-on's or payment's name, or
// "Total do Pedido", "Taxa de Entrega", "Desconto"); otherwise False and Erros holds the warnings under
// their header, one per line (CR LF). Database errors reach the caller.
// Products (lines and add-ons) and payment methods are read in one statement, the settings in another.
bool ValidarPedidoAnotaAI(const TAnotaAI_Order& Order, QString& Erros);
// A payment of the order resolved to its local method and that method's description.
struct TPagamentoVinculado {
    int Codigo = 0;
    QString Descricao;
};
// What a validation that passed found, for the import that follows it: the order's payments, in order.
struct TVinculosAnotaAI {
    std::vector<TPagamentoVinculado> Pagamentos;
};
// The same; when it answers True and Vinculos is given, Vinculos holds the payments' methods.
bool ValidarPedidoAnotaAI(const TAnotaAI_Order& Order, QString& Erros, TVinculosAnotaAI* Vinculos);
// The same with the settings already read (the payments' mapping is taken from Config).
bool ValidarPedidoAnotaAI(const TAnotaAI_Order& Order, QString& Erros, TVinculosAnotaAI* Vinculos, const TConfigAnotaAI& Config);
// Writes a validated order as one local delivery with its customer, items, add-ons (with their stock
// exits), partial payments and change, and marks its local row imported - all in one transaction, under
// the order's lock, after checking again that the row exists and has no delivery yet (then nothing is
// written). On failure nothing of it stays and the error is raised.
void ImportarPedidoAnotaAI(const TAnotaAI_Order& Order);
// The same, with the payments' methods of the validation just made (read again, settings included, when
// null or not matching the order's payments), and Check, when not empty, written as the row's _check together with
// the import's marks (an order accepted right before; also when another copy of the program imported
// it meanwhile).
void ImportarPedidoAnotaAI(const TAnotaAI_Order& Order, const TVinculosAnotaAI* Vinculos, const QString& Check);

// ---- switch and poll ----

// True when the setting "anotaai"/"ativo" is true and the base address is configured; then the data
// module is made and the token loaded. An active integration without a base address is logged as not
// configured and answers False. Database errors reach the caller.
bool AtivarAnotaAI();
// Polls the order list from page Pagina (nothing below 1) to the last page, page after page; the
// settings are read once for the whole poll, with its first listed order. Each order
// is handled on its own: its failure is stored on its row and logged once, and the others go on. Stops
// at an empty page, at an answer for another page than the one asked for, and after the last page by
// count and limit. A list request that fails (no answer, a status other than 200, an answer that is not
// a JSON object, or one whose "success" is false) raises, so the caller shows a failed poll; a 200
// without "success" is read as a page. Not configured: logs that and does nothing.
void ConsultarPedidosAnotaAI(int Pagina);
// Refreshes the local row of one listed order (never a row that holds "3"). The order is fetched only when
// the row does not hold the entry yet: a new entry, another updatedAt, code, state, origin or channel, no
// updatedAt, no order text on the row, or a refresh that failed - or when its acceptance or import is due,
// which works on the order as just fetched. With automatic acceptance
// (Config) it then accepts a new order ("0"), validates it and imports it, and imports an order this
// program accepted (its own mark, never anotaaipedido.aceito) that the partner lists as accepted and that
// has no delivery yet, once its products and payments are linked. An order accepted on the platform by
// anyone else is only refreshed. Errors of the refresh reach the caller.
void AtualizarPedidoAnotaAI(const TAnotaAI_Doc& Doc, const TConfigAnotaAI& Config);
// Fetches the order again (a fetch that fails leaves everything to the next poll), accepts it when its
// row is new ("0"), then validates it (reading the settings itself) and imports it when it has no
// delivery and is new or was accepted by this program; the warnings of an order that cannot be imported
// stay on its row. Every failure (fetch, warnings, acceptance, import) is stored on the row and logged
// when it differs from the one stored; success clears it. Raises nothing for the order itself.
void AceitarEImportarPedidoAnotaAI(const QString& Id);

namespace zv::anotaai {
// The readable state of a partner code ("0" → "Em análise" …); ok false for a number outside -2 to 6.
QString StatusDoCheck(const QString& Check, bool* ok = nullptr);
// The header of the validation's warnings.
extern const QString CabecalhoAdvertencias;
// Serialises the work on one order id across connections until the outermost transaction ends.
// OutrasChaves are further advisory lock keys taken in the same statement, after the order's, in order.
void TravaPedidoAnotaAI(const QString& Id, const QStringList& OutrasChaves = {});
// The reason an order id cannot go into a path ("" when it can).
QString ProblemaIdPedido(const QString& Id);
// Whether an amount of an order (a total, the fee, a discount, a price, a payment, change) is one the
// import takes: finite and at most 1e9 either way.
bool ValorValido(double v);
// Whether a base address may be used: https with a host, or http on 127.0.0.0/8, ::1 or localhost.
bool EnderecoBasePermitido(const QString& aUrl);
} // namespace zv::anotaai
