#include "paper.h"

#include "canvas.h"
#include "colour.h"
#include "noise.h"
#include "random.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

struct PaperColours {
    Rgb base;
    Rgb cloud;      // the denser, darker patches of the pulp
    Rgb darkFibre;
    Rgb lightFibre;
    Rgb speck;      // bits of bark and dirt caught in the sheet
    double fibreLength;
    double specks;  // per thousand square pixels
};

PaperColours coloursOf(PaperTint tint)
{
    if (tint == PaperTint::Golden)
        return {rgb(240, 218, 166), rgb(222, 188, 124), rgb(186, 146, 88), rgb(252, 238, 204), rgb(120, 88, 50),
                9.0, 0.25};
    // A cool handmade paper of long bast fibres: grey with a blue cast, the fibres plain to see.
    return {rgb(220, 225, 230), rgb(198, 205, 214), rgb(150, 160, 174), rgb(246, 249, 252), rgb(72, 74, 80),
            18.0, 0.6};
}

// Short curved fibres drawn on top of the pulp, in the coordinates of the scale-1 sheet.
void drawFibres(QPainter &painter, QSizeF size, const PaperColours &colours, Random &random)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = static_cast<int>(size.width() * size.height() / 55.0);
    for (int i = 0; i < count; ++i) {
        const QPointF start(random.uniform(-20.0, size.width() + 20.0), random.uniform(-20.0, size.height() + 20.0));
        const double angle = random.uniform(0.0, 2.0 * std::numbers::pi);
        const double length = colours.fibreLength * random.uniform(0.3, 1.4);
        const QPointF direction(std::cos(angle), std::sin(angle));
        const QPointF normal(-direction.y(), direction.x());
        QPainterPath fibre(start);
        fibre.cubicTo(start + direction * (length / 3) + normal * random.uniform(-2.5, 2.5),
                      start + direction * (2 * length / 3) + normal * random.uniform(-2.5, 2.5),
                      start + direction * length + normal * random.uniform(-1.5, 1.5));

        const bool light = random.uniform() < 0.5;
        const Rgb colour = light ? colours.lightFibre : colours.darkFibre;
        painter.setPen(QPen(toQColor(colour, random.uniform(0.1, light ? 0.5 : 0.26)), random.uniform(0.35, 0.85),
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(fibre);
    }
    // Specks: bits of bark and grit.
    painter.setPen(Qt::NoPen);
    const int specks = static_cast<int>(size.width() * size.height() * colours.specks / 1000.0);
    for (int i = 0; i < specks; ++i) {
        const QPointF at(random.uniform(4.0, size.width() - 4.0), random.uniform(4.0, size.height() - 4.0));
        painter.setBrush(toQColor(colours.speck, random.uniform(0.25, 0.6)));
        const double r = random.uniform(0.25, 0.75);
        painter.drawEllipse(at, r * random.uniform(1.0, 2.2), r);
    }
}

} // namespace

QImage makePaper(PaperTint tint, QSize size, std::uint32_t seed, int scale, double deckle)
{
    const PaperColours colours = coloursOf(tint);
    const int w = size.width();
    const int h = size.height();
    // Formation: the flocs of fibre that make handmade paper cloudy when held to the light.
    const TileableFractalNoise flocs(seed, w, h, std::max(2, w / 7), std::max(2, h / 7), 3, 0.55);
    const TileableFractalNoise clouds(seed + 1, w, h, std::max(2, w / 45), std::max(2, h / 45), 3, 0.5);
    const TileableFractalNoise grain(seed + 2, w, h, std::max(2, w), std::max(2, h), 1);
    // The torn edge, followed round the sheet: how far in it lies, and the fibres standing out.
    const double perimeter = 2.0 * (w + h);
    const PeriodicNoise tear(seed + 3, std::max(1, static_cast<int>(perimeter / 18)), 1);
    const PeriodicNoise ragged(seed + 6, std::max(1, static_cast<int>(perimeter / 5)), 1);
    const PeriodicNoise fuzz(seed + 4, std::max(1, static_cast<int>(perimeter / 1.2)), 8);

    // Where a point lies along the edge nearest to it, measured round the sheet.
    const auto edgeOf = [&](double x, double y, double &distance) {
        const double left = x, right = w - x, top = y, bottom = h - y;
        distance = std::min({left, right, top, bottom});
        if (distance == top)
            return x;
        if (distance == right)
            return w + y;
        if (distance == bottom)
            return w + h + (w - x);
        return 2.0 * w + h + (h - y);
    };

    QImage image(size * scale, QImage::Format_ARGB32);
    forEachRow(image.height(), [&](int py) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        const double y = (py + 0.5) / scale;
        for (int px = 0; px < image.width(); ++px) {
            const double x = (px + 0.5) / scale;
            const double floc = flocs.at(x, y);
            const double cloud = clouds.at(x, y);
            Rgb c = mix(colours.base, colours.cloud, clamp01(0.35 + 0.9 * cloud) * 0.6);
            c = c * (1.0 - 0.07 * floc + 0.02 * grain.at(x, y));

            // Towards the torn edge the sheet thins out: lighter, then fraying into nothing.
            double distance = 0.0;
            const double along = edgeOf(x, y, distance);
            const double inset = deckle * (0.5 + 0.4 * tear.at(along / perimeter * tear.cellsX(), 0.5)
                                           + 0.2 * ragged.at(along / perimeter * ragged.cellsX(), 0.5));
            const double thin = 1.0 - smoothstep(inset, inset + 2.0 * deckle + 1.0, distance);
            c = mix(c, colours.lightFibre, 0.35 * thin);
            // A soft fringe of loose fibres: more or less of it along the edge, in wisps.
            const double wisps = 0.5 + 0.5 * fuzz.at(along / perimeter * fuzz.cellsX(), distance * 1.5);
            const double fringe = smoothstep(inset - 1.4, inset, distance) * (0.25 + 0.5 * wisps);
            const double alpha = std::max(smoothstep(inset - 0.4, inset + 0.8, distance), fringe);
            line[px] = toQRgb(c, alpha * (1.0 - 0.15 * thin));
        }
    });

    // Fibres on top, painted into a copy so the edge keeps its alpha.
    QImage fibres = image.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&fibres);
        useDesignCoordinates(painter, scale);
        Random random(seed + 5);
        drawFibres(painter, QSizeF(size), colours, random);
    }
    for (int py = 0; py < image.height(); ++py) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        const auto *painted = reinterpret_cast<const QRgb *>(fibres.constScanLine(py));
        for (int px = 0; px < image.width(); ++px)
            line[px] = (painted[px] & 0x00FFFFFFu) | (line[px] & 0xFF000000u);
    }
    return image;
}
