#pragma once
// Brazilian taxpayer numbers and postal codes, and phone texts.
//
// CPF (persons, 11 digits) and CNPJ (companies, 14 characters: 12 letters or digits and 2 check digits,
// so the alphanumeric CNPJ is accepted too) are checked by the public modulo-11 rules; a letter counts as
// its character code minus 48. CEP is eight digits. Validation answers a message, empty when the document
// is valid; it never raises. A cleaned text longer than 11 characters is a CNPJ, otherwise a CPF.
#include <QString>

namespace zv {

enum TTipoDocumento : int { docCPF = 0, docCNPJ = 1, docCEP = 6 };

// The validator's message for the text as a document of that kind; empty when valid. An empty document
// is not valid.
QString ValidaDocumento(TTipoDocumento tipo, const QString& texto);
// The text laid out for the kind ("000.000.000-00", "00.000.000/0000-00", "00000-000"), short texts
// padded with zeros on the left; empty for an empty text.
QString FormataDocumento(TTipoDocumento tipo, const QString& texto);

bool EhCNPJ(const QString& texto);                 // more than 11 characters
QString LimpaDocumento(const QString& texto);      // letters and digits only, upper-cased
QString ApenasNumeros(const QString& texto);       // the digits 0 to 9 only
QString RemoverPontuacao(const QString& texto);    // without ". ,-/()"

QString ValidaCNPJ(const QString& texto);
QString ValidaCPF(const QString& texto);
QString ValidaCPFCNPJ(const QString& texto);
QString FormataCNPJ(const QString& texto);
QString FormataCPF(const QString& texto);
QString FormataCPFCNPJ(const QString& texto);
QString FormataCEP(const QString& texto);

// A phone laid out by its length: 8 → "(  )1234-5678", 9 → "(  )91234-5678", 10 → "(11)1234-5678",
// 11 → "(11)91234-5678"; a null QString for any other length. Characters are used as they are.
QString MascaraTelefone(const QString& semPontuacao);
// The phone text from the digits of a text; empty when they are not 8 to 11.
QString FormataTelefoneTexto(const QString& texto);

} // namespace zv
