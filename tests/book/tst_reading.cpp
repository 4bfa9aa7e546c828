/*
 * Checks the reading text produced for a figure, line by line, against a synthetic book whose
 * paragraphs are tagged with their place. head builds the fixed opening block of a hexagram and
 * entry builds one changing-line entry. Each expected list is assembled from these pieces and
 * compared with what appendHexagramBlock or appendConsultationReading appends to a ReadingText.
 * Figures are written as six digits through fig, which dereferences the result of fromDigits
 * unchecked, so it must only be given valid digit strings.
 */
#include "book/reading.h"

#include <QTest>

namespace {

// A book whose every paragraph names its place ("S24" = symbol of 24, "O24.1" = image of line 1),
// so a misplaced or missing paragraph shows in the comparison.
BookText fixtureBook()
{
    BookText book;
    for (HexagramNumber n = 1; n <= 64; ++n) {
        HexagramText t;
        t.number = n;
        t.symbol = {QStringLiteral("S%1").arg(n)};
        // The principle, interpretation and application paragraphs begin with two spaces, but
        // symbol and image paragraphs do not. The expected lists in head and entry repeat this
        // exactly.
        t.principle = {QStringLiteral("  P%1").arg(n)};
        t.interpretation = {QStringLiteral("  I%1").arg(n)};
        for (int pos = 1; pos <= 6; ++pos)
            t.lines[pos - 1] = {{QStringLiteral("O%1.%2").arg(n).arg(pos)}, {QStringLiteral("  U%1.%2").arg(n).arg(pos)}};
        // Only hexagrams 1 and 2 get an all-lines entry, so only their all-changing figures can
        // show one.
        if (n <= 2)
            t.allLines = LineEntry{{QStringLiteral("O%1.all").arg(n)}, {QStringLiteral("  U%1.all").arg(n)}};
        book.setHexagram(t);
    }
    // The guide text appears in the developing section only when its option is on.
    book.setGuide(QStringLiteral("(guide)"));
    return book;
}

Figure fig(const char *digits) { return *Figure::fromDigits(QString::fromLatin1(digits)); }

// The block up to and including the empty line after "  Výroky čar:".
QStringList head(int n, const QString &upper, const QString &lower, const QString &title)
{
    // The block has nineteen lines. The second-section label is at index 10 and the first line
    // after the block at index 19, which the mid and at calls below rely on. Hexagram 24 gets its
    // own label.
    return {"", "", "  Nahoře:  " + upper, "  Dole:  " + lower, "", "       " + QString::number(n) + ". Hexagram:  " + title, "",
            "  Symbol:", QStringLiteral("S%1").arg(n), "",
            n == 24 ? "  Vlastnosti:" : "  Princip:", QStringLiteral("  P%1").arg(n), "",
            "  Výklad:", QStringLiteral("  I%1").arg(n), "", "",
            "  Výroky čar:", ""};
}

QStringList entry(int n, int pos, const QString &heading)
{
    // Six lines per changing line: heading, image label and text, application label and text, then
    // an empty line.
    return {heading, "  Obraz:", QStringLiteral("O%1.%2").arg(n).arg(pos), "  Uplatnění:", QStringLiteral("  U%1.%2").arg(n).arg(pos), ""};
}

const QString kHeaven = QStringLiteral("Nebe, tvořivá síla.");
const QString kEarth = QStringLiteral("Země, přijetí.");

} // namespace

class TestReading : public QObject {
    Q_OBJECT

    const BookText m_book = fixtureBook();

    QStringList block(const Figure &f, bool forViewer, QString *heading = nullptr)
    {
        ReadingText lines;
        // The returned heading goes to the caller only when a pointer was given, and the appended
        // lines are returned.
        const QString h = appendHexagramBlock(lines, f, forViewer, m_book);
        if (heading)
            *heading = h;
        return lines;
    }

private slots:
    void noChangingLineEndsAfterTheLineLabel()
    {
        QString heading;
        // No line changes, so the block stops at the empty line after the line label.
        QCOMPARE(block(fig("777777"), false, &heading), head(1, kHeaven, kHeaven, "Tvoření."));
        QCOMPARE(heading, QStringLiteral("       1. Hexagram:  Tvoření."));
    }

    void allLinesChangingInConsultationAndViewer()
    {
        const QStringList all{"Proměnná čára na všech místech.", "  Obraz:", "O1.all", "  Uplatnění:", "  U1.all", ""};
        // A consultation shows only the all-lines entry. The viewer form below adds every
        // position's entry after it.
        QCOMPARE(block(fig("999999"), false), head(1, kHeaven, kHeaven, "Tvoření.") + all);

        QStringList viewer = head(1, kHeaven, kHeaven, "Tvoření.") + all;
        viewer += entry(1, 1, "Proměnná čára na prvním místě, úplně dole.");
        viewer += entry(1, 2, "Proměnná čára na druhém místě.");
        viewer += entry(1, 3, "Proměnná čára na třetím místě.");
        viewer += entry(1, 4, "Proměnná čára na čtvrtém místě.");
        viewer += entry(1, 5, "Proměnná čára na pátém místě.");
        viewer += entry(1, 6, "Proměnná čára na šestém místě, nahoře.");
        QCOMPARE(block(fig("999999"), true), viewer);

        // Earth with all lines old yin has its own all-lines entry; old yang lines in 1 do not.
        QCOMPARE(block(fig("666666"), false).mid(19, 3), QStringList({"Proměnná čára na všech místech.", "  Obraz:", "O2.all"}));
        // One unchanged line is enough to drop the all-lines entry.
        QVERIFY(!block(fig("999997"), false).contains("Proměnná čára na všech místech."));
    }

