#pragma once

#include <QLatin1String>
#include <QRect>
#include <QStringList>

class SettingsStore;

// Where the journal window stands and how big it is, kept with the other windows' places:
// read when the window is created, written by "&Uložit nastavení". The rectangle's corner is the
// window's outer top left corner (as QWidget::pos()), its size the size inside the frame.
namespace JournalSetting {
constexpr QLatin1String Left{"DenikLeft"};
constexpr QLatin1String Top{"DenikTop"};
constexpr QLatin1String Width{"DenikWidth"};
constexpr QLatin1String Height{"DenikHeight"};
} // namespace JournalSetting

// The place as stored, value by value: a stored value is taken even when its companions are
// missing, and a missing one keeps its part of `defaults`. A value that cannot be read keeps its
// default too, and its message is added to errors, if given. The key is never created.
QRect loadJournalPlace(SettingsStore &store, const QRect &defaults, QStringList *errors);

// Writes the four values, creating the key when missing; the message of the first value that
// cannot be written, or nothing.
QStringList saveJournalPlace(SettingsStore &store, const QRect &place);

// Where the window opens when no place is stored: in the middle of the screen's free area, 85 %
// of its width and three quarters of its height, at most 1200 by 800 and no smaller than 640 by
// 420.
QRect defaultJournalPlace(const QRect &available);

// The place moved and, when it must be, shrunk so that the whole window lies on the screen's
// free area: a place stored on a larger screen, or on one no longer attached, still opens where
// it can be seen and moved.
QRect fittedIntoScreen(const QRect &place, const QRect &available);
