/*
 * Paints a push button without the style. coloursFor turns the enabled, pressed and hovered states
 * into a gradient, a border and a text colour. paintEvent then draws a rounded box with them, adds
 * a dashed ring when the button has focus, and draws the centred label with its mnemonic shown.
 */
#include "mainwindow/coinbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace {

constexpr qreal kRadius = 4;

struct Colours {
    QColor top;
    QColor bottom;
    QColor border;
    QColor text;
};

// Disabled is checked before pressed, and pressed before hovered. Only the hover and normal states
// use two different gradient colours; the other states pass one colour twice.
Colours coloursFor(bool enabled, bool down, bool hovered)
{
    if (!enabled)
        return {QColor(0x4a3a2c), QColor(0x4a3a2c), QColor(0x3a2c20), QColor(0x9c8a78)};
    if (down)
        return {QColor(0x2e1d10), QColor(0x2e1d10), QColor(0x22150b), Qt::white};
    if (hovered)
        return {QColor(0x805a3a), QColor(0x4a301c), QColor(0x22150b), Qt::white};
    return {QColor(0x6b4a2f), QColor(0x3b2616), QColor(0x22150b), Qt::white};
}

} // namespace

CoinButton::CoinButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setAttribute(Qt::WA_Hover);  // the lighter wood under the mouse
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(14);
    setFont(bold);
}

void CoinButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    const Colours colours = coloursFor(enabled, isDown(), option.state.testFlag(QStyle::State_MouseOver));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is inset by half a pixel so that the antialiased 1-pixel border falls on whole
    // pixels instead of blurring across two.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient wood(box.topLeft(), box.bottomLeft());
    wood.setColorAt(0, colours.top);
    wood.setColorAt(1, colours.bottom);
    painter.setBrush(wood);
    painter.setPen(QPen(colours.border, 1));
    painter.drawRoundedRect(box, kRadius, kRadius);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
        // The 2-pixel focus ring is inset by a whole pixel on each side so that its full width
        // stays inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
    }
    painter.setPen(colours.text);
    // The number keeps its underline: Alt with it presses the button.
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
