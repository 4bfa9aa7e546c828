/*
 * Tests how journal entries are built from document lines, then filtered, sorted and counted.
 * dateLine and question check the two line parsers on their own, and entryOfDocument feeds whole
 * documents to entryFromFileLines, which adds the figure marker and falls back to the file time
 * when there is no date line. The filter, sort and statistics tests all start from the four
 * entries of sample(). Those entries are built directly by entry(), with no file read, so these
 * tests depend only on JournalFilter::matches, compareEntries and JournalStatistics.
 */
#include "journal/journalentry.h"
#include "journal/journalfilter.h"

#include <QCollator>
#include <QTest>

#include <algorithm>
#include <numeric>

// Lets QTest data columns hold JournalFilter and JournalColumn values.
Q_DECLARE_METATYPE(JournalFilter)
Q_DECLARE_METATYPE(JournalColumn)

namespace {

// Serves both as the locale whose date formats are tried and as the collation locale for sorting
// questions.
const QLocale Czech(QLocale::Czech, QLocale::Czechia);

// Builds an entry in the shape entryOfDocument expects from entryFromFileLines: the text holds the
// question line and the reading, with no marker and no date line. The digits must be ones
// Figure::fromDigits accepts, because its result is dereferenced unchecked.
JournalEntry entry(const QString &name, const QString &digits, const QDateTime &when, const QString &question,
                   const QString &reading = QString())
{
    JournalEntry e;
    e.fileName = name;
    e.path = QStringLiteral("/documents/") + name;
    e.figure = *Figure::fromDigits(digits);
    e.when = when;
    e.question = question;
    e.text = QStringLiteral("Otázka: ") + question + u'\n' + reading;
    return e;
}

// A local date and time, at noon unless an hour is given.
QDateTime at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Four consultations: hexagram 29 changing into 60, 60 changing into 29 (a developing 29), 1 into
// 2, and 63 without changing lines.
QList<JournalEntry> sample()
{
    // The order water, lake, heaven, done is the order every filter row lists its results in. In
    // time order: heaven 31.12.2023 23:59, lake 31.1.2024, then done and water both on 12.3.2024,
    // at 9:00 and 14:05.
    return {
        entry(QStringLiteral("water.txt"), QStringLiteral("678878"), at(2024, 3, 12, 14, 5), QStringLiteral("Mám změnit práci?"),
              QStringLiteral("Propast za propastí.")),
        entry(QStringLiteral("lake.txt"), QStringLiteral("978878"), at(2024, 1, 31), QStringLiteral("Čím začít"),
              QStringLiteral("Omezení přináší zdar.")),
        entry(QStringLiteral("heaven.txt"), QStringLiteral("999999"), at(2023, 12, 31, 23, 59), QStringLiteral("co dál"),
              QStringLiteral("Tvořivá síla.")),
        entry(QStringLiteral("done.txt"), QStringLiteral("787878"), at(2024, 3, 12, 9, 0), QStringLiteral("Anebo"),
              QStringLiteral("Po dokončení.")),
    };
}

// The file names in list order, which is the form the filter and sort results are compared in.
QStringList namesOf(const QList<JournalEntry> &entries)
{
    QStringList names;
    for (const JournalEntry &e : entries)
        names.append(e.fileName);
    return names;
}

} // namespace

