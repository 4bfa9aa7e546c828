/*
 * Shows one frame at a time from a horizontal image strip, spins through the frames on a timer and
 * supplies the drop shadow of whichever frame is shown. setStrip() keys out the background colour,
 * sizes the widget to one frame and empties the shadow cache; frame changes, spin starts and
 * stops, and the shadow setters each call notifyShadowChanged() so the surface below reads
 * dropShadow() again. Shadows are cached per frame and per resting or moving state, so the cache
 * has to be cleared whenever the strip or the layers change.
 */
#include "platform/framestrippicture.h"

#include "platform/accessibility.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

FrameStripPicture::FrameStripPicture(QWidget *parent)
    : QWidget(parent)
{
    ensureAccessibleInterfaces();
    m_spinTimer.setInterval(20);
    connect(&m_spinTimer, &QTimer::timeout, this, &FrameStripPicture::advanceSpin);
}

QImage FrameStripPicture::withKeyColourTransparent(const QImage &strip)
{
    if (strip.isNull())
        return {};
    QImage result = strip.convertToFormat(QImage::Format_ARGB32);
    // The key is read after conversion to ARGB32 and compared as a whole ARGB value, so only
    // pixels of exactly that colour and alpha are cleared.
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        // Each scan line of an ARGB32 image is a contiguous run of width QRgb values, so it can be
        // replaced in place.
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        std::replace(line, line + result.width(), key, qRgba(0, 0, 0, 0));
    }
    // Kept premultiplied, the form the painter draws without converting each time.
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void FrameStripPicture::setStrip(const QImage &strip, int frameCount)
{
    // The coins on the table show the same strip one after another: made transparent once, it
    // is shared by them. The key names the strip's pixels, and no other picture ever has it.
    static qint64 lastKey = 0;
    static QImage lastTransparent;
    // A null strip skips the cache check and stores a null result.
    if (strip.isNull() || strip.cacheKey() != lastKey) {
        lastKey = strip.cacheKey();
        lastTransparent = withKeyColourTransparent(strip);
    }
    m_strip = lastTransparent;
    // The floor of 1 keeps the divisions in frameSize() and frameSource() from dividing by zero.
    m_frameCount = std::max(frameCount, 1);
    m_frame = 0;
    // Cached shadows belong to the old strip's frames and must go before any is cast again.
    m_shadows.clear();
    shownFrameShadow(true);  // cast while the window is being built, ready for its first paint
    setFixedSize(frameSize());
    update();
    notifyShadowChanged(this);
}

QSize FrameStripPicture::frameSize() const
{
    const QSizeF logical = m_strip.deviceIndependentSize();
    // Logical size over the count: a 1200×100 strip at ratio 2 with 12 frames is 600×50 logical,
    // giving 50×50.
    return QSize(int(logical.width() / m_frameCount), int(logical.height()));
}

QRect FrameStripPicture::frameSource() const
{
    const int width = m_strip.width() / m_frameCount;
    // In device pixels: the same 1200×100 strip, frame 3, gives x 300, width 100, height 100.
    return QRect(m_frame * width, 0, width, m_strip.height());
}

void FrameStripPicture::setFrame(int frame)
{
    // Clamping happens before the equality test, so an out-of-range request that lands on the
    // shown frame does nothing.
    frame = std::clamp(frame, 0, m_frameCount - 1);
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
    notifyShadowChanged(this);
}

void FrameStripPicture::setAnimationInterval(int milliseconds)
{
    m_spinTimer.setInterval(milliseconds);
}

void FrameStripPicture::startSpin()
{
    m_spinTimer.start();
    // Starting or stopping changes isResting(), and with it which layers apply, though the frame
    // stays the same.
    notifyShadowChanged(this);
}

void FrameStripPicture::stopSpin()
{
    m_spinTimer.stop();
    notifyShadowChanged(this);
}

void FrameStripPicture::advanceSpin()
{
    // With 12 frames the order is 0, 11, 10 … 1, 0.
    setFrame(m_frame == 0 ? m_frameCount - 1 : m_frame - 1);
}

void FrameStripPicture::setShadowLayers(const ShadowLayers &resting, const ShadowLayers &moving)
{
    m_restingShadow = resting;
    m_movingShadow = moving;
    // The cache is keyed only by frame and state, not by layers, so new layers invalidate it.
    m_shadows.clear();
    notifyShadowChanged(this);
}

void FrameStripPicture::setRestingFrames(const QList<int> &frames)
{
    m_restingFrames = frames;
    notifyShadowChanged(this);
}

bool FrameStripPicture::isResting() const
{
    return !isSpinning() && m_restingFrames.contains(m_frame);
}

// Cast once for each frame as it lies; asked for ahead (castAhead), on a worker thread.
std::shared_future<DropShadow> FrameStripPicture::shownFrameShadow(bool castAhead) const
{
    if (m_strip.isNull())
        return {};
    const bool resting = isResting();
    const ShadowLayers &layers = resting ? m_restingShadow : m_movingShadow;
    if (layers.isEmpty())
        return {};
    // Frame 5 resting is key 10, moving 11, so both states of a frame can be cached side by side.
    const int key = m_frame * 2 + (resting ? 0 : 1);
    auto cached = m_shadows.constFind(key);
    if (cached == m_shadows.constEnd()) {
        QImage shape = m_strip.copy(frameSource());
        shape.setDevicePixelRatio(m_strip.devicePixelRatio());
        std::shared_future<DropShadow> shadow;
        // Ahead, the cast is handed to prepareShadow; otherwise sharedShadow computes it on this
        // thread and a fulfilled promise wraps it, so both paths cache the same type.
        if (castAhead) {
            shadow = prepareShadow(shape, layers);
        } else {
            std::promise<DropShadow> now;
            now.set_value(sharedShadow(shape, layers));
            shadow = now.get_future().share();
        }
        cached = m_shadows.insert(key, shadow);
    }
    return *cached;
}

DropShadow FrameStripPicture::dropShadow() const
{
    const std::shared_future<DropShadow> shadow = shownFrameShadow(false);
    // get() waits for a cast started ahead to finish; an empty future, for no strip or no layers,
    // gives a default DropShadow.
    return shadow.valid() ? shadow.get() : DropShadow();
}

void FrameStripPicture::paintEvent(QPaintEvent *)
{
    if (m_strip.isNull())
        return;
    QPainter painter(this);
    if (!qFuzzyCompare(m_strip.devicePixelRatio(), devicePixelRatioF()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is in logical pixels, the source in the strip's device pixels.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(frameSize())), m_strip, QRectF(frameSource()));
}

void FrameStripPicture::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button());
}
