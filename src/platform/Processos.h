#pragma once
// Processes of the family's programs: start by full path with an argument list (never through a
// shell or a search path), and the list and termination of running copies, limited to executables
// that live in our program folder, so no other program of the machine is ever touched.
//
// Also the remote-support entry that every "Suporte" button calls: it closes a running copy of the
// maker's remote-support tool and starts it anew from the program folder. Fetching the tool when it
// is missing needs the download layer above this one, which installs it with DefineBaixaSuporteRemoto.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace zv {

// The remote-support tool's file name in the program folder.
inline constexpr const char* NomeSuporteRemoto = "Ravelink";

// Starts `programa` (an absolute path to an executable file) without waiting, in `pastaTrabalho`
// (empty: the program's folder). False when it is not such a file or could not be started.
bool IniciaProcesso(const QString& programa, const QStringList& argumentos = {}, const QString& pastaTrabalho = {},
                    qint64* pid = nullptr);
// Told of every program IniciaProcesso started (path and arguments), on the starting thread, so that a
// test knows at once what was started and what was not. Empty: nobody is told.
void DefineObservadorInicioProcesso(std::function<void(const QString& programa, const QStringList& argumentos)> observador);

struct TProcesso {
    qint64 Pid = 0;
    QString Executavel;   // full path of its executable file
};
// The running processes (other than this one) whose executable file lies directly in `pasta`.
QList<TProcesso> ProcessosDaPasta(const QString& pasta);

// Terminates every process of the program folder whose executable's file name, or full path, equals
// `nomeExecutavel` ignoring case. The result is the outcome of the last termination (false when none
// matched). A process that ignores the request to end is killed after a short wait.
bool FinalizaProcesso(const QString& nomeExecutavel);

// Closes a running copy of the remote-support tool and starts it again from the program folder;
// fetches it first (through the installed routine) when the file is missing. Never reports anything.
void AbreSuporteRemoto();
// The routine that fetches the tool into the given file; empty: none (the tool is only started).
void DefineBaixaSuporteRemoto(std::function<void(const QString& arquivo)> baixa);

} // namespace zv
