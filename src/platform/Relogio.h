#pragma once
// The current local date and time as the program reads it. Tests fix it so that texts holding the time
// (log entries, screenshot names, audit rows) can be compared byte for byte.
#include <QDateTime>
#include <functional>

namespace zv {

QDateTime Agora();
// A function that answers Agora() from now on; an empty function restores the system clock.
void DefineRelogio(std::function<QDateTime()> relogio);

} // namespace zv
