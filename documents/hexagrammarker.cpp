#include "documents/hexagrammarker.h"

namespace HexagramMarker {

QString lineFor(const Figure &figure)
{
    return Tag.toString() + figure.toDigits();
}

bool isMentionedIn(QStringView line)
{
    return line.contains(Tag);
}

std::optional<Figure> figureIn(QStringView line)
{
    const qsizetype tag = line.indexOf(Tag);
    if (tag < 0)
        return std::nullopt;
    const QStringView rest = line.sliced(tag + Tag.size());
    if (rest.size() < 6)
        return std::nullopt;
    const QStringView digits = rest.first(6);
    // Only the four ASCII digits count; other scripts' digits would pass a digit-value test.
    for (QChar c : digits) {
        if (c < u'6' || c > u'9')
            return std::nullopt;
    }
    return Figure::fromDigits(digits);
}

MarkedLines fromFileLines(QStringList lines)
{
    MarkedLines marked;
    if (!lines.isEmpty() && isMentionedIn(lines.first())) {
        marked.figure = figureIn(lines.first());
        lines.removeFirst();
    }
    marked.lines = std::move(lines);
    return marked;
}

QStringList toFileLines(QStringList lines, const std::optional<Figure> &figure)
{
    if (figure)
        lines.prepend(lineFor(*figure));
    else if (!lines.isEmpty() && isMentionedIn(lines.first()))
        // Read back first, that text would be taken for a marker and leave the document. The
        // bare tag ahead of it is a broken marker, which reading drops.
        lines.prepend(Tag.toString());
    return lines;
}

} // namespace HexagramMarker
