#pragma once
// Unpacking of the family's update packages (zip) into the program folder.
//
// The whole archive is checked before anything is written: an entry that would land outside the
// folder (absolute, "..", a drive letter, a backslash path, a NUL) or that is a symbolic link refuses
// the package. Every file is first written whole beside its place, with the mode bits the archive
// recorded for it (permission bits only; entries without Unix attributes get 0644, or 0755 when their
// name is in `executaveis`), and only when all are written do they take their places, so a damaged
// archive leaves the folder as it was.
#include <QString>
#include <QStringList>
#include <functional>

namespace zv {

struct TOpcoesPacote {
    // File names (without folder) that are executables even when the archive records no mode bits.
    QStringList executaveis;
    // Runs when every file is written and before the first one takes its place; false (with the
    // reason) stops and leaves the folder as it was.
    std::function<bool(QString& erro)> antesDeGravar;
};

// False, with the reason in `erro`, when the file is not a valid zip archive, an entry is refused or
// could not be written, or a file could not take its place (those placed before it stay).
bool ExtraiPacoteZip(const QString& arquivoZip, const QString& pasta, QString& erro, const TOpcoesPacote& opcoes = {});

// The path inside `pasta` an archive entry names, or empty when it would land anywhere else.
QString DestinoSeguroNoPacote(const QString& pasta, const QString& nome);

} // namespace zv
