#pragma once

#include "model/figure.h"
#include "model/hexagram.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// One saved consultation as the journal lists it: what a document file says about the reading
// it holds. Documents are the only record of a consultation, so everything here is read back
// from a file; nothing is kept anywhere else.
struct JournalEntry {
    QString fileName;   // the name within the folder, as the list shows it
    QString path;       // the whole path, for opening the document
    bool enciphered = false;
    QDateTime when;
    bool whenFromFile = false;  // the document has no readable date line: the file's time stands in
    QString question;           // the "Otázka:" line without its label; empty when there is none
    Figure figure;              // from the marker line
    QString text;               // the document's lines after the date line, joined by '\n'

    HexagramNumber primary() const { return hexagramNumber(figure); }
    // Nothing when no line changes.
    std::optional<HexagramNumber> developing() const;
    // The positions of the changing lines, bottom line first.
    QList<int> changingLines() const;

    friend bool operator==(const JournalEntry &, const JournalEntry &) = default;
};

// "1, 4": the changing lines as the list and the exports write them; empty without any.
QString changingLinesText(const QList<int> &positions);

// "29. Propadání".
QString hexagramLabel(HexagramNumber n);

// The date and time of a document's first line, "<short date>, <long time>" as a new document
// writes it. The formats are the user's at the time of writing, which need not be today's, so
// the line is read loosely: day, month and year in the order `locale` writes them (then
// day-month-year and month-day-year when that order gives no date), a year first when it has four
// digits, a month by its name in `locale` or in English; hours, minutes and optional seconds with
// an optional AM/PM marker. A two-digit year 00-69 is 2000-2069, 70-99 is 1970-1999. Nothing when
// the line does not read as a date and a time.
std::optional<QDateTime> parseDateLine(QStringView line, const QLocale &locale = QLocale());

// The text after "Otázka:" on the first line that starts with it (blanks before it allowed),
// without surrounding blanks; nothing when no line does.
std::optional<QString> questionIn(const QStringList &lines);

// The journal entry of a document's lines as its file gives them (marker line first); nothing
// when the document carries no valid marker. `fileTime` stands in for a missing date line.
std::optional<JournalEntry> entryFromFileLines(QStringList lines, const QDateTime &fileTime,
                                               const QLocale &locale = QLocale());
