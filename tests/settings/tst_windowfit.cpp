/*
 * Tests fitWindowPlace, which takes a saved window rectangle, the available screen areas with the
 * primary first, a minimum size and the frame margins, and returns the place to use. Each row
 * gives the inputs and the exact rectangle expected.
 */
#include "settings/windowfit.h"

#include <QTest>

#include <limits>

using Screens = QList<QRect>;

class TestWindowFit : public QObject {
    Q_OBJECT

private slots:
    void fitsIntoTheScreenItLandsOn_data()
    {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");

        // The primary screen's available area leaves out a panel at the bottom; the second screen
        // stands to its right.
        const QRect primary(0, 0, 1280, 984);
        // second shares the primary's top edge; left lies wholly at negative x.
        const QRect second(1280, 0, 1920, 1050);
        const QRect left(-1920, 0, 1920, 1080);
        const Screens one{primary};
        const Screens two{primary, second};
        const QSize small(100, 50);
        const QMargins none;
        constexpr int largest = std::numeric_limits<int>::max();
        constexpr int smallest = std::numeric_limits<int>::min();

        QTest::newRow("fits already") << QRect(100, 100, 400, 300) << one << small << none << QRect(100, 100, 400, 300);
        QTest::newRow("off screen left") << QRect(-500, 100, 400, 300) << one << small << none << QRect(0, 100, 400, 300);
        // Moved back by the overshoot: 1280 − 400 = 880 and 984 − 300 = 684.
        QTest::newRow("over the bottom right corner")
            << QRect(1100, 900, 400, 300) << one << small << none << QRect(880, 684, 400, 300);
        // Larger than the screen, so it is cut to the whole available area.
        QTest::newRow("too big") << QRect(10, 10, 5000, 3000) << one << small << none << QRect(0, 0, 1280, 984);
        QTest::newRow("on the second screen") << QRect(1500, 100, 400, 300) << two << small << none << QRect(1500, 100, 400, 300);
        // 80 pixels lie on the primary and 320 on the second, so the second is chosen and the left
        // edge moves to 1280.
        QTest::newRow("mostly on the second screen")
            << QRect(1200, 100, 400, 300) << two << small << none << QRect(1280, 100, 400, 300);
        QTest::newRow("too big for the second screen")
            << QRect(1400, -50, 2500, 1200) << two << small << none << QRect(1280, 0, 1920, 1050);
        // On no screen, it goes to the primary and is moved in by its right edge: 1280 − 400 =
        // 880.
        QTest::newRow("monitor unplugged") << QRect(3000, 100, 400, 300) << one << small << none << QRect(880, 100, 400, 300);
        QTest::newRow("on no screen: the primary, though another is nearer")
            << QRect(-3000, 10, 400, 300) << Screens{primary, left} << small << none << QRect(0, 10, 400, 300);
        QTest::newRow("on the screen left of the primary")
            << QRect(-1000, 10, 400, 300) << Screens{primary, left} << small << none << QRect(-1000, 10, 400, 300);
        // Grown to the minimum of 100 × 50; a zero height is grown too.
        QTest::newRow("below the minimum") << QRect(10, 10, 5, 0) << one << small << none << QRect(10, 10, 100, 50);
        QTest::newRow("screen smaller than the minimum")
            << QRect(10, 10, 400, 300) << Screens{QRect(0, 0, 80, 40)} << small << none << QRect(0, 0, 100, 50);
        // The frame's sizes are added to the window's: 1 + 1 and 25 + 1, so 1280 − 2 − 400 = 878
        // and 984 − 26 − 300 = 658.
        QTest::newRow("the frame counts") << QRect(1100, 900, 400, 300) << one << small << QMargins(1, 25, 1, 1)
                                          << QRect(878, 658, 400, 300);
        QTest::newRow("frame too big with the window")
            << QRect(0, 0, 1280, 984) << one << small << QMargins(1, 25, 1, 1) << QRect(0, 0, 1278, 958);
        // A rectangle spanning the whole int range must not overflow; it is cut to the second
        // screen, the larger of the two it covers.
        QTest::newRow("corners at the ends of the integers")
            << QRect(QPoint(smallest, smallest), QPoint(largest, largest)) << two << small << none << QRect(1280, 0, 1920, 1050);
        // An 11 × 11 place at the far end is grown to the minimum and put at the primary's bottom
        // right: 1280 − 100 = 1180 and 984 − 50 = 934.
        QTest::newRow("far off at the end of the integers")
            << QRect(QPoint(largest - 10, largest - 10), QPoint(largest, largest)) << one << small << none
            << QRect(1180, 934, 100, 50);
        // With no screens there is nothing to fit to, so the place comes back unchanged.
        QTest::newRow("no screens") << QRect(3000, 100, 400, 300) << Screens{} << small << none << QRect(3000, 100, 400, 300);
    }
    void fitsIntoTheScreenItLandsOn()
    {
        QFETCH(QRect, place);
        QFETCH(Screens, screens);
        QFETCH(QSize, minimum);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);
        QCOMPARE(fitWindowPlace(place, screens, minimum, frame), expected);
    }
};

QTEST_APPLESS_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
