#pragma once
// The version record of the family's executables, our stand-in for the version resources of the Windows
// builds: the same texts (CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright,
// LegalTrademarks, OriginalFilename, ProductName, ProductVersion, Comments), one "Key=value" line each,
// in UTF-8.
//
// The record lives in the executable itself, as an ELF note (section ".note.quorvane.versao", note
// name "Quorvane", type 1) that the build writes into our own program (cmake/VersaoExecutavel.cmake),
// or, for executables that cannot carry a note (scripts, tools of other makers), beside it in the file
// "<executable>.versao". The note wins when both exist.
//
// On this system an executable of the family is a regular file with an execute bit and a version
// record; its name carries no ".exe".
#include <QHash>
#include <QString>

namespace zv {

inline constexpr const char* SecaoNotaVersao = ".note.quorvane.versao";
inline constexpr const char* NomeNotaVersao = "Quorvane";
inline constexpr unsigned TipoNotaVersao = 1;
inline constexpr const char* ExtensaoRegistroVersao = ".versao";

// Keys in lower case (the look-up ignores case, as the version functions of the original do).
using TRegistroVersao = QHash<QString, QString>;

// The record of `arquivo`; empty when it has none or cannot be read. Never raises.
TRegistroVersao LeRegistroVersao(const QString& arquivo);
// Parses "Key=value" lines (blank lines and lines without "=" are skipped; the first "=" splits).
TRegistroVersao AnalisaRegistroVersao(const QByteArray& texto);
// The sidecar file of an executable.
QString ArquivoRegistroVersao(const QString& executavel);

// A regular file with an execute bit and a version record.
bool EhExecutavelDaFamilia(const QString& arquivo);

// Moves an executable together with its sidecar record (when it has one). The target must not exist.
bool MoveExecutavel(const QString& origem, const QString& destino);
// Deletes an executable and its sidecar record. True when the executable is gone afterwards.
bool RemoveExecutavel(const QString& arquivo);

// The running executable's file (tests point it at a file of their own; empty restores the default).
QString ArquivoExecutavelAtual();
void DefineExecutavelAtual(const QString& arquivo);

} // namespace zv
