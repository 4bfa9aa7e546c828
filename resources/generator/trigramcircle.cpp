#include "trigramcircle.h"

#include "canvas.h"
#include "colour.h"
#include "fonts.h"
#include "model/trigram.h"
#include "noise.h"
#include "random.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr QSize kCircleSize(345, 305);
// The middle of the circle. The program draws the chosen hexagram's six lines in
// x 160 … 185, y 131 … 182 (pen 6 round the lines at y 134 … 179): nothing is drawn there.
constexpr QPointF kCentre(172.5, 154.5);
constexpr double kRingRadius = 42.0;

// Where the name stands relative to the trigram.
enum class NameSide { Above, Below, Left, Right };

struct Place {
    QPointF centre;      // of the trigram, in picture pixels
    NameSide nameSide;
};

// Places 1 to 8, clockwise from the top, each trigram centred on the place the main window makes
// clickable: 41 × 33 at the top and bottom, 33 × 41 at the sides, 41 × 41 and 41 × 49 at the
// corners. The window lifts the top and bottom areas by the circle's distance from the top of
// the table (about 10 to 18 pixels), so those two trigrams lie where the area covers them
// however high the window is.
constexpr std::array<Place, 8> kPlaces{{
    {QPointF(172.5, 75.5), NameSide::Above},
    {QPointF(222.5, 102.5), NameSide::Right},
    {QPointF(248.5, 154.5), NameSide::Right},
    {QPointF(222.5, 209.5), NameSide::Right},
    {QPointF(172.5, 226.5), NameSide::Below},
    {QPointF(122.5, 209.5), NameSide::Left},
    {QPointF(96.5, 154.5), NameSide::Left},
    {QPointF(122.5, 102.5), NameSide::Left},
}};

constexpr std::array<Trigram, 8> kFuXi{Trigram::Heaven, Trigram::Wind, Trigram::Water, Trigram::Mountain,
                                       Trigram::Earth, Trigram::Thunder, Trigram::Fire, Trigram::Lake};
constexpr std::array<Trigram, 8> kKingWen{Trigram::Fire, Trigram::Earth, Trigram::Lake, Trigram::Heaven,
                                          Trigram::Water, Trigram::Mountain, Trigram::Thunder, Trigram::Wind};

// Trigram glyph: three bars 33 px long and about 4.5 px thick, 8 px apart; a broken bar has a
// 6 px gap. The bottom line lies nearest the middle of the circle. Turned by 45° the glyph still
// fits the 41 × 41 click area of a corner.
constexpr double kGlyphLength = 33.0;
constexpr double kBarHalfThickness = 2.25;
constexpr double kBarPitch = 8.0;
constexpr double kYinGap = 6.0;

struct Inks {
    Rgb ink;          // the brush ink of the trigrams
    QColor title;
    QColor name;
    QColor rule;
};

Inks inksFor(PaperTint tint)
{
    if (tint == PaperTint::Golden)
        return {rgb(30, 22, 16), QColor(36, 24, 16), QColor(128, 28, 18), QColor(120, 60, 30, 170)};
    return {rgb(22, 24, 30), QColor(28, 30, 36), QColor(122, 24, 24), QColor(70, 76, 92, 170)};
}

// One bar, or half of a broken bar, as a brush stroke: in its own coordinates it runs along u
// from 0 to `length`, v across it; `toStroke` maps picture coordinates into them.
struct Stroke {
    QTransform toStroke;
    double length;
    std::uint32_t seed;
    QRectF bounds;   // in picture coordinates
};

std::vector<Stroke> strokesFor(Trigram trigram, const Place &place, int placeIndex)
{
    std::vector<Stroke> strokes;
    QTransform glyph;   // glyph coordinates (middle of the glyph at 0, 0; the centre below) -> picture
    glyph.translate(place.centre.x(), place.centre.y());
    glyph.rotate(45.0 * placeIndex);
    for (int line = 1; line <= 3; ++line) {
        const double v = (2 - line) * kBarPitch;
        std::vector<std::pair<double, double>> pieces;
        if (trigramLineIsYang(trigram, line))
            pieces.emplace_back(-kGlyphLength / 2, kGlyphLength / 2);
        else {
            pieces.emplace_back(-kGlyphLength / 2, -kYinGap / 2);
            pieces.emplace_back(kYinGap / 2, kGlyphLength / 2);
        }
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const auto [from, to] = pieces[p];
            QTransform toPicture;
            toPicture.translate(from, v);
            toPicture = toPicture * glyph;
            const QRectF local(-1.0, -kBarHalfThickness - 1.5, to - from + 2.0, 2 * kBarHalfThickness + 3.0);
            strokes.push_back({toPicture.inverted(), to - from,
                               static_cast<std::uint32_t>(9000 + placeIndex * 16 + line * 4 + static_cast<int>(p)),
                               toPicture.mapRect(local)});
        }
    }
    return strokes;
}

