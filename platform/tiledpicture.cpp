#include "platform/tiledpicture.h"

#include "platform/accessibility.h"
#include "platform/shadow.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include <utility>

namespace {

// How long after the first paint of a part read from a source it is made compact: the first
// frames draw it at the screen's own depth, which the screen copies fastest.
constexpr int kCompactionDelayMs = 500;

// An opaque picture at 16 bits a pixel (5 bits red, 6 green, 5 blue), each channel at its nearest
// level, so that the mean colour stays that of the picture; dropping the low bits instead would
// make every channel a little darker. In grained wood the levels are not to be seen, where an
// ordered dither showed its pattern on the smooth cherry.
QImage to16Bits(const QImage &picture)
{
    // nearest[0] for 5 bits, nearest[1] for 6: the level nearest to each value of 8 bits.
    struct Levels {
        quint8 nearest[2][256];
        Levels()
        {
            for (int bits : {5, 6})
                for (int v = 0; v < 256; ++v)
                    nearest[bits - 5][v] = quint8((v * ((1 << bits) - 1) + 127) / 255);
        }
    };
    static const Levels levels;
    const auto &five = levels.nearest[0];
    const auto &six = levels.nearest[1];
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage compact(source.size(), QImage::Format_RGB16);
    compact.setDevicePixelRatio(picture.devicePixelRatio());
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<quint16 *>(compact.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            out[x] = quint16((five[qRed(in[x])] << 11) | (six[qGreen(in[x])] << 5) | five[qBlue(in[x])]);
    }
    return compact;
}

} // namespace

TiledPicture::TiledPicture(QWidget *parent)
    : QWidget(parent)
{
    ensureAccessibleInterfaces();
}

void TiledPicture::setPicture(QImage picture)
{
    m_source = {};
    m_compactionDue = false;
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
    m_compactionDue = false;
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
    m_compactionDue = m_source.opaque;
}

// The largest thing the program holds is the table's wood, as large as the screen; kept at 16
// bits a pixel it takes half the memory. Drawing it costs a conversion, a millisecond for the
// whole of a large screen.
void TiledPicture::compactKeptPart()
{
    if (m_source.isNull() || m_tile.isNull() || m_tile.depth() <= 16 || m_tile.hasAlphaChannel())
        return;
    // Without NoFormatConversion the pixmap would be made at the screen's depth again.
    m_tile = QPixmap::fromImage(to16Bits(m_tile.toImage()), Qt::NoFormatConversion);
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
    if (std::exchange(m_compactionDue, false))
        QTimer::singleShot(kCompactionDelayMs, this, &TiledPicture::compactKeptPart);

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
