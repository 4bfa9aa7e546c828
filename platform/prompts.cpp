#include "platform/prompts.h"

#include "platform/fontchoicedialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>

void QtPrompts::information(const QString &text)
{
    QMessageBox::information(m_parent, m_caption, text);
}

void QtPrompts::error(const QString &text)
{
    QMessageBox::critical(m_parent, m_caption, text);
}

void QtPrompts::error(const QString &text, const QString &caption)
{
    QMessageBox::critical(m_parent, caption, text);
}

static Prompts::Answer toAnswer(QMessageBox::StandardButton b)
{
    switch (b) {
    case QMessageBox::Yes: return Prompts::Answer::Yes;
    case QMessageBox::No: return Prompts::Answer::No;
    default: return Prompts::Answer::Cancel;
    }
}

Prompts::Answer QtPrompts::askYesNo(const QString &text)
{
    return toAnswer(QMessageBox::question(m_parent, m_caption, text, QMessageBox::Yes | QMessageBox::No));
}

Prompts::Answer QtPrompts::askYesNoCancel(const QString &text)
{
    return toAnswer(QMessageBox::question(m_parent, m_caption, text,
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
}

QString QtPrompts::openFileName(const QString &directory, const QString &filter)
{
    return QFileDialog::getOpenFileName(m_parent, QString(), directory, filter);
}

QString QtPrompts::saveFileName(const QString &directory, const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(m_parent, QString(), directory, filter, selectedFilter);
}

std::optional<QColor> QtPrompts::color(const QColor &initial)
{
    const QColor c = QColorDialog::getColor(initial, m_parent);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<Prompts::FontChoice> QtPrompts::font(const QFont &initial, const QColor &initialColor)
{
    return FontChoiceDialog::choose(initial, initialColor, m_parent);
}

bool QtPrompts::print(QPrinter *printer)
{
    QPrintDialog dialog(printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompts::printerSetup(QPrinter *printer)
{
    QPageSetupDialog dialog(printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}
