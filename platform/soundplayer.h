#pragma once

#include <QString>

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
