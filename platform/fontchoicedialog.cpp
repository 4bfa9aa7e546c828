/*
 * Builds a modal dialog that embeds a Qt font chooser as an ordinary widget and puts a colour
 * combo box under it, with one OK/Cancel row for both. choose() constructs it with the starting
 * font and colour, runs it with exec(), and on acceptance reads both back through choice();
 * cancelling yields no value. Each colour is stored as its combo item's data, so the chosen colour
 * is read from the selected item, not from its label.
 */
#include "platform/fontchoicedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One entry of the colour list: the label shown in the combo box and the colour stored as that
// item's data.
struct NamedColor {
    const char16_t *name;
    QRgb rgb;
};

constexpr NamedColor kColors[] = {
    {u"Černá", qRgb(0, 0, 0)},       {u"Kaštanová", qRgb(128, 0, 0)}, {u"Zelená", qRgb(0, 128, 0)},
    {u"Olivová", qRgb(128, 128, 0)}, {u"Námořnická", qRgb(0, 0, 128)}, {u"Purpurová", qRgb(128, 0, 128)},
    {u"Modrozelená", qRgb(0, 128, 128)}, {u"Šedá", qRgb(128, 128, 128)}, {u"Stříbrná", qRgb(192, 192, 192)},
    {u"Červená", qRgb(255, 0, 0)},   {u"Limetková", qRgb(0, 255, 0)}, {u"Žlutá", qRgb(255, 255, 0)},
    {u"Modrá", qRgb(0, 0, 255)},     {u"Fuchsiová", qRgb(255, 0, 255)}, {u"Azurová", qRgb(0, 255, 255)},
    {u"Bílá", qRgb(255, 255, 255)},
};

// A 16×12 icon filled with the colour and outlined in grey, so every swatch has a visible edge
// even when its colour matches the list's background.
QIcon swatch(QRgb rgb)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // The rectangle is one pixel short on the right and bottom because a one-pixel pen on the full
    // rect would draw partly outside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

FontChoiceDialog::FontChoiceDialog(const QFont &font, const QColor &color, QWidget *parent)
    : QDialog(parent)
    , m_fonts(new QFontDialog(font, this))
    , m_colors(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Písmo"));
    // The font chooser is embedded as a plain widget; this dialog owns the buttons.
    m_fonts->setWindowFlags(Qt::Widget);
    // NoButtons hides the chooser's own OK/Cancel, and the non-native form is required because a
    // native dialog cannot be embedded as a widget.
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);

    for (const NamedColor &c : kColors)
        m_colors->addItem(swatch(c.rgb), QString::fromUtf16(c.name), QColor(c.rgb));
    // A colour that is not one of the sixteen stays selectable as it is.
    int index = m_colors->findData(QColor(color.rgb()));
    // The colour was rebuilt through rgb(), which is always opaque RGB, so a colour given in
    // another spec or with transparency still matches an entry by its red, green and blue; −1
    // means no entry matched.
    if (index < 0) {
        // The extra entry goes after the sixteen and carries the given colour as data, so
        // accepting without a change returns that colour in RGB.
        m_colors->addItem(swatch(color.rgb()), QStringLiteral("Vlastní"), QColor(color.rgb()));
        index = m_colors->count() - 1;
    }
    m_colors->setCurrentIndex(index);
    m_colors->setObjectName(QStringLiteral("FontColor"));

    auto *colorRow = new QFormLayout;
    colorRow->addRow(QStringLiteral("&Barva:"), m_colors);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
}

Prompts::FontChoice FontChoiceDialog::choice() const
{
    // The font is the embedded chooser's current selection, not a separately kept copy; the colour
    // comes from the selected item's data.
    return {m_fonts->currentFont(), m_colors->currentData().value<QColor>()};
}

std::optional<Prompts::FontChoice> FontChoiceDialog::choose(const QFont &font, const QColor &color, QWidget *parent)
{
    FontChoiceDialog dialog(font, color, parent);
    // Any result other than Accepted, including closing the window, counts as a cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
