#pragma once
// The iFood store status as the merchant API answers it and as integracao.statusloja keeps it: a JSON
// array whose first element carries the state, a message with title and subtitle, and the validations
// with their own messages. The records hold copies of the values, never the JSON document.
#include "integrations/ifood/uJsonIfood.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

// One message of the status: "title" and "subtitle".
struct TiMensagem {
    QString Titulo;
    QString SubTitulo;

    // From a "message" object; no object gives an empty title and subtitle.
    static TiMensagem New(const nlohmann::ordered_json* vJson);
};

class TiStatusLoja {
public:
    QString Status;     // "state": "OK", "WARNING", "CLOSED", "ERROR", …
    QString Titulo;     // "message"."title"
    QString SubTitulo;  // "message"."subtitle"
    std::vector<TiMensagem> Mensagens;   // one per element of "validations", from its "message"

    // From a status array; no node gives an empty status. An empty array raises "Argument out of range";
    // a first element that is not an object raises EInvalidCast.
    static std::unique_ptr<TiStatusLoja> Create(const nlohmann::ordered_json* vJson);
    // From the stored text: a text that is not JSON (the empty text included) gives an empty status; JSON
    // that is not an array raises EInvalidCast.
    static std::unique_ptr<TiStatusLoja> New(const QString& vJson);
};
