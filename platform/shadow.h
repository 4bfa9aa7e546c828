#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <future>

class QWidget;

// One layer of a shadow, in logical pixels: the caster's outline moved by offset, blurred by a
// Gaussian of the given sigma and darkened to opacity (0 … 1) where the caster is opaque.
struct ShadowLayer {
    QPointF offset;
    qreal blur = 0;
    qreal opacity = 0;

    bool operator==(const ShadowLayer &) const = default;
};
using ShadowLayers = QList<ShadowLayer>;

// A shadow ready to be drawn: a black picture with alpha, and where its top-left corner lies
// relative to the caster's top-left corner, in logical pixels.
struct DropShadow {
    QImage picture;
    QPoint origin;

    bool isNull() const { return picture.isNull(); }
    // The area the shadow covers when the caster lies at casterAt.
    QRect area(QPoint casterAt) const;
};

// The shadow that shape's alpha channel casts through layers, at shape's device pixel ratio.
// The layers lie over each other as thin sheets of dark glass would. Takes some milliseconds
// for a large shape.
DropShadow castShadow(const QImage &shape, const ShadowLayers &layers);
// castShadow(), remembered for the last shapes cast: a picture loaded again, or the same coin
// frame on three coins, casts its shadow once. Costs one pass over the shape when remembered.
DropShadow sharedShadow(const QImage &shape, const ShadowLayers &layers);
// Starts casting the shadow sharedShadow() will be asked for on a worker thread, so that it is
// ready, or nearly, when the shape is first painted. Call it on the GUI thread. The future it
// returns gives that shadow without another pass over the shape (none for an empty shape).
std::shared_future<DropShadow> prepareShadow(const QImage &shape, const ShadowLayers &layers);

// A widget lying on a surface that draws the shadows of its children under them (the table,
// TiledPicture). The surface asks each visible child that is a ShadowCaster for its shadow when
// it paints, and repaints where a shadow was and is when the child moves, resizes, shows, hides
// or reports a new shadow.
class ShadowCaster {
public:
    virtual ~ShadowCaster() = default;

    // The shadow as it falls now; a null shadow when there is none.
    virtual DropShadow dropShadow() const = 0;

    // The type of the event that tells the surface a caster's shadow changed.
    static int changeEventType();

protected:
    // Tells the surface under caster that the shadow changed shape or place.
    static void notifyShadowChanged(QWidget *caster);
};
