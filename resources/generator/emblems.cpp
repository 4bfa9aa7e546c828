/*
 * Paints the splash logo and the about-box emblem in design coordinates multiplied by the scale.
 * Both use the same helpers: paintLacquer fills a radial red background, and goldGradient gives a
 * vertical gold fill. hexagramPath and addBar build figures as paths, so one fill draws all the
 * bars. The logo is opaque; the emblem is transparent outside its clipped medallion, with eight
 * rotated trigrams around a central hexagram.
 */
#include "emblems.h"

#include "canvas.h"

#include "fonts.h"
#include "model/trigram.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace {

const QColor kLacquer(104, 26, 20);
const QColor kLacquerDeep(46, 10, 8);

// The gradient lies along y in the painter's coordinates, so callers pass the extent of what they
// fill to spread the whole light-to-dark range over it.
QLinearGradient goldGradient(double top, double bottom)
{
    QLinearGradient gold(0, top, 0, bottom);
    gold.setColorAt(0.0, QColor(255, 234, 160));
    gold.setColorAt(0.45, QColor(230, 184, 84));
    gold.setColorAt(1.0, QColor(168, 118, 40));
    return gold;
}

// A bar of a figure, as a path: whole, or broken in the middle.
void addBar(QPainterPath &path, const QRectF &bar, bool yang, double gap)
{
    if (yang) {
        path.addRect(bar);
        return;
    }
    // A broken bar is two equal pieces separated by the gap; a 74-wide bar with gap 13.32 gives
    // pieces of 30.34.
    const double piece = (bar.width() - gap) / 2.0;
    path.addRect(QRectF(bar.left(), bar.top(), piece, bar.height()));
    path.addRect(QRectF(bar.right() - piece, bar.top(), piece, bar.height()));
}

// Six bars, position 1 at the bottom.
QPainterPath hexagramPath(const QPointF &centre, double width, double thickness, double pitch,
                          const std::array<bool, 6> &lines)
{
    QPainterPath path;
    // bottom is the lower edge of the stack, centred on centre.y(); the stack is five pitches plus
    // one bar tall. Example: pitch 13 and thickness 8 give a 73-unit stack, so bottom is
    // centre.y() + 36.5 and position 6's top lies 73 above it.
    const double bottom = centre.y() + (5 * pitch + thickness) / 2.0;
    for (int position = 1; position <= 6; ++position) {
        const double top = bottom - thickness - (position - 1) * pitch;
        addBar(path, QRectF(centre.x() - width / 2, top, width, thickness), lines[position - 1], width * 0.18);
    }
    return path;
}

void paintLacquer(QPainter &painter, const QRectF &area, const QPointF &centre, double radius)
{
    QRadialGradient lacquer(centre, radius);
    lacquer.setColorAt(0.0, kLacquer.lighter(115));
    lacquer.setColorAt(0.7, kLacquer);
    lacquer.setColorAt(1.0, kLacquerDeep);
    painter.fillRect(area, lacquer);
}

} // namespace

