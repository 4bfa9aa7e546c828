/*
 * Shows the start-up logo in a fixed-size window with no frame, kept on top and centred on the
 * primary screen, and paints it inside a sunken bevel. waitWithSplash then polls the clock's
 * seconds, handling events every ten milliseconds, until splashWaitIsOver reports that two
 * second-ticks have passed.
 */
#include "mainwindow/splash.h"

#include "platform/clock.h"
#include "platform/resourcelookup.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>

namespace {

constexpr QSize kClientSize(246, 216);
constexpr int kPanelBorder = 5;

} // namespace

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_logo(ResourceLookup::picture(QStringLiteral("Logo")))
{
    setObjectName(QStringLiteral("LogoF"));
    setFixedSize(kClientSize);
    // With no primary screen the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), kClientSize);
        r.moveCenter(screen->geometry().center());
        move(r.topLeft());
    }
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, palette().window());
    // A sunken panel: dark edges top and left, light edges bottom and right.
    const QRect panel = outer.adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(panel.topLeft(), panel.topRight());
    painter.drawLine(panel.topLeft(), panel.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(panel.bottomLeft(), panel.bottomRight());
    painter.drawLine(panel.topRight(), panel.bottomRight());
    // The logo is scaled into what the border leaves: 246 by 216 less 5 on each side gives 236 by
    // 206.
    const QRect inside = outer.adjusted(kPanelBorder, kPanelBorder, -kPanelBorder, -kPanelBorder);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(inside, m_logo);
}

bool splashWaitIsOver(int startSecond, int nowSecond)
{
    // Adding 60 before the modulo keeps a wrapped difference positive: start 59 and now 1 give (1
    // - 59 + 60) % 60 = 2, so the wait is over.
    return (nowSecond - startSecond + 60) % 60 >= 2;
}

void waitWithSplash(const Clock &clock)
{
    const int start = clock.timeOfDay().second();
    while (!splashWaitIsOver(start, clock.timeOfDay().second())) {
        // Events are handled between polls so the splash can paint while this loop holds the main
        // thread.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}
