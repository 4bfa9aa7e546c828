/*
 * Tests the page-layout arithmetic as pure functions. Measuring is passed in, either as sizes in
 * dots and resolutions or as a text-width callback, so no printer or font is needed. Margins in
 * millimetres become dots for each direction. Page width becomes a line width on screen. Text is
 * wrapped into lines by a measuring function, lines are placed on pages of fixed height, and a
 * scaled preview of a ruled page is drawn.
 */
#include "documents/pagelayout.h"

#include <QTest>

// Registering these types lets them be used as QTest data columns.
Q_DECLARE_METATYPE(MarginDots)
Q_DECLARE_METATYPE(PagePreview)

namespace {

// A font in which every character, blanks included, is 10 pixels wide.
int tenPixelsEach(QStringView text)
{
    // With this measure a width of 50 holds exactly five characters. That keeps every wrapping row
    // easy to count.
    return int(text.size()) * 10;
}

} // namespace

class TestPageLayout : public QObject {
    Q_OBJECT

private slots:
    void millimetresToDots_data()
    {
        QTest::addColumn<int>("millimetres");
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<int>("dots");
        // 20 mm is 20 / 25.4 = 0.787 inch. At 600 dpi that is 472.4 dots, and the fraction is
        // dropped.
        QTest::newRow("left default at 600 dpi") << 20 << 600 << 472;
        // 25 / 25.4 × 600 = 590.55. The result is truncated to 590 and not rounded up.
        QTest::newRow("top default at 600 dpi") << 25 << 600 << 590;
        QTest::newRow("bottom default at 600 dpi") << 15 << 600 << 354;
        QTest::newRow("no margin") << 0 << 600 << 0;
        QTest::newRow("exactly ten inches") << 254 << 100 << 1000;
        QTest::newRow("exactly five inches") << 127 << 100 << 500;
        // 1 / 25.4 × 300 = 11.81, which gives 11. This row shows that the result is truncated and
        // not rounded.
        QTest::newRow("fraction dropped") << 1 << 300 << 11;
        // 80 / 25.4 × 1200 = 3779.5, which gives 3779.
        QTest::newRow("widest side at 1200 dpi") << 80 << 1200 << 3779;
    }

    void millimetresToDots()
    {
        QFETCH(int, millimetres);
        QFETCH(int, dotsPerInch);
        QFETCH(int, dots);
        QCOMPARE(::millimetresToDots(millimetres, dotsPerInch), dots);
    }

    void marginsUseTheResolutionOfTheirDirection()
    {
        // The fields run left, right, top, bottom. The default margins are 20, 20, 25 and 15 mm.
        QCOMPARE(marginsToDots(PageMargins(), QSize(600, 600)), (MarginDots{472, 472, 590, 354}));
        // The width of the QSize is the horizontal resolution. At 300 dpi only left and right
        // halve, to 236, while top and bottom keep their 600-dpi values.
        QCOMPARE(marginsToDots(PageMargins(), QSize(300, 600)), (MarginDots{236, 236, 590, 354}));
    }

