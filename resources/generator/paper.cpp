#include "paper.h"

#include "colour.h"
#include "noise.h"
#include "random.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

struct PaperColours {
    Rgb base;
    Rgb cloud;   // the darker patches of the pulp
    Rgb fibre;   // darker fibres; light fibres are the base lifted towards white
    Rgb edge;    // the worn edge
};

PaperColours coloursOf(PaperTint tint)
{
    if (tint == PaperTint::Golden)
        return {rgb(240, 218, 164), rgb(224, 190, 126), rgb(194, 156, 96), rgb(204, 164, 100)};
    return {rgb(226, 228, 228), rgb(204, 207, 209), rgb(168, 172, 176), rgb(176, 180, 184)};
}

// Short curved fibres drawn on top of the pulp.
void drawFibres(QImage &image, const PaperColours &colours, Random &random)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = image.width() * image.height() / 90;
    for (int i = 0; i < count; ++i) {
        const QPointF start(random.uniform(-5.0, image.width() + 5.0), random.uniform(-5.0, image.height() + 5.0));
        const double angle = random.uniform(0.0, 6.2832);
        const double length = random.uniform(3.0, 11.0);
        const QPointF direction(std::cos(angle), std::sin(angle));
        const QPointF bend(-direction.y() * random.uniform(-2.0, 2.0), direction.x() * random.uniform(-2.0, 2.0));
        QPainterPath fibre(start);
        fibre.quadTo(start + direction * (length / 2) + bend, start + direction * length);

        const bool light = random.uniform() < 0.45;
        const Rgb colour = light ? mix(colours.base, rgb(255, 255, 255), 0.6) : colours.fibre;
        painter.setPen(QPen(toQColor(colour, random.uniform(0.10, 0.28)), random.uniform(0.4, 0.9)));
        painter.drawPath(fibre);
    }
}

} // namespace

QImage makePaper(PaperTint tint, QSize size, std::uint32_t seed)
{
    const PaperColours colours = coloursOf(tint);
    const int w = size.width();
    const int h = size.height();
    const TileableFractalNoise clouds(seed, w, h, std::max(2, w / 40), std::max(2, h / 40), 5, 0.55);
    const TileableFractalNoise grain(seed + 1, w, h, std::max(2, w / 2), std::max(2, h / 2), 1);

    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Distance to the nearest edge, for the slightly worn rim of the sheet.
            const double edgeDistance = std::min({x + 0.5, w - x - 0.5, y + 0.5, h - y - 0.5});
            const double edge = 1.0 - smoothstep(0.0, 7.0, edgeDistance + 2.0 * clouds.at(x * 3.0, y * 3.0));
            Rgb c = mix(colours.base, colours.cloud, clamp01(0.45 + 0.9 * clouds.at(x, y)) * 0.55);
            c = c * (1.0 + 0.025 * grain.at(x, y));
            c = mix(c, colours.edge, 0.55 * edge);
            line[x] = toQRgb(c);
        }
    }
    Random random(seed + 2);
    drawFibres(image, colours, random);
    return image;
}
