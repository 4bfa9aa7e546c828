#pragma once

#include <QString>

#include <memory>

class QSoundEffect;

// Plays one of the program's embedded sounds by name. The sound is chosen first and played
// later, as often as wanted; playing never waits for the sound to end.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    virtual void setSound(const QString &name) { m_sound = name; }
    QString sound() const { return m_sound; }

    virtual void play() = 0;

private:
    QString m_sound;
};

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
