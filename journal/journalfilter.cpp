/*
 * Decides which consultations the journal lists and in what order, and counts how often hexagrams
 * and line values came up. JournalFilter::matches tests one entry against the hexagram, the date
 * range and the text. compareEntries gives a complete three-way order for one column.
 * JournalStatistics accumulates entries one at a time through add and ranks them afterwards.
 */
#include "journal/journalfilter.h"

#include "platform/textsearch.h"

#include <QCollator>

#include <algorithm>
#include <compare>

namespace {

int sign(std::strong_ordering order)
{
    // Turns a three-way result into -1, 0 or 1, so every column reports on the same scale.
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int compareTimes(const QDateTime &a, const QDateTime &b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

bool JournalFilter::matches(const JournalEntry &entry) const
{
    if (hexagram != 0) {
        const bool asPrimary = entry.primary() == hexagram;
        // An entry without a developing hexagram holds an empty optional, which never equals a
        // number, so that entry fails the Developing role.
        const bool asDeveloping = entry.developing() == hexagram;
        switch (role) {
        case HexagramRole::PrimaryOrDeveloping:
            if (!asPrimary && !asDeveloping)
                return false;
            break;
        case HexagramRole::Primary:
            if (!asPrimary)
                return false;
            break;
        case HexagramRole::Developing:
            if (!asDeveloping)
                return false;
            break;
        }
    }
    const QDate date = entry.when.date();
    if (from && date < *from)
        return false;
    if (to && date > *to)
        return false;
    // A query made only of blanks counts as empty and lets everything through.
    const QStringView what = QStringView(text).trimmed();
    if (!what.isEmpty() && findText(entry.text, what, 0, TextSearchOptions{}) < 0)
        return false;
    return true;
}

int compareEntries(const JournalEntry &a, const JournalEntry &b, JournalColumn column, const QCollator &collator)
{
    int order = 0;
    switch (column) {
    case JournalColumn::When:
        // Left at 0 so that the time tie-break below does the sorting.
        break;
    case JournalColumn::Question:
        order = collator.compare(a.question, b.question);
        break;
    case JournalColumn::Primary:
        order = sign(a.primary() <=> b.primary());
        break;
    case JournalColumn::ChangingLines: {
        const QList<int> la = a.changingLines();
        const QList<int> lb = b.changingLines();
        // Fewer changing lines come first. Equal counts compare position by position, so [3]
        // precedes [1, 6] and [2, 5] precedes [2, 6].
        order = la.size() != lb.size() ? sign(la.size() <=> lb.size())
                                       : sign(std::lexicographical_compare_three_way(la.begin(), la.end(), lb.begin(), lb.end()));
        break;
    }
    case JournalColumn::Developing:
        // Hexagram numbers start at 1, so the 0 used for a missing developing hexagram sorts that
        // entry first.
        order = sign(a.developing().value_or(0) <=> b.developing().value_or(0));
        break;
    case JournalColumn::FileName:
        order = collator.compare(a.fileName, b.fileName);
        break;
    }
    if (order == 0)
        order = compareTimes(a.when, b.when);
    // Plain case-sensitive comparisons are used here, not the collator, so names the collator
    // treats as equal still get an order.
    if (order == 0)
        order = sign(a.fileName.compare(b.fileName) <=> 0);
    if (order == 0)
        order = sign(a.path.compare(b.path) <=> 0);
    return order;
}

void JournalStatistics::add(const JournalEntry &entry)
{
    ++consultations;
    ++primary[entry.primary() - 1];
    if (const std::optional<HexagramNumber> next = entry.developing()) {
        ++withDeveloping;
        ++developing[*next - 1];
    }
    // Thrown values 6 to 9 map to indices 0 to 3; for example, a 9 increments lineValues[3].
    for (int position = 1; position <= 6; ++position)
        ++lineValues[lineDigit(entry.figure.at(position)) - 6];
}

QList<HexagramNumber> JournalStatistics::ranked() const
{
    QList<HexagramNumber> numbers;
    for (HexagramNumber n = 1; n <= 64; ++n) {
        if (primary[n - 1] + developing[n - 1] > 0)
            numbers.append(n);
    }
    // The list is built in ascending number and the sort is stable, so equal counts keep the lower
    // numbers first.
    std::stable_sort(numbers.begin(), numbers.end(), [this](HexagramNumber a, HexagramNumber b) {
        if (primary[a - 1] != primary[b - 1])
            return primary[a - 1] > primary[b - 1];
        return developing[a - 1] > developing[b - 1];
    });
    return numbers;
}
