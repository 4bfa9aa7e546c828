/*
 * Finds a substring, with optional case folding and a whole-word check. findText() walks indexOf()
 * hits left to right and returns the first one standsAlone() accepts.
 */
#include "textsearch.h"

#include <algorithm>

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

bool standsAlone(QStringView text, qsizetype at, qsizetype length)
{
    const qsizetype end = at + length;
    // At either edge of the text there is no neighbour, so that side counts as standing alone.
    return (at == 0 || !isWordCharacter(text[at - 1])) && (end == text.size() || !isWordCharacter(text[end]));
}

} // namespace

qsizetype findText(QStringView text, QStringView what, qsizetype from, TextSearchOptions options)
{
    if (what.isEmpty())
        return -1;
    // A negative start would make indexOf() count from the end.
    from = std::max<qsizetype>(from, 0);
    const Qt::CaseSensitivity sensitivity = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Retrying from at + 1 lets overlapping hits be checked too.
    for (qsizetype at = text.indexOf(what, from, sensitivity); at >= 0; at = text.indexOf(what, at + 1, sensitivity)) {
        if (!options.wholeWords || standsAlone(text, at, what.size()))
            return at;
    }
    return -1;
}
