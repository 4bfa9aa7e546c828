/*
 * Builds a journal entry from a document's lines: the marker line gives the figure, the first line
 * after it is read loosely as a date and time, and the first question line is picked out while
 * staying part of the text. The date is split into runs of digits and letters; a single month
 * word, a four-digit leading year, or else the locale's order followed by two fixed orders decides
 * which number is which. The time is matched by a pattern with optional seconds and an optional
 * AM/PM marker.
 */
#include "journal/journalentry.h"

#include "documents/hexagrammarker.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <array>

namespace {

const QString QuestionLabel = QStringLiteral("Otázka:");

struct DateToken {
    QString text;
    bool number = false;
};

// The runs of digits and of letters in the date part; whatever stands between them separates.
QList<DateToken> dateTokens(QStringView text)
{
    QList<DateToken> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const bool digit = c.isDigit();
        if (!digit && !c.isLetter()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && (digit ? text[i].isDigit() : text[i].isLetter()))
            ++i;
        tokens.append({text.sliced(start, i - start).toString(), digit});
    }
    return tokens;
}

int fullYear(const QString &digits)
{
    // "24" gives 2024, "85" gives 1985; three or more digits are taken as written, so "024" stays
    // 24.
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year < 70 ? 2000 + year : 1900 + year;
}

// 1..12 for a month name of the locale or of English, long or short, with or without its
// final full stop; 0 for anything else.
int monthByName(const QString &word, const QLocale &locale)
{
    const QLocale english(QLocale::English);
    // The locale is searched before English, and the first match wins.
    for (const QLocale *l : {&locale, &english}) {
        for (int month = 1; month <= 12; ++month) {
            for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                for (QString name : {l->monthName(month, type), l->standaloneMonthName(month, type)}) {
                    // Date tokens hold only letters, so a trailing full stop on a name would keep
                    // it from ever matching.
                    if (name.endsWith(u'.'))
                        name.chop(1);
                    if (!name.isEmpty() && name.compare(word, Qt::CaseInsensitive) == 0)
                        return month;
                }
            }
        }
    }
    return 0;
}

enum class Part { Day, Month, Year };
using DateOrder = std::array<Part, 3>;

// The order in which the locale's short date format names day, month and year.
DateOrder localeOrder(const QLocale &locale)
{
    // Only the first d, M and y count; "M/d/yy" gives month, day, year.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(u'd');
    const qsizetype month = format.indexOf(u'M');
    const qsizetype year = format.indexOf(u'y');
    // A format that lacks any one part falls back to day-month-year.
    if (day < 0 || month < 0 || year < 0)
        return {Part::Day, Part::Month, Part::Year};
    std::array<std::pair<qsizetype, Part>, 3> parts{{{day, Part::Day}, {month, Part::Month}, {year, Part::Year}}};
    std::sort(parts.begin(), parts.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return {parts[0].second, parts[1].second, parts[2].second};
}

QDate dateInOrder(const QList<DateToken> &tokens, const DateOrder &order)
{
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        switch (order[i]) {
        case Part::Day: day = tokens[i].text.toInt(); break;
        case Part::Month: month = tokens[i].text.toInt(); break;
        case Part::Year: year = fullYear(tokens[i].text); break;
        }
    }
    // Expects three tokens. An impossible date, such as month 13, gives an invalid QDate, which
    // the caller uses to try another order.
    return QDate(year, month, day);
}

QDate parseDate(QStringView text, const QLocale &locale)
{
    const QList<DateToken> tokens = dateTokens(text);
    if (tokens.size() != 3)
        return {};
    const qsizetype words = std::count_if(tokens.begin(), tokens.end(), [](const DateToken &t) { return !t.number; });
    // Two or more words cannot be a date.
    if (words > 1)
        return {};
    if (words == 1) {
        int month = 0;
        QStringList numbers;
        for (const DateToken &t : tokens) {
            if (t.number)
                numbers.append(t.text);
            else
                month = monthByName(t.text, locale);
        }
        if (month == 0)
            return {};
        // The year is the one with four digits; without one, the year stands where the locale puts it.
        const bool yearFirst = numbers[0].size() > 2
            || (numbers[1].size() <= 2 && localeOrder(locale)[0] == Part::Year);
        const QString &year = yearFirst ? numbers[0] : numbers[1];
        const QString &day = yearFirst ? numbers[1] : numbers[0];
        return QDate(fullYear(year), month, day.toInt());
    }
    if (tokens[0].text.size() > 2)
        return dateInOrder(tokens, {Part::Year, Part::Month, Part::Day});
    for (const DateOrder &order : {localeOrder(locale), DateOrder{Part::Day, Part::Month, Part::Year},
                                   DateOrder{Part::Month, Part::Day, Part::Year}}) {
        // "13/02/24" in a month-first locale gives month 13, which is invalid; day-month-year then
        // gives 13 February 2024.
        if (const QDate date = dateInOrder(tokens, order); date.isValid())
            return date;
    }
    return {};
}

