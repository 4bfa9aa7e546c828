/*
 * Checks the exact Czech texts that the spoken-text functions produce for assistive technology:
 * thrown lines, line counts, the paper, the coins and their buttons, trigram pictures, the
 * circle's places and centre, the panel's lines and picture, and the written reading. Each slot
 * calls one free function with fixed input and compares the whole string, or a prefix or suffix
 * where the rest depends on hexagram titles. Figures are built from six-digit strings, bottom line
 * first, and titles come from hexagramTitle so that the tests do not repeat them.
 */
#include "model/hexagram.h"
#include "model/spokentext.h"

#include <QTest>

// Registers Trigram as a metatype so that it can be a column type in trigramPictures_data and be
// fetched by QFETCH.
Q_DECLARE_METATYPE(Trigram)

namespace {

// The result of fromDigits is dereferenced without a check, so callers pass only digit strings
// that it accepts.
Figure figure(const char *digits)
{
    return *Figure::fromDigits(QString::fromLatin1(digits));
}

} // namespace

class TestSpokenText : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("thrown");
        QTest::newRow("6") << 6 << QStringLiteral("2. čára: 6, starý jin");
        QTest::newRow("7") << 7 << QStringLiteral("2. čára: 7, mladý jang");
        QTest::newRow("8") << 8 << QStringLiteral("2. čára: 8, mladý jin");
        QTest::newRow("9") << 9 << QStringLiteral("2. čára: 9, starý jang");
    }
    void lines()
    {
        QFETCH(int, value);
        QFETCH(QString, thrown);
        QCOMPARE(thrownLineText(2, lineFromDigit(value)), thrown);
    }

    void lineCounts()
    {
        // Three plural forms are checked: 1 takes one, 2 to 4 another, 5 and 6 a third, so the
        // boundaries at 2, 4 and 5 are each tested.
        QCOMPARE(lineCount(1), QStringLiteral("1 čára"));
        QCOMPARE(lineCount(2), QStringLiteral("2 čáry"));
        QCOMPARE(lineCount(4), QStringLiteral("4 čáry"));
        QCOMPARE(lineCount(5), QStringLiteral("5 čar"));
        QCOMPARE(lineCount(6), QStringLiteral("6 čar"));
    }

    // The paper lists exactly the lines drawn on it, bottom first, whatever the figure holds above.
    void paper()
    {
        const Figure f = figure("789678");
        QCOMPARE(paperName(f, 0), QStringLiteral("Papír, zatím bez čar"));
        QCOMPARE(paperDescription(f, 0), QStringLiteral("Na papíře zatím není žádná čára."));
        QCOMPARE(paperName(f, 3), QStringLiteral("Papír, 3 čáry; poslední 3. čára: 9, starý jang"));
        QCOMPARE(paperDescription(f, 2), QStringLiteral("1. čára: 7, mladý jang; 2. čára: 8, mladý jin."));
        const QString six = paperDescription(f, 6);
        // Counting ". čára: " checks that all six lines are listed without spelling out the middle
        // ones.
        QCOMPARE(six.count(QStringLiteral(". čára: ")), 6);
        QVERIFY(six.startsWith(QStringLiteral("1. čára: 7")));
        QVERIFY(six.endsWith(QStringLiteral("6. čára: 8, mladý jin.")));
    }

    void coins_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("turning");
        QTest::addColumn<QString>("text");
        // A value of 0 means not yet thrown; 2 and 3 are the two sides, and each gives its own
        // word.
        QTest::newRow("not thrown") << 0 << false << QStringLiteral("Mince 2: čeká na hod");
        QTest::newRow("obverse") << 2 << false << QStringLiteral("Mince 2: líc, hodnota 2");
        QTest::newRow("reverse") << 3 << false << QStringLiteral("Mince 2: rub, hodnota 3");
        // A coin by hand keeps its old value while it turns: it is turning all the same.
        QTest::newRow("turning") << 3 << true << QStringLiteral("Mince 2: točí se");
    }
    void coins()
    {
        QFETCH(int, value);
        QFETCH(bool, turning);
        QFETCH(QString, text);
        QCOMPARE(coinText(2, value, turning), text);
    }

    void coinButtons()
    {
        // The three argument combinations map to three distinct button texts for coins 1 and 3.
        QCOMPARE(coinButtonText(1, true, false), QStringLiteral("Hodit mincí 1"));
        QCOMPARE(coinButtonText(1, true, true), QStringLiteral("Zastavit minci 1"));
        QCOMPARE(coinButtonText(3, false, false), QStringLiteral("Otočit minci 3"));
    }

    void trigramPictures_data()
    {
        QTest::addColumn<Trigram>("trigram");
        QTest::addColumn<QString>("words");
        QTest::newRow("Heaven") << Trigram::Heaven << QStringLiteral("plná, plná, plná");
        QTest::newRow("Earth") << Trigram::Earth << QStringLiteral("přerušená, přerušená, přerušená");
        // Bottom line first: Thunder has its yang line at the bottom, Mountain at the top.
        QTest::newRow("Thunder") << Trigram::Thunder << QStringLiteral("plná, přerušená, přerušená");
        QTest::newRow("Mountain") << Trigram::Mountain << QStringLiteral("přerušená, přerušená, plná");
    }
    void trigramPictures()
    {
        QFETCH(Trigram, trigram);
        QFETCH(QString, words);
        QCOMPARE(trigramPictureWords(trigram), words);
    }

    void circlePlaces()
    {
        // A place with no choice ends after the line words; a choice appends a suffix, and Both
        // names the lower and the upper together.
        QCOMPARE(circlePlaceName(1, Trigram::Fire, TrigramChoice::None),
                 QStringLiteral("Oheň, nahoře: čáry zdola plná, přerušená, plná"));
        QCOMPARE(circlePlaceName(8, Trigram::Lake, TrigramChoice::Lower),
                 QStringLiteral("Jezero, vlevo nahoře: čáry zdola plná, plná, přerušená; vybrán jako dolní trigram"));
        QVERIFY(circlePlaceName(5, Trigram::Earth, TrigramChoice::Upper).endsWith(QStringLiteral("horní trigram")));
        QVERIFY(circlePlaceName(5, Trigram::Earth, TrigramChoice::Both).endsWith(QStringLiteral("dolní i horní trigram")));
    }

    void circleCentre()
    {
        // Built with all lines changing from Heaven and Earth; the Showing text is expected to
        // name hexagram 11.
        const Figure prosperity = Figure::allChanging(Trigram::Heaven, Trigram::Earth);
        QVERIFY(circleCentreText(CircleState::Idle, prosperity).contains(QStringLiteral("nic není")));
        QCOMPARE(circleCentreText(CircleState::LowerChosen, prosperity),
                 QStringLiteral("Uprostřed kruhu je dolní trigram Nebe; další volba určí horní."));
        QCOMPARE(circleCentreText(CircleState::Showing, prosperity),
                 QStringLiteral("Uprostřed kruhu je hexagram 11, %1: dole Nebe, nahoře Země.").arg(hexagramTitle(11)));
    }

    void panelLines()
    {
        QCOMPARE(panelLineText(1, LineValue::OldYang, true), QStringLiteral("1. čára: 9, starý jang, vybraná"));
        QCOMPARE(panelLineText(4, LineValue::OldYin, false), QStringLiteral("4. čára: 6, starý jin, nevybraná"));
        // A young, unchanging line gets no selection word, whatever the flag says.
        QCOMPARE(panelLineText(2, LineValue::YoungYang, false), QStringLiteral("2. čára: 7, mladý jang"));
    }

    void panelPicture()
    {
        const Figure primary = figure("977688");
        LineSelection selected{};
        QVERIFY(panelPictureDescription(primary, selected).contains(QStringLiteral("Měnící se čáry: 1, 4. Žádná není vybraná")));
        selected[3] = true;
        // A flag on an unchanging line is no selection.
        selected[1] = true;
        QVERIFY(panelPictureDescription(primary, selected).endsWith(QStringLiteral("Vybrané: 4.")));
        // Six young yang lines have no changing line, so the description ends with the matching
        // sentence.
        QVERIFY(panelPictureDescription(figure("777777"), {}).endsWith(QStringLiteral("Nemá měnící se čáry.")));
    }

    void readingWritten()
    {
        QCOMPARE(readingWrittenText(figure("977688")),
                 QStringLiteral("Výklad je zapsán v dokumentu: hexagram 11, %1. Měnící se čáry: 1, 4; vývojový hexagram 32, %2.")
                     .arg(hexagramTitle(11), hexagramTitle(32)));
        QVERIFY(readingWrittenText(figure("787878")).endsWith(QStringLiteral("Bez měnících se čar.")));
    }
};

// Needs no QApplication, since only texts are built.
QTEST_APPLESS_MAIN(TestSpokenText)
#include "tst_spokentext.moc"