// Runs without a QApplication (see QTEST_APPLESS_MAIN), so nothing here may create widgets.
class TestJournalEntry : public QObject {
    Q_OBJECT

private slots:
    // The date line as new documents wrote it under various formats, and lines that are no date
    // line at all.
    void dateLine_data()
    {
        // The line, the locale whose formats are tried, and the expected time. A null QDateTime
        // means the line is not a date line.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("expected");
        // Stands for every rejected line; dateLine turns a nullopt result into it with value_or.
        const QDateTime none;
        const QDateTime morning(QDate(2026, 12, 14), QTime(9, 5, 7));
        // A two-digit year "26" reads as 2026.
        QTest::newRow("Czech") << "14.12.26, 9:05:07" << Czech << morning;
        QTest::newRow("Czech, four-digit year") << "14.12.2026, 9:05:07" << Czech << morning;
        QTest::newRow("Czech, spaced") << "14. 12. 2026, 09:05:07" << Czech << morning;
        QTest::newRow("C, month name") << "14 Dec 2026, 09:05:07" << QLocale::c() << morning;
        QTest::newRow("US, morning") << "12/14/26, 9:05:07 AM" << QLocale(QLocale::English, QLocale::UnitedStates) << morning;
        QTest::newRow("US, evening") << "12/14/26, 9:05:07 PM" << QLocale(QLocale::English, QLocale::UnitedStates)
                                     << QDateTime(QDate(2026, 12, 14), QTime(21, 5, 7));
        // 12 AM is midnight, hour 0, not noon.
        QTest::newRow("US, midnight") << "12/14/26, 12:00:00 AM" << QLocale(QLocale::English, QLocale::UnitedStates)
                                      << QDateTime(QDate(2026, 12, 14), QTime(0, 0));
        // A Czech line still parses under US formats, so a document keeps its time when the system
        // locale changes.
        QTest::newRow("Czech line read under US formats") << "14.12.26, 9:05:07" << QLocale(QLocale::English, QLocale::UnitedStates)
                                                          << morning;
        QTest::newRow("year first") << "2026-12-14, 09:05" << Czech << QDateTime(QDate(2026, 12, 14), QTime(9, 5));
        // Rows 69 and 70 fix the two-digit century window: 69 becomes 2069, while 70 becomes 1970.
        QTest::newRow("two-digit year 69") << "1.2.69, 10:00:00" << Czech << QDateTime(QDate(2069, 2, 1), QTime(10, 0));
        QTest::newRow("two-digit year 70") << "1.2.70, 10:00:00" << Czech << QDateTime(QDate(1970, 2, 1), QTime(10, 0));
        QTest::newRow("question") << "Otázka: kdy?" << Czech << none;
        // The rows from here down are all rejected: a date with no time, an impossible day or
        // hour, words after the time, a date of only two numbers, and an empty line.
        QTest::newRow("date without time") << "14.12.26" << Czech << none;
        QTest::newRow("no such day") << "31.2.26, 9:05:07" << Czech << none;
        QTest::newRow("no such hour") << "14.12.26, 25:05:07" << Czech << none;
        QTest::newRow("words after the time") << "14.12.26, 9:05:07 ráno" << Czech << none;
        QTest::newRow("two numbers") << "14.12, 9:05:07" << Czech << none;
        QTest::newRow("empty") << "" << Czech << none;
    }
    void dateLine()
    {
        QFETCH(QString, line);
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, expected);
        // value_or maps a failed parse to the null QDateTime, so rejected rows compare equal to
        // none.
        QCOMPARE(parseDateLine(line, locale).value_or(QDateTime()), expected);
    }

    void question_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");  // null: none
        QTest::newRow("as written") << QStringList{"1.1.24, 1:00:00", "Otázka: Mám změnit práci?"} << "Mám změnit práci?";
        QTest::newRow("blanks around") << QStringList{"  Otázka:   Kam?  "} << "Kam?";
        // A bare label yields a found but empty question, unlike the "none" row, where nothing is
        // found at all.
        QTest::newRow("not yet typed") << QStringList{"Otázka: "} << "";
        // The label matches in any letter case.
        QTest::newRow("letter case") << QStringList{"OTÁZKA: Proč?"} << "Proč?";
        QTest::newRow("first one counts") << QStringList{"Otázka: první", "Otázka: druhá"} << "první";
        // "Moje otázka:" does not count: the label must open the line, with only blanks allowed
        // before it (see "blanks around").
        QTest::newRow("none") << QStringList{"1.1.24, 1:00:00", "Moje otázka: ne"} << QString();
    }
    void question()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        const std::optional<QString> found = questionIn(lines);
        // Checks presence separately from content, so an empty question and a missing one stay
        // distinct.
        QCOMPARE(found.has_value(), !expected.isNull());
        if (found)
            QCOMPARE(*found, expected);
    }

    void entryOfDocument()
    {
        const QDateTime fileTime(QDate(2020, 1, 1), QTime(1, 2, 3));
        const std::optional<JournalEntry> e = entryFromFileLines(
            {"CHHEX:978678", "12.3.24, 14:05:33", "Otázka: Mám změnit práci?", "", "Výklad."}, fileTime, Czech);
        QVERIFY(e);
        QCOMPARE(e->when, QDateTime(QDate(2024, 3, 12), QTime(14, 5, 33)));
        // The time came from the date line, so it is not flagged as taken from the file.
        QVERIFY(!e->whenFromFile);
        QCOMPARE(e->question, QStringLiteral("Mám změnit práci?"));
        QCOMPARE(e->figure.toDigits(), QStringLiteral("978678"));
        QCOMPARE(e->primary(), 60);
        QCOMPARE(e->developing(), std::optional<HexagramNumber>(47));
        QCOMPARE(e->changingLines(), QList<int>({1, 4}));
        QCOMPARE(changingLinesText(e->changingLines()), QStringLiteral("1, 4"));
        // Neither the marker nor the date line is text to search.
        QCOMPARE(e->text, QStringLiteral("Otázka: Mám změnit práci?\n\nVýklad."));

        // With no date line, the time falls back to the file time passed in, and whenFromFile
        // records that. The digits 878878 have no 6 or 9, so there is no developing figure.
        const std::optional<JournalEntry> undated = entryFromFileLines({"CHHEX:878878", "Otázka: Kdy?"}, fileTime, Czech);
        QVERIFY(undated);
        QCOMPARE(undated->when, fileTime);
        QVERIFY(undated->whenFromFile);
        QCOMPARE(undated->question, QStringLiteral("Kdy?"));
        QCOMPARE(undated->developing(), std::nullopt);
        QCOMPARE(hexagramLabel(undated->primary()), QStringLiteral("29. Propadání"));

        // No marker, a marker of only five digits, and an empty document each give no entry.
        QCOMPARE(entryFromFileLines({"12.3.24, 14:05:33", "Otázka: bez hodu"}, fileTime, Czech), std::nullopt);
        QCOMPARE(entryFromFileLines({"CHHEX:97867", "12.3.24, 14:05:33"}, fileTime, Czech), std::nullopt);
        QCOMPARE(entryFromFileLines({}, fileTime, Czech), std::nullopt);
    }

    void filter_data()
    {
        // The filter and the file names it keeps, in sample order.
        QTest::addColumn<JournalFilter>("filter");
        QTest::addColumn<QStringList>("listed");
        // Starts from a default filter and lets each row's lambda set only the fields it tests.
        const auto filter = [](auto set) {
            JournalFilter f;
            set(f);
            return f;
        };
        // A default filter matches every entry.
        QTest::newRow("nothing set") << JournalFilter{} << QStringList{"water.txt", "lake.txt", "heaven.txt", "done.txt"};
        // Text is found in the reading as well as in the question, and "PROPAST" matches "Propast"
        // regardless of case.
        QTest::newRow("text in the reading, any case")
            << filter([](JournalFilter &f) { f.text = QStringLiteral("PROPAST"); }) << QStringList{"water.txt"};
        QTest::newRow("text in the question, accents count")
            << filter([](JournalFilter &f) { f.text = QStringLiteral("čím"); }) << QStringList{"lake.txt"};
        // Blanks around the search text are trimmed before matching.
        QTest::newRow("text without its blanks")
            << filter([](JournalFilter &f) { f.text = QStringLiteral("  síla  "); }) << QStringList{"heaven.txt"};
        QTest::newRow("text found nowhere") << filter([](JournalFilter &f) { f.text = QStringLiteral("nic"); }) << QStringList{};
        // With no role set, a hexagram matches either figure: water has 29 as primary, lake has 29
        // as developing.
        QTest::newRow("hexagram 29, either role")
            << filter([](JournalFilter &f) { f.hexagram = 29; }) << QStringList{"water.txt", "lake.txt"};
        QTest::newRow("hexagram 29 as primary")
            << filter([](JournalFilter &f) { f.hexagram = 29; f.role = HexagramRole::Primary; }) << QStringList{"water.txt"};
        QTest::newRow("hexagram 29 as developing")
            << filter([](JournalFilter &f) { f.hexagram = 29; f.role = HexagramRole::Developing; }) << QStringList{"lake.txt"};
        // Hexagram 63 in done has no changing lines, so a developing role can never match it.
        QTest::newRow("hexagram 63: no developing figure to match")
            << filter([](JournalFilter &f) { f.hexagram = 63; f.role = HexagramRole::Developing; }) << QStringList{};
        // Bounds compare whole days and include the boundary day, so both 12.3.2024 entries pass
        // whatever their hour.
        QTest::newRow("from a day, that day included")
            << filter([](JournalFilter &f) { f.from = QDate(2024, 3, 12); }) << QStringList{"water.txt", "done.txt"};
        QTest::newRow("up to a day, that day included")
            << filter([](JournalFilter &f) { f.to = QDate(2023, 12, 31); }) << QStringList{"heaven.txt"};
        // From 1.1 to 11.3.2024, only lake on 31.1 falls inside.
        QTest::newRow("a range")
            << filter([](JournalFilter &f) { f.from = QDate(2024, 1, 1); f.to = QDate(2024, 3, 11); }) << QStringList{"lake.txt"};
        // All conditions must hold together: water has "práci" in its question and 60 as its
        // developing figure, on 12.3.2024.
        QTest::newRow("everything together")
            << filter([](JournalFilter &f) {
                   f.text = QStringLiteral("práci");
                   f.hexagram = 60;
                   f.from = QDate(2024, 3, 12);
                   f.to = QDate(2024, 3, 12);
               })
            << QStringList{"water.txt"};
    }
    void filter()
    {
        QFETCH(JournalFilter, filter);
        QFETCH(QStringList, listed);
        QList<JournalEntry> entries = sample();
        // removeIf keeps the survivors in their original order, which the expected lists rely on.
        entries.removeIf([&](const JournalEntry &e) { return !filter.matches(e); });
        QCOMPARE(namesOf(entries), listed);
    }

    void sortOrder_data()
    {
        QTest::addColumn<JournalColumn>("column");
        QTest::addColumn<QStringList>("ascending");
        // By time: heaven 2023, lake January 2024, then done at 9:00 before water at 14:05 on the
        // same day.
        QTest::newRow("time") << JournalColumn::When << QStringList{"heaven.txt", "lake.txt", "done.txt", "water.txt"};
        // Czech order: "Anebo", "co", "Čím", "Mám"; letter case does not count.
        QTest::newRow("question") << JournalColumn::Question << QStringList{"done.txt", "heaven.txt", "lake.txt", "water.txt"};
        // By primary number: heaven 1, water 29, lake 60, done 63.
        QTest::newRow("hexagram") << JournalColumn::Primary << QStringList{"heaven.txt", "water.txt", "lake.txt", "done.txt"};
        // None, then line 1 alone (twice, the older first), then all six.
        QTest::newRow("changing lines") << JournalColumn::ChangingLines
                                        << QStringList{"done.txt", "lake.txt", "water.txt", "heaven.txt"};
        // An entry with no developing figure sorts first (done), then heaven 2, lake 29, water 60.
        QTest::newRow("developing") << JournalColumn::Developing
                                    << QStringList{"done.txt", "heaven.txt", "lake.txt", "water.txt"};
        QTest::newRow("file name") << JournalColumn::FileName << QStringList{"done.txt", "heaven.txt", "lake.txt", "water.txt"};
    }
    void sortOrder()
    {
        QFETCH(JournalColumn, column);
        QFETCH(QStringList, ascending);
        // A case-insensitive Czech collator, which puts "co" before "Čím" as the question row
        // expects.
        QCollator collator(Czech);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        QList<JournalEntry> entries = sample();
        // std::sort needs a strict "less", so the three-way result of compareEntries is turned
        // into "< 0".
        std::sort(entries.begin(), entries.end(), [&](const JournalEntry &a, const JournalEntry &b) {
            return compareEntries(a, b, column, collator) < 0;
        });
        QCOMPARE(namesOf(entries), ascending);
    }

    // Equal in the column sorted by, the older consultation comes first; at the same time, the
    // file name decides, so an order never depends on the order of reading.
    void sortTies()
    {
        QCollator collator(Czech);
        const JournalEntry older = entry(QStringLiteral("z.txt"), QStringLiteral("777777"), at(2024, 1, 1), QStringLiteral("a"));
        const JournalEntry newer = entry(QStringLiteral("a.txt"), QStringLiteral("777777"), at(2024, 1, 2), QStringLiteral("a"));
        const JournalEntry sameTime = entry(QStringLiteral("b.txt"), QStringLiteral("777777"), at(2024, 1, 2), QStringLiteral("a"));
        // All three entries share the figure 777777, so Primary ties and the older entry goes
        // first.
        QVERIFY(compareEntries(older, newer, JournalColumn::Primary, collator) < 0);
        // With equal questions, the newer entry sorts after the older one.
        QVERIFY(compareEntries(newer, older, JournalColumn::Question, collator) > 0);
        // At the same time, "a.txt" precedes "b.txt" by file name.
        QVERIFY(compareEntries(newer, sameTime, JournalColumn::When, collator) < 0);
        // An entry compares equal only to itself, here to itself.
        QCOMPARE(compareEntries(newer, newer, JournalColumn::When, collator), 0);
    }

    void statistics()
    {
        JournalStatistics s;
        for (const JournalEntry &e : sample())
            s.add(e);
        // Done has no changing lines, so only three of the four entries add a developing figure.
        // Four figures of six lines each make 24 lines thrown.
        QCOMPARE(s.consultations, 4);
        QCOMPARE(s.withDeveloping, 3);
        QCOMPARE(s.linesThrown(), 24);
        QCOMPARE(s.primary[29 - 1], 1);
        QCOMPARE(s.primary[60 - 1], 1);
        QCOMPARE(s.primary[1 - 1], 1);
        QCOMPARE(s.primary[63 - 1], 1);
        QCOMPARE(s.developing[60 - 1], 1);
        QCOMPARE(s.developing[29 - 1], 1);
        QCOMPARE(s.developing[2 - 1], 1);
        QCOMPARE(std::accumulate(s.primary.begin(), s.primary.end(), 0), 4);
        QCOMPARE(std::accumulate(s.developing.begin(), s.developing.end(), 0), 3);
        // 678878, 978878, 999999, 787878: the sixes, sevens, eights and nines of all 24 lines.
        QCOMPARE(s.lineValues, (std::array<int, 4>{1, 7, 9, 7}));
        // Each came up once as primary; 29 and 60 developed once as well; 2 only developed.
        QCOMPARE(s.ranked(), QList<HexagramNumber>({29, 60, 1, 63, 2}));
        // The expected shares sum to one. Index 0 is the share of sixes (1/8) and index 1 that of
        // sevens (3/8), in the order lineValues uses.
        QCOMPARE(std::accumulate(JournalStatistics::expectedLineShare.begin(), JournalStatistics::expectedLineShare.end(), 0.0), 1.0);
        QCOMPARE(JournalStatistics::expectedLineShare[0], 0.125);
        QCOMPARE(JournalStatistics::expectedLineShare[1], 0.375);
    }
};

// Starts the tests without creating an application object.
QTEST_APPLESS_MAIN(TestJournalEntry)
#include "tst_journalentry.moc"
