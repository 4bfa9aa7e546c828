/*
 * Implements a flat button showing either a picture or text, with hover and pressed highlights, a
 * precomputed disabled look, and optional cursors for its enabled and disabled states. While
 * disabled, visible and under the pointer, it pushes its disabled cursor as the application's
 * override cursor; m_showsDisabledCursor records that push, and updateDisabledCursor() acts only
 * when the wanted state differs, so each push is matched by one restore, including on hide, on
 * setCursors() and in the destructor.
 */
#include "platform/picturebutton.h"

#include "platform/accessibility.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Padding = 3;

// Grey, lighter and half transparent: the usual look of a picture that cannot be clicked.
QImage disabledLook(const QImage &picture)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Grey runs from 96 to 223: black gives 96, white 96 + 127 = 223.
            const int grey = 96 + qGray(line[x]) / 2;
            // Alpha is scaled to 11/20: fully opaque 255 becomes 140.
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 11 / 20);
        }
    }
    return result;
}

} // namespace

PictureButton::PictureButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // Tab focus only, so a mouse click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

PictureButton::~PictureButton()
{
    // Releases an override this button still holds so it does not outlive the button.
    if (m_showsDisabledCursor)
        QGuiApplication::restoreOverrideCursor();
}

void PictureButton::setPicture(const QImage &picture)
{
    m_picture = picture;
    // The disabled look is made once per picture, not on each paint.
    m_disabledPicture = picture.isNull() ? QImage() : disabledLook(picture);
    updateGeometry();
    update();
}

void PictureButton::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void PictureButton::setWordWrap(bool on)
{
    m_wordWrap = on;
    updateGeometry();
    update();
}

void PictureButton::setRoundHighlight(bool round)
{
    m_roundHighlight = round;
    update();
}

void PictureButton::setCursors(const QCursor &enabledCursor, const QCursor &disabledCursor)
{
    // The old override is restored before the cursors are replaced, so the stack never keeps a
    // stale disabled cursor.
    if (m_showsDisabledCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_showsDisabledCursor = false;
    }
    m_cursors = Cursors{enabledCursor, disabledCursor};
    applyCursor();
}

void PictureButton::applyCursor()
{
    // Before setCursors() the button leaves cursors alone.
    if (!m_cursors)
        return;
    setCursor(isEnabled() ? m_cursors->enabled : m_cursors->disabled);
    updateDisabledCursor();
}

void PictureButton::updateDisabledCursor()
{
    const bool wanted = m_cursors && !isEnabled() && m_pointerInside && isVisible();
    if (wanted == m_showsDisabledCursor)
        return;
    if (wanted)
        QGuiApplication::setOverrideCursor(m_cursors->disabled);
    else
        QGuiApplication::restoreOverrideCursor();
    m_showsDisabledCursor = wanted;
}

QSize PictureButton::sizeHint() const
{
    const QSize padding(2 * Padding, 2 * Padding);
    if (!m_picture.isNull())
        return m_picture.deviceIndependentSize().toSize() + padding;
    const int flags = Qt::AlignCenter | (m_wordWrap ? Qt::TextWordWrap : 0);
    // Wrapped text is measured 120 pixels wide; unwrapped text gets unlimited width and so stays
    // on one line.
    const QRect bounds(0, 0, m_wordWrap ? 120 : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return fontMetrics().boundingRect(bounds, flags, text()).size() + padding;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool pressed = isDown();
    // Hover light shows only when enabled and not pressed; pressed takes the dark style.
    const bool lit = isEnabled() && underMouse() && !pressed;
    if (lit || pressed) {
        QPainterPath shape;
        // The half-pixel inset puts the one-pixel antialiased stroke on whole pixels inside the
        // widget.
        const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_roundHighlight)
            shape.addEllipse(outline);
        else
            shape.addRoundedRect(outline, 3, 3);
        painter.fillPath(shape, pressed ? QColor(0, 0, 0, 40) : QColor(255, 255, 255, 50));
        painter.strokePath(shape, QPen(pressed ? QColor(0, 0, 0, 90) : QColor(255, 255, 255, 130), 1));
    }

    // A pressed button's face sinks by one pixel.
    const QRect area = rect().translated(pressed ? QPoint(1, 1) : QPoint());
    if (!m_picture.isNull())
        paintPicture(painter, area);
    else
        paintText(painter, area.adjusted(Padding, Padding, -Padding, -Padding));
    if (hasFocus())
        paintFocusMark(painter, rect());
}

void PictureButton::paintPicture(QPainter &painter, const QRect &area)
{
    // Disabled buttons draw the grey copy made in setPicture().
    const QImage &picture = isEnabled() ? m_picture : m_disabledPicture;
    QRect target(QPoint(), picture.deviceIndependentSize().toSize());
    // The picture is centred in the area, which is shifted by one pixel when pressed.
    target.moveCenter(area.center());
    if (!qFuzzyCompare(picture.devicePixelRatio(), devicePixelRatioF()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target.topLeft(), picture);
}

void PictureButton::paintText(QPainter &painter, const QRect &area)
{
    const int flags = Qt::AlignCenter | (m_wordWrap ? Qt::TextWordWrap : 0);
    painter.setFont(font());
    if (isEnabled()) {
        // A soft shadow keeps light colours readable on light paper.
        painter.setPen(QColor(0, 0, 0, 110));
        painter.drawText(area.translated(1, 1), flags, text());
        painter.setPen(m_textColor);
    } else {
        // Engraved: a light edge under a dimmed grey of the text's own brightness.
        painter.setPen(QColor(255, 255, 255, 110));
        painter.drawText(area.translated(1, 1), flags, text());
        // The text colour's brightness keeps light and dark text distinguishable when disabled.
        const int grey = qGray(m_textColor.rgb());
        painter.setPen(QColor(grey, grey, grey, 150));
    }
    painter.drawText(area, flags, text());
}

void PictureButton::changeEvent(QEvent *event)
{
    // The cursor follows the enabled state, and the override may need to appear or go.
    if (event->type() == QEvent::EnabledChange)
        applyCursor();
    QAbstractButton::changeEvent(event);
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    m_pointerInside = true;
    updateDisabledCursor();
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    m_pointerInside = false;
    updateDisabledCursor();
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return or Enter with no modifiers shows a brief press and clicks; Space and all other keys
    // go to QAbstractButton.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::hideEvent(QHideEvent *event)
{
    // Hiding counts as the pointer leaving, so any override held is restored at once.
    m_pointerInside = false;
    updateDisabledCursor();
    QAbstractButton::hideEvent(event);
}
