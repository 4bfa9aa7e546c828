/*
 * Tests the figure model: six line values per figure, numbering of hexagrams from their upper and
 * lower trigrams, derived figures, parsing from digit strings, the Czech titles, and the
 * clock-unit and coin helpers. fig parses a known-valid six-digit literal, and allFigures lists
 * all 4096 figures for checks that run over every case. Digits 6 to 9 are the line values, and the
 * first digit is position 1. Data-driven tests hand whole Figure values through QTest columns,
 * which needs the metatype declaration.
 */
#include "model/coins.h"
#include "model/figure.h"
#include "model/hexagram.h"

#include <QSet>
#include <QTest>

// Lets Figure be used as a column type in the _data tables.
Q_DECLARE_METATYPE(Figure)

static Figure fig(const char *digits)
{
    // Meant only for literals known to be valid; an invalid one trips the assertion.
    const auto f = Figure::fromDigits(QString::fromLatin1(digits));
    Q_ASSERT(f);
    return *f;
}

// Every figure of six line values, 4^6 of them.
static QList<Figure> allFigures()
{
    QList<Figure> result;
    for (int code = 0; code < 4096; ++code) {
        Figure f;
        for (int pos = 1; pos <= 6; ++pos)
            f.set(pos, lineFromDigit(6 + ((code >> (2 * (pos - 1))) & 3)));
        result.append(f);
    }
    return result;
}

class TestFigure : public QObject {
    Q_OBJECT

private slots:
    // Every one of the 8 × 8 trigram pairs must get its own number in 1 to 64 and map back to the
    // same pair, so 64 distinct numbers come out.
    void kingWenIsABijection()
    {
        QSet<int> seen;
        for (int u = 0; u < 8; ++u)
            for (int l = 0; l < 8; ++l) {
                const int n = ::hexagramNumber(trigramFromCode(u), trigramFromCode(l));
                QVERIFY(n >= 1 && n <= 64);
                QCOMPARE(upperTrigramOf(n), trigramFromCode(u));
                QCOMPARE(lowerTrigramOf(n), trigramFromCode(l));
                seen.insert(n);
            }
        QCOMPARE(seen.size(), 64);
    }

