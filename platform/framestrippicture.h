#pragma once

#include "platform/shadow.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

// A picture that shows one frame of a horizontal strip of equal frames, such as a coin seen from
// twelve angles. The widget takes the logical size of one frame: a strip with a device pixel
// ratio of 2 has frames of twice as many pixels, drawn sharp on a dense screen. The colour of the
// strip's bottom-left pixel is the key colour: it is drawn transparent, so the picture lies on
// whatever is behind it.
//
// The spin runs the frames backwards (last frame down to 0, then the last again) at the animation
// interval. Each step is advanceSpin(), a plain function, so tests can step without a timer.
//
// The shown frame casts a shadow on the surface under the widget: a resting shadow while the
// picture lies still on one of its resting frames, a moving one while it spins or stands between
// them (a coin in the air throws a wider, fainter shadow further away).
class FrameStripPicture : public QWidget, public ShadowCaster {
    Q_OBJECT

public:
    explicit FrameStripPicture(QWidget *parent = nullptr);

    // The strip is split into frameCount frames of equal width (a count below 1 counts as 1).
    // Shows frame 0 and resizes the widget to one frame. A running spin keeps running.
    void setStrip(const QImage &strip, int frameCount);
    // The strip as drawn: premultiplied 32-bit with alpha, the key colour made fully transparent.
    QImage strip() const { return m_strip; }
    int frameCount() const { return m_frameCount; }
    // One frame's size in logical pixels.
    QSize frameSize() const;

    // Frames outside 0 … frameCount − 1 are clamped into that range.
    void setFrame(int frame);
    int frame() const { return m_frame; }

    void setAnimationInterval(int milliseconds);
    int animationInterval() const { return m_spinTimer.interval(); }

    void startSpin();
    void stopSpin();
    bool isSpinning() const { return m_spinTimer.isActive(); }
    // One spin step: the previous frame, from frame 0 back to the last one.
    void advanceSpin();

    // No shadow until layers are given.
    void setShadowLayers(const ShadowLayers &resting, const ShadowLayers &moving);
    void setRestingFrames(const QList<int> &frames);
    bool isResting() const;
    DropShadow dropShadow() const override;

    QSize sizeHint() const override { return frameSize(); }

    // The strip with every pixel of exactly the bottom-left pixel's colour made transparent.
    static QImage withKeyColourTransparent(const QImage &strip);

signals:
    // Any mouse button pressed on the picture.
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The shown frame's part of the strip, in the strip's pixels.
    QRect frameSource() const;
    // The shadow of the shown frame as it lies now.
    std::shared_future<DropShadow> shownFrameShadow(bool castAhead) const;

    QImage m_strip;
    int m_frameCount = 1;
    int m_frame = 0;
    QTimer m_spinTimer;
    ShadowLayers m_restingShadow;
    ShadowLayers m_movingShadow;
    QList<int> m_restingFrames{0};
    // Cast once for each frame, resting (key frame * 2) and moving (frame * 2 + 1).
    mutable QHash<int, std::shared_future<DropShadow>> m_shadows;
};
