/*
 * Tests the journal export: csvField's quoting and formula guard, the full semicolon-separated
 * table from journalCsv, htmlEscaped, and the page journalHtml builds. Entries are built directly,
 * without documents. Hostile has a question with quotes, a separator and markup, and a file name
 * starting with "=". One entry therefore checks both the CSV guard and the HTML escaping.
 */
#include "journal/journalexport.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Carries no document text, only the fields the exports write, plus the enciphered flag.
JournalEntry entry(const QString &name, const QString &digits, const QDateTime &when, const QString &question,
                   bool enciphered = false)
{
    JournalEntry e;
    e.fileName = name;
    e.path = QStringLiteral("/documents/") + name;
    e.figure = *Figure::fromDigits(digits);
    e.when = when;
    e.question = question;
    e.enciphered = enciphered;
    return e;
}

const JournalEntry Work = entry(QStringLiteral("a.txt"), QStringLiteral("678878"),
                                QDateTime(QDate(2024, 3, 12), QTime(14, 5, 33)), QStringLiteral("Mám změnit práci?"));
const JournalEntry Hostile = entry(QStringLiteral("=cmd|' /C calc'!A0.txg"), QStringLiteral("787878"),
                                   QDateTime(QDate(2024, 4, 5), QTime(20, 15)),
                                   QStringLiteral("Řekl \"ano\"; <script>alert('x')</script> & pak?"), true);

} // namespace