    void hexagramNumber_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("number");
        // Old and young lines of the same kind, 9 and 7 or 6 and 8, give the same number.
        QTest::newRow("all young yang") << "777777" << 1;
        QTest::newRow("all old yang") << "999999" << 1;
        QTest::newRow("all young yin") << "888888" << 2;
        QTest::newRow("all old yin") << "666666" << 2;
        QTest::newRow("yang bottom only") << "988888" << 24;
        QTest::newRow("heaven below earth") << "777888" << 11;
        QTest::newRow("earth below heaven") << "888777" << 12;
        QTest::newRow("before completion") << "878787" << 64;
        QTest::newRow("after completion") << "787878" << 63;
        QTest::newRow("thunder below water") << "788878" << 3;
        QTest::newRow("lake below wind") << "778877" << 61;
        QTest::newRow("wind below fire") << "877787" << 50;
        QTest::newRow("mountain below wind") << "887877" << 53;
    }
    void hexagramNumber()
    {
        QFETCH(QString, digits);
        QFETCH(int, number);
        QCOMPARE(::hexagramNumber(*Figure::fromDigits(digits)), number);
    }

    // Only yin and yang count: every figure names the hexagram of its unchanging twin.
    void everyFigureReadsOnlyYinAndYang()
    {
        for (const Figure &f : allFigures()) {
            const int n = ::hexagramNumber(f);
            // Taking the opposite twice restores each line's yin or yang with no changing lines,
            // so developing leaves it as it is and the number must match the original.
            QCOMPARE(n, ::hexagramNumber(developingFigure(oppositeFigure(oppositeFigure(f)))));
            QCOMPARE(upperTrigramOf(n), upperTrigram(f));
            QCOMPARE(lowerTrigramOf(n), lowerTrigram(f));
        }
    }

    void derivedFiguresKeepTheirProperties()
    {
        for (const Figure &f : allFigures()) {
            const Figure dev = developingFigure(f);
            QVERIFY(!hasChangingLine(dev));
            QVERIFY(!hasChangingLine(oppositeFigure(f)));
            QCOMPARE(reversedFigure(reversedFigure(f)), f);
            // All six flags set equals the full developing figure, and an empty flag list changes
            // nothing.
            QCOMPARE(partialDevelopingFigure(f, {true, true, true, true, true, true}), dev);
            QCOMPARE(partialDevelopingFigure(f, {}), f);
            for (int pos = 1; pos <= 6; ++pos) {
                QCOMPARE(isYang(oppositeFigure(f).at(pos)), !isYang(f.at(pos)));
                // After developing, a line is yang exactly when it was yang xor changing: 9
                // becomes yin, 6 becomes yang, 7 and 8 stay.
                QCOMPARE(isYang(dev.at(pos)), isYang(f.at(pos)) != isChanging(f.at(pos)));
            }
            if (!hasChangingLine(f))
                QCOMPARE(dev, f);
        }
    }

    void derivedFigures_data()
    {
        QTest::addColumn<Figure>("result");
        QTest::addColumn<Figure>("expected");
        QTest::newRow("developing of 24 is 2") << developingFigure(fig("988888")) << fig("888888");
        // "967678": 9 → 8, 6 → 7, 7 stays, 6 → 7, 7 stays, 8 stays, giving "877778".
        QTest::newRow("developing") << developingFigure(fig("967678")) << fig("877778");
        QTest::newRow("nuclear of 63") << nuclearFigure(fig("787878")) << fig("878787");
        // Positions 2–4 (9, 7, 9) form the new lower half and positions 3–5 (7, 9, 8) the upper,
        // giving "979798" with the values kept.
        QTest::newRow("nuclear keeps values") << nuclearFigure(fig("697986")) << fig("979798");
        // Each line turns to the unchanging value of the other kind: 6 → 7, 7 → 8, 8 → 7, 9 → 8.
        QTest::newRow("opposite") << oppositeFigure(fig("678969")) << fig("787878");
        // The lower three lines and the upper three change places as blocks, so "967" + "876"
        // becomes "876" + "967".
        QTest::newRow("reversed keeps values") << reversedFigure(fig("967876")) << fig("876967");
        QTest::newRow("partial: flag on unchanging line")
            << partialDevelopingFigure(fig("977688"), {false, true, false, false, true, false}) << fig("977688");
        QTest::newRow("partial: line 1 only")
            << partialDevelopingFigure(fig("977688"), {true, false, false, false, false, false}) << fig("877688");
        QTest::newRow("partial: line 4 only")
            << partialDevelopingFigure(fig("977688"), {false, false, false, true, false, false}) << fig("977788");
    }
    void derivedFigures()
    {
        QFETCH(Figure, result);
        QFETCH(Figure, expected);
        QCOMPARE(result, expected);
    }

    void derivedHexagrams()
    {
        QCOMPARE(::hexagramNumber(oppositeFigure(fig("878787"))), 63);
        QCOMPARE(::hexagramNumber(oppositeFigure(fig("787878"))), 64);
        QCOMPARE(::hexagramNumber(reversedFigure(fig("777888"))), 12);
        QCOMPARE(::hexagramNumber(nuclearFigure(fig("877778"))), 1);  // positions 2-5 yang
        // "977688" develops to "877788", position 1's 9 becoming 8 and position 4's 6 becoming 7.
        QCOMPARE(::hexagramNumber(developingFigure(fig("977688"))), 32);
    }

    // Only strings of exactly six digits, each from 6 to 9, parse; valid ones print back to the
    // same text.
    void digits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << "978678" << true;
        QTest::newRow("five digits") << "97867" << false;
        QTest::newRow("seven digits") << "9786788" << false;
        QTest::newRow("a five") << "978658" << false;
        QTest::newRow("a letter") << "97867x" << false;
        QTest::newRow("empty") << "" << false;
    }
    void digits()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto f = Figure::fromDigits(text);
        QCOMPARE(f.has_value(), valid);
        if (valid) {
            QCOMPARE(f->toDigits(), text);
            QCOMPARE(f->at(1), LineValue::OldYang);  // position 1 is the first digit
        }
    }

    void allChangingFigure()
    {
        // The first trigram fills positions 1–3 and the second positions 4–6, with 9 for each yang
        // line and 6 for each yin line.
        QCOMPARE(Figure::allChanging(Trigram::Heaven, Trigram::Earth), fig("999666"));
        QCOMPARE(Figure::allChanging(Trigram::Fire, Trigram::Thunder), fig("969966"));
    }

    // Compared character for character, including the trailing spaces and full stops that differ
    // from title to title.
    void titles()
    {
        QCOMPARE(contentsEntry(1), QStringLiteral("1. Tvoření "));
        QCOMPARE(contentsEntry(8), QStringLiteral("8. Spojení "));
        QCOMPARE(contentsEntry(9), QStringLiteral("9. Působení slabého"));
        QCOMPARE(contentsEntry(59), QStringLiteral("59. Rozklad"));
        QCOMPARE(contentsEntry(64), QStringLiteral("64. Před dokončením"));
        QCOMPARE(hexagramHeading(1), QStringLiteral("       1. Hexagram:  Tvoření."));
        QCOMPARE(hexagramHeading(7), QStringLiteral("       7. Hexagram:  Vojsko"));
        QCOMPARE(hexagramHeading(18), QStringLiteral("       18. Hexagram:  Rozklad (zkaženost)."));
        QCOMPARE(hexagramHeading(59), QStringLiteral("       59. Hexagram:  Rozklad."));
        QCOMPARE(headingTitle(47), QStringLiteral("Vyčerpání (tíseň)."));
        QCOMPARE(trigramBookText(Trigram::Water), QStringLiteral("Voda, propastné."));
    }

    // A unit is 60 ms and halves round to even: 30 ms is 0.5 → 0, 90 ms is 1.5 → 2, 1000 ms is
    // 16.67 → 17, 3000 ms is exactly 50.
    void clockUnits_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("units");
        QTest::newRow("zero") << 0 << 0 << 0;
        QTest::newRow("half of 30 ms goes to even 0") << 0 << 30 << 0;
        QTest::newRow("half of 90 ms goes to even 2") << 0 << 90 << 2;
        QTest::newRow("1 s is 16.67 units") << 1 << 0 << 17;
        QTest::newRow("3 s is exactly 50") << 3 << 0 << 50;
        // 59 999 ms / 60 = 999.98, which rounds to 1000.
        QTest::newRow("end of minute") << 59 << 999 << 983 + 17;
    }
    void clockUnits()
    {
        QFETCH(int, seconds);
        QFETCH(int, ms);
        QFETCH(int, units);
        QCOMPARE(::clockUnits(seconds, ms), units);
    }

    // The coin value depends on the parity of the distance between the two readings: even gives 2
    // and odd gives 3, so 986 from 991 − 5 gives 2.
    void coinParity()
    {
        QCOMPARE(coinValueForSpin(100, 100), 2);   // stopped within the same unit
        QCOMPARE(coinValueForSpin(100, 103), 3);
        QCOMPARE(coinValueForSpin(990, 5), 3);     // across a minute boundary: |990 - 5| = 985
        QCOMPARE(coinValueForSpin(991, 5), 2);
    }
};

QTEST_APPLESS_MAIN(TestFigure)
#include "tst_figure.moc"
