#pragma once

#include <QString>

// A trigram's value is its TrigramCode: bit 0 the bottom line, bit 2 the top line, set = yang.
enum class Trigram : quint8 {
    Earth = 0,     // 0 0 0
    Thunder = 1,   // 1 0 0 (bottom to top)
    Water = 2,     // 0 1 0
    Lake = 3,      // 1 1 0
    Mountain = 4,  // 0 0 1
    Fire = 5,      // 1 0 1
    Wind = 6,      // 0 1 1
    Heaven = 7,    // 1 1 1
};

using TrigramCode = quint8;

constexpr TrigramCode trigramCode(Trigram t) { return static_cast<TrigramCode>(t); }
constexpr Trigram trigramFromCode(TrigramCode code) { return static_cast<Trigram>(code & 7); }

// line 1 = bottom line of the trigram
constexpr bool trigramLineIsYang(Trigram t, int line) { return (trigramCode(t) >> (line - 1)) & 1; }

// The Czech name ("Nebe") and the text by which the book names the trigram ("Nebe, tvořivá síla.").
QString trigramName(Trigram t);
QString trigramBookText(Trigram t);

// The two traditional orders of the eight trigrams around a circle: the earlier heaven (Fu Xi)
// and the later heaven (King Wen).
enum class TrigramArrangement { FuXi, KingWen };
