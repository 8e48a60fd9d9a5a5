#pragma once
// JSON received from outside (the platforms' answers, payloads other programs stored) read with
// nlohmann::ordered_json, refusing documents nested deeper than the program ever needs. nlohmann parses
// without recursion, but writing, copying and comparing a value recurse once per level, so a hostile
// answer a few tens of thousands of levels deep would end the program on the first of them.
#include "persistence/json/zvJsonData.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <string_view>

namespace zv::json {

// The deepest nesting of arrays and objects accepted: the record mapper's own limit.
inline constexpr int ProfundidadeMaximaExterna = TJsonData::ProfundidadeMaxima;

// Whether the text opens more than `limite` arrays and objects inside one another (brackets inside
// strings do not count). A quick scan that does not check the rest of the syntax.
bool AninhamentoExcede(std::string_view utf8, int limite = ProfundidadeMaximaExterna);

// The parsed document, or a discarded value (is_discarded()) when the text is not JSON or nests
// deeper than the limit; never raises. aErro, when given, says why it was discarded (empty otherwise).
nlohmann::ordered_json LeJsonExterno(std::string_view utf8, QString* aErro = nullptr);
nlohmann::ordered_json LeJsonExterno(const QString& aTexto, QString* aErro = nullptr);

// A number from outside as an int: the whole part, the ends of the int range for anything beyond them,
// and 0 for NaN, so no count or code a peer sends can overflow the conversion.
int InteiroSaturado(double aValor);

} // namespace zv::json
