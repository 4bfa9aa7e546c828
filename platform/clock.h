#pragma once

#include <QDateTime>
#include <QString>

// The time of day as the program reads it: coin parity, the splash wait, the random wood and
// sound, and the date line of a new document. Tests substitute a fixed clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    QTime timeOfDay() const { return now().time(); }

    // "<short date>, <long time>" in the user's formats, the first line of a new document.
    QString dateTimeLine() const;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
