#include "journal/figurepicture.h"

#include "mainwindow/linedrawing.h"

#include <QHash>

#include <array>

namespace {

// Drawn at twice the size and scaled down, so that the thin marks keep their shape when small.
constexpr int Oversampling = 2;
// Width to height of the paper drawn on. The line paper on the table is narrower (105 by 161);
// a wider one gives longer lines, which a small picture needs to tell a broken line from a whole
// one and a ring from a cross. The ring becomes a little wide with it.
constexpr double PaperAspect = 0.9;

QImage drawnOnPaper(const Figure &figure, QSize paperSize, const QColor &colour)
{
    QImage paper(paperSize, QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::transparent);
    LineDrawing how;
    how.paperHeight = paperSize.height();
    how.wideWindow = true;
    how.colour = colour;
    for (int position = 1; position <= 6; ++position)
        drawLine(paper, figure.at(position), position, how);
    return paper;
}

QRect inkedArea(const QImage &picture)
{
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The part of the paper that any figure inks: all lines changing, of both kinds, reach every
// place a line or a mark can. Every figure is cut the same, so the rows line up.
QRect figureArea(QSize paperSize)
{
    const std::array<LineValue, 6> yang{LineValue::OldYang, LineValue::OldYang, LineValue::OldYang,
                                        LineValue::OldYang, LineValue::OldYang, LineValue::OldYang};
    const std::array<LineValue, 6> yin{LineValue::OldYin, LineValue::OldYin, LineValue::OldYin,
                                       LineValue::OldYin, LineValue::OldYin, LineValue::OldYin};
    const QRect area = inkedArea(drawnOnPaper(Figure(yang), paperSize, Qt::black))
        | inkedArea(drawnOnPaper(Figure(yin), paperSize, Qt::black));
    // Room above and below, so that the figures of rows one under another do not run together.
    return area.adjusted(-Oversampling, -3 * Oversampling, Oversampling, 3 * Oversampling);
}

} // namespace

QImage smallFigurePicture(const Figure &figure, int lineHeight, const QColor &colour)
{
    // The six lines span about half the paper's height.
    const int paperHeight = Oversampling * lineHeight * 2;
    const QSize paperSize(static_cast<int>(paperHeight * PaperAspect), paperHeight);
    static QHash<int, QRect> areas;  // by paper height; the pictures are made on the one GUI thread
    auto area = areas.constFind(paperHeight);
    if (area == areas.cend())
        area = areas.insert(paperHeight, figureArea(paperSize));
    const QImage lines = drawnOnPaper(figure, paperSize, colour).copy(*area);
    return lines.scaled(lines.size() / Oversampling, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
