#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

void PictureBox::setPicture(const QImage &image)
{
    m_picture = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_shadow = {};
    prepareShadow(m_picture, m_shadowLayers);
    resize(pictureSize());
    update();
    notifyShadowChanged(this);
}

QSize PictureBox::pictureSize() const
{
    return m_picture.deviceIndependentSize().toSize();
}

void PictureBox::setShadowLayers(const ShadowLayers &layers)
{
    if (layers == m_shadowLayers)
        return;
    m_shadowLayers = layers;
    m_shadow = {};
    prepareShadow(m_picture, m_shadowLayers);
    notifyShadowChanged(this);
}

DropShadow PictureBox::dropShadow() const
{
    if (m_shadow.isNull() && !m_shadowLayers.isEmpty())
        m_shadow = sharedShadow(m_picture, m_shadowLayers);
    return m_shadow;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A picture made for another density than the screen's is scaled; smoothly, or its lines
    // would break up.
    if (!qFuzzyCompare(m_picture.devicePixelRatio(), devicePixelRatioF()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button(), event->position().toPoint());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->position().toPoint());
}

ClickArea::ClickArea(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button());
}
