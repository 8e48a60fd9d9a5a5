#pragma once
// The file form of records and envelopes: JSON text saved beside the program in the shop's 8-bit code
// page, and text files read back with their byte-order mark honoured.
#include "persistence/values/zvExcecao.h"

#include <QString>

namespace zv::json {

// A file that cannot be created, written or read.
class EArquivoJson : public Exception {
public:
    using Exception::Exception;
};

// Writes aJson, then a CR LF, in Windows-1252 (characters it lacks become "?") to the file
// aNome + "_" + the current local time as "dd_mm_yyyy-hh_nn" + ".json" in the program folder, replacing
// it; returns the file name without the folder. Raises EArquivoJson when the file cannot be written.
QString SalvaJsonNaPasta(const QString& aNome, const QString& aJson);

// The whole text of a file: UTF-8, UTF-16 LE or UTF-16 BE after their byte-order mark, else
// Windows-1252. Raises EArquivoJson when the file cannot be read.
QString LeTextoArquivo(const QString& aCaminho);

} // namespace zv::json
