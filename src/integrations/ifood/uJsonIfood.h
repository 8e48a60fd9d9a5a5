#pragma once
// Readers of the merchant API's JSON answers, with the defaults the platform's answers need: a missing
// key, a JSON null or another kind of value read as nothing, numbers may come as text. The order and
// the store status both read through them.
#include "persistence/json/zvJsonExterno.h"
#include "persistence/values/zvExcecao.h"

#include <QString>

#include <nlohmann/json.hpp>

// A JSON value of another kind than the one asked for (an object where an array belongs, …).
class EInvalidCast : public Exception {
public:
    EInvalidCast() : Exception(QStringLiteral("Invalid class typecast")) {}
};

namespace zv::ifood {
using json = nlohmann::ordered_json;
const json* Membro(const json* no, const char* chave);        // none when no object, missing or null
QString Texto(const json* no, const char* chave);             // "" by default; numbers as written
double Numero(const json* no, const char* chave);             // 0 by default; numeric text accepted
bool Booleano(const json* no, const char* chave);             // false by default
const json* Objeto(const json* no, const char* chave);        // an object member or none
const json* Lista(const json* no, const char* chave);         // an array member or none
const json& ComoObjeto(const json& v);                        // the node itself; EInvalidCast when no object
} // namespace zv::ifood
