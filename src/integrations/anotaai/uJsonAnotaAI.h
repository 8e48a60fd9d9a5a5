#pragma once
// Reading the Anota AI partner API's JSON into the record classes of the integration.
//
// The platform does not always send what its documentation shows: numbers arrive as text ("25.99") or
// as numbers, keys are missing, null or empty ("", [], {}), lists hold stray values. The reader takes
// what it can and never raises for the shape of a value, so one odd field never costs an order:
// - a key fills the property whose Campo column (the JSON key) equals it without regard to case;
//   unknown keys are ignored, a missing key leaves the property as it was;
// - text properties take strings as they are, numbers in the JSON form ("30.5", whatever the machine's
//   or the shop's decimal separator), true/false, and objects or arrays as their JSON text; null is "";
// - numeric properties take numbers, or text holding a number with "." ("25.99", " 3 "); anything else
//   is 0; Boolean properties take true/false, numbers (not 0) and the texts "true"/"1";
// - a nested record is filled from an object, a list gets one new record per object of an array;
//   any other value leaves them empty.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvTipos.h"

#include <QString>
#include <nlohmann/json.hpp>

namespace zv::anotaai {

using Json = nlohmann::ordered_json;

// Parses the text and fills the record from the object in it. False (the record unchanged) when the
// text is not a JSON object; aEhJson, when given, then tells whether it is JSON at all (null, [], true).
bool PreencheDeJson(TzvEntidade& aRegistro, const QString& aJson, bool* aEhJson = nullptr);
void PreencheDeObjeto(TzvEntidade& aRegistro, const Json& aObjeto);

// The text a JSON value gives a text property (see above).
QString TextoDoValor(const Json& aValor);
// The JSON text of a value (UTF-8 decoded; invalid UTF-8 inside strings replaced).
QString TextoJson(const Json& aValor);

// An ISO 8601 date and time of the platform ("2024-05-10T18:30:00.000Z", without fraction, with an
// offset or none) as the computer's local time; a zero date when the text is blank or not such a date
// (ok false then).
TDateTime DataHoraLocal(const QString& aTexto, bool* ok = nullptr);

} // namespace zv::anotaai
