#include "panel.h"

#include "canvas.h"
#include "colour.h"
#include "noise.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

// The header is a strip of red lacquer, like the lid of a lacquered box, with a fine gold line
// along its lower edge where it meets the panel's dark cloth; the buttons are small lacquered
// discs with a gold rim and a gold sign.

namespace {

const Rgb kLacquer = rgb(112, 28, 20);
const Rgb kLacquerDeep = rgb(56, 12, 9);
const Rgb kGold = rgb(222, 178, 88);

} // namespace

QImage makePanelHeader(int scale)
{
    const int w = kPanelHeaderTile;
    const int h = kPanelHeaderHeight;
    // Brush marks of the lacquer run along the strip; they repeat after one tile's width.
    const TileableFractalNoise brush(1301, w, h, 2, 10, 3, 0.5);
    const TileableFractalNoise mottle(1302, w, h, 2, 2, 2);
    QImage image(w * scale, h * scale, QImage::Format_RGB32);
    for (int py = 0; py < image.height(); ++py) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        const double y = (py + 0.5) / scale;
        for (int px = 0; px < image.width(); ++px) {
            const double x = (px + 0.5) / scale;
            // Lit from above: a soft sheen across the upper part, deepening towards the edge.
            const double t = y / h;
            const double sheen = 0.1 * std::exp(-std::pow((t - 0.28) / 0.2, 2.0));
            Rgb c = mix(kLacquer, kLacquerDeep, smoothstep(0.2, 1.0, t) * 0.8);
            c = c * (1.0 + 0.05 * brush.at(x, y) + 0.03 * mottle.at(x, y)) + rgb(255, 220, 200) * sheen;
            // A highlight along the top edge, the gold line near the bottom and a dark lip.
            const double pixel = 1.0 / scale;
            const auto band = [pixel, y](double from, double to) {
                return clamp01(std::min(y + pixel / 2, to) - std::max(y - pixel / 2, from)) / pixel;
            };
            c = mix(c, rgb(200, 110, 96), 0.45 * band(0.0, 1.0));
            c = mix(c, kGold * (0.9 + 0.1 * brush.at(x, 3.0)), 0.9 * band(h - 3.0, h - 2.0));
            c = mix(c, rgb(30, 8, 6), 0.8 * band(h - 1.0, h));
            line[px] = toQRgb(c);
        }
    }
    return image;
}

QImage makePanelButton(PanelButton button, int scale)
{
    constexpr double size = kPanelButtonSize;
    const QPointF centre(size / 2.0, size / 2.0);
    QImage image = scaledCanvas(QSize(kPanelButtonSize, kPanelButtonSize), scale, QImage::Format_ARGB32);
    QPainter painter(&image);
    useDesignCoordinates(painter, scale);
    painter.setRenderHint(QPainter::Antialiasing);

    // A disc of deep lacquer, lit from the upper left, in a gold rim.
    QRadialGradient face(centre - QPointF(2.0, 2.5), 9.0);
    face.setColorAt(0.0, toQColor(kLacquer * 1.35));
    face.setColorAt(0.6, toQColor(kLacquer));
    face.setColorAt(1.0, toQColor(kLacquerDeep));
    painter.setPen(QPen(toQColor(kGold * 0.85), 1.1));
    painter.setBrush(face);
    painter.drawEllipse(centre, 6.9, 6.9);
    painter.setPen(QPen(QColor(255, 236, 180, 110), 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - 6.0, centre.y() - 6.0, 12.0, 12.0), 60 * 16, 90 * 16);

    // The sign in gold, with a dark line under it as if inlaid.
    QPainterPath sign;
    if (button == PanelButton::Collapse) {
        sign.moveTo(centre.x() - 3.2, centre.y());
        sign.lineTo(centre.x() + 3.2, centre.y());
    } else {
        constexpr double arm = 2.7;
        sign.moveTo(centre.x() - arm, centre.y() - arm);
        sign.lineTo(centre.x() + arm, centre.y() + arm);
        sign.moveTo(centre.x() + arm, centre.y() - arm);
        sign.lineTo(centre.x() - arm, centre.y() + arm);
    }
    painter.setPen(QPen(QColor(20, 4, 2, 170), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(sign.translated(0.35, 0.5));
    painter.setPen(QPen(toQColor(kGold), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(sign);
    return image;
}
