#pragma once

#include "journal/journalentry.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class QCollator;

// Which of a consultation's hexagrams the hexagram filter looks at.
enum class HexagramRole { PrimaryOrDeveloping, Primary, Developing };

// What the journal lists of all it read. An empty field lets everything through.
struct JournalFilter {
    QString text;             // in the question and the reading text, as the find windows look for text
    HexagramNumber hexagram = 0;  // 0: any
    HexagramRole role = HexagramRole::PrimaryOrDeveloping;
    std::optional<QDate> from;    // both ends of the range included
    std::optional<QDate> to;

    bool matches(const JournalEntry &entry) const;

    friend bool operator==(const JournalFilter &, const JournalFilter &) = default;
};

// The columns of the list, each of them a sort order.
enum class JournalColumn { When, Question, Primary, ChangingLines, Developing, FileName };
inline constexpr int JournalColumnCount = 6;

// Negative, zero or positive as a stands before, with or after b in the ascending order of the
// column. Texts compare as `collator` orders them; a consultation without a developing hexagram
// comes before every one with one; fewer changing lines come first, then the lower positions.
// Entries equal in the column are ordered by time, then by file name, so that every order is
// complete and does not depend on the order the files were read in.
int compareEntries(const JournalEntry &a, const JournalEntry &b, JournalColumn column, const QCollator &collator);

// How often each hexagram and each line value came up among consultations.
struct JournalStatistics {
    int consultations = 0;
    int withDeveloping = 0;             // consultations with at least one changing line
    std::array<int, 64> primary{};      // index n - 1 for hexagram n
    std::array<int, 64> developing{};
    std::array<int, 4> lineValues{};    // thrown 6, 7, 8, 9

    // The share of each line value that the three-coin method gives: a coin shows 2 or 3 with
    // even chances, and the sum of three is 6 in one of eight throws, 7 in three, 8 in three, 9
    // in one.
    static constexpr std::array<double, 4> expectedLineShare{1.0 / 8, 3.0 / 8, 3.0 / 8, 1.0 / 8};

    void add(const JournalEntry &entry);
    int linesThrown() const { return 6 * consultations; }
    // The hexagrams that came up at all, the most frequent primary hexagram first; ties go by
    // how often they developed, then by number.
    QList<HexagramNumber> ranked() const;

    friend bool operator==(const JournalStatistics &, const JournalStatistics &) = default;
};
