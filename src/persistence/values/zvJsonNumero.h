#pragma once
// Number text of the JSON form: the "general" float form of the family's desktop programs, fixed to
// the "en_US" conventions (decimal point, no thousands separator) whatever the machine's locale.
//
// Up to 15 significant digits, trailing zeros dropped, no decimal point for whole values; exponent form
// ("1E15", "1.5E-7": upper-case E, no "+", no leading zeros) when the value needs more than 15 integer
// digits or is below 0.0001. This is not C's %g, which writes "1e+15" and "1e-05".
// The few doubles next to the largest one, which 15 digits would round past the double range, are
// written with the digits that read back as themselves ("1.7976931348623157E308"), so every number
// written reads back.
#include <QString>
#include <cstdint>
#include <string>

namespace zv::json {

// Appends the general form of `valor` to `saida`. NaN and the infinities have no JSON number form:
// they are written as null, so the text stays valid JSON.
void EscreveReal(std::string& saida, double valor, char separador = '.');

// The same for a fixed-point amount held as an integer scaled by 10,000 (the currency type).
void EscreveMoedaEscalada(std::string& saida, std::int64_t escalado, char separador = '.');

// Convenience forms returning text.
QString FormataReal(double valor, char separador = '.');
QString FormataMoedaEscalada(std::int64_t escalado, char separador = '.');

// Whether `valor` has a number form (NaN and infinities have none).
bool RealEscrevivel(double valor);

} // namespace zv::json
