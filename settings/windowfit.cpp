/*
 * Fits a stored window rectangle into one screen's available area. It first picks the area that
 * the rectangle, grown by its frame, overlaps most, then shrinks and moves the window along each
 * axis with fitSpan(). All arithmetic runs on 64-bit Box values, and only the final rectangle is
 * turned back into int.
 */
#include "settings/windowfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <algorithm>

namespace {

// Counted in 64 bits: a stored rectangle may hold any 32-bit corners.
struct Box {
    qint64 left = 0;
    qint64 top = 0;
    qint64 width = 0;
    qint64 height = 0;
};

Box boxOf(const QRect &rect)
{
    // Width and height come from right() - left() + 1 in 64 bits, so a rectangle from INT_MIN to
    // INT_MAX gives 2^32 instead of wrapping.
    return {rect.left(), rect.top(), qint64(rect.right()) - rect.left() + 1, qint64(rect.bottom()) - rect.top() + 1};
}

qint64 overlap(qint64 start, qint64 length, qint64 otherStart, qint64 otherLength)
{
    // An empty or negative length overlaps nothing, so an invalid rectangle never wins an area.
    if (length <= 0 || otherLength <= 0)
        return 0;
    return std::max<qint64>(0, std::min(start + length, otherStart + otherLength) - std::max(start, otherStart));
}

qint64 overlapArea(const Box &a, const Box &b)
{
    return overlap(a.left, a.width, b.left, b.width) * overlap(a.top, a.height, b.top, b.height);
}

// A window's own length along one side: at most what the area leaves beside the frame, at least the
// minimum; then where its frame starts, inside the area as far as it fits.
struct Span {
    qint64 start;
    qint64 length;
};

Span fitSpan(qint64 start, qint64 length, qint64 frame, qint64 areaStart, qint64 areaLength, qint64 minimum)
{
    // With area 0 and 1920 wide, frame 16, window at 1800 and 800 wide, minimum 100: length =
    // max(min(800, 1904), 100) = 800, and start = max(min(1800, 1920 - 816), 0) = 1104.
    length = std::max(std::min(length, areaLength - frame), minimum);
    // When minimum is larger than the area, the outer max puts start at areaStart and the window
    // reaches past the far edge.
    start = std::max(std::min(start, areaStart + areaLength - (length + frame)), areaStart);
    return {start, length};
}

} // namespace

QRect fitWindowPlace(const QRect &place, const QList<QRect> &availableAreas, const QSize &minimum, const QMargins &frame)
{
    if (availableAreas.isEmpty())
        return place;
    const Box window = boxOf(place);
    const qint64 frameWidth = qint64(frame.left()) + frame.right();
    const qint64 frameHeight = qint64(frame.top()) + frame.bottom();
    const Box framed{window.left, window.top, window.width + frameWidth, window.height + frameHeight};

    // The first area stays chosen when nothing overlaps; equal overlaps keep the earlier area,
    // since only a strictly larger share replaces it.
    Box area = boxOf(availableAreas.first());
    qint64 mostOverlap = 0;
    for (const QRect &candidate : availableAreas) {
        const Box box = boxOf(candidate);
        const qint64 shared = overlapArea(framed, box);
        if (shared > mostOverlap) {
            mostOverlap = shared;
            area = box;
        }
    }

    // A minimum below 1 is raised to 1, so the window never gets zero or negative size.
    const Span x = fitSpan(window.left, window.width, frameWidth, area.left, area.width, std::max(minimum.width(), 1));
    const Span y = fitSpan(window.top, window.height, frameHeight, area.top, area.height, std::max(minimum.height(), 1));
    return QRect(int(x.start), int(y.start), int(x.length), int(y.length));
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    // Without a QGuiApplication instance no screen is asked for, and the list stays empty.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return areas;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    // The primary is skipped by pointer here so that it appears only once, at the front.
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    return areas;
}
