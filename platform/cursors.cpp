#include "platform/cursors.h"

#include "platform/resourcelookup.h"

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
    const QImage image = ResourceLookup::picture(QLatin1String(picture.name));
    const QCursor cursor = image.isNull() ? QCursor(Qt::PointingHandCursor)
                                          : QCursor(QPixmap::fromImage(image), picture.hotSpot.x(), picture.hotSpot.y());
    loaded.insert(kind, cursor);
    return cursor;
}
