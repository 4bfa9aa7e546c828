/*
 * Checks findText, which returns the position of `what` in `text` in UTF-16 units, or -1, starting
 * at `from`, with a pair of options for letter case and whole words. Each row gives the text, the
 * search and the expected index. Without matchCase, capitals fold to small letters, Czech ones
 * too, but accents still count. With wholeWords, a letter or digit at the match's own edge must
 * not touch another letter or digit; a candidate that fails this is skipped and the search goes
 * on.
 */
#include "platform/textsearch.h"

#include <QTest>

class TestTextSearch : public QObject {
    Q_OBJECT

private slots:
    void findText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<int>("expected");

        // "Otázka: " is eight characters, so "kám" starts at 8.
        QTest::newRow("anywhere") << "Otázka: kámen" << "kám" << 0 << false << false << 8;
        QTest::newRow("small letters find capitals") << "KÁMEN" << "kámen" << 0 << false << false << 0;
        QTest::newRow("letter case kept") << "KÁMEN kámen" << "kámen" << 0 << true << false << 6;
        QTest::newRow("accents are not dropped") << "kamen" << "kámen" << 0 << false << false << -1;
        // Starting at 1 passes the first "ab", so the next one, at 3, is found.
        QTest::newRow("from a position") << "ab ab ab" << "ab" << 1 << false << false << 3;
        QTest::newRow("past the end") << "ab" << "ab" << 5 << false << false << -1;
        // A negative start is clamped to 0 rather than failing.
        QTest::newRow("negative start is the start") << "ab" << "ab" << -4 << false << false << 0;
        QTest::newRow("line break is one character") << "a\nkámen" << "kámen" << 0 << false << false << 2;
        QTest::newRow("empty text to find") << "abc" << "" << 0 << false << false << -1;
        // "Kamen" is followed by "y", a letter, so the only candidate is rejected.
        QTest::newRow("word inside a longer word") << "Kameny" << "Kamen" << 0 << false << true << -1;
        QTest::newRow("word after a longer one") << "Kameny, kamen." << "kamen" << 0 << false << true << 8;
        // The match at 0 is followed by the digit 2 and is rejected; the next, at 7, stands alone.
        QTest::newRow("word ending in a digit") << "kámen2 kámen" << "kámen" << 0 << false << true << 7;
        // The match at 1 has "ž" before it, which counts as a letter, so the search moves on to 7.
        QTest::newRow("word after an accented letter") << "žkámen kámen" << "kámen" << 0 << false << true << 7;
        QTest::newRow("word at both ends") << "kámen" << "kámen" << 0 << true << true << 0;
        QTest::newRow("Czech capitals fold") << "Čin a účinek." << "ÚČINEK" << 0 << false << false << 6;
        QTest::newRow("letter case kept, none") << "Čin a účinek." << "účINEK" << 0 << true << false << -1;
        QTest::newRow("whole words and case") << "ZEMĚ země" << "země" << 0 << true << true << 5;
        // The "2" at 1 touches "1" and is rejected; the one at 5 is free.
        QTest::newRow("digits are word characters") << "12 a 2" << "2" << 0 << false << true << 5;
        QTest::newRow("two words as one text") << "Výroky čar:" << "Výroky čar" << 0 << false << true << 0;
        // Only the text's own letters and digits at its edges are checked against the neighbours.
        QTest::newRow("punctuation at the edge needs no gap") << "síla.Dole" << "síla." << 0 << false << true << 0;
        // Only "b" is checked at the edges; the "a" before the comma does not matter, so the match
        // is at 1.
        QTest::newRow("punctuation at the start") << "a,b" << ",b" << 0 << false << true << 1;
    }

    void findText()
    {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(int, from);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(int, expected);
        // Inside the class the name findText means the slot, so the free function needs "::"; the
        // int from the data is cast so both QCOMPARE sides are qsizetype.
        QCOMPARE(::findText(text, what, from, {matchCase, wholeWords}), qsizetype(expected));
    }
};

QTEST_APPLESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
