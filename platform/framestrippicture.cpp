#include "platform/framestrippicture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

FrameStripPicture::FrameStripPicture(QWidget *parent)
    : QWidget(parent)
{
    m_spinTimer.setInterval(20);
    connect(&m_spinTimer, &QTimer::timeout, this, &FrameStripPicture::advanceSpin);
}

QImage FrameStripPicture::withKeyColourTransparent(const QImage &strip)
{
    if (strip.isNull())
        return {};
    QImage result = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        std::replace(line, line + result.width(), key, qRgba(0, 0, 0, 0));
    }
    return result;
}

void FrameStripPicture::setStrip(const QImage &strip, int frameCount)
{
    m_strip = withKeyColourTransparent(strip);
    m_frameCount = std::max(frameCount, 1);
    m_frame = 0;
    setFixedSize(frameSize());
    update();
}

QSize FrameStripPicture::frameSize() const
{
    return QSize(m_strip.width() / m_frameCount, m_strip.height());
}

void FrameStripPicture::setFrame(int frame)
{
    frame = std::clamp(frame, 0, m_frameCount - 1);
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
}

void FrameStripPicture::setAnimationInterval(int milliseconds)
{
    m_spinTimer.setInterval(milliseconds);
}

void FrameStripPicture::startSpin()
{
    m_spinTimer.start();
}

void FrameStripPicture::stopSpin()
{
    m_spinTimer.stop();
}

void FrameStripPicture::advanceSpin()
{
    setFrame(m_frame == 0 ? m_frameCount - 1 : m_frame - 1);
}

void FrameStripPicture::paintEvent(QPaintEvent *)
{
    if (m_strip.isNull())
        return;
    const QSize size = frameSize();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_strip, QRect(QPoint(m_frame * size.width(), 0), size));
}

void FrameStripPicture::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button());
}
