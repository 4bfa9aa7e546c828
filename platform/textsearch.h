#pragma once

#include <QStringView>

// How a text is looked for, as the two ticks of the find windows choose.
struct TextSearchOptions {
    bool matchCase = false;  // "Rozlišovat malá a VELKÁ písmena"
    bool wholeWords = false; // "Pouze celá slova"

    friend bool operator==(const TextSearchOptions &, const TextSearchOptions &) = default;
};

// The position of the first occurrence of `what` in `text` that starts at `from` or later, or -1.
// Positions count characters, a line break being one. An empty `what` is found nowhere. The find
// in the book and the find in files both search with it.
//
// Without matchCase letters match regardless of case, accented ones too ("č" matches "Č", never
// "c").
//
// With wholeWords an occurrence counts only when it does not run on into a word of the text:
// where `what` begins with a letter or a digit, the text must not hold one right before it, and
// where it ends with one, the text must not hold one right after it. Letters of any alphabet
// count, so "Země" is not found inside "Zeměpis". A search text that begins or ends with a
// punctuation mark is taken as written there: "síla." is found in "síla.Dole".
qsizetype findText(QStringView text, QStringView what, qsizetype from, TextSearchOptions options);
