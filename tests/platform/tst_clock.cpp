#include "platform/clock.h"
#include "tests/support/fakeclock.h"

#include <QLocale>
#include <QTest>

class TestClock : public QObject {
    Q_OBJECT

private slots:
    // The first line of a new document: the short date, a comma, the time with seconds and
    // without a time zone, in the user's formats.
    void dateTimeLine_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        QTest::newRow("Czech") << "cs_CZ" << QStringLiteral("14.12.26, 9:05:07");
        QTest::newRow("C") << "C" << QStringLiteral("14 Dec 2026, 09:05:07");
        // The zone after the day period, and before the hours.
        QTest::newRow("US") << "en_US" << QStringLiteral("12/14/26, 9:05:07 AM");
        QTest::newRow("Chinese") << "zh_CN" << QStringLiteral("2026/12/14, 09:05:07");
    }
    void dateTimeLine()
    {
        QFETCH(QString, locale);
        QFETCH(QString, line);
        QLocale::setDefault(QLocale(locale));
        FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7, 250)));
        const QString shown = clock.dateTimeLine();
        QLocale::setDefault(QLocale::c());
        QCOMPARE(shown, line);
    }
};

QTEST_APPLESS_MAIN(TestClock)
#include "tst_clock.moc"
