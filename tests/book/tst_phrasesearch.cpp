/*
 * Tests the free phrase search and the fixed order of search places, without creating a
 * QApplication. findPhrase_data lists the text, phrase, start offset, the two options and the
 * expected offset, with -1 meaning no match. findPhrase passes the options as a brace pair in the
 * order match case, then whole words. The order tests map each place from 1 to searchPlaceCount to
 * its figure and compare the hexagram numbers or digit strings.
 */
#include "hexagram.h"
#include "phrasesearch.h"

#include <QTest>

class TestPhraseSearch : public QObject {
    Q_OBJECT

private slots:
    void findPhrase_data();
    void findPhrase();
    void searchOrder_walksTheHexagramsInItsFixedOrder();
    void searchOrder_everyLineChanges();
};

void TestPhraseSearch::findPhrase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<int>("expected");

    // Offsets in this sentence: "Čin" starts at 0, "účinek" at 6 with "čin" inside it at 7, and
    // "ČIN" at 14.
    const QString sentence = QStringLiteral("Čin a účinek. ČIN!");
    QTest::newRow("anywhere, any case") << sentence << "čin" << 0 << false << false << 0;
    QTest::newRow("Czech capitals fold") << sentence << "ÚČINEK" << 0 << false << false << 6;
    QTest::newRow("from skips earlier") << sentence << "čin" << 1 << false << false << 7;
    QTest::newRow("case kept") << sentence << "ČIN" << 0 << true << false << 14;
    QTest::newRow("case kept, none") << sentence << "účINEK" << 0 << true << false << -1;
    // From 1, the first plain hit is at 7 inside "účinek". Whole words skips it because ú is a
    // letter, leaving 14.
    QTest::newRow("whole words skip the inside of a word") << sentence << "čin" << 1 << false << true << 14;
    QTest::newRow("whole words, Czech letter before") << QStringLiteral("účin") << "čin" << 0 << false << true << -1;
    QTest::newRow("whole words, Czech letter after") << QStringLiteral("Zeměpis a Země") << "Zem" << 0 << false << true << -1;
    QTest::newRow("whole words at both ends of the text") << QStringLiteral("Země") << "Země" << 0 << true << true << 0;
    // The 2 in "12" is rejected because the 1 before it is a word character. The lone 2 at offset
    // 5 is found.
    QTest::newRow("whole words, digits are word characters") << QStringLiteral("12 a 2") << "2" << 0 << false << true << 5;
    // The phrase ends in a period, so the letter D right after it does not spoil the word edge.
    QTest::newRow("whole words, punctuation edge needs no gap") << QStringLiteral("síla.Dole") << "síla." << 0 << false << true << 0;
    QTest::newRow("whole words, phrase of two words") << QStringLiteral("Výroky čar:") << "Výroky čar" << 0 << false << true << 0;
    QTest::newRow("whole words and case") << QStringLiteral("ZEMĚ země") << "země" << 0 << true << true << 5;
    QTest::newRow("empty phrase is found nowhere") << sentence << "" << 0 << false << false << -1;
    QTest::newRow("start past the end") << sentence << "čin" << 99 << false << false << -1;
    // A negative start is searched from 0, so the first "Čin" is found.
    QTest::newRow("negative start is the beginning") << sentence << "čin" << -5 << false << false << 0;
}

void TestPhraseSearch::findPhrase()
{
    QFETCH(QString, text);
    QFETCH(QString, phrase);
    QFETCH(int, from);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWords);
    QFETCH(int, expected);
    // The expected int is cast to qsizetype so both sides of QCOMPARE have the type findPhrase
    // returns.
    QCOMPARE(::findPhrase(text, phrase, from, {matchCase, wholeWords}), qsizetype(expected));
}

void TestPhraseSearch::searchOrder_walksTheHexagramsInItsFixedOrder()
{
    const QList<int> expected{1, 44, 13, 33, 10, 6, 25, 12, 9, 57, 37, 53, 61, 59, 42, 20,
                              14, 50, 30, 56, 38, 64, 21, 35, 26, 18, 22, 52, 41, 4, 27, 23,
                              43, 28, 49, 31, 58, 47, 17, 45, 5, 48, 63, 39, 60, 29, 3, 8,
                              34, 32, 55, 62, 54, 40, 51, 16, 11, 46, 36, 15, 19, 7, 24, 2};
    QList<int> walked;
    for (int place = 1; place <= searchPlaceCount; ++place)
        walked.append(hexagramNumber(searchPlaceFigure(place)));
    QCOMPARE(walked, expected);
}

void TestPhraseSearch::searchOrder_everyLineChanges()
{
    // The checked places fit place - 1 read as a six-bit number whose set bits turn a 9 into a 6.
    // Place 2 gives 1 and sets bit 0, place 33 gives 32 and sets bit 5, and place 64 gives 63 and
    // sets all six.
    QCOMPARE(searchPlaceFigure(1).toDigits(), QStringLiteral("999999"));
    QCOMPARE(searchPlaceFigure(2).toDigits(), QStringLiteral("699999")); // bit 0 is position 1
    QCOMPARE(searchPlaceFigure(33).toDigits(), QStringLiteral("999996")); // bit 5 is position 6
    QCOMPARE(searchPlaceFigure(64).toDigits(), QStringLiteral("666666"));
}

QTEST_APPLESS_MAIN(TestPhraseSearch)
#include "tst_phrasesearch.moc"
