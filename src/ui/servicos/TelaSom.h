#pragma once
// The screen grab and the sound player of a program with a display: the lower layers reach them through
// zv::CapturaTela (platform/Log.h) and zv::TocaSom (platform/Som.h), and the program installs them at
// start-up.
#include "platform/Som.h"

#include <QString>

namespace zvui {

// The whole virtual screen (every monitor) as an uncompressed 24-bit Windows bitmap; creates the file's
// folder. False off the application's thread, without a screen, when the grab failed or the file could
// not be written.
bool CapturaTelaQt(const QString& arquivo);

// Installs the grab and a player that plays through Qt Multimedia on the application's thread.
void InstalaTelaSom();

// InstalaTelaSom for as long as it lives, made right after the application object. Its end stops and frees
// the player with the audio objects it made while the application still exists: left to the end of the
// process, they were destroyed after it and the program ended with a segmentation fault once the bell
// had played.
class TTelaSomInstalada {
public:
    TTelaSomInstalada() { InstalaTelaSom(); }
    ~TTelaSomInstalada();
    TTelaSomInstalada(const TTelaSomInstalada&) = delete;
    TTelaSomInstalada& operator=(const TTelaSomInstalada&) = delete;
};

} // namespace zvui
