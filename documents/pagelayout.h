#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <functional>

// How a document is laid out on printed pages: the page margins and their conversion to printer
// dots, the breaking of the text into lines of the printable width, and the placing of those
// lines on pages. Every conversion cuts toward zero, as all geometry of the program does.

// The page margins in whole millimetres, as the page-margins dialog holds them.
struct PageMargins {
    static constexpr int MaxSide = 80;          // left and right
    static constexpr int MaxTopOrBottom = 120;  // top and bottom

    int left = 20;
    int right = 20;
    int top = 25;
    int bottom = 15;

    bool operator==(const PageMargins &) const = default;
};

// The margins on a device, in its dots.
struct MarginDots {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const MarginDots &) const = default;
};

// millimetres × dotsPerInch / 25.4, the fraction dropped.
int millimetresToDots(int millimetres, int dotsPerInch);

// Left and right with the horizontal resolution, top and bottom with the vertical one.
MarginDots marginsToDots(const PageMargins &margins, QSize dotsPerInch);

// The width, in screen pixels, that the text is broken to: the printable width less both margins,
// scaled from printer dots to the screen. The text is measured on the screen and printed in the
// same font at the printer's resolution, so lines of this width fit between the margins on paper.
int lineWidthOnScreen(int pageWidth, const MarginDots &margins, int screenDpiX, int printerDpiX);

// The width of a piece of text in the font it is printed in.
using TextWidth = std::function<int(QStringView)>;

// Breaks one paragraph into lines that fit `width`: at the last blank that lets a line fit, or
// inside a word that is wider than a whole line. Blanks at a break stay at the end of the line
// they close and are not counted in its width, so the lines joined give the paragraph again.
// An empty paragraph is one empty line; every line holds at least one character, however narrow
// the width.
QStringList wrapParagraph(QStringView paragraph, int width, const TextWidth &textWidth);

// Breaks a text into lines: each line break of the text starts a new line, and each paragraph is
// wrapped to `width`. A final empty line (the text ending in a line break) is not a line, so an
// empty text has none.
QStringList wrapText(QStringView text, int width, const TextWidth &textWidth);

// One line of text on a page, with the top-left corner of its box in printer dots.
struct PlacedLine {
    QPoint topLeft;
    QString text;

    bool operator==(const PlacedLine &) const = default;
};
using PrintedPage = QList<PlacedLine>;

// Places the lines one under the other from the top margin at the left margin, starting a new page
// whenever the next line would reach the bottom margin. The test follows every line, the last one
// included, so a text whose last line fills its page ends with an empty page. A bottom margin
// narrower than a line (plus one dot) is widened to that, so no line crosses the edge of the
// printable area. There is always at least one page, empty for an empty text.
QList<PrintedPage> placeLinesOnPages(const QStringList &lines, const MarginDots &margins, int lineHeight,
                                     int pageHeight);

// The small picture of a page in the page-margins dialog: strokes stand for lines of text between
// the margins, on a picture as wide as asked and as high as the page's proportions make it.
struct PagePreview {
    QSize size;            // the picture
    int penWidth = 1;      // of the strokes; a sixty-fourth of the height, at least 1
    int left = 0;          // where the strokes start
    int right = 0;         // where they end (exclusive of the right margin)
    QList<int> strokeYs;   // one stroke per line, top to bottom

    // Qt 6.4's QList comparison hands memcmp the null data pointer of an empty list, which the
    // undefined-behaviour sanitizer reports; comparing the elements ourselves avoids it.
    bool operator==(const PagePreview &other) const
    {
        return size == other.size && penWidth == other.penWidth && left == other.left && right == other.right
            && std::ranges::equal(strokeYs, other.strokeYs);
    }
};

// An invalid page size (no printer to ask) gives an empty picture.
PagePreview pagePreview(int width, QSize pageSize, const MarginDots &margins);
