/*
 * Maps between hexagram numbers and their pairs of trigrams, and builds the Czech texts that name
 * a hexagram. One table, indexed by upper and lower trigram, gives the number. A second table,
 * filled from the first at compile time, answers the reverse question. The list of titles and a
 * short list of exceptions give the contents entries and the headings.
 */
#include "model/hexagram.h"

#include <array>

namespace {

using enum Trigram;

// Rows: upper trigram, columns: lower trigram, both in the book's order
// Heaven, Thunder, Water, Mountain, Earth, Wind, Fire, Lake.
constexpr std::array<Trigram, 8> kOrder{Heaven, Thunder, Water, Mountain, Earth, Wind, Fire, Lake};
// kKingWen[u][l] is the hexagram with upper trigram kOrder[u] and lower trigram kOrder[l]. Heaven
// over Heaven gives 1, and Earth over Earth (row 4, column 4) gives 2.
constexpr int kKingWen[8][8] = {
    {1, 25, 6, 33, 12, 44, 13, 10},
    {34, 51, 40, 62, 16, 32, 55, 54},
    {5, 3, 29, 39, 8, 48, 63, 60},
    {26, 27, 4, 52, 23, 18, 22, 41},
    {11, 24, 7, 15, 2, 46, 36, 19},
    {9, 42, 59, 53, 20, 57, 37, 61},
    {14, 21, 64, 56, 35, 50, 30, 38},
    {43, 17, 47, 31, 45, 28, 49, 58},
};

constexpr int orderIndex(Trigram t)
{
    for (int i = 0; i < 8; ++i)
        if (kOrder[i] == t)
            return i;
    // A trigram missing from kOrder falls back to index 0, the Heaven row or column.
    return 0;
}

struct TrigramPair {
    Trigram upper;
    Trigram lower;
};

// Inverts kKingWen so that kPairs[n] holds the two trigrams of hexagram n. Element 0 is never
// written, because the table holds only 1..64, so it keeps its zero-initialised value.
constexpr std::array<TrigramPair, 65> kPairs = [] {
    std::array<TrigramPair, 65> pairs{};
    for (int u = 0; u < 8; ++u)
        for (int l = 0; l < 8; ++l)
            pairs[kKingWen[u][l]] = {kOrder[u], kOrder[l]};
    return pairs;
}();

constexpr std::array<const char16_t *, 64> kTitles{
    u"Tvoření", u"Vnímání", u"Rození", u"Zrání", u"Čekání", u"Svár", u"Vojsko", u"Spojení",
    u"Působení slabého", u"Chůze", u"Prosperita", u"Úpadek", u"Společenství", u"Bohatství",
    u"Pokora", u"Nadšení", u"Následek", u"Rozklad", u"Vzestup", u"Pozorování", u"Skousnutí",
    u"Půvab", u"Roztříštění", u"Návraty", u"Nevinnost", u"Podrobení velkého", u"Potrava",
    u"Převaha velkého", u"Propadání", u"Oheň", u"Přitažlivost", u"Sňatek", u"Ústup",
    u"Moc velkého", u"Pokrok", u"Soumrak", u"Rodina", u"Vzdálení", u"Překážka", u"Osvobození",
    u"Ubývání", u"Vzrůst", u"Otvor", u"Vyjít vstříc", u"Shromáždění",
    u"Úsilí dosáhnout vrcholu", u"Vyčerpání", u"Studna", u"Převrat", u"Kotlík", u"Hrom",
    u"Znehybnění", u"Rozvoj", u"Provdání", u"Hojnost", u"Putování", u"Pronikání",
    u"Poklidná radost", u"Rozklad", u"Omezení", u"Vnitřní pravda", u"Převaha malého",
    u"Po dokončení", u"Před dokončením",
};

// Headings whose title is not simply the short title and a full stop.
struct HeadingException {
    HexagramNumber number;
    const char16_t *title;
};
constexpr std::array<HeadingException, 8> kHeadingExceptions{{
    {7, u"Vojsko"},
    {11, u"Prosperita (mír)."},
    {15, u"Pokora (skromnost)."},
    {18, u"Rozklad (zkaženost)."},
    {32, u"Sňatek (trvání)."},
    {38, u"Vzdálení (protiklad)."},
    {43, u"Otvor (rozhodnost)."},
    {47, u"Vyčerpání (tíseň)."},
}};

} // namespace

HexagramNumber hexagramNumber(Trigram upper, Trigram lower)
{
    return kKingWen[orderIndex(upper)][orderIndex(lower)];
}

HexagramNumber hexagramNumber(const Figure &f)
{
    return hexagramNumber(upperTrigram(f), lowerTrigram(f));
}

Trigram upperTrigramOf(HexagramNumber n) { return kPairs[n].upper; }
Trigram lowerTrigramOf(HexagramNumber n) { return kPairs[n].lower; }

// Titles are stored from hexagram 1 at index 0, so n must be 1..64.
QString hexagramTitle(HexagramNumber n) { return QString::fromUtf16(kTitles[n - 1]); }

QString contentsEntry(HexagramNumber n)
{
    QString entry = QString::number(n) + QStringLiteral(". ") + hexagramTitle(n);
    if (n <= 8)
        entry += u' ';
    return entry;
}

QString headingTitle(HexagramNumber n)
{
    // A linear search of the eight exceptions. Through it, hexagram 18's heading differs from
    // 59's, though both share the short title Rozklad.
    for (const auto &e : kHeadingExceptions)
        if (e.number == n)
            return QString::fromUtf16(e.title);
    return hexagramTitle(n) + u'.';
}

QString hexagramHeading(HexagramNumber n)
{
    return QStringLiteral("       ") + QString::number(n) + QStringLiteral(". Hexagram:  ") + headingTitle(n);
}
