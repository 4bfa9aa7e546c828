#include "platform/textsearch.h"

#include <algorithm>

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// The occurrence at [at, at + what.size()) does not run on into a word of the text on either side.
bool standsAsWholeWords(QStringView text, QStringView what, qsizetype at)
{
    const qsizetype end = at + what.size();
    if (isWordCharacter(what.front()) && at > 0 && isWordCharacter(text[at - 1]))
        return false;
    if (isWordCharacter(what.back()) && end < text.size() && isWordCharacter(text[end]))
        return false;
    return true;
}

} // namespace

qsizetype findText(QStringView text, QStringView what, qsizetype from, TextSearchOptions options)
{
    if (what.isEmpty())
        return -1;
    // A negative start would make indexOf() count from the end.
    from = std::max<qsizetype>(from, 0);
    const Qt::CaseSensitivity sensitivity = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = text.indexOf(what, from, sensitivity); at >= 0; at = text.indexOf(what, at + 1, sensitivity)) {
        if (!options.wholeWords || standsAsWholeWords(text, what, at))
            return at;
    }
    return -1;
}
