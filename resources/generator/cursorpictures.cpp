/*
 * Draws the cursor pictures on a transparent 32 × 32 design grid. Each maker creates a canvas
 * sized for the scale and sets design coordinates, so shapes are given in unscaled units, then
 * paints with antialiasing. The blocked hand paints the plain hand first and draws the red
 * prohibition sign over it, so its hand matches makeHandCursor's.
 */
#include "cursorpictures.h"

#include "canvas.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kCursorSize = 32;
const QColor kOutline(32, 32, 32);

QImage blankCursor(int scale)
{
    return scaledCanvas(QSize(kCursorSize, kCursorSize), scale, QImage::Format_ARGB32);
}

QPainterPath roundedRect(double left, double top, double right, double bottom, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return path;
}

// A right hand seen from the back, index finger raised; the fingertip's outline lies on row 1
// of column 19.
void paintHand(QPainter &painter)
{
    QPainterPath hand = roundedRect(16.5, 1.5, 21.5, 17.0, 2.5);             // index finger
    hand = hand.united(roundedRect(11.5, 15.5, 29.5, 27.0, 3.5));           // palm
    hand = hand.united(roundedRect(21.3, 10.5, 25.1, 19.0, 1.9));           // middle finger, folded
    hand = hand.united(roundedRect(25.0, 11.8, 28.4, 19.0, 1.7));           // ring finger
    hand = hand.united(roundedRect(28.2, 13.6, 30.6, 20.0, 1.2));           // little finger
    QPainterPath thumb = roundedRect(6.0, 16.0, 15.0, 20.2, 2.1);
    QTransform tilt;
    // Translating, rotating and translating back turns the thumb by 34° about (14, 18), near the
    // palm, rather than about the origin.
    tilt.translate(14.0, 18.0);
    tilt.rotate(-34.0);
    tilt.translate(-14.0, -18.0);
    hand = hand.united(tilt.map(thumb));
    hand = hand.united(roundedRect(13.5, 25.0, 27.5, 30.5, 1.0));           // cuff

    painter.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    // The parts are united and simplified before stroking, so the outline runs only around the
    // silhouette and not along overlaps inside it.
    painter.drawPath(hand.simplified());

    // Short creases below the notches between the folded fingers, and the cuff's seam.
    painter.setPen(QPen(kOutline, 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(21.5, 15.5), QPointF(21.5, 18.0));
    painter.drawLine(QPointF(25.05, 13.8), QPointF(25.05, 16.0));
    painter.drawLine(QPointF(28.3, 15.6), QPointF(28.3, 17.5));
    painter.drawLine(QPointF(13.5, 25.5), QPointF(27.5, 25.5));
}

} // namespace

QImage makeHandCursor(int scale)
{
    QImage image = blankCursor(scale);
    QPainter painter(&image);
    useDesignCoordinates(painter, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    paintHand(painter);
    return image;
}

QImage makeBlockedHandCursor(int scale)
{
    QImage image = makeHandCursor(scale);
    QPainter painter(&image);
    useDesignCoordinates(painter, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    // Coordinates ending in .5 fall on pixel centres, so the sign is centred on the hot-spot
    // pixel.
    const QPointF centre(17.5, 17.5); // the middle of pixel (17, 17)
    constexpr double radius = 10.5;
    const QColor red(214, 24, 24);

    // A thin white halo keeps the sign readable on dark ground.
    painter.setBrush(Qt::NoBrush);
    // The halo is drawn first and wider than the red ring (4.6 against 2.8), so about 0.9 pixel of
    // it shows on each side of the ring.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 4.6));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(red, 2.8));
    painter.drawEllipse(centre, radius, radius);
    // 0.7071 ≈ 1/√2 puts the bar's ends on the circle at 45°; with radius 10.5, d ≈ 7.42.
    const double d = radius * 0.7071;
    // Flat caps end the bar exactly at the circle instead of reaching past it.
    painter.setPen(QPen(red, 2.8, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
    return image;
}

QImage makeArrowCursor(bool green, int scale)
{
    QImage image = blankCursor(scale);
    QPainter painter(&image);
    useDesignCoordinates(painter, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    // The path starts at (0.5, 0.5), the centre of pixel (0, 0), where the tip lies.
    QPainterPath arrow(QPointF(0.5, 0.5));
    arrow.lineTo(0.5, 20.0);
    arrow.lineTo(5.2, 15.6);
    arrow.lineTo(8.8, 23.8);
    arrow.lineTo(12.2, 22.3);
    arrow.lineTo(8.6, 14.3);
    arrow.lineTo(14.8, 14.3);
    arrow.closeSubpath();
    const QColor fill = green ? QColor(40, 180, 60) : QColor(224, 36, 36);
    const QColor outline = green ? QColor(10, 50, 16) : QColor(64, 8, 8);
    painter.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    painter.drawPath(arrow);
    return image;
}
