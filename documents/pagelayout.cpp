#include "documents/pagelayout.h"

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// a × b / c for non-negative page quantities, cut toward zero without passing through floating
// point, so that exact results (a 2:1 page gives exactly twice the width) stay exact.
int scaled(qint64 a, qint64 b, qint64 c)
{
    return int(a * b / c);
}

// The longest start of `word` (at least one character) that fits `width`. A character is never
// split from its low surrogate.
qsizetype fittingPrefix(QStringView word, int width, const TextWidth &textWidth)
{
    qsizetype fits = 1;
    qsizetype tooLong = word.size();  // the whole word is known not to fit
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (textWidth(word.first(middle)) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    if (fits < word.size() && word[fits - 1].isHighSurrogate())
        fits = fits > 1 ? fits - 1 : fits + 1;
    return fits;
}

} // namespace

int millimetresToDots(int millimetres, int dotsPerInch)
{
    // 25.4 mm are 127/5 of an inch; integers keep the cut exact.
    return scaled(qint64(millimetres) * 5, dotsPerInch, 127);
}

MarginDots marginsToDots(const PageMargins &margins, QSize dotsPerInch)
{
    return {millimetresToDots(margins.left, dotsPerInch.width()),
            millimetresToDots(margins.right, dotsPerInch.width()),
            millimetresToDots(margins.top, dotsPerInch.height()),
            millimetresToDots(margins.bottom, dotsPerInch.height())};
}

int lineWidthOnScreen(int pageWidth, const MarginDots &margins, int screenDpiX, int printerDpiX)
{
    if (printerDpiX <= 0)
        return 0;
    // The ratio is kept in single precision and each margin is scaled on its own, the right one
    // cut to whole pixels first; the printed line width depends on exactly this arithmetic.
    const double ratio = float(screenDpiX) / float(printerDpiX);
    const int rightOnScreen = int(margins.right * ratio);
    return int(pageWidth * ratio - (margins.left * ratio + rightOnScreen));
}

QStringList wrapParagraph(QStringView paragraph, int width, const TextWidth &textWidth)
{
    if (paragraph.isEmpty())
        return {QString()};

    QStringList lines;
    const qsizetype size = paragraph.size();
    qsizetype start = 0;
    while (start < size) {
        // Take word after word, each with the blanks behind it, while the line without its
        // closing blanks fits.
        qsizetype lineEnd = start;
        qsizetype firstWordEnd = -1;
        qsizetype firstBlanksEnd = -1;
        for (qsizetype pos = start; pos < size;) {
            qsizetype wordEnd = pos;
            while (wordEnd < size && !isBlank(paragraph[wordEnd]))
                ++wordEnd;
            qsizetype blanksEnd = wordEnd;
            while (blanksEnd < size && isBlank(paragraph[blanksEnd]))
                ++blanksEnd;
            if (firstWordEnd < 0) {
                firstWordEnd = wordEnd;
                firstBlanksEnd = blanksEnd;
            }
            if (textWidth(paragraph.sliced(start, wordEnd - start)) > width)
                break;
            lineEnd = blanksEnd;
            pos = blanksEnd;
        }

        if (lineEnd == start) {
            if (firstWordEnd == start)
                lineEnd = firstBlanksEnd;  // only blanks, and not even nothing fits: take them
            else
                lineEnd = start + fittingPrefix(paragraph.sliced(start, firstWordEnd - start), width, textWidth);
            if (lineEnd == firstWordEnd)
                lineEnd = firstBlanksEnd;  // the whole word went in: its blanks go with it
        }
        lines.append(paragraph.sliced(start, lineEnd - start).toString());
        start = lineEnd;
    }
    return lines;
}

QStringList wrapText(QStringView text, int width, const TextWidth &textWidth)
{
    QList<QStringView> paragraphs = text.split(u'\n');
    if (paragraphs.last().isEmpty())
        paragraphs.removeLast();

    QStringList lines;
    for (QStringView paragraph : std::as_const(paragraphs))
        lines.append(wrapParagraph(paragraph, width, textWidth));
    return lines;
}

QList<PrintedPage> placeLinesOnPages(const QStringList &lines, const MarginDots &margins, int lineHeight,
                                     int pageHeight)
{
    const int bottom = std::max(margins.bottom, lineHeight + 1);
    QList<PrintedPage> pages(1);
    int onPage = 0;
    int y = 0;
    for (const QString &line : lines) {
        pages.last().append({QPoint(margins.left, margins.top + y), line});
        ++onPage;
        y = lineHeight * onPage;
        if (margins.top + y >= pageHeight - bottom) {
            pages.append(PrintedPage());
            onPage = 0;
            y = 0;
        }
    }
    return pages;
}

PagePreview pagePreview(int width, QSize pageSize, const MarginDots &margins)
{
    if (pageSize.width() <= 0 || pageSize.height() <= 0 || width <= 0)
        return {};

    PagePreview preview;
    const int height = scaled(pageSize.height(), width, pageSize.width());
    preview.size = QSize(width, height);
    preview.penWidth = std::max(1, height / 64);
    preview.left = scaled(width, margins.left, pageSize.width());
    preview.right = width - scaled(width, margins.right, pageSize.width());
    const int top = scaled(height, margins.top, pageSize.height());
    const int bottom = scaled(height, margins.bottom, pageSize.height());

    const int pen = preview.penWidth;
    preview.strokeYs.append(top + pen);
    for (int y = top + 3 * pen; y <= height - bottom; y += 2 * pen)
        preview.strokeYs.append(y);
    return preview;
}
