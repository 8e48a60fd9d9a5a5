#pragma once
// The pieces of the kitchen note that delivery items and table-order items share: what counts as blank,
// trimming, the lowering of add-on names, the quantity text, and the cleaning of outside texts.
#include <QString>

namespace zv::obs {

inline const QString QuebraLinha = QStringLiteral("\r\n");
inline const QString Recuo = QStringLiteral("        ");   // eight blanks before an option or add-on line
inline const QString PrefixoAcrescimoPadrao = QStringLiteral("ACRESC:");
inline const QString RotuloObs = QStringLiteral("OBS: ");
inline const QString RotuloOpcoes = QStringLiteral("OPÇÕES: ");

// Empty, or made only of characters with codes 0 to 32.
bool EhBranco(const QString& aTexto);
// Without the characters of codes 0 to 32 at both ends.
QString Apara(const QString& aTexto);
// The letters A to Z lowered; every other character (accented capitals included) unchanged.
QString MinusculasAZ(const QString& aTexto);
// Shortest decimal text with at most 15 significant digits, no thousands separator, the shop's decimal
// separator, no decimal part for a whole number (1; 1,5; 0,5; -2).
QString TextoQuantidade(double aValor);
// Texts that come from the delivery platforms may carry line breaks and other control characters; in the
// note they would start lines of their own (a forged "OBS:" or add-on line on the kitchen ticket). Each
// control character (and each Unicode line or paragraph separator) becomes a blank, so the text stays on
// its own line and keeps its length.
QString SemControles(const QString& aTexto);
// The heading of the add-on part: the configured text as it stands, or "ACRESC:" when it is blank.
QString PrefixoAcrescimo(const QString& aConfigurado);

} // namespace zv::obs