    void lineWidthOnScreen_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<MarginDots>("margins");
        QTest::addColumn<int>("screenDpi");
        QTest::addColumn<int>("printerDpi");
        QTest::addColumn<int>("width");
        QTest::newRow("defaults, 600 dpi printer, 96 dpi screen")
            << 4800 << MarginDots{472, 472, 590, 354} << 96 << 600 << 617;
        // At equal resolutions the width is simply page minus margins: 1000 − 100 − 100 = 800.
        QTest::newRow("same resolution") << 1000 << MarginDots{100, 100, 0, 0} << 96 << 96 << 800;
        QTest::newRow("no margins") << 4800 << MarginDots{} << 96 << 600 << 767;
        // Margins wider than the page give a negative width. It is not clamped at zero.
        QTest::newRow("margins wider than the page") << 1000 << MarginDots{600, 600, 0, 0} << 96 << 96 << -200;
        // A printer resolution of zero gives zero and does not divide by it.
        QTest::newRow("no printer resolution") << 4800 << MarginDots{} << 96 << 0 << 0;
    }

    void lineWidthOnScreen()
    {
        QFETCH(int, pageWidth);
        QFETCH(MarginDots, margins);
        QFETCH(int, screenDpi);
        QFETCH(int, printerDpi);
        QFETCH(int, width);
        QCOMPARE(::lineWidthOnScreen(pageWidth, margins, screenDpi, printerDpi), width);
    }

    void wrapParagraph_data()
    {
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        // An empty paragraph still takes one empty line.
        QTest::newRow("empty paragraph") << "" << 50 << QStringList{""};
        QTest::newRow("fits") << "abc" << 50 << QStringList{"abc"};
        QTest::newRow("fits exactly") << "abcde" << 50 << QStringList{"abcde"};
        // "aa bb" is 50 wide and fits. The blank after it stays at the end of the first line, and
        // "cc" starts the next.
        QTest::newRow("at the last blank that fits") << "aa bb cc" << 50 << QStringList{"aa bb ", "cc"};
        // Trailing blanks ride on the line they follow and are not measured, so eight characters
        // can share a line that is five wide.
        QTest::newRow("blanks at the break are not measured") << "abcde   x" << 50 << QStringList{"abcde   ", "x"};
        QTest::newRow("leading blanks are text") << "  ab" << 50 << QStringList{"  ab"};
        // A word wider than the line is cut into pieces as wide as the line.
        QTest::newRow("over-long word broken inside") << "abcdefghijkl" << 50 << QStringList{"abcde", "fghij", "kl"};
        QTest::newRow("over-long word after a short one") << "ab cdefghij" << 50 << QStringList{"ab ", "cdefg", "hij"};
        // With no room, each line still takes at least one character, and a blank after it stays
        // with it.
        QTest::newRow("no room: one character a line") << "ab c" << 0 << QStringList{"a", "b ", "c"};
        // A negative width with only blanks keeps them together on one line.
        QTest::newRow("no room: blanks alone") << "  " << -10 << QStringList{"  "};
    }

    void wrapParagraph()
    {
        QFETCH(QString, paragraph);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(::wrapParagraph(paragraph, width, tenPixelsEach), lines);
    }

    void wrapText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Empty text has no lines at all, unlike an empty paragraph, which gets one.
        QTest::newRow("empty text has no lines") << "" << QStringList{};
        // A line break at the end does not start another empty line.
        QTest::newRow("final empty line not counted") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("one line break alone") << "\n" << QStringList{""};
        QTest::newRow("empty paragraph inside") << "a\n\nb" << QStringList{"a", "", "b"};
        // Each paragraph is wrapped on its own at width 50, so "aaa bbb" splits while "c" keeps
        // its own line.
        QTest::newRow("paragraphs wrapped one by one") << "aaa bbb\nc" << QStringList{"aaa ", "bbb", "c"};
    }

    void wrapText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(::wrapText(text, 50, tenPixelsEach), lines);
    }

    void placeLinesOnPages_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<MarginDots>("margins");
        QTest::addColumn<QList<int>>("linesPerPage");
        // Pages 1000 dots high, lines 100 dots high.
        const MarginDots margins{50, 0, 100, 150};
        // Even empty text gets one page, with no lines on it.
        QTest::newRow("empty text: one empty page") << 0 << margins << QList<int>{0};
        QTest::newRow("one line") << 1 << margins << QList<int>{1};
        QTest::newRow("a page not quite full") << 7 << margins << QList<int>{7};
        // Once a page is full, another page follows even when there is nothing left to put on it.
        QTest::newRow("a full page ends with an empty one") << 8 << margins << QList<int>{8, 0};
        QTest::newRow("next page at the top margin") << 9 << margins << QList<int>{8, 1};
        // With zero margins, ten lines of 100 would fill 1000 dots. Only nine fit, because the
        // bottom margin is widened to a line of 100.
        QTest::newRow("bottom margin widened to a line") << 10 << MarginDots{0, 0, 0, 0} << QList<int>{9, 1};
    }

    void placeLinesOnPages()
    {
        QFETCH(int, lineCount);
        QFETCH(MarginDots, margins);
        QFETCH(QList<int>, linesPerPage);

        QStringList lines;
        for (int i = 0; i < lineCount; ++i)
            lines.append(QString::number(i));
        // Line height is 100 dots and page height is 1000.
        const QList<PrintedPage> pages = ::placeLinesOnPages(lines, margins, 100, 1000);

        QList<int> counts;
        int next = 0;
        for (const PrintedPage &page : pages) {
            counts.append(int(page.size()));
            for (int k = 0; k < page.size(); ++k)
                QCOMPARE(page[k], (PlacedLine{QPoint(margins.left, margins.top + 100 * k), QString::number(next++)}));
        }
        QCOMPARE(counts, linesPerPage);
    }

    void pagePreview_data()
    {
        QTest::addColumn<QSize>("pageSize");
        QTest::addColumn<MarginDots>("margins");
        QTest::addColumn<PagePreview>("preview");
        QTest::addColumn<int>("lastStroke");
        QTest::addColumn<int>("strokeCount");
        QTest::newRow("twice as high as wide, no margins")
            << QSize(1000, 2000) << MarginDots{} << PagePreview{QSize(167, 334), 5, 0, 167, {}} << 325 << 33;
        QTest::newRow("margins scaled to the picture")
            << QSize(1000, 2000) << MarginDots{100, 200, 300, 400} << PagePreview{QSize(167, 334), 5, 16, 134, {}}
            << 265 << 22;
        QTest::newRow("a low page keeps a pen of one pixel")
            << QSize(1000, 100) << MarginDots{} << PagePreview{QSize(167, 16), 1, 0, 167, {}} << 15 << 8;
    }

    void pagePreview()
    {
        QFETCH(QSize, pageSize);
        QFETCH(MarginDots, margins);
        QFETCH(PagePreview, preview);
        QFETCH(int, lastStroke);
        QFETCH(int, strokeCount);

        PagePreview drawn = ::pagePreview(167, pageSize, margins);
        QCOMPARE(drawn.strokeYs.size(), strokeCount);
        QCOMPARE(drawn.strokeYs.last(), lastStroke);
        // The strokes stand a pen apart, the first a pen under the top margin.
        const int top = drawn.strokeYs.first() - drawn.penWidth;
        for (qsizetype k = 0; k < drawn.strokeYs.size(); ++k)
            QCOMPARE(drawn.strokeYs[k], top + drawn.penWidth + int(k) * 2 * drawn.penWidth);
        // The strokes are cleared because they were checked above, and the expected previews carry
        // none.
        drawn.strokeYs.clear();
        QCOMPARE(drawn, preview);
    }

    void previewOfNoPageIsEmpty()
    {
        // An empty or zero-width page gives a default preview, with no strokes.
        QCOMPARE(::pagePreview(167, QSize(), MarginDots{}), PagePreview());
        QCOMPARE(::pagePreview(167, QSize(0, 100), MarginDots{}), PagePreview());
    }
};

QTEST_APPLESS_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
