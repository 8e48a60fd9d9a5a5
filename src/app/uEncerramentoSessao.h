#pragma once
// The end of the session. When the system asks the program to end (SIGTERM at shutdown or logout, SIGHUP
// when its terminal goes, SIGINT from Ctrl+C) it ends as if its window had been closed, without the
// question: the message loops end and the shutdown runs in its order, so the dashboard stores what is
// still queued and the workers stop. A login still on the screen is cancelled.
namespace zv {

// Called once by the entry point, after the application object exists.
void InstalaEncerramentoSessao();
// The system asked the program to end.
bool EncerramentoSessaoSolicitado();

} // namespace zv
