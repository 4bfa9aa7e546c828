/*
 * Draws the program's icon, a gold-rimmed lacquer disc carrying the six gold bars of a hexagram,
 * once as a raster picture at any size and once as SVG text at 512 units. Both paths scale the
 * design proportions with geometryAt, turn that geometry into rectangles with barsOf, and paint
 * with the same colour stops, so the two outputs agree. The raster path snaps the geometry to
 * whole pixels and paints the bars without antialiasing; the SVG keeps exact fractions.
 */
#include "appicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cmath>
#include <vector>

namespace {

// The colours of the about box's emblem, so that the icon reads as the same medallion.
const QColor kLacquerLight(120, 30, 23);
const QColor kLacquer(104, 26, 20);
const QColor kLacquerDeep(46, 10, 8);
const QColor kGoldLight(255, 234, 160);
const QColor kGold(230, 184, 84);
const QColor kGoldDeep(168, 118, 40);

// "Peace": Heaven below, Earth above; position 1 is the bottom line.
constexpr std::array<bool, 6> kHexagram{true, true, true, false, false, false};

// Proportions of the design, in parts of the icon's width.
constexpr double kDiscRadius = 0.47;
constexpr double kRimWidth = 0.045;
constexpr double kBarWidth = 0.46;
constexpr double kBarThickness = 0.064;
// The space between two bars is the pitch less the thickness, 0.034 of the width. The six bars
// span 5 × 0.098 + 0.064 = 0.554 of the width, well inside the disc's diameter of 0.94.
constexpr double kBarPitch = 0.098;
constexpr double kYinGap = 0.2;  // of the bar's width

struct Geometry {
    double size;
    double discRadius;
    double rimWidth;
    double barLeft;
    double barWidth;
    double barThickness;
    double barPitch;
    double firstBarTop;  // the top line's bar
    double gap;
};

// The design at `size` pixels; `snapped` puts bars on whole pixels and keeps both halves of a
// broken bar equal.
Geometry geometryAt(double size, bool snapped)
{
    Geometry g;
    g.size = size;
    g.discRadius = kDiscRadius * size;
    g.rimWidth = kRimWidth * size;
    g.barWidth = kBarWidth * size;
    g.barThickness = kBarThickness * size;
    g.barPitch = kBarPitch * size;
    // The gap is taken from the unrounded bar width, before snapping rounds either of them.
    g.gap = kYinGap * g.barWidth;
    if (snapped) {
        g.rimWidth = std::max(1.0, std::round(g.rimWidth));
        g.barThickness = std::max(1.0, std::round(g.barThickness));
        // Keeps at least one empty pixel row between two bars, even where rounding would make
        // pitch and thickness equal.
        g.barPitch = std::max(g.barThickness + 1.0, std::round(g.barPitch));
        g.barWidth = std::round(g.barWidth);
        // An even difference between size and bar width makes barLeft below a whole number, so
        // both margins are equal. At 16 pixels, 0.46 × 16 = 7.36 rounds to 7; 16 − 7 = 9 is odd,
        // so the bars become 8 wide and start at x = 4.
        if (static_cast<int>(size - g.barWidth) % 2 != 0)
            g.barWidth += 1.0;
        g.gap = std::max(1.0, std::round(g.gap));
        // The same reasoning applies to the halves of a broken bar. At 16 pixels the gap 0.2 ×
        // 7.36 rounds to 1, and 8 − 1 = 7 is odd, so the gap becomes 2 and each half is 3 pixels.
        if (static_cast<int>(g.barWidth - g.gap) % 2 != 0)
            g.gap += 1.0;
    }
    g.barLeft = (size - g.barWidth) / 2.0;
    const double height = 5.0 * g.barPitch + g.barThickness;
    g.firstBarTop = (size - height) / 2.0;
    // The bar block can be an odd number of pixels tall: at 16 pixels it is 5 × 2 + 1 = 11,
    // centring gives 2.5, and flooring puts the top bar on row 2.
    if (snapped)
        g.firstBarTop = std::floor(g.firstBarTop);
    return g;
}

// The bars as rectangles, top line first.
std::vector<QRectF> barsOf(const Geometry &g)
{
    // Row 0 is the top line, while the hexagram lists its lines from the bottom, so it is read
    // backwards. A solid line adds one rectangle and a broken line adds two, so this hexagram's
    // three solid and three broken lines give nine rectangles.
    std::vector<QRectF> bars;
    for (int row = 0; row < 6; ++row) {
        const double top = g.firstBarTop + row * g.barPitch;
        const bool yang = kHexagram[static_cast<std::size_t>(5 - row)];
        if (yang) {
            bars.emplace_back(g.barLeft, top, g.barWidth, g.barThickness);
        } else {
            const double piece = (g.barWidth - g.gap) / 2.0;
            bars.emplace_back(g.barLeft, top, piece, g.barThickness);
            bars.emplace_back(g.barLeft + g.barWidth - piece, top, piece, g.barThickness);
        }
    }
    return bars;
}

// The gradient runs vertically from top to bottom, so whatever it fills passes through the whole
// gold range. The rim's gradient spans the disc and the bars' gradient spans only their block. The
// SVG repeats these three stops.
QLinearGradient goldGradient(double top, double bottom)
{
    QLinearGradient gold(0, top, 0, bottom);
    gold.setColorAt(0.0, kGoldLight);
    gold.setColorAt(0.45, kGold);
    gold.setColorAt(1.0, kGoldDeep);
    return gold;
}

QString svgColour(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

// Fixed notation with two decimals keeps SVG attribute values out of exponent form.
QString number(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

QImage makeAppIcon(int size)
{
    const Geometry g = geometryAt(size, true);
    const double centre = size / 2.0;

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The rim is the whole disc in gold; the lacquer lies inside it.
    painter.setBrush(goldGradient(centre - g.discRadius, centre + g.discRadius));
    painter.drawEllipse(QPointF(centre, centre), g.discRadius, g.discRadius);
    // The lacquer's centre of light sits a tenth of the size above the middle, so the upper part
    // of the disc reads lighter.
    QRadialGradient lacquer(QPointF(centre, centre - 0.1 * size), g.discRadius);
    lacquer.setColorAt(0.0, kLacquerLight);
    lacquer.setColorAt(0.7, kLacquer);
    lacquer.setColorAt(1.0, kLacquerDeep);
    painter.setBrush(lacquer);
    const double inner = g.discRadius - g.rimWidth;
    // Painting the smaller lacquer disc over the gold one leaves a gold ring rimWidth wide.
    painter.drawEllipse(QPointF(centre, centre), inner, inner);

    // Bars on whole pixels are drawn without smoothing, so their edges stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // This span, from the top of the first bar to the bottom of the sixth, is the same one the
    // SVG's bar gradient uses.
    painter.setBrush(goldGradient(g.firstBarTop, g.firstBarTop + 5 * g.barPitch + g.barThickness));
    for (const QRectF &bar : barsOf(g))
        painter.drawRect(bar);
    return image;
}

QByteArray makeAppIconSvg()
{
    // The size is fixed at 512 to match the width, height and viewBox written into the header
    // below.
    constexpr double size = 512.0;
    const Geometry g = geometryAt(size, false);
    const double centre = size / 2.0;
    const double inner = g.discRadius - g.rimWidth;
    const double barsBottom = g.firstBarTop + 5 * g.barPitch + g.barThickness;

    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                          "width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n"
                          "  <title>Hexora</title>\n  <defs>\n");
    const auto goldStops = [&] {
        return QStringLiteral("      <stop offset=\"0\" stop-color=\"%1\"/>\n"
                              "      <stop offset=\"0.45\" stop-color=\"%2\"/>\n"
                              "      <stop offset=\"1\" stop-color=\"%3\"/>\n")
            .arg(svgColour(kGoldLight), svgColour(kGold), svgColour(kGoldDeep));
    };
    // userSpaceOnUse makes y1 and y2 icon coordinates, like those of the raster QLinearGradient,
    // rather than fractions of each shape's box.
    svg += QStringLiteral("    <linearGradient id=\"rim\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"%1\" x2=\"0\" y2=\"%2\">\n")
               .arg(number(centre - g.discRadius), number(centre + g.discRadius));
    svg += goldStops() + QStringLiteral("    </linearGradient>\n");
    svg += QStringLiteral("    <linearGradient id=\"bars\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"%1\" x2=\"0\" y2=\"%2\">\n")
               .arg(number(g.firstBarTop), number(barsBottom));
    svg += goldStops() + QStringLiteral("    </linearGradient>\n");
    svg += QStringLiteral("    <radialGradient id=\"lacquer\" gradientUnits=\"userSpaceOnUse\" cx=\"%1\" cy=\"%2\" r=\"%3\">\n"
                          "      <stop offset=\"0\" stop-color=\"%4\"/>\n"
                          "      <stop offset=\"0.7\" stop-color=\"%5\"/>\n"
                          "      <stop offset=\"1\" stop-color=\"%6\"/>\n"
                          "    </radialGradient>\n  </defs>\n")
               .arg(number(centre), number(centre - 0.1 * size), number(g.discRadius), svgColour(kLacquerLight),
                    svgColour(kLacquer), svgColour(kLacquerDeep));
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%1\" r=\"%2\" fill=\"url(#rim)\"/>\n").arg(number(centre), number(g.discRadius));
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%1\" r=\"%2\" fill=\"url(#lacquer)\"/>\n").arg(number(centre), number(inner));
    // The group's fill lets every bar share one gradient over the whole block, as the raster bars
    // share one brush.
    svg += QStringLiteral("  <g fill=\"url(#bars)\">\n");
    for (const QRectF &bar : barsOf(g)) {
        svg += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>\n")
                   .arg(number(bar.x()), number(bar.y()), number(bar.width()), number(bar.height()));
    }
    svg += QStringLiteral("  </g>\n</svg>\n");
    return svg.toUtf8();
}
