#include "platform/cursors.h"

#include "platform/resourcelookup.h"

#include <QGuiApplication>
#include <QHash>
#include <QPixmap>

namespace {

struct CursorPicture {
    const char *name;
    QPoint hotSpot;
};

CursorPicture pictureOf(CursorKind kind)
{
    switch (kind) {
    case CursorKind::Hand: return {"Ruka", {19, 1}};         // the fingertip
    case CursorKind::BlockedHand: return {"RukaZak", {17, 17}}; // the centre of the sign
    case CursorKind::RedArrow: return {"Sipka", {0, 0}};     // the tip
    case CursorKind::GreenArrow: return {"SipkaZ", {0, 0}};
    }
    return {"Ruka", {19, 1}};
}

} // namespace

QCursor hexoraCursor(CursorKind kind)
{
    static QHash<CursorKind, QCursor> loaded;
    const auto it = loaded.constFind(kind);
    if (it != loaded.constEnd())
        return *it;
    const CursorPicture picture = pictureOf(kind);
    // A cursor is one for the whole program; it is made for the densest screen, so it is sharp
    // there and of the same size on every screen.
    const qreal density = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QImage image = ResourceLookup::picture(QLatin1String(picture.name), density);
    // The hot spot is given in logical pixels, except to X11, which takes it in the picture's own
    // pixels together with the picture as it is.
    const qreal hotSpotScale = QGuiApplication::platformName() == QLatin1String("xcb") ? image.devicePixelRatio() : 1.0;
    const QPoint hotSpot = (QPointF(picture.hotSpot) * hotSpotScale).toPoint();
    const QCursor cursor = image.isNull() ? QCursor(Qt::PointingHandCursor)
                                          : QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
    loaded.insert(kind, cursor);
    return cursor;
}