class TestJournalExport : public QObject {
    Q_OBJECT

private slots:
    // fromDocument says whether the text came from a document. Only such text gets the apostrophe
    // guard, as the row "own text may start so" shows.
    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fromDocument");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Mám změnit práci?" << true << "Mám změnit práci?";
        QTest::newRow("empty") << "" << true << "";
        // A leading =, +, -, @ or tab gets an apostrophe put in front so a spreadsheet reads the
        // field as text.
        QTest::newRow("formula") << "=SUM(A1:A9)" << true << "'=SUM(A1:A9)";
        QTest::newRow("plus") << "+420 123" << true << "'+420 123";
        QTest::newRow("minus") << "-1" << true << "'-1";
        QTest::newRow("at") << "@SUM(1)" << true << "'@SUM(1)";
        QTest::newRow("tab") << "\t=1" << true << "'\t=1";
        // A leading carriage return gets the apostrophe and also quoting, because it breaks the
        // line.
        QTest::newRow("carriage return") << "\r=1" << true << "\"'\r=1\"";
        // Only the first character is checked for a formula sign.
        QTest::newRow("formula sign inside") << "a=b" << true << "a=b";
        QTest::newRow("own text may start so") << "-" << false << "-";
        // A separator, a quote, a line break, or a blank at either end makes the field quoted,
        // with inner quotes doubled.
        QTest::newRow("separator") << "a;b" << true << "\"a;b\"";
        QTest::newRow("quotes") << "řekl \"ano\"" << true << "\"řekl \"\"ano\"\"\"";
        QTest::newRow("line break") << "a\nb" << true << "\"a\nb\"";
        QTest::newRow("blank at the start") << " a" << true << "\" a\"";
        QTest::newRow("blank at the end") << "a " << true << "\"a \"";
        // The apostrophe goes in first and the quoting wraps the result.
        QTest::newRow("formula and separator") << "=a;b" << true << "\"'=a;b\"";
    }
    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(bool, fromDocument);
        QFETCH(QString, field);
        QCOMPARE(::csvField(text, fromDocument), field);
    }

    void csvTable()
    {
        // UTF-8 with a byte order mark, CRLF line ends and one header line. In the Hostile row,
        // the changing-line and developing fields stay empty, the question is quoted because of
        // its ';', and the file name gets only the apostrophe.
        const QByteArray expected =
            "\xEF\xBB\xBF"
            "Datum a čas;Otázka;Hexagram;Název hexagramu;Měnící se čáry;Vývojový hexagram;Název vývojového hexagramu;"
            "Čáry zdola;Soubor;Šifrovaný\r\n"
            "2024-03-12 14:05:33;Mám změnit práci?;29;Propadání;1;60;Omezení;678878;a.txt;ne\r\n"
            "2024-04-05 20:15:00;\"Řekl \"\"ano\"\"; <script>alert('x')</script> & pak?\";63;Po dokončení;;;;787878;"
            "'=cmd|' /C calc'!A0.txg;ano\r\n";
        QCOMPARE(journalCsv({&Work, &Hostile}), expected);
        // An empty list gives just the byte order mark and the header, up to and including its
        // CRLF.
        QCOMPARE(journalCsv({}), expected.left(expected.indexOf("\r\n") + 2));
    }

    void htmlEscaped()
    {
        // Escapes all of <, >, &, " and the apostrophe, the last as &#39;.
        QCOMPARE(::htmlEscaped(u"<a href=\"x\">Tom & Jerry's</a>"),
                 QStringLiteral("&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&#39;s&lt;/a&gt;"));
        QCOMPARE(::htmlEscaped(u"čistý text"), QStringLiteral("čistý text"));
    }

    // The page: UTF-8, one row a consultation in the order given, the documents' text escaped,
    // each figure drawn with a ring for each 9 and a cross for each 6.
    void htmlPage()
    {
        const JournalEntry old = entry(QStringLiteral("b.txt"), QStringLiteral("969696"), QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5)),
                                       QStringLiteral("Kdy?"));
        // Given as Hostile, Work, old, which is not time order; the page must keep this order.
        const QByteArray bytes = journalHtml({&Hostile, &Work, &old});
        const QString page = QString::fromUtf8(bytes);
        // The round trip fails if the bytes are not valid UTF-8.
        QCOMPARE(page.toUtf8(), bytes);
        QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"cs\">")));
        QVERIFY(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(page.contains(QStringLiteral("<p>Konzultací: 3</p>")));
        QVERIFY(!page.contains(QStringLiteral("<script>")));
        QVERIFY(page.contains(QStringLiteral(
            "<td>Řekl &quot;ano&quot;; &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; pak?</td>")));
        QVERIFY(page.contains(QStringLiteral("<td>=cmd|&#39; /C calc&#39;!A0.txg</td>")));

        // Per row, it captures the time, the six digits from the figure's aria-label, the svg
        // body, then the hexagram, changing-line and developing cells.
        static const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td>.*?<svg[^>]*aria-label=\"(\\d{6})\">(.*?)</svg>"
                                                           "</td><td>([^<]*)</td><td>([^<]*)</td><td>([^<]*)</td>"));
        QStringList times, figures, hexagrams, changing, developing;
        QList<int> rings, crosses;
        for (const QRegularExpressionMatch &m : row.globalMatch(page)) {
            times << m.captured(1);
            figures << m.captured(2);
            // Rings are counted as circle elements and crosses as path elements. For example,
            // 969696 has three 9s and three 6s, and 678878 has one 6.
            rings << int(m.captured(3).count(QStringLiteral("<circle")));
            crosses << int(m.captured(3).count(QStringLiteral("<path")));
            hexagrams << m.captured(4);
            changing << m.captured(5);
            developing << m.captured(6);
        }
        // Times are in Czech form, with the hour not padded to two digits.
        QCOMPARE(times, QStringList({"5. 4. 2024 20:15:00", "12. 3. 2024 14:05:33", "2. 1. 2023 3:04:05"}));
        QCOMPARE(figures, QStringList({"787878", "678878", "969696"}));
        QCOMPARE(rings, QList<int>({0, 0, 3}));
        QCOMPARE(crosses, QList<int>({0, 1, 3}));
        QCOMPARE(hexagrams, QStringList({"63. Po dokončení", "29. Propadání", "63. Po dokončení"}));
        QCOMPARE(changing, QStringList({"", "1", "1, 2, 3, 4, 5, 6"}));
        // In 969696 every line changes, so 63 develops into 64; Hostile has no developing figure
        // and gets an empty cell.
        QCOMPARE(developing, QStringList({"", "60. Omezení", "64. Před dokončením"}));
    }
};

QTEST_APPLESS_MAIN(TestJournalExport)
#include "tst_journalexport.moc"
