#pragma once

#include <QWidget>

class Clock;

// The window shown while the program starts: the logo on a sunken panel, borderless, on top,
// centred on the screen. It stays until the main window is first activated.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_logo;
};

// True once the seconds of the clock have advanced by two since startSecond, counted across a
// minute boundary: the wait lasts between one and two seconds.
bool splashWaitIsOver(int startSecond, int nowSecond);

// Keeps the splash on screen for that wait, handling window events meanwhile.
void waitWithSplash(const Clock &clock);
