/*
 * Implements two widgets that lie over drawn pictures. PictureBox draws its image at logical size,
 * casts a shadow from the image's outline, reports mouse presses and moves, and keeps a list of
 * accessible parts, sending accessibility events for whatever differs between one list and the
 * next. ClickArea draws nothing but its focus mark and turns mouse presses and certain keys into
 * one pressed signal. Both mark focus through paintFocusMark.
 */
#include "platform/picturebox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

// The focus mark keeps this far around a part, so that it does not hide the part's own drawing.
constexpr int kPartMargin = 3;

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    ensureAccessibleInterfaces();
    // Tracking lets moved be emitted with no button held.
    setMouseTracking(true);
}

void PictureBox::setPicture(const QImage &image)
{
    m_picture = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The shadow is cast only here and in setShadowLayers, so drawing on canvas() later leaves it
    // as it was.
    m_shadow = prepareShadow(m_picture, m_shadowLayers);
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
    // Equal layers skip recasting the shadow.
    if (layers == m_shadowLayers)
        return;
    m_shadowLayers = layers;
    m_shadow = prepareShadow(m_picture, m_shadowLayers);
    notifyShadowChanged(this);
}

DropShadow PictureBox::dropShadow() const
{
    return m_shadow.valid() ? m_shadow.get() : DropShadow();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A picture made for another density than the screen's is scaled; smoothly, or its lines
    // would break up.
    if (!qFuzzyCompare(m_picture.devicePixelRatio(), devicePixelRatioF()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), m_picture);
    if (hasFocus()) {
        // current may be −1 or beyond a shorter list, so it is range-checked before indexing.
        const bool onPart = m_currentPart >= 0 && m_currentPart < m_parts.size();
        const QRect mark = onPart ? m_parts[m_currentPart].area.adjusted(-kPartMargin, -kPartMargin, kPartMargin, kPartMargin)
                                  : rect();
        // Intersecting keeps the mark inside the widget: a part at x 0 gives a mark from −3, cut
        // back to 0.
        paintFocusMark(painter, mark.intersected(rect()));
    }
}

void PictureBox::setAccessibleParts(const QList<AccessiblePart> &parts, int current)
{
    const QList<AccessiblePart> old = std::exchange(m_parts, parts);
    const int oldCurrent = std::exchange(m_currentPart, current);
    if (hasFocus() && (old != parts || oldCurrent != current))
        update();
    if (!QAccessible::isActive())
        return;
    // Only a change in count is reported as a reorder; a same-sized list with new content relies
    // on the per-part events below.
    if (old.size() != parts.size()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    for (int i = 0; i < int(parts.size()); ++i) {
        // Parts beyond the old list are compared with a default AccessiblePart, so a new part
        // raises events for whatever differs from the defaults.
        const AccessiblePart before = i < old.size() ? old[i] : AccessiblePart{};
        if (before.name != parts[i].name) {
            QAccessibleEvent named(this, QAccessible::NameChanged);
            named.setChild(i);
            QAccessible::updateAccessibility(&named);
        }
        if (before.selected != parts[i].selected || before.selectable != parts[i].selectable) {
            QAccessible::State changed;
            changed.checked = true;
            // checked is always marked as changed; checkable only when selectability itself
            // flipped.
            changed.checkable = before.selectable != parts[i].selectable;
            QAccessibleStateChangeEvent checked(this, changed);
            checked.setChild(i);
            QAccessible::updateAccessibility(&checked);
        }
    }
    // Focus is announced when the current index changed, or when the count changed even if the
    // index stayed.
    if (hasFocus() && current >= 0 && current < parts.size() && (current != oldCurrent || old.size() != parts.size())) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current);
        QAccessible::updateAccessibility(&focus);
    }
}

void PictureBox::activatePart(int index)
{
    if (index >= 0 && index < m_parts.size())
        emit partActivated(index);
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
    // The part under the keyboard is what has the focus for an assistive technology.
    if (QAccessible::isActive() && m_currentPart >= 0 && m_currentPart < m_parts.size()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_currentPart);
        QAccessible::updateAccessibility(&focus);
    }
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // The position is in logical pixels, truncated to whole ones.
    emit pressed(event->button(), event->position().toPoint());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->position().toPoint());
}

ClickArea::ClickArea(QWidget *parent)
    : QWidget(parent)
{
    ensureAccessibleInterfaces();
    // Without a system background the picture beneath shows through.
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::click(Qt::MouseButton button)
{
    emit pressed(button);
}

void ClickArea::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    paintFocusMark(painter, rect());
}

void ClickArea::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button());
}

void ClickArea::keyPressEvent(QKeyEvent *event)
{
    // The keypad modifier is dropped so keypad Enter counts like Return.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is refused so a held key gives a single press.
        if (held == Qt::NoModifier && !event->isAutoRepeat()) {
            click(Qt::LeftButton);
            return;
        }
        break;
    case Qt::Key_Menu:
        // The menu key presses with any modifiers held.
        click(Qt::RightButton);
        return;
    case Qt::Key_F10:
        if (held == Qt::ShiftModifier) {
            click(Qt::RightButton);
            return;
        }
        break;
    default:
        break;
    }
    // Unhandled keys go to QWidget, which passes them on to the parent.
    QWidget::keyPressEvent(event);
}

void ClickArea::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void ClickArea::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
