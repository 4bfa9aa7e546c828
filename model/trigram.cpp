/*
 * Gives each trigram its Czech name and its book text by using the trigram's three-bit code as the
 * row of an eight-row table of UTF-16 literals, which is turned into a QString on each call.
 */
#include "model/trigram.h"

#include <array>

namespace {

struct TrigramTexts {
    const char16_t *name;
    const char16_t *bookText;
};

// Indexed by TrigramCode.
constexpr std::array<TrigramTexts, 8> kTexts{{
    {u"Země", u"Země, přijetí."},
    {u"Hrom", u"Hrom, vznět."},
    {u"Voda", u"Voda, propastné."},
    {u"Jezero", u"Jezero, radost."},
    {u"Hora", u"Hora, nehybnost."},
    {u"Oheň", u"Oheň, lpění."},
    {u"Vítr", u"Vítr, pronikání."},
    {u"Nebe", u"Nebe, tvořivá síla."},
}};

} // namespace

QString trigramName(Trigram t) { return QString::fromUtf16(kTexts[trigramCode(t)].name); }
QString trigramBookText(Trigram t) { return QString::fromUtf16(kTexts[trigramCode(t)].bookText); }
