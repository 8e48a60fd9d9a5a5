#pragma once
// The field forms of the document and phone helpers, run when the user leaves a register's field.
class TField;

// The exit check of a CPF/CNPJ field: an invalid document shows the validator's message and gives false
// (the field stays as typed); a valid one is written back formatted when the dataset is being edited or
// inserted, and gives true.
bool VerificaDocumentoCampo(TField& campo);
// Rewrites a phone field by its length without punctuation (8 to 11 characters) while the dataset is
// being edited or inserted; any other length leaves it unchanged.
void FormatarTelefone(TField& campo);
