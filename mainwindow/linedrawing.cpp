/*
 * Draws one hexagram line on a paper image, with every coordinate a fraction of the paper's
 * logical width or height cut toward zero, so one figure scales to any paper size. lineY,
 * linePenWidth and lineArea give the shared geometry; drawLine strokes the line, adds the mark of
 * an old line and returns the area a click selects, which HexagramPanel keeps for changing lines.
 */
#include "mainwindow/linedrawing.h"

#include <QPainter>

#include <algorithm>

namespace {

int cut(double v) { return static_cast<int>(v); }  // toward zero

// A stroke covers its start point but not its end point, as raster lines always have here.
void stroke(QPainter &p, QPoint a, QPoint b)
{
    // A zero-length stroke is skipped, since shortening it would divide by a zero length.
    if (a == b)
        return;
    const QLineF line(a, b);
    // Shortened by one pixel of length, so the end point is left uncovered.
    p.drawLine(QLineF(line.p1(), line.pointAt(1.0 - 1.0 / line.length())));
}

} // namespace

int lineY(int position, int paperHeight)
{
    static const double kY[6] = {0.74535, 0.65218, 0.55901, 0.43479, 0.34162, 0.24845};
    // position must be 1..6; position 1 has the largest y, so it lies lowest. With H = 161,
    // position 1 lies at y 120.
    return cut(kY[position - 1] * paperHeight);
}

int linePenWidth(int paperHeight)
{
    // With H = 161 the pen is 7 pixels wide.
    return cut(0.04348 * paperHeight);
}

QRect lineArea(int position, QSize paper)
{
    const int y = lineY(position, paper.height());
    const int lw = linePenWidth(paper.height());
    return QRect(QPoint(cut(0.28572 * paper.width()), y - lw), QPoint(cut(0.71429 * paper.width()), y + lw));
}

QRect drawLine(QImage &picture, LineValue value, int position, const LineDrawing &how)
{
    // In logical pixels: on a picture of twice the resolution the painter draws the same figure
    // with twice the detail.
    const double W = int(picture.deviceIndependentSize().width());
    const double H = how.paperHeight;
    const int y = lineY(position, how.paperHeight);
    const int lw = linePenWidth(how.paperHeight);
    const QRect area = lineArea(position, QSize(int(W), how.paperHeight));
    const int left = area.left();
    const int right = area.right();

    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    QPen pen(how.colour, lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);

    // Yang is one stroke across the area; yin is two strokes with a gap in the middle.
    if (isYang(value)) {
        stroke(p, {left, y}, {right, y});
    } else {
        stroke(p, {left, y}, {cut(0.41905 * W), y});
        stroke(p, {cut(0.58096 * W), y}, {right, y});
    }

    QRect hitArea;
    if (value == LineValue::OldYin) {
        // The cross uses a thinner pen, never under 2 pixels, and sits over the yin gap.
        pen.setWidth(std::max(2, cut(0.01243 * H)));
        p.setPen(pen);
        const int d = cut(0.03727 * H);
        stroke(p, {cut(0.41905 * W) + 1, y - d}, {cut(0.56191 * W + 1), y + d});
        stroke(p, {cut(0.56191 * W) + 1, y - d}, {cut(0.41905 * W) + 1, y + d});
        // Old yin selects the whole line area, and old yang a band of twice the ring pen around
        // the middle. Other values return a null rect.
        hitArea = area;
    } else if (value == LineValue::OldYang) {
        const int ringPen = std::max(2, cut(0.01864 * H));
        pen.setWidth(ringPen);
        p.setPen(pen);
        // The ring's box excludes its right and bottom edge.
        const QRect box = how.wideWindow
            ? QRect(QPoint(cut(0.42858 * W), y - cut(0.04348 * H) + 1),
                    QPoint(cut(0.57144 * W) - 1, y + cut(0.04347 * H)))
            : QRect(QPoint(cut(0.42858 * W), y - cut(0.04348 * H)),
                    QPoint(cut(0.57144 * W), y + cut(0.03727 * H) + 2));
        p.drawEllipse(box);
        hitArea = QRect(QPoint(left, y - ringPen), QPoint(right, y + ringPen));
    }
    return hitArea;
}
