/*
 * Reads and writes the four page margins through the settings store, and shows them in a modal
 * dialog of four spin edits beside a picture of the page. One table ties each setting to its
 * PageMargins member, its upper limit and its label, so reading, writing and the spin edits all
 * use the order left, right, top, bottom. The dialog reads the stored margins once, when first
 * needed, unless loadStoredMargins or setMargins has already given them. It redraws the picture on
 * each spin change while it is visible, writes the margins on OK and stays open if that fails, and
 * reloads the stored values on every close.
 */
#include "documents/pagemarginsdialog.h"

#include "platform/printer.h"
#include "platform/prompts.h"
#include "settings/appsettings.h"
#include "settings/settingserror.h"
#include "settings/settingsstore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The four margins in the order of the spin edits SpinEdit1..SpinEdit4.
struct MarginField {
    QLatin1String setting;
    // A pointer to member, so one loop can read or set any side as margins.*field.margin.
    int PageMargins::*margin;
    // The upper bound of the spin edit's range; the static_asserts below tie it to the settings'
    // own range.
    int maximum;
    const char16_t *label;
};

const std::array<MarginField, 4> &marginFields()
{
    // Built on the first call and returned by reference; index i matches m_spinEdits[i] and the
    // widget name SpinEdit(i+1).
    static const std::array<MarginField, 4> fields{{
        {Setting::SpE1, &PageMargins::left, PageMargins::MaxSide, u"Levý okraj v mm"},
        {Setting::SpE2, &PageMargins::right, PageMargins::MaxSide, u"Pravý okraj v mm"},
        {Setting::SpE3, &PageMargins::top, PageMargins::MaxTopOrBottom, u"Horní okraj v mm"},
        {Setting::SpE4, &PageMargins::bottom, PageMargins::MaxTopOrBottom, u"Dolní okraj v mm"},
    }};
    return fields;
}

constexpr int TitlePixelSize = 20;

// A stored margin the spin edits could not show counts as one that cannot be read.
static_assert(SettingRange::sideMargin == ValueRange{0, PageMargins::MaxSide});
static_assert(SettingRange::topOrBottomMargin == ValueRange{0, PageMargins::MaxTopOrBottom});

} // namespace

// Starts from the defaults (20, 20, 25, 15); a side whose value yields nothing keeps its default.
// For example, a missing SpE3 leaves top at 25.
PageMargins readPageMargins(SettingsStore &store, QStringList *errors)
{
    PageMargins margins;
    for (const MarginField &field : marginFields()) {
        if (const std::optional<int> value = readWindowValue(store, field.setting, errors))
            margins.*field.margin = *value;
    }
    return margins;
}

QStringList writePageMargins(SettingsStore &store, const PageMargins &margins)
{
    // A file that cannot be read shows as the failure of the first write, which names the value.
    store.open(true);
    QStringList errors;
    // The four writes and the close share one try, so the first SettingsError skips the rest: at
    // most one message comes back, and an empty list means every value was written.
    try {
        for (const MarginField &field : marginFields())
            store.writeInteger(field.setting, margins.*field.margin);
        store.close();
    } catch (const SettingsError &error) {
        errors.append(error.message());
        store.close(); // not open any more: only lets the reading go
    }
    return errors;
}

PageMarginsDialog::PageMarginsDialog(Printer &printer, Prompts &prompts, QWidget *parent)
    : QDialog(parent), m_printer(printer), m_prompts(prompts)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Nastavení okrajů stránky"));
    setModal(true);

    auto *title = new QLabel(QStringLiteral("Nastavení okrajů stánky pro tisk"), this);
    title->setObjectName(QStringLiteral("Label5"));
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPixelSize(TitlePixelSize);
    title->setFont(titleFont);

    auto *fields = new QGridLayout;
    // Each spin edit starts at the PageMargins default, which is what it shows until stored
    // margins arrive.
    for (int i = 0; i < 4; ++i) {
        const MarginField &field = marginFields()[i];
        auto *spin = new QSpinBox(this);
        spin->setObjectName(QStringLiteral("SpinEdit%1").arg(i + 1));
        spin->setRange(0, field.maximum);
        spin->setValue(PageMargins().*field.margin);
        auto *label = new QLabel(QString::fromUtf16(field.label), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setBuddy(spin);
        fields->addWidget(label, i, 0);
        fields->addWidget(spin, i, 1);
        // setMargins also fires this, once per changed value; drawPagePreview returns at once
        // while the dialog is hidden.
        connect(spin, &QSpinBox::valueChanged, this, &PageMarginsDialog::drawPagePreview);
        m_spinEdits[i] = spin;
    }
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("Image1"));
    m_preview->setAccessibleName(QStringLiteral("Náhled okrajů stránky"));
    m_preview->setFixedWidth(PreviewWidth);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The preview spans rows 0 to 4 of column 2. Row 4 holds nothing and takes the stretch, so the
    // four field rows stay at the top.
    fields->addWidget(m_preview, 0, 2, 5, 1, Qt::AlignTop);
    fields->setRowStretch(4, 1);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Storno"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    auto *print = new QPushButton(QStringLiteral("Tisk..."), this);
    print->setObjectName(QStringLiteral("Button3"));
    connect(ok, &QPushButton::clicked, this, &PageMarginsDialog::acceptMargins);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, &PageMarginsDialog::printRequested);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(print);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // A fixed size lets the dialog follow the preview height that drawPagePreview sets.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The stored margins come from the start-up's reading of the settings, or when first needed.
}

