#include "icons.h"

#include "canvas.h"

#include "colour.h"
#include "noise.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace {

// ---- floppy disk ------------------------------------------------------------------------------

// Each character of `rows` becomes a square of scale × scale pixels.
QImage pixelArt(const std::array<const char *, 15> &rows, const std::map<char, QRgb> &palette, int scale)
{
    QVector<QRgb> colourTable;
    std::map<char, int> index;
    for (const auto &[key, colour] : palette) {
        index[key] = static_cast<int>(colourTable.size());
        colourTable.append(colour);
    }
    QImage image(15 * scale, 15 * scale, QImage::Format_Indexed8);
    image.setColorTable(colourTable);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, static_cast<uint>(index.at(rows[y / scale][x / scale])));
    }
    return image;
}

// ---- buttons ----------------------------------------------------------------------------------

const QColor kInk(26, 22, 20);
const QColor kFaint(112, 104, 96);
const QColor kRed(196, 28, 28);

// Line geometry that stays on whole pixels at each button size.
struct LineMetrics {
    int thickness;
    int pitch;      // from the top of one line to the top of the next
    int yinGap;
};

LineMetrics metricsFor(QSize size)
{
    if (size.height() >= 33)
        return {3, 4, 3};
    return {2, 3, 3};
}

int hexagramHeight(const LineMetrics &m) { return 5 * m.pitch + m.thickness; }

// One line of a figure: whole for yang, broken in the middle for yin.
void drawLine(QPainter &painter, int left, int top, int width, bool yang, const LineMetrics &m, const QColor &colour)
{
    if (yang) {
        painter.fillRect(left, top, width, m.thickness, colour);
        return;
    }
    const int piece = (width - m.yinGap) / 2;
    painter.fillRect(left, top, piece, m.thickness, colour);
    painter.fillRect(left + width - piece, top, piece, m.thickness, colour);
}

// lines: bottom first; colourOf(position 1..6) picks each line's colour.
template<typename ColourOf>
void drawHexagram(QPainter &painter, int left, int bottom, int width, const std::array<bool, 6> &lines,
                  const LineMetrics &m, ColourOf colourOf)
{
    for (int position = 1; position <= 6; ++position) {
        const int top = bottom - m.thickness - (position - 1) * m.pitch;
        drawLine(painter, left, top, width, lines[position - 1], m, colourOf(position));
    }
}

void drawArrowHead(QPainter &painter, QPointF tip, QPointF direction, double size, const QColor &colour)
{
    const double length = std::hypot(direction.x(), direction.y());
    const QPointF d = direction / length;
    const QPointF n(-d.y(), d.x());
    QPainterPath head(tip);
    head.lineTo(tip - d * size + n * size * 0.6);
    head.lineTo(tip - d * size - n * size * 0.6);
    head.closeSubpath();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(head);
    painter.restore();
}

constexpr std::array<bool, 6> kSample{true, false, true, true, false, true};

void paintNuclear(QPainter &painter, QSize size)
{
    const LineMetrics m = metricsFor(size);
    const int width = size.width() >= 33 ? 19 : 15;
    const int left = (size.width() - width) / 2;
    const int bottom = (size.height() + hexagramHeight(m)) / 2;
    // The outer lines fade; the four inner ones, which make the nuclear hexagram, stand out.
    drawHexagram(painter, left, bottom, width, kSample, m,
                 [](int position) { return position == 1 || position == 6 ? kFaint : kInk; });
    // Red brackets around lines 2 to 5.
    const int top = bottom - m.thickness - 4 * m.pitch - 1;
    const int low = bottom - m.pitch + 1;
    painter.setPen(QPen(kRed, 1.0));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLine(left - 3, top, left - 3, low - 1);
    painter.drawLine(left - 3, top, left - 2, top);
    painter.drawLine(left - 3, low - 1, left - 2, low - 1);
    const int right = left + width + 2;
    painter.drawLine(right, top, right, low - 1);
    painter.drawLine(right - 1, top, right, top);
    painter.drawLine(right - 1, low - 1, right, low - 1);
}

