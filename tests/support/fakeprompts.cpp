/*
 * Stands in for the program's dialogs by taking each answer from a queue that the test fills
 * beforehand, one item per call. When a queue runs dry the answer is the negative one: No, Cancel,
 * an empty file name, no colour or font, or false for the print dialogs. Shown texts and the last
 * folder and filter asked for are kept for the test to check.
 */
#include "tests/support/fakeprompts.h"

QStringList FakePrompts::texts() const
{
    QStringList result;
    for (const Shown &s : shown)
        result.append(s.text);
    return result;
}

Prompts::Answer FakePrompts::askYesNo(const QString &text)
{
    shown.append({Shown::YesNo, text});
    // An empty queue answers No here, where askYesNoCancel answers Cancel.
    return answers.isEmpty() ? Answer::No : answers.dequeue();
}

Prompts::Answer FakePrompts::askYesNoCancel(const QString &text)
{
    shown.append({Shown::YesNoCancel, text});
    return answers.isEmpty() ? Answer::Cancel : answers.dequeue();
}

QString FakePrompts::openFileName(const QString &directory, const QString &filter)
{
    lastDirectory = directory;
    lastFilter = filter;
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

// Shares the fileNames queue with openFileName, so names must be queued in call order.
QString FakePrompts::saveFileName(const QString &directory, const QString &filter, QString *selectedFilter)
{
    lastDirectory = directory;
    lastFilter = filter;
    // A filter is taken only when the caller passes a pointer, so a queued filter waits for the
    // next call that does.
    if (selectedFilter && !selectedFilters.isEmpty())
        *selectedFilter = selectedFilters.dequeue();
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

std::optional<QColor> FakePrompts::color(const QColor &)
{
    return colors.isEmpty() ? std::nullopt : colors.dequeue();
}

std::optional<Prompts::FontChoice> FakePrompts::font(const QFont &, const QColor &)
{
    return fonts.isEmpty() ? std::nullopt : fonts.dequeue();
}

bool FakePrompts::print(QPrinter *)
{
    // print and printerSetup draw from the same queue, so their answers must be queued in the
    // order the dialogs appear.
    return !printAnswers.isEmpty() && printAnswers.dequeue();
}

bool FakePrompts::printerSetup(QPrinter *)
{
    return !printAnswers.isEmpty() && printAnswers.dequeue();
}
