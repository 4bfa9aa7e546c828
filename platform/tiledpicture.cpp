#include "platform/tiledpicture.h"

#include "platform/accessibility.h"
#include "platform/shadow.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

TiledPicture::TiledPicture(QWidget *parent)
    : QWidget(parent)
{
    ensureAccessibleInterfaces();
}

void TiledPicture::setPicture(QImage picture)
{
    m_source = {};
    // Only the pixmap is kept, made from the picture in place where it can be: the large table
    // woods would otherwise be held twice.
    m_tile = QPixmap::fromImage(std::move(picture));
    // An opaque picture paints every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_tile.isNull() && !m_tile.hasAlphaChannel());
    updateGeometry();
    update();
}

void TiledPicture::setPicture(PictureSource source)
{
    m_source = std::move(source);
    m_tile = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, !m_source.isNull() && m_source.opaque);
    updateGeometry();
    update();
}

QImage TiledPicture::picture() const
{
    return m_source.isNull() ? m_tile.toImage() : m_source.read(QSize());
}

QSize TiledPicture::sizeHint() const
{
    if (!m_source.isNull())
        return (QSizeF(m_source.size) / m_source.devicePixelRatio).toSize();
    return m_tile.deviceIndependentSize().toSize();
}

void TiledPicture::readShownPart()
{
    if (m_source.isNull())
        return;
    const QSizeF shownF = QSizeF(size()) * m_source.devicePixelRatio;
    const QSize shown = QSize(qCeil(shownF.width()), qCeil(shownF.height())).boundedTo(m_source.size);
    if (!m_tile.isNull() && m_tile.width() >= shown.width() && m_tile.height() >= shown.height())
        return;
    // The first read takes what is shown; a widget grown past it reads the whole picture, once,
    // rather than a little more at every step of a resize.
    QImage part = m_source.read(m_tile.isNull() ? shown : QSize());
    if (part.isNull()) {
        m_source = {};  // unreadable: the widget stays bare rather than trying at every paint
        return;
    }
    m_tile = QPixmap::fromImage(std::move(part));
}

QRect TiledPicture::currentShadowArea(QWidget *caster) const
{
    const auto *shadowCaster = dynamic_cast<const ShadowCaster *>(caster);
    if (!shadowCaster || caster->parentWidget() != this || !caster->isVisibleTo(this))
        return {};
    const DropShadow shadow = shadowCaster->dropShadow();
    return shadow.isNull() ? QRect() : shadow.area(caster->pos());
}

void TiledPicture::updateShadowOf(QWidget *caster)
{
    if (caster->parentWidget() != this)
        return;
    // The same area may hold another shadow now (a coin's next frame), so both are repainted.
    const QRect now = currentShadowArea(caster);
    const QRect before = m_shadowAreas.value(caster);
    update(QRegion(before) | QRegion(now));
    m_shadowAreas.insert(caster, now);
}

bool TiledPicture::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        updateShadowOf(static_cast<QWidget *>(watched));
        break;
    default:
        if (event->type() == ShadowCaster::changeEventType())
            updateShadowOf(static_cast<QWidget *>(watched));
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TiledPicture::childEvent(QChildEvent *event)
{
    if (event->removed()) {
        event->child()->removeEventFilter(this);
        const auto area = m_shadowAreas.constFind(event->child());
        if (area != m_shadowAreas.constEnd()) {
            update(*area);
            m_shadowAreas.erase(area);
        }
    }
    QWidget::childEvent(event);
}

void TiledPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The painter clips to the region that needs repainting.
    painter.setClipRegion(event->region());
    readShownPart();
    // Tiling the whole widget keeps the pattern anchored at the top-left corner. A part of the
    // picture is at least as large as the widget wherever it is smaller than the whole.
    if (!m_tile.isNull())
        painter.drawTiledPixmap(rect(), m_tile);

    // Shadows lie on the picture and under every child, in the children's stacking order.
    for (QObject *child : children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        const auto *caster = dynamic_cast<const ShadowCaster *>(child);
        if (!widget || !caster || widget->isWindow())
            continue;
        if (!m_shadowAreas.contains(widget))
            widget->installEventFilter(this);
        if (!widget->isVisibleTo(this)) {
            m_shadowAreas.insert(widget, QRect());
            continue;
        }
        const DropShadow shadow = caster->dropShadow();
        const QRect area = shadow.isNull() ? QRect() : shadow.area(widget->pos());
        m_shadowAreas.insert(widget, area);
        if (event->region().intersects(area))
            painter.drawImage(area.topLeft(), shadow.picture);
    }
}

void TiledPicture::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button());
}
