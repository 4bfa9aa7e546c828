/*
 * Checks the embedded book text of the 64 hexagrams against the rules the reading assembly depends
 * on. Each test reads the files either raw through embeddedFile or parsed through
 * BookText::embedded(). It then gathers problems from BookText's checkers and fails with all of
 * them joined by "; ", so one run names every broken hexagram and section. Some tests first edit a
 * real file in memory to show that a given fault is reported with the expected wording.
 */
#include "book/booktext.h"
#include "book/reading.h"

#include <QFile>
#include <QHash>
#include <QTest>

// Reads one hexagram's file as UTF-8 from the path BookText gives for it. A file that cannot be
// opened yields an empty string, which the callers treat as a missing file.
static QString embeddedFile(HexagramNumber n)
{
    QFile file(BookText::embeddedPath(n));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Every book file keeps the format the reading assembly relies on; a broken file names its
// hexagram and section.
class TestBookFormat : public QObject {
    Q_OBJECT

private slots:
    void everyHexagramFile_data()
    {
        // There is one row per hexagram, and a row name is the number padded to two digits, so 7
        // becomes "07".
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 64; ++n)
            QTest::newRow(qPrintable(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')))) << n;
    }
    void everyHexagramFile()
    {
        QFETCH(int, number);
        const QString text = embeddedFile(number);
        QVERIFY2(!text.isEmpty(), "the file is missing from the book");
        // The raw text is checked first and the parsed form after it. The parsed hexagram must
        // carry its own number, and its wording then goes through the term checks.
        const QStringList problems = BookText::formatProblems(number, text);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        QCOMPARE(BookText::embedded().hexagram(number).number, number);
        const QStringList terms = BookText::termProblems(BookText::embedded().hexagram(number));
        QVERIFY2(terms.isEmpty(), qPrintable(terms.join(QStringLiteral("; "))));
    }

    void noParagraphRepeats()
    {
        // Maps each trimmed paragraph to the first place it was seen, so a later copy is reported
        // with both places, e.g. "5 image 2 repeats 3 symbol". Trimming keeps a difference in
        // indentation from hiding a repeat.
        QHash<QString, QString> seen;
        QStringList repeats;
        const auto note = [&](const QStringList &paragraphs, const QString &where) {
            for (const QString &p : paragraphs) {
                const auto it = seen.constFind(p.trimmed());
                if (it != seen.constEnd())
                    repeats.append(where + QStringLiteral(" repeats ") + *it);
                else
                    seen.insert(p.trimmed(), where);
            }
        };
        const BookText &book = BookText::embedded();
        for (int n = 1; n <= 64; ++n) {
            const HexagramText &h = book.hexagram(n);
            note(h.symbol, QStringLiteral("%1 symbol").arg(n));
            note(h.principle, QStringLiteral("%1 principle").arg(n));
            note(h.interpretation, QStringLiteral("%1 interpretation").arg(n));
            // Line positions run from 1 to 6, while the lines array is indexed from 0.
            for (int pos = 1; pos <= 6; ++pos) {
                note(h.lines[pos - 1].image, QStringLiteral("%1 image %2").arg(n).arg(pos));
                note(h.lines[pos - 1].application, QStringLiteral("%1 application %2").arg(n).arg(pos));
            }
        }
        QVERIFY2(repeats.isEmpty(), qPrintable(repeats.join(QStringLiteral("; "))));
    }

    void guideIsOneParagraphInParentheses()
    {
        const QString guide = BookText::embedded().guide();
        // The guide must start with "(" and end with ")" and may hold no line break.
        QVERIFY(guide.startsWith(QLatin1Char('(')) && guide.endsWith(QLatin1Char(')')));
        QVERIFY(!guide.contains(QLatin1Char('\n')));
    }

    void problemsNameTheSection()
    {
        // The text has three sections only, each with unindented 200-character paragraphs. The
        // first problem reported must be about the set of section headings found.
        const QString broken = QStringLiteral("@symbol\n%1\n@principle\nno indent %2\n@interpretation\n  x\n  y\n")
                                   .arg(QString(200, QLatin1Char('s')), QString(200, QLatin1Char('p')));
        const QStringList problems = BookText::formatProblems(3, broken);
        QVERIFY(problems.first().startsWith(QStringLiteral("sections are @symbol, @principle, @interpretation, expected")));

        QString text = embeddedFile(1);
        // Puts extra spaces at the start of the first paragraph under @image 3 and appends a
        // character outside code page 1250. Both faults must then be reported with the exact
        // wording below.
        text.replace(QStringLiteral("@image 3\n"), QStringLiteral("@image 3\n  "));
        text.append(QStringLiteral("\n\u6F22"));
        const QStringList p2 = BookText::formatProblems(1, text);
        QVERIFY2(p2.contains(QStringLiteral("@image 3: a paragraph starts with a blank")), qPrintable(p2.join("; ")));
        QVERIFY2(p2.contains(QStringLiteral("character U+6f22 does not exist in code page 1250")), qPrintable(p2.join("; ")));
    }

    // A formula in another wording, a missing formula, a wrong title, an office word, a calque,
    // the first person outside quoted speech and another hexagram's theme word are each named
    // with their section.
    void termProblemsNameTheSection_data()
    {
        // Each row names a hexagram, a passage of its real file, the wording that replaces that
        // passage and every problem the term checks must then report.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("variant wording")
            << 13 << QStringLiteral("Bez lítosti.") << QStringLiteral("Není tu lítosti.")
            << QStringList{QStringLiteral("@image 6: the formula \"Bez lítosti\" is missing"),
                           QStringLiteral("@image 6: \"Není tu lítost\" is a variant of \"Bez lítosti\"")};
        QTest::newRow("great for supreme")
            << 24 << QStringLiteral("Vznešené štěstí.") << QStringLiteral("Velké štěstí.")
            << QStringList{QStringLiteral("@image 1: the formula \"vznešené štěstí\" is missing")};
        QTest::newRow("title")
            << 17 << QStringLiteral("  Následek přináší") << QStringLiteral("  Následování přináší")
            << QStringList{QStringLiteral("@principle: does not open with the title \"Následek\"")};
        QTest::newRow("moral in the principle")
            << 41 << QStringLiteral("ne na okázalosti.") << QStringLiteral("ne na okázalosti podle obrazu.")
            << QStringList{QStringLiteral("@principle: the moral of the image belongs to the symbol")};
        QTest::newRow("office word")
            << 44 << QStringLiteral("drží ve své moci") << QStringLiteral("má pod kontrolou")
            << QStringList{QStringLiteral("@application 2: office word \"kontrolou\"")};
        QTest::newRow("calque")
            << 50 << QStringLiteral("Kotlík přišel o ucha;") << QStringLiteral("Ucha kotlíku jsou změněna;")
            << QStringList{QStringLiteral("@image 3: calque \"jsou změněna\"")};
        QTest::newRow("first person")
            << 50 << QStringLiteral("Jeho druhové mu závidí") << QStringLiteral("Moji druhové mi závidí")
            << QStringList{QStringLiteral("@image 2: first person \"Moji\""), QStringLiteral("@image 2: first person \"mi\"")};
        QTest::newRow("first person in quoted speech")
            << 47 << QStringLiteral("„Pohnu-li se, budu litovat.“") << QStringLiteral("„Pohnu-li se, budu já litovat, a my s ním.“")
            << QStringList{};
        QTest::newRow("theme word of another")
            << 46 << QStringLiteral("Jeho stoupání tedy") << QStringLiteral("Jeho vzestup tedy")
            << QStringList{QStringLiteral("@application 1: \"vzestup\" is the theme word of another hexagram")};
        QTest::newRow("title word in its own principle")
            << 59 << QStringLiteral("Rozptýlení teprve začíná") << QStringLiteral("Rozklad teprve začíná")
            << QStringList{QStringLiteral("@application 1: \"rozklad\" is the theme word of another hexagram")};
    }
    void termProblemsNameTheSection()
    {
        QFETCH(int, number);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        QString text = embeddedFile(number);
        // The passage must occur exactly once in the file, so the edit lands in one known section
        // and the expected messages can name it.
        QCOMPARE(text.count(from), 1);
        text.replace(from, to);
        // The whole list is compared in order, so a row also fails on any extra problem; the
        // quoted-speech row expects none at all.
        QCOMPARE(BookText::termProblems(BookText::parseHexagram(number, text, nullptr)), expected);
    }

    // The count of applications that open with a word counts each line entry once, the all-lines
    // entry included, and only where the word stands whole.
    void applicationsOpeningWithAWord()
    {
        HexagramText text;
        text.number = 1;
        text.lines[0].application = {QStringLiteral("  Tazatel stojí na začátku.")};
        text.lines[1].application = {QStringLiteral("  Tazatelova síla roste.")};
        text.lines[2].application = {QStringLiteral("  Kdo dostane tuto čáru, …"), QStringLiteral("  Tazatel …")};
        text.lines[3].application = {QStringLiteral("  Tazatel, ať je kdokoli, …")};
        text.allLines = LineEntry{{}, {QStringLiteral("  Tazatel")}};
        QCOMPARE(BookText::applicationsOpeningWith(text, QStringLiteral("Tazatel")), 3);
    }

    // The applications do not fall back into one template: in every run of sixteen hexagrams at
    // most a third of them open with "Tazatel".
    void fewApplicationsOpenWithTheAsker()
    {
        const BookText &book = BookText::embedded();
        // Hexagrams are taken in four runs: 1-16, 17-32, 33-48 and 49-64.
        for (int first = 1; first <= 64; first += 16) {
            int opening = 0;
            int entries = 0;
            for (int n = first; n < first + 16; ++n) {
                opening += BookText::applicationsOpeningWith(book.hexagram(n), QStringLiteral("Tazatel"));
                // Each hexagram has six line entries, plus one more when it has an all-lines
                // entry.
                entries += 6 + (book.hexagram(n).allLines ? 1 : 0);
            }
            // This is opening ≤ entries / 3 in integer form. Sixteen hexagrams with no all-lines
            // entries give 96 entries, so at most 32 of them may open with the word.
            QVERIFY2(3 * opening <= entries,
                     qPrintable(QStringLiteral("hexagrams %1-%2: %3 of %4 applications open with \"Tazatel\"")
                                    .arg(first).arg(first + 15).arg(opening).arg(entries)));
        }
    }

    // A whole reading comes out of the real book: every section has its text.
    void readingFromTheRealBook()
    {
        ReadingText lines;
        // Builds the block for Heaven over Heaven with all lines changing.
        appendHexagramBlock(lines, Figure::allChanging(Trigram::Heaven, Trigram::Heaven), true);
        for (const QString &label : {QStringLiteral("  Symbol:"), QStringLiteral("  Obraz:"), QStringLiteral("  Uplatnění:")}) {
            // indexOf gives -1 for a missing label, so at > 0 fails both on a missing label and on
            // one at the very start. The line after each label must hold text.
            const qsizetype at = lines.indexOf(label);
            QVERIFY(at > 0);
            QVERIFY(!lines.at(at + 1).trimmed().isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(TestBookFormat)
#include "tst_bookformat.moc"
