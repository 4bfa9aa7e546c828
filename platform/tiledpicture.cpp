#include "platform/tiledpicture.h"

#include <QMouseEvent>
#include <QPainter>

TiledPicture::TiledPicture(QWidget *parent)
    : QWidget(parent)
{
}

void TiledPicture::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_tile = QPixmap::fromImage(picture);
    // An opaque picture paints every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull() && !m_picture.hasAlphaChannel());
    update();
}

void TiledPicture::paintEvent(QPaintEvent *event)
{
    if (m_tile.isNull())
        return;
    QPainter painter(this);
    // Tiling the whole widget keeps the pattern anchored at the top-left corner; the painter
    // clips to the region that needs repainting.
    painter.setClipRegion(event->region());
    painter.drawTiledPixmap(rect(), m_tile);
}

void TiledPicture::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button());
}
