#include "book/booktext.h"
#include "book/reading.h"

#include <QFile>
#include <QHash>
#include <QTest>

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
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 64; ++n)
            QTest::newRow(qPrintable(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')))) << n;
    }
    void everyHexagramFile()
    {
        QFETCH(int, number);
        const QString text = embeddedFile(number);
        QVERIFY2(!text.isEmpty(), "the file is missing from the book");
        const QStringList problems = BookText::formatProblems(number, text);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        QCOMPARE(BookText::embedded().hexagram(number).number, number);
    }

    void noParagraphRepeats()
    {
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
        QVERIFY(guide.startsWith(QLatin1Char('(')) && guide.endsWith(QLatin1Char(')')));
        QVERIFY(!guide.contains(QLatin1Char('\n')));
    }

    void problemsNameTheSection()
    {
        const QString broken = QStringLiteral("@symbol\n%1\n@principle\nno indent %2\n@interpretation\n  x\n  y\n")
                                   .arg(QString(200, QLatin1Char('s')), QString(200, QLatin1Char('p')));
        const QStringList problems = BookText::formatProblems(3, broken);
        QVERIFY(problems.first().startsWith(QStringLiteral("sections are @symbol, @principle, @interpretation, expected")));

        QString text = embeddedFile(1);
        text.replace(QStringLiteral("@image 3\n"), QStringLiteral("@image 3\n  "));
        text.append(QStringLiteral("\n\u6F22"));
        const QStringList p2 = BookText::formatProblems(1, text);
        QVERIFY2(p2.contains(QStringLiteral("@image 3: a paragraph starts with a blank")), qPrintable(p2.join("; ")));
        QVERIFY2(p2.contains(QStringLiteral("character U+6f22 does not exist in code page 1250")), qPrintable(p2.join("; ")));
    }

    // A whole reading comes out of the real book: every section has its text.
    void readingFromTheRealBook()
    {
        ReadingText lines;
        appendHexagramBlock(lines, Figure::allChanging(Trigram::Heaven, Trigram::Heaven), true);
        for (const QString &label : {QStringLiteral("  Symbol:"), QStringLiteral("  Obraz:"), QStringLiteral("  Uplatnění:")}) {
            const qsizetype at = lines.indexOf(label);
            QVERIFY(at > 0);
            QVERIFY(!lines.at(at + 1).trimmed().isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(TestBookFormat)
#include "tst_bookformat.moc"
