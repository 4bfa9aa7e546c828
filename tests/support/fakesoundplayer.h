#pragma once

#include "platform/soundplayer.h"

#include <QStringList>

// Plays nothing; records the name of every sound played, in order.
class FakeSoundPlayer final : public SoundPlayer {
public:
    void play() override { played.append(sound()); }

    QStringList played;
};