bool isMarker(const QString &suffix, const QString &localeText, QLatin1String english)
{
    // Dots and spaces are dropped, so "p. m." compares as "pm". A locale without a marker text is
    // compared only with English.
    const auto bare = [](QString s) { return s.remove(u'.').remove(u' '); };
    const QString typed = bare(suffix);
    return typed.compare(bare(english), Qt::CaseInsensitive) == 0
        || (!localeText.isEmpty() && typed.compare(bare(localeText), Qt::CaseInsensitive) == 0);
}

QTime parseTime(QStringView text, const QLocale &locale)
{
    // The hour has 1 or 2 digits, then ':' or '.', 2 digits of minutes, optional seconds, and
    // whatever follows goes to the suffix.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})[:.](\\d{2})(?:[:.](\\d{2}))?\\s*(.*)$"));
    const QRegularExpressionMatch match = form.match(text.trimmed().toString());
    if (!match.hasMatch())
        return {};
    int hour = match.capturedView(1).toInt();
    const int minute = match.capturedView(2).toInt();
    const int second = match.capturedView(3).isEmpty() ? 0 : match.capturedView(3).toInt();
    const QString suffix = match.captured(4).trimmed();
    if (!suffix.isEmpty()) {
        const bool am = isMarker(suffix, locale.amText(), QLatin1String("AM"));
        const bool pm = !am && isMarker(suffix, locale.pmText(), QLatin1String("PM"));
        // A suffix that is neither marker, or a 12-hour clock hour outside 1..12, rejects the
        // time.
        if ((!am && !pm) || hour < 1 || hour > 12)
            return {};
        // "12:30 AM" gives 0:30, "12:30 PM" gives 12:30, "1:05 PM" gives 13:05.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // Out-of-range values such as "25:00" make an invalid QTime, which fails the date line.
    return QTime(hour, minute, second);
}

} // namespace

std::optional<HexagramNumber> JournalEntry::developing() const
{
    if (!hasChangingLine(figure))
        return std::nullopt;
    return hexagramNumber(developingFigure(figure));
}

QList<int> JournalEntry::changingLines() const
{
    QList<int> positions;
    for (int position = 1; position <= 6; ++position) {
        if (isChanging(figure.at(position)))
            positions.append(position);
    }
    return positions;
}

QString changingLinesText(const QList<int> &positions)
{
    QStringList parts;
    for (int position : positions)
        parts.append(QString::number(position));
    return parts.join(QStringLiteral(", "));
}

QString hexagramLabel(HexagramNumber n)
{
    return QStringLiteral("%1. %2").arg(n).arg(hexagramTitle(n));
}

std::optional<QDateTime> parseDateLine(QStringView line, const QLocale &locale)
{
    // Splits at the first ", ": the date before it, the time after its two characters.
    const qsizetype comma = line.indexOf(u", ");
    if (comma < 0)
        return std::nullopt;
    const QDate date = parseDate(line.first(comma), locale);
    const QTime time = parseTime(line.sliced(comma + 2), locale);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

std::optional<QString> questionIn(const QStringList &lines)
{
    for (const QString &line : lines) {
        const QStringView text = QStringView(line).trimmed();
        // The label is matched case-insensitively, and the first matching line wins.
        if (text.startsWith(QuestionLabel, Qt::CaseInsensitive))
            return text.sliced(QuestionLabel.size()).trimmed().toString();
    }
    return std::nullopt;
}

std::optional<JournalEntry> entryFromFileLines(QStringList lines, const QDateTime &fileTime, const QLocale &locale)
{
    HexagramMarker::MarkedLines document = HexagramMarker::fromFileLines(std::move(lines));
    // Without a valid marker there is no entry.
    if (!document.figure)
        return std::nullopt;
    JournalEntry entry;
    entry.figure = *document.figure;
    QStringList &rest = document.lines;
    // Only the first line after the marker is tried as the date line; it is dropped from the text
    // when it reads.
    const std::optional<QDateTime> when = rest.isEmpty() ? std::nullopt : parseDateLine(rest.first(), locale);
    if (when) {
        entry.when = *when;
        rest.removeFirst();
    } else {
        entry.when = fileTime;
        entry.whenFromFile = true;
    }
    // The question is searched after the date line is removed, but its line stays in the text.
    // fileName, path and enciphered keep their defaults here.
    entry.question = questionIn(rest).value_or(QString());
    entry.text = rest.join(u'\n');
    return entry;
}
