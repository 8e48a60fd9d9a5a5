#pragma once
// Rounding to a number of decimals by ABNT NBR 5891, shared by stock, delivery and integration code.
//
// The value rounded is the decimal number the double stands for (its shortest round-trip decimal form:
// 2.675 is rounded as 2.675, not as 2.67499999999999982236431605997495353221893310546875), and the rule is
// applied on its decimal digits, never on binary arithmetic:
//   - the first discarded digit below 5: the kept digits stay;
//   - above 5, or 5 followed by anything beyond the tolerance: the last kept digit goes up;
//   - 5 followed by nothing (within the tolerance): the last kept digit goes up only when it is odd.
// The tolerance is that of the family's routine: digits from the ninth discarded one on are first rounded
// away, and after a "50" a remainder of at most `delta` (in units of the second discarded digit) counts
// as nothing. Negative values round by their magnitude.
namespace zv {

inline constexpr double ToleranciaABNT = 0.00001;

double ArredondaABNT(double valor, int decimais, double delta = ToleranciaABNT);

} // namespace zv
