#pragma once
// Named locks that hold for the whole computer, in place of the desktop's named mutexes: a lock file in a
// folder every user shares ("/run/lock", else "/var/lock", else "/tmp"). The lock stays taken while the
// process that took it lives: a copy that crashed leaves a file whose owner is gone, and the next copy takes
// it over. Age alone never frees a lock, however long the holder runs.
#include <QString>

namespace zv {

// The shared folder of the locks; tests point it at a folder of their own (empty restores the default), in
// this process or, for a program they start, through QUORVANE_PASTA_TRAVAS.
QString PastaTravas();
void DefinePastaTravas(const QString& pasta);

// Takes the named lock `nome` for the rest of the process. True when the lock was already held by
// another running process (the named mutex "already existed"); false when this process holds it now,
// also when it took it before. A lock that cannot be created for another reason (folder missing or not
// writable) is reported on standard error and does not count as held elsewhere.
bool CriaMutexNomeado(const QString& nome);

// Gives the named lock back (tests; the program keeps it until it ends).
void LiberaMutexNomeado(const QString& nome);

} // namespace zv