    void changingLinesInOrderOfPosition()
    {
        // 2 and 6 change in hexagram 2 (8 6 8 8 8 6 reads as Earth over Earth).
        const QStringList expected = head(2, kEarth, kEarth, "Vnímání.")
                                     + entry(2, 2, "Proměnná čára na druhém místě.")
                                     + entry(2, 6, "Proměnná čára na šestém místě, nahoře.");
        QCOMPARE(block(fig("868886"), false), expected);
    }

    void consultationWithDevelopingSection()
    {
        ReadingText lines;
        const ConsultationReading r = appendConsultationReading(lines, fig("988888"), {true, true}, m_book);
        // 988888 is hexagram 24 with only position 1 changing. Its developing figure turns that 9
        // into an 8, giving 888888, hexagram 2. currentFigure holds that developing figure.
        QStringList expected = head(24, kEarth, QStringLiteral("Hrom, vznět."), "Návraty.")
                               + entry(24, 1, "Proměnná čára na prvním místě, dole.");
        // The option pair reads as developing section, then guide. The next test drops the guide
        // with {true, false} and the whole section with {false, true}.
        expected << "" << "" << "   Doplňkový (vývojový) hexagram:" << "" << "(guide)";
        expected += head(2, kEarth, kEarth, "Vnímání.");
        expected << "Ve vývojovém hexagramu se k významu čar nepřihlíží.";
        QCOMPARE(lines, expected);
        QCOMPARE(r.heading, QStringLiteral("       2. Hexagram:  Vnímání."));
        QCOMPARE(r.currentFigure, fig("888888"));
    }

    void developingSectionWithoutGuideOrChange()
    {
        ReadingText lines;
        // With nothing changing, the developing section is still printed and repeats hexagram 1,
        // and currentFigure is the figure given.
        const ConsultationReading r = appendConsultationReading(lines, fig("777777"), {true, false}, m_book);
        QStringList expected = head(1, kHeaven, kHeaven, "Tvoření.");
        expected << "" << "" << "   Doplňkový (vývojový) hexagram:";
        expected += head(1, kHeaven, kHeaven, "Tvoření.");
        expected << "Ve vývojovém hexagramu se k významu čar nepřihlíží.";
        QCOMPARE(lines, expected);
        QCOMPARE(r.currentFigure, fig("777777"));

        ReadingText plain;
        // Without the developing section, the returned heading is the main hexagram's.
        QCOMPARE(appendConsultationReading(plain, fig("777777"), {false, true}, m_book).heading, hexagramHeading(1));
        QCOMPARE(plain, head(1, kHeaven, kHeaven, "Tvoření."));
    }

    void layoutDeviations()
    {
        // 12: two empty lines before "  Výklad:".
        const QStringList b12 = block(Figure::allChanging(Trigram::Earth, Trigram::Heaven), true);
        // Index 11 is the principle paragraph, so two empty lines follow it where other hexagrams
        // have one.
        QCOMPARE(b12.mid(11, 5), QStringList({"  P12", "", "", "  Výklad:", "  I12"}));
        // 5, 61, 64: one empty line before "  Výroky čar:".
        for (HexagramNumber n : {5, 61, 64}) {
            // allChanging built from the hexagram's two trigrams reaches any hexagram by number.
            // With the viewer flag set, every position's entry is printed.
            const QStringList b = block(Figure::allChanging(lowerTrigramOf(n), upperTrigramOf(n)), true);
            const qsizetype label = b.indexOf("  Výroky čar:");
            // The slice is the interpretation paragraph, one empty line, then the label. Other
            // hexagrams have two empty lines there, as head shows.
            QCOMPARE(b.mid(label - 2, 3), QStringList({QStringLiteral("  I%1").arg(n), "", "  Výroky čar:"}));
        }
        // 26, 46: no empty line after the entry of position 5.
        for (HexagramNumber n : {26, 46}) {
            const QStringList b = block(Figure::allChanging(lowerTrigramOf(n), upperTrigramOf(n)), true);
            const qsizetype at = b.indexOf(QStringLiteral("  U%1.5").arg(n));
            QCOMPARE(b.at(at + 1), QStringLiteral("Proměnná čára na šestém místě, nahoře."));
        }
        // 24: its own label of the second section.
        QCOMPARE(block(fig("988888"), false).at(10), QStringLiteral("  Vlastnosti:"));
    }

    void woodVariantsOfWind()
    {
        const QString wood = QStringLiteral("Vítr, pronikání (dřevo).");
        // Wind takes the wood wording as the lower trigram in 46, 48 and 50 and as the upper one
        // in 53. Hexagram 57 keeps the plain wording in both places.
        QCOMPARE(m_book.hexagram(46).lowerLine(), "  Dole:  " + wood);
        QCOMPARE(m_book.hexagram(48).lowerLine(), "  Dole:  " + wood);
        QCOMPARE(m_book.hexagram(50).lowerLine(), "  Dole:  " + wood);
        QCOMPARE(m_book.hexagram(53).upperLine(), "  Nahoře:  " + wood);
        QCOMPARE(m_book.hexagram(57).upperLine(), QStringLiteral("  Nahoře:  Vítr, pronikání."));
        QCOMPARE(m_book.hexagram(57).lowerLine(), QStringLiteral("  Dole:  Vítr, pronikání."));
    }

    void joinedTextEndsEveryLineWithCrLf()
    {
        // Every line, the last and the empty ones included, ends with CRLF. An empty list joins to
        // an empty string.
        QCOMPARE(joinReading({"a", "", "b"}), QStringLiteral("a\r\n\r\nb\r\n"));
        QCOMPARE(joinReading({}), QString());
    }
};

// No widgets are used, so no QApplication is created.
QTEST_APPLESS_MAIN(TestReading)
#include "tst_reading.moc"
