/*
 * Keeps numbered text styles and paragraphs, and paints the paragraphs top to bottom, each
 * word-wrapped in its style's font and colour. Every change to styles, paragraphs or background
 * schedules a repaint; the drawing font only serves the caller's measuring and triggers no
 * repaint. Mouse presses are passed on as a signal carrying the button.
 */
#include "platform/descriptionpopup.h"

#include "platform/accessibility.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

QFont arial10(bool bold = false, bool italic = false, bool underline = false)
{
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

} // namespace

// The six initial styles are numbered 0 to 5 in this order. Style 0 and the background take their
// colours from the application palette as it is at construction.
DescriptionPopup::DescriptionPopup(QWidget *parent)
    : QWidget(parent)
    , m_styles{
          {arial10(), QGuiApplication::palette().color(QPalette::Text)},
          {arial10(true), QColor(0, 0, 255)},
          {arial10(true), QColor(0, 0, 128)},
          {arial10(false, true), QColor(128, 0, 0)},
          {arial10(false, false, true), QColor(0, 128, 0)},
          {arial10(false, false, true), QColor(0, 128, 0)},
      }
    , m_background(QGuiApplication::palette().color(QPalette::Base))
    , m_drawingFont(arial10())
{
    ensureAccessibleInterfaces();
}

int DescriptionPopup::addStyle(const TextStyle &style)
{
    m_styles.append(style);
    return int(m_styles.size()) - 1;
}

void DescriptionPopup::setStyle(int index, const TextStyle &style)
{
    if (index < 0 || index >= m_styles.size())
        return;
    m_styles[index] = style;
    update();
}

void DescriptionPopup::clear()
{
    m_paragraphs.clear();
    update();
}

void DescriptionPopup::addParagraph(const QString &text, int style)
{
    m_paragraphs.append({text, style});
    update();
}

void DescriptionPopup::setBackground(const QColor &color)
{
    m_background = color;
    update();
}

void DescriptionPopup::setDrawingFont(const QFont &font)
{
    m_drawingFont = font;
}

int DescriptionPopup::textWidth(const QString &text) const
{
    return QFontMetrics(m_drawingFont).horizontalAdvance(text);
}

int DescriptionPopup::textHeight() const
{
    return QFontMetrics(m_drawingFont).height();
}

void DescriptionPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    // The frame is a darker shade of the background, drawn one pixel in from the right and bottom
    // so it falls inside the widget.
    painter.setPen(m_background.darker(160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // Paragraphs run top-down; one that is wider than the pop-up wraps at word boundaries.
    int top = 0;
    const int width = std::max(0, this->width() - LeftMargin - RightMargin);
    for (const Paragraph &paragraph : m_paragraphs) {
        // An unknown style number falls back to style 0, which always exists because styles are
        // only appended or replaced.
        const TextStyle style = m_styles.value(paragraph.style, m_styles.first());
        painter.setFont(style.font);
        painter.setPen(style.color);
        const QFontMetrics metrics(style.font);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRect bounds = metrics.boundingRect(QRect(LeftMargin, top, width, QWIDGETSIZE_MAX), flags,
                                                  paragraph.text);
        // An empty paragraph still takes one line of its font's height, leaving a visible gap.
        const int height = std::max(bounds.height(), metrics.height());
        painter.drawText(QRect(LeftMargin, top, width, height), flags, paragraph.text);
        top += height;
    }
}

void DescriptionPopup::mousePressEvent(QMouseEvent *event)
{
    emit clicked(event->button());
}
