/*
 * Checks the search order. searchPlaceFigure gives a figure for each place from 1 to
 * searchPlaceCount. The first test turns every place's figure into its hexagram number and
 * compares the sequence with a fixed list, and the second pins the digits of four places.
 */
#include "book/searchorder.h"
#include "model/hexagram.h"

#include <QTest>

class TestSearchOrder : public QObject {
    Q_OBJECT

private slots:
    void searchOrder_walksTheHexagramsInItsFixedOrder();
    void searchOrder_everyLineChanges();
};

void TestSearchOrder::searchOrder_walksTheHexagramsInItsFixedOrder()
{
    const QList<int> expected{1, 44, 13, 33, 10, 6, 25, 12, 9, 57, 37, 53, 61, 59, 42, 20,
                              14, 50, 30, 56, 38, 64, 21, 35, 26, 18, 22, 52, 41, 4, 27, 23,
                              43, 28, 49, 31, 58, 47, 17, 45, 5, 48, 63, 39, 60, 29, 3, 8,
                              34, 32, 55, 62, 54, 40, 51, 16, 11, 46, 36, 15, 19, 7, 24, 2};
    QList<int> walked;
    // Places count from 1, so the loop includes searchPlaceCount itself. The expected list has 64
    // entries, so the comparison also fails if the number of places differs.
    for (int place = 1; place <= searchPlaceCount; ++place)
        walked.append(hexagramNumber(searchPlaceFigure(place)));
    QCOMPARE(walked, expected);
}

void TestSearchOrder::searchOrder_everyLineChanges()
{
    // In these four cases the digits follow the bits of place − 1: a set bit gives 6 and a clear
    // bit gives 9. So 1 → 0 → 999999, 2 → bit 0 → 699999, 33 → bit 5 → 999996, and 64 → 63 →
    // 666666.
    QCOMPARE(searchPlaceFigure(1).toDigits(), QStringLiteral("999999"));
    QCOMPARE(searchPlaceFigure(2).toDigits(), QStringLiteral("699999")); // bit 0 is position 1
    QCOMPARE(searchPlaceFigure(33).toDigits(), QStringLiteral("999996")); // bit 5 is position 6
    QCOMPARE(searchPlaceFigure(64).toDigits(), QStringLiteral("666666"));
}

QTEST_APPLESS_MAIN(TestSearchOrder)
#include "tst_searchorder.moc"
