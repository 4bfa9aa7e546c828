#include "phrasesearch.h"

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// The occurrence at [at, at + length) does not run on into a word of the text on either side.
bool standsAsWholeWords(QStringView text, QStringView phrase, qsizetype at)
{
    const qsizetype end = at + phrase.size();
    if (isWordCharacter(phrase.front()) && at > 0 && isWordCharacter(text[at - 1]))
        return false;
    if (isWordCharacter(phrase.back()) && end < text.size() && isWordCharacter(text[end]))
        return false;
    return true;
}

} // namespace

qsizetype findPhrase(QStringView text, QStringView phrase, qsizetype from, PhraseSearchOptions options)
{
    if (phrase.isEmpty())
        return -1;
    // A negative start would make indexOf count from the end.
    from = qMax<qsizetype>(from, 0);
    const Qt::CaseSensitivity sensitivity = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = text.indexOf(phrase, from, sensitivity); at >= 0;
         at = text.indexOf(phrase, at + 1, sensitivity)) {
        if (!options.wholeWords || standsAsWholeWords(text, phrase, at))
            return at;
    }
    return -1;
}

Figure searchPlaceFigure(int place)
{
    const int bits = place - 1;
    Figure figure;
    for (int position = 1; position <= 6; ++position) {
        const bool yin = (bits >> (position - 1)) & 1;
        figure.set(position, yin ? LineValue::OldYin : LineValue::OldYang);
    }
    return figure;
}
