#pragma once

#include "platform/soundplayer.h"

#include <memory>

class QSoundEffect;

// Plays the named embedded WAVE sound once through Qt Multimedia. A sound that cannot be played
// (an unknown name, no audio output on this machine) is silently skipped.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void setSound(const QString &name) override;
    void play() override;

private:
    // Gives the effect the current sound; false when it cannot be played.
    bool prepare();

    // Made on first use, so a program that never plays a sound never starts the audio system.
    std::unique_ptr<QSoundEffect> m_effect;
};
