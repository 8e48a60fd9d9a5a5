#pragma once
// The run of the program from the entry point: the data modules in their order, the modal login, the
// migration check after it, the main window and the message loop, and the release of everything in the
// reverse order. The entry point installs the window dialogs and the regional settings before.
#include <QWidget>

#include <functional>
#include <memory>

namespace zv {

inline const char* const TituloAplicacao = "Quorvane Integração";

// Builds the main window after an OK login; the run shows it and ends when it closes.
using TCriaJanelaPrincipal = std::function<std::unique_ptr<QWidget>()>;

// Runs the program and gives its exit code (0 also for a cancelled login).
int ExecutaPrograma(const TCriaJanelaPrincipal& criaPrincipal);

} // namespace zv