void paintOpposite(QPainter &painter, QSize size)
{
    // Two hexagrams side by side, the red one with every line of the black one changed.
    const LineMetrics m = metricsFor(size);
    const bool large = size.width() >= 33;
    const int width = large ? 13 : 11;
    const int gap = large ? 5 : 3;
    const int left = (size.width() - 2 * width - gap) / 2;
    const int bottom = (size.height() + hexagramHeight(m)) / 2;
    std::array<bool, 6> opposite{};
    for (std::size_t i = 0; i < 6; ++i)
        opposite[i] = !kSample[i];
    drawHexagram(painter, left, bottom, width, kSample, m, [](int) { return kInk; });
    drawHexagram(painter, left + width + gap, bottom, width, opposite, m, [](int) { return kRed; });
}

void paintReversed(QPainter &painter, QSize size)
{
    const LineMetrics m = metricsFor(size);
    const int width = size.width() >= 33 ? 15 : 12;
    const int left = size.width() / 2 - width + 1;
    const int bottom = (size.height() + hexagramHeight(m)) / 2;
    // Lower trigram red, upper black; the arrows say they change places.
    drawHexagram(painter, left, bottom, width, kSample, m,
                 [](int position) { return position <= 3 ? kRed : kInk; });

    painter.setRenderHint(QPainter::Antialiasing);
    const double top = bottom - hexagramHeight(m);
    const double x = left + width + 2.5;
    const double reach = size.width() >= 33 ? 6.5 : 5.0;
    const double upperMiddle = top + 1.5 * m.pitch;
    const double lowerMiddle = bottom - 1.5 * m.pitch;
    QPainterPath arc(QPointF(x, upperMiddle));
    arc.cubicTo(QPointF(x + reach, upperMiddle), QPointF(x + reach, lowerMiddle), QPointF(x + 1.0, lowerMiddle));
    painter.setPen(QPen(kInk, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    drawArrowHead(painter, QPointF(x - 0.5, lowerMiddle), QPointF(-1, 0), 3.0, kInk);
    drawArrowHead(painter, QPointF(x - 0.5, upperMiddle), QPointF(-1, 0), 3.0, kInk);
}

void paintNotes(QPainter &painter, QSize size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = size.height() / 27.0;
    painter.translate((size.width() - 27.0 * scale) / 2.0, 0.0);
    painter.scale(scale, scale);

    // The pad, with a red margin line and written lines.
    const QRectF sheet(5.5, 3.5, 14.0, 20.0);
    painter.setPen(QPen(QColor(90, 80, 50), 1.0));
    painter.setBrush(QColor(252, 240, 170));
    painter.drawRect(sheet);
    painter.fillRect(QRectF(6.0, 4.0, 13.0, 2.5), QColor(110, 140, 200));
    painter.setPen(QPen(QColor(120, 120, 140), 0.8));
    for (double y = 9.5; y < 22.0; y += 2.5)
        painter.drawLine(QPointF(8.0, y), QPointF(17.5, y));
    painter.setPen(QPen(kRed, 0.8));
    painter.drawLine(QPointF(8.0, 7.0), QPointF(8.0, 23.0));

    // The pencil, lying across the pad's corner.
    painter.translate(21.0, 15.0);
    painter.rotate(-55.0);
    painter.setPen(QPen(QColor(60, 40, 20), 0.8));
    painter.setBrush(QColor(236, 170, 40));
    painter.drawRect(QRectF(-7.0, -1.6, 12.0, 3.2));
    painter.setBrush(QColor(230, 150, 150));
    painter.drawRect(QRectF(5.0, -1.6, 2.2, 3.2));
    QPainterPath point(QPointF(-7.0, -1.6));
    point.lineTo(-10.5, 0.0);
    point.lineTo(-7.0, 1.6);
    point.closeSubpath();
    painter.setBrush(QColor(240, 215, 170));
    painter.drawPath(point);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(-10.0, 0.0), 0.7, 0.7);
}

} // namespace