QImage makeLogo(int scale)
{
    constexpr int width = 236;
    constexpr int height = 206;
    QImage image = scaledCanvas(QSize(width, height), scale, QImage::Format_RGB32, Qt::black);
    QPainter painter(&image);
    useDesignCoordinates(painter, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLacquer(painter, QRectF(0, 0, width, height), QPointF(width / 2.0, 80), 170);

    // A double gold frame.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(214, 170, 80), 2.0));
    painter.drawRect(QRectF(6, 6, width - 12, height - 12));
    painter.setPen(QPen(QColor(214, 170, 80, 160), 1.0));
    painter.drawRect(QRectF(10.5, 10.5, width - 21, height - 21));

    // The hexagram "After completion": lines alternate, yang at the bottom.
    const QPainterPath hexagram = hexagramPath(QPointF(width / 2.0, 58), 74, 8, 13,
                                               {true, false, true, false, true, false});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 4, 2, 120)); // a soft shadow under the gold
    // The shadow is the same path, offset by (1.5, 2), drawn before the gold, so only its
    // lower-right edge stays visible.
    painter.drawPath(hexagram.translated(1.5, 2.0));
    painter.setBrush(goldGradient(20, 98));
    painter.drawPath(hexagram);

    QPainterPath name;
    const QFont nameFont = serifFont(42, true);
    name.addText(0, 0, nameFont, QStringLiteral("Hexora"));
    const QRectF nameBounds = name.boundingRect();
    // A text path starts at its baseline, so the name is moved by its own bounds: centred
    // horizontally, with its lowest point at y = 148.
    name.translate(width / 2.0 - nameBounds.center().x(), 148 - nameBounds.bottom());
    painter.setBrush(QColor(20, 4, 2, 140));
    painter.drawPath(name.translated(1.5, 2.0));
    painter.setBrush(goldGradient(112, 150));
    painter.drawPath(name);

    painter.setFont(serifFont(13));
    painter.setPen(QColor(236, 206, 140));
    painter.drawText(QRectF(0, 156, width, 18), Qt::AlignCenter, QStringLiteral("Kniha proměn"));
    painter.setFont(serifFont(12, true));
    painter.setPen(QColor(214, 170, 80));
    painter.drawText(QRectF(0, 174, width, 18), Qt::AlignCenter, QStringLiteral("verze 2.1"));
    return image;
}

QImage makeEmblem(int scale)
{
    constexpr int width = 230;
    constexpr int height = 200;
    const QPointF centre(width / 2.0, height / 2.0);
    constexpr double radius = 97.0;

    QImage image = scaledCanvas(QSize(width, height), scale, QImage::Format_ARGB32);
    QPainter painter(&image);
    useDesignCoordinates(painter, scale);
    painter.setRenderHint(QPainter::Antialiasing);

    // The medallion: lacquer inside a gold rim.
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    // The clip keeps the rectangle fill inside the disc, leaving the rest of the ARGB canvas
    // transparent. Clipping is turned off before the rims so their whole stroke shows.
    painter.setClipPath(disc);
    paintLacquer(painter, QRectF(0, 0, width, height), centre, radius);
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(goldGradient(centre.y() - radius, centre.y() + radius), 4.0));
    painter.drawEllipse(centre, radius - 2.0, radius - 2.0);
    painter.setPen(QPen(QColor(214, 170, 80, 170), 1.0));
    painter.drawEllipse(centre, radius - 8.0, radius - 8.0);
    painter.drawEllipse(centre, 42.0, 42.0);

    // The eight trigrams in the early-heaven order, Heaven at the top, each with its bottom
    // line nearest the middle.
    constexpr std::array<Trigram, 8> order{Trigram::Heaven, Trigram::Wind, Trigram::Water, Trigram::Mountain,
                                           Trigram::Earth, Trigram::Thunder, Trigram::Fire, Trigram::Lake};
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < order.size(); ++i) {
        QPainterPath trigram;
        for (int line = 1; line <= 3; ++line) {
            const double inner = 52.0 + (line - 1) * 9.0;
            addBar(trigram, QRectF(-17, -inner - 5.5, 34, 5.5), trigramLineIsYang(order[i], line), 6.0);
        }
        QTransform place;
        place.translate(centre.x(), centre.y());
        // Rotating by 45° per index about the centre spaces the eight trigrams evenly, clockwise
        // on screen from the top.
        place.rotate(45.0 * static_cast<double>(i));
        // The gradient is in painter coordinates spanning the whole medallion, so each trigram's
        // shade depends on where it lands after rotation.
        painter.setBrush(goldGradient(centre.y() - radius, centre.y() + radius));
        painter.drawPath(place.map(trigram));
    }

    // The hexagram "Peace" in the middle: Heaven below, Earth above.
    const QPainterPath hexagram = hexagramPath(centre, 36, 4.5, 7, {true, true, true, false, false, false});
    painter.setBrush(goldGradient(centre.y() - 20, centre.y() + 20));
    painter.drawPath(hexagram);
    return image;
}