// How much ink the brush left at (u, v) of a stroke, and how dense: a blunt, pressed head where
// the brush was set down, slightly ragged edges, a rounded tail that runs a little dry.
struct InkSample {
    double coverage = 0.0;
    double density = 0.0;
};

InkSample brushAt(const Stroke &stroke, double u, double v, double pixel)
{
    const PeriodicNoise edge(stroke.seed, 64, 4);
    const PeriodicNoise fibres(stroke.seed + 1, 16, 64);
    const double length = stroke.length;
    const double t = u / length;
    // The width swells where the brush is pressed at the head and narrows towards the tail.
    double half = kBarHalfThickness * (1.0 + 0.1 * std::exp(-u / 2.0) - 0.1 * smoothstep(0.6, 0.95, t)
                                       + 0.08 * std::exp(-(length - u) / 1.5));
    half += 0.18 * edge.at(u / 2.5, v > 0 ? 0.5 : 2.5) + 0.08 * edge.at(u * 1.3, 1.5);
    const double across = std::abs(v) - half;
    // The head is cut at a slant; the tail is round.
    const double head = u - (0.2 + 0.6 * (v / kBarHalfThickness + 1.0));
    const double r = std::clamp(v / half, -1.0, 1.0);
    const double tail = (length - 0.2 - 1.8 * (1.0 - std::sqrt(1.0 - r * r))) - u;
    const auto soft = [pixel](double d) { return clamp01(d / pixel + 0.5); };
    double coverage = soft(-across) * soft(head) * soft(tail);
    // A dry brush leaves streaks along the last part of the stroke.
    const double dry = smoothstep(0.55, 1.0, t) * smoothstep(0.1, 0.6, fibres.at(u / 6.0, (v + 4.0) * 2.2));
    coverage *= 1.0 - 0.3 * dry;
    // Ink pools a little at the edges and thins where the brush ran out.
    const double density = 0.9 + 0.07 * smoothstep(0.45, 1.0, std::abs(v) / half) - 0.1 * t
                           + 0.04 * edge.at(u / 4.0, 3.5);
    return {coverage, std::clamp(density, 0.0, 1.0)};
}

// Paints the brush strokes into the picture, pixel by pixel.
void inkStrokes(QImage &image, const std::vector<Stroke> &strokes, const Rgb &ink, int scale)
{
    const double pixel = 1.0 / scale;
    forEachRow(image.height(), [&](int py) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        const double y = (py + 0.5) / scale;
        for (int px = 0; px < image.width(); ++px) {
            const double x = (px + 0.5) / scale;
            double amount = 0.0;
            for (const Stroke &stroke : strokes) {
                if (!stroke.bounds.contains(x, y))
                    continue;
                const QPointF local = stroke.toStroke.map(QPointF(x, y));
                const InkSample sample = brushAt(stroke, local.x(), local.y(), pixel);
                amount = std::max(amount, sample.coverage * sample.density);
            }
            if (amount <= 0.0)
                continue;
            const QRgb under = line[px];
            const Rgb paper = rgb(qRed(under), qGreen(under), qBlue(under));
            // Ink soaks into the paper: a little of the paper's texture still shows through.
            line[px] = toQRgb(mix(paper, ink * (0.75 + 0.25 * (paper.r + paper.g + paper.b) / 3.0), amount),
                              qAlpha(under) / 255.0);
        }
    });
}

QRectF nameBox(const QRectF &glyph, NameSide side, const QFontMetricsF &metrics, const QString &name)
{
    const double width = metrics.horizontalAdvance(name) + 4.0;
    const double height = metrics.height();
    constexpr double gap = 4.0;
    switch (side) {
    case NameSide::Above:
        return {glyph.center().x() - width / 2, glyph.top() - gap - height, width, height};
    case NameSide::Below:
        return {glyph.center().x() - width / 2, glyph.bottom() + gap - 1.0, width, height};
    case NameSide::Left:
        return {glyph.left() - gap - width, glyph.center().y() - height / 2, width, height};
    case NameSide::Right:
        return {glyph.right() + gap, glyph.center().y() - height / 2, width, height};
    }
    return {};
}