QImage makeFloppyDisk(int scale)
{
    // k outline, B body, b body shade, S shutter, s shutter edge, h shutter slot, W label,
    // L label lines, . transparent.
    static const std::array<const char *, 15> rows{
        "kkkkkkkkkkkkk..",
        "kBBSSSShhSSBbk.",
        "kBBSSSShhSSBBbk",
        "kBBSSSShhSSBBBk",
        "kBBSSSShhSSBBBk",
        "kBBssssssssBBBk",
        "kBBBBBBBBBBBBBk",
        "kBWWWWWWWWWWWBk",
        "kBWLLLLLLLLLWBk",
        "kBWWWWWWWWWWWBk",
        "kBWLLLLLLLLLWBk",
        "kBWWWWWWWWWWWBk",
        "kBWWWWWWWWWWWBk",
        "kbWWWWWWWWWWWbk",
        "kkkkkkkkkkkkkkk",
    };
    static const std::map<char, QRgb> palette{
        {'.', qRgba(0, 0, 0, 0)},       {'k', qRgb(20, 28, 60)},     {'B', qRgb(44, 74, 156)},
        {'b', qRgb(30, 52, 116)},       {'S', qRgb(204, 208, 214)},  {'s', qRgb(122, 126, 134)},
        {'h', qRgb(40, 44, 52)},        {'W', qRgb(248, 248, 240)},  {'L', qRgb(150, 160, 204)},
    };
    return pixelArt(rows, palette, scale);
}

QImage makeButtonPicture(ButtonSymbol symbol, QSize size, int scale)
{
    QImage image = scaledCanvas(size, scale, QImage::Format_ARGB32);
    QPainter painter(&image);
    useDesignCoordinates(painter, scale);
    // The panel's buttons lie on dark cloth, where black lines would be lost: their figures are
    // printed on a small card of the circle's paper.
    if (size.width() >= 33 && symbol != ButtonSymbol::Notes) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient card(0, 0, 0, size.height());
        card.setColorAt(0.0, QColor(246, 234, 204));
        card.setColorAt(1.0, QColor(226, 206, 164));
        painter.setPen(QPen(QColor(120, 92, 52), 1.0));
        painter.setBrush(card);
        painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), 3.0, 3.0);
        painter.restore();
    }
    switch (symbol) {
    case ButtonSymbol::NuclearHexagram:
        paintNuclear(painter, size);
        break;
    case ButtonSymbol::OppositeLines:
        paintOpposite(painter, size);
        break;
    case ButtonSymbol::ReversedTrigrams:
        paintReversed(painter, size);
        break;
    case ButtonSymbol::Notes:
        paintNotes(painter, size);
        break;
    }
    return image;
}

QImage makePanelBackground(int scale)
{
    constexpr int size = 64;
    const TileableFractalNoise slubs(1201, size, size, 4, 16, 2);
    const TileableFractalNoise mottle(1202, size, size, 2, 2, 3);
    const Rgb base = rgb(44, 52, 64);
    QImage image(size * scale, size * scale, QImage::Format_RGB32);
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            // Plain weave: in each 2 × 2 cell the weft lies on top in one diagonal, the warp in
            // the other; a thread is lit across its middle. At scale 2 every thread is two
            // pixels wide and rounded across.
            const double x = (px + 0.5) / scale;
            const double y = (py + 0.5) / scale;
            const int cx = static_cast<int>(x);
            const int cy = static_cast<int>(y);
            const bool weftOnTop = ((cx / 2) + (cy / 2)) % 2 == 0;
            const double along = weftOnTop ? y : x;
            const double across = scale == 1 ? (weftOnTop ? (cy % 2) : (cx % 2))
                                             : 0.5 + 0.5 * std::sin((along - std::floor(along)) * std::numbers::pi);
            const double thread = weftOnTop ? slubs.at(x, y) : slubs.at(y, x);
            const double light = (weftOnTop ? 1.06 : 0.96) * (0.96 + 0.08 * across) * (1.0 + 0.08 * thread)
                                 * (1.0 + 0.06 * mottle.at(x, y));
            image.setPixel(px, py, toQRgb(base * light));
        }
    }
    return image;
}
