#pragma once

#include "platform/clock.h"

// A clock that stands still until the test moves it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime t = QDateTime(QDate(2026, 12, 14), QTime(12, 0, 0))) : time(std::move(t)) {}
    QDateTime now() const override { return time; }
    void setTime(int h, int m, int s, int ms = 0) { time.setTime(QTime(h, m, s, ms)); }

    QDateTime time;
};