// The bounds of a trigram's ink, for placing its name.
QRectF glyphBounds(const Place &place, int placeIndex)
{
    QTransform glyph;
    glyph.translate(place.centre.x(), place.centre.y());
    glyph.rotate(45.0 * placeIndex);
    const QRectF local(-kGlyphLength / 2, -kBarPitch - kBarHalfThickness, kGlyphLength,
                       2 * (kBarPitch + kBarHalfThickness));
    // A diagonal glyph's box is larger than its ink; pull it in a little.
    const QRectF box = glyph.mapRect(local);
    return placeIndex % 2 ? box.adjusted(3, 3, -3, -3) : box;
}

// The ring round the empty middle, with a short tick towards every trigram, printed in the
// rule colour.
void drawRing(QPainter &painter, const QColor &ink)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1.5));
    painter.drawEllipse(kCentre, kRingRadius, kRingRadius);
    painter.setPen(QPen(ink, 0.7));
    painter.drawEllipse(kCentre, kRingRadius - 3.5, kRingRadius - 3.5);
    for (int i = 0; i < 8; ++i) {
        const double angle = (45.0 * i - 90.0) * std::numbers::pi / 180.0;
        const QPointF unit(std::cos(angle), std::sin(angle));
        painter.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(kCentre + unit * (kRingRadius + 2.5), kCentre + unit * (kRingRadius + 7.0));
    }
}

void drawTitle(QPainter &painter, const QString &title, const Inks &inks)
{
    painter.setFont(serifFont(15, true));
    painter.setPen(inks.title);
    painter.drawText(QRectF(0, 4, kCircleSize.width(), 24), Qt::AlignCenter, title);

    // A rule under the band with a small diamond in the middle.
    const double y = 30.5;
    const double middle = kCircleSize.width() / 2.0;
    painter.setPen(QPen(inks.rule, 1.0));
    painter.drawLine(QPointF(24, y), QPointF(middle - 9, y));
    painter.drawLine(QPointF(middle + 9, y), QPointF(kCircleSize.width() - 24, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(inks.rule);
    QPainterPath diamond;
    diamond.moveTo(middle - 5, y);
    diamond.lineTo(middle, y - 3.5);
    diamond.lineTo(middle + 5, y);
    diamond.lineTo(middle, y + 3.5);
    diamond.closeSubpath();
    painter.drawPath(diamond);
}

// Printed wells where the main window puts its four small buttons along the bottom edge, so the
// buttons read as part of the sheet: three at the left, one at the right, 27 × 27 each.
void drawButtonWells(QPainter &painter, const Inks &inks)
{
    const double top = kCircleSize.height() - 27 - 3;
    const std::array<double, 4> lefts{3.0, 32.0, 61.0, kCircleSize.width() - 27.0 - 3.0};
    QColor wash = inks.rule;
    wash.setAlpha(28);
    QColor edge = inks.rule;
    edge.setAlpha(120);
    for (double left : lefts) {
        const QRectF well(left + 0.5, top + 0.5, 26.0, 26.0);
        painter.setPen(QPen(edge, 0.8));
        painter.setBrush(wash);
        painter.drawRoundedRect(well, 3.0, 3.0);
    }
}

} // namespace

QImage makeTrigramCircle(Arrangement arrangement, PaperTint tint, int scale)
{
    const std::uint32_t seed = 700 + (arrangement == Arrangement::FuXi ? 0 : 10) + (tint == PaperTint::Golden ? 0 : 1);
    QImage image = makePaper(tint, kCircleSize, seed, scale, 2.0);
    const Inks inks = inksFor(tint);
    const auto &trigrams = arrangement == Arrangement::FuXi ? kFuXi : kKingWen;

    {
        QPainter painter(&image);
        useDesignCoordinates(painter, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Printing does not change the sheet's torn edge.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);

        drawTitle(painter, arrangement == Arrangement::FuXi ? QStringLiteral("Uspořádání Fu Si")
                                                            : QStringLiteral("Uspořádání Wen"),
                  inks);
        drawRing(painter, inks.rule);
        drawButtonWells(painter, inks);

        const QFont font = serifFont(13, true);
        painter.setFont(font);
        painter.setPen(inks.name);
        const QFontMetricsF metrics(font);
        for (std::size_t i = 0; i < kPlaces.size(); ++i) {
            const QString name = trigramName(trigrams[i]);
            const QRectF box = nameBox(glyphBounds(kPlaces[i], static_cast<int>(i)), kPlaces[i].nameSide, metrics, name);
            painter.drawText(box, Qt::AlignCenter, name);
        }
    }

    std::vector<Stroke> strokes;
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        for (Stroke &stroke : strokesFor(trigrams[i], kPlaces[i], static_cast<int>(i)))
            strokes.push_back(std::move(stroke));
    }
    inkStrokes(image, strokes, inks.ink, scale);
    return image;
}
