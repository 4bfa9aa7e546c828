/*
 * Shows the real message boxes and standard dialogs, each modally over the window dialogParent()
 * picks at the moment it opens. All message boxes go through one helper that widens the box so its
 * caption fits. Qt's Yes and No buttons are mapped to Prompts::Answer, and any other result counts
 * as Cancel.
 */
#include "platform/prompts.h"

#include "platform/fontchoicedialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>

QWidget *QtPrompts::dialogParent() const
{
    // A modal dialog comes first, so a prompt opened from another dialog stacks on top of it
    // rather than under it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return m_fallbackParent;
}

namespace {

// A message box whose caption is never cut short: a short text would make the box narrower than
// its caption ("He… 2.1").
int showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text,
                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    // The title bar's font is not known here; the box's own font with room for the window
    // buttons is close enough.
    const int captionWidth = box.fontMetrics().horizontalAdvance(caption) + 120;
    // The spacer takes a new last row across every column, with no height and at least the
    // caption's width. A caption 80 pixels wide thus keeps the box at least 200 pixels wide. If
    // the layout is not a grid, the box keeps Qt's width.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    return box.exec();
}

} // namespace

void QtPrompts::information(const QString &text)
{
    showMessageBox(dialogParent(), QMessageBox::Information, m_caption, text, QMessageBox::Ok);
}

void QtPrompts::error(const QString &text)
{
    showMessageBox(dialogParent(), QMessageBox::Critical, m_caption, text, QMessageBox::Ok);
}

void QtPrompts::error(const QString &text, const QString &caption)
{
    showMessageBox(dialogParent(), QMessageBox::Critical, caption, text, QMessageBox::Ok);
}

static Prompts::Answer toAnswer(int b)
{
    switch (b) {
    case QMessageBox::Yes: return Prompts::Answer::Yes;
    case QMessageBox::No: return Prompts::Answer::No;
    // Cancel also covers Escape and closing the box, which exec() reports as some other button
    // code.
    default: return Prompts::Answer::Cancel;
    }
}

Prompts::Answer QtPrompts::askYesNo(const QString &text)
{
    return toAnswer(showMessageBox(dialogParent(), QMessageBox::Question, m_caption, text,
                                   QMessageBox::Yes | QMessageBox::No));
}

Prompts::Answer QtPrompts::askYesNoCancel(const QString &text)
{
    return toAnswer(showMessageBox(dialogParent(), QMessageBox::Question, m_caption, text,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
}

QString QtPrompts::openFileName(const QString &directory, const QString &filter)
{
    return QFileDialog::getOpenFileName(dialogParent(), QString(), directory, filter);
}

QString QtPrompts::saveFileName(const QString &directory, const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(dialogParent(), QString(), directory, filter, selectedFilter);
}

std::optional<QColor> QtPrompts::color(const QColor &initial)
{
    const QColor c = QColorDialog::getColor(initial, dialogParent());
    // QColorDialog returns an invalid colour when the user cancels, and that becomes no colour
    // here.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<Prompts::FontChoice> QtPrompts::font(const QFont &initial, const QColor &initialColor)
{
    return FontChoiceDialog::choose(initial, initialColor, dialogParent());
}

bool QtPrompts::print(QPrinter *printer)
{
    QPrintDialog dialog(printer, dialogParent());
    // The dialog writes the user's choices into printer, and QtPrinter then resets the margins.
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::printerSetup(QPrinter *printer)
{
    QPageSetupDialog dialog(printer, dialogParent());
    return dialog.exec() == QDialog::Accepted;
}
