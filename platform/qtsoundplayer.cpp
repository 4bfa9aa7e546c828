#include "platform/qtsoundplayer.h"

#include "platform/resourcelookup.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::setSound(const QString &name)
{
    SoundPlayer::setSound(name);
    // Only a sound already in use is loaded anew now. The audio system itself starts with the
    // first sound played: start-up does not wait for it, and a program that never plays a sound
    // never starts it.
    if (m_effect)
        prepare();
}

void QtSoundPlayer::play()
{
    // A sound not yet loaded starts as soon as loading has finished.
    if (prepare())
        m_effect->play();
}

bool QtSoundPlayer::prepare()
{
    const QString path = ResourceLookup::path(sound());
    if (path.isEmpty()) {
        if (m_effect)
            m_effect->setSource(QUrl());
        return false;
    }
    // Without an audio output Qt could only fail and complain.
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    const QUrl source(QStringLiteral("qrc") + path);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    return true;
}
