#pragma once

#include "figure.h"

#include <QStringView>

// How a phrase is matched, as the two ticks of the find window choose.
struct PhraseSearchOptions {
    bool matchCase = false;  // "Rozlišovat malá a VELKÁ písmena"
    bool wholeWords = false; // "Pouze celá slova"

    friend bool operator==(const PhraseSearchOptions &, const PhraseSearchOptions &) = default;
};

// The position of the first occurrence of phrase in text that starts at from or later, or -1.
// An empty phrase is found nowhere. Without matchCase, letters match regardless of case (Czech
// letters with their accents too: "č" matches "Č", never "c").
//
// With wholeWords an occurrence counts only when it does not continue a word of the text: where
// the phrase begins or ends with a letter or a digit, the text must not hold one right next to
// it. Letters are letters of any alphabet, so "Země" is not found inside "Zeměpis".
qsizetype findPhrase(QStringView text, QStringView phrase, qsizetype from, PhraseSearchOptions options);

// The search walks through the book in a fixed order of 64 places. Place k (1..64) holds the
// figure read from the six bits of k - 1, position 6 the highest bit and position 1 the lowest,
// a 0 bit a yang line and a 1 bit a yin line; every line is a changing one (9 or 6), as the
// viewer shows them. The walk thus starts with hexagram 1 and ends with hexagram 2.
constexpr int searchPlaceCount = 64;
Figure searchPlaceFigure(int place);
