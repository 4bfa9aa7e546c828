/*
 * Checks both directions between a file's first line and a document's figure. Reading looks for a
 * CHHEX: tag anywhere in the first line and takes the six digits after it as the figure. A tag
 * that is broken yields no figure and its line is dropped. A first line without a tag stays as
 * text. Writing puts the tag line before the text, and writes nothing extra when there is no
 * figure.
 */
#include "documents/hexagrammarker.h"

#include <QTest>

// The marker line is how a file remembers its document's figure; in the program the figure is
// data, and these are the two directions between them.
class TestHexagramMarker : public QObject {
    Q_OBJECT

private slots:
    void fromFileLines_data()
    {
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("figure");  // empty: none
        QTest::addColumn<QStringList>("text");

        const QStringList rest{QStringLiteral("Text")};
        QTest::newRow("valid") << "CHHEX:978678" << "978678" << rest;
        QTest::newRow("anywhere in the line") << "Otázka o cestě CHHEX:978678" << "978678" << rest;
        QTest::newRow("text after the digits") << "CHHEX:978678 a dál" << "978678" << rest;
        // A tag that cannot be read still removes its line, so "Text" is all that remains.
        QTest::newRow("five digits: broken, dropped") << "CHHEX:97867" << "" << rest;
        QTest::newRow("a digit 5: broken, dropped") << "CHHEX:978578" << "" << rest;
        QTest::newRow("blank after the colon") << "CHHEX: 978678" << "" << rest;
        // Only the first tag is read. Here it is broken, so the valid one after it is ignored and
        // the whole line goes.
        QTest::newRow("first of two tags counts") << "CHHEX:5 CHHEX:978678" << "" << rest;
        // Only the digit characters accepted in the valid rows count. These other digit characters
        // make the tag broken.
        QTest::newRow("other digits") << "CHHEX:\u0669\u0667\u0668\u0666\u0667\u0668" << "" << rest;
        // Without the CHHEX: prefix the digits are ordinary text, so the line is kept in front of
        // "Text".
        QTest::newRow("ordinary text stays") << "Hexagram 978678" << ""
                                             << QStringList{QStringLiteral("Hexagram 978678"), QStringLiteral("Text")};
    }

    void fromFileLines()
    {
        QFETCH(QString, firstLine);
        QFETCH(QString, figure);
        QFETCH(QStringList, text);
        // Every row gets the same second line, which is why the expected lines end with "Text".
        const HexagramMarker::MarkedLines document = HexagramMarker::fromFileLines({firstLine, QStringLiteral("Text")});
        // Figure::fromDigits returns an optional, so an empty column compares against nullopt and
        // a valid one against the parsed figure.
        QCOMPARE(document.figure, figure.isEmpty() ? std::nullopt : Figure::fromDigits(figure));
        QCOMPARE(document.lines, text);
    }

    void noLinesNoMarker()
    {
        // An empty file has no first line to read, so there is neither a figure nor any text.
        const HexagramMarker::MarkedLines document = HexagramMarker::fromFileLines({});
        QVERIFY(!document.figure);
        QVERIFY(document.lines.isEmpty());
    }

    void roundTrip()
    {
        const Figure figure = *Figure::fromDigits(u"978678");
        const QStringList text{QStringLiteral("Otázka: "), QStringLiteral("Výklad")};
        const QStringList file = HexagramMarker::toFileLines(text, figure);
        QCOMPARE(file.first(), QStringLiteral("CHHEX:978678"));  // bottom line first
        const HexagramMarker::MarkedLines back = HexagramMarker::fromFileLines(file);
        QCOMPARE(back.figure, figure);
        QCOMPARE(back.lines, text);
        // With no figure, writing returns the text lines unchanged, with no tag line added.
        QCOMPARE(HexagramMarker::toFileLines(text, std::nullopt), text);
    }
};

// No widget or event loop is used, so the test runs without a QApplication.
QTEST_APPLESS_MAIN(TestHexagramMarker)
#include "tst_hexagrammarker.moc"