PageMargins PageMarginsDialog::margins()
{
    // This may open the settings file and show error prompts before the spin values are taken.
    readStoredMarginsOnce();
    PageMargins margins;
    for (int i = 0; i < 4; ++i)
        margins.*marginFields()[i].margin = m_spinEdits[i]->value();
    return margins;
}

void PageMarginsDialog::setMargins(const PageMargins &margins)
{
    // Set before any value changes. Each setValue triggers drawPagePreview, which calls margins();
    // if the flag were still false, that would start another read of the settings from inside this
    // one.
    m_storedMarginsRead = true;
    for (int i = 0; i < 4; ++i)
        m_spinEdits[i]->setValue(margins.*marginFields()[i].margin);
}

QStringList PageMarginsDialog::loadStoredMargins(SettingsStore &store)
{
    QStringList errors;
    setMargins(readPageMargins(store, &errors));
    return errors;
}

void PageMarginsDialog::reloadStoredMargins()
{
    // A fresh store each time, so every reload reads the settings file anew.
    SettingsStore store;
    for (const QString &error : loadStoredMargins(store))
        m_prompts.error(error);
}

void PageMarginsDialog::readStoredMarginsOnce()
{
    if (!m_storedMarginsRead)
        reloadStoredMargins();
}

void PageMarginsDialog::drawPagePreview()
{
    // Hidden, the picture waits for the next showing; this also keeps the print system untouched
    // until the user first wants something of it.
    if (!isVisible())
        return;
    // The page size and the margins are both in printer dots, so pagePreview scales them by the
    // same page width.
    const PagePreview preview =
        pagePreview(PreviewWidth, m_printer.pageSize(), marginsToDots(margins(), m_printer.resolution()));
    // No valid page size from the printer: the picture is cleared, not left showing the last page.
    if (preview.size.isEmpty()) {
        m_preview->setPixmap(QPixmap());
        return;
    }
    QImage page(preview.size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // Flat caps end each stroke exactly at left and right, without reaching into the margins.
    painter.setPen(QPen(Qt::black, preview.penWidth, Qt::SolidLine, Qt::FlatCap));
    for (int y : preview.strokeYs)
        painter.drawLine(preview.left, y, preview.right, y);
    painter.end();
    // The width is fixed at PreviewWidth in the constructor; the height follows the page's
    // proportions.
    m_preview->setFixedHeight(preview.size.height());
    m_preview->setPixmap(QPixmap::fromImage(page));
}

void PageMarginsDialog::done(int result)
{
    // The dialog is hidden first, so the redraws that the reload triggers return at once. Read
    // errors are shown again on each close.
    QDialog::done(result);
    // What was changed and not confirmed with OK is dropped.
    reloadStoredMargins();
}

void PageMarginsDialog::showEvent(QShowEvent *event)
{
    readStoredMarginsOnce();
    QDialog::showEvent(event);
    // Redraws skipped while the dialog was hidden are made up here, and adjustSize then takes the
    // new preview height before the dialog is centred.
    drawPagePreview();
    adjustSize();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void PageMarginsDialog::acceptMargins()
{
    SettingsStore store;
    // The values shown are written, not the stored ones.
    const QStringList errors = writePageMargins(store, margins());
    if (!errors.isEmpty()) {
        // Kept open, so the margins the user set are not lost with the failed write.
        for (const QString &error : errors)
            m_prompts.error(error);
        return;
    }
    // accept() ends in done(), whose reload reads back the values just written.
    accept();
}
