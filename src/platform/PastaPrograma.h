#pragma once
// The program folder: where the log, "LOG", "Sons", arquivo.ini, the settings file, the updater and the
// downloads live. It is the executable's folder unless a test (or QUORVANE_PASTA) points it elsewhere.
#include <QString>

namespace zv {

QString PastaPrograma();                       // without a trailing separator
void DefinePastaPrograma(const QString& pasta); // empty restores the default
QString CaminhoNaPasta(const QString& nome);   // PastaPrograma() + "/" + nome
QString NomeExecutavel();                      // the executable's base name without extension

} // namespace zv
