#pragma once
// Sound playback from the "Sons" folder beside the executable. Playback goes through an installed player:
// the program installs the Qt Multimedia one of src/ui at start-up, tests a recorder; until then nothing
// is played.
#include <QString>
#include <memory>

namespace zv {

class ITocadorSom {
public:
    virtual ~ITocadorSom() = default;
    // Starts playing the file without waiting; repeats until Para() when `repetir` is true.
    virtual void Toca(const QString& arquivo, bool repetir) = 0;
    // Stops whatever is playing (nothing when nothing is).
    virtual void Para() = 0;
};

// Installs the player; nullptr restores the silent one. Returns the one installed before.
std::shared_ptr<ITocadorSom> InstalaTocadorSom(std::shared_ptr<ITocadorSom> tocador);

// The file TocaSom plays: <program folder>/Sons/<arquivo>, or <program folder>/campainha.wav when
// `arquivo` is empty.
QString CaminhoSom(const QString& arquivo);
// Stops the current sound, then plays the file when it exists; a missing file plays nothing and reports
// nothing.
void TocaSom(const QString& arquivo, bool loop);
// Stops the current sound.
void ParaSom();

} // namespace zv
