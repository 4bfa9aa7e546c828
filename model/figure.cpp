/*
 * Converts figures to and from their digit strings, builds figures from two trigrams, and derives
 * the developing, partial developing, nuclear, opposite and reversed figures from a primary one.
 * Each derivation reads its source only through at() and builds a new Figure, position 1 being the
 * bottom line.
 */
#include "model/figure.h"

std::optional<Figure> Figure::fromDigits(QStringView digits)
{
    if (digits.size() != 6)
        return std::nullopt;
    Figure f;
    for (int pos = 1; pos <= 6; ++pos) {
        // digitValue gives -1 for a character that is not a digit, and isLineDigit rejects that
        // just like 0..5. For "978678", position 1 becomes OldYang and position 6 YoungYin.
        const int d = digits[pos - 1].digitValue();
        if (!isLineDigit(d))
            return std::nullopt;
        f.set(pos, lineFromDigit(d));
    }
    return f;
}

QString Figure::toDigits() const
{
    QString s;
    for (int pos = 1; pos <= 6; ++pos)
        s += QChar(u'0' + lineDigit(at(pos)));
    return s;
}

Figure Figure::allChanging(Trigram lower, Trigram upper)
{
    Figure f;
    setTrigramChanging(f, 1, lower);
    setTrigramChanging(f, 4, upper);
    return f;
}

void setTrigramChanging(Figure &f, int firstPosition, Trigram t)
{
    for (int line = 1; line <= 3; ++line)
        f.set(firstPosition + line - 1, trigramLineIsYang(t, line) ? LineValue::OldYang : LineValue::OldYin);
}

static Trigram trigramAt(const Figure &f, int firstPosition)
{
    // Bit `line` is set for each yang line, so the trigram's bottom line is bit 0 and its top line
    // bit 2. trigramFromCode turns that code into the trigram.
    TrigramCode code = 0;
    for (int line = 0; line < 3; ++line)
        if (isYang(f.at(firstPosition + line)))
            code |= TrigramCode(1u << line);
    return trigramFromCode(code);
}

Trigram lowerTrigram(const Figure &f) { return trigramAt(f, 1); }
Trigram upperTrigram(const Figure &f) { return trigramAt(f, 4); }

bool hasChangingLine(const Figure &f)
{
    for (int pos = 1; pos <= 6; ++pos)
        if (isChanging(f.at(pos)))
            return true;
    return false;
}

static LineValue developed(LineValue v)
{
    switch (v) {
    case LineValue::OldYin: return LineValue::YoungYang;
    case LineValue::OldYang: return LineValue::YoungYin;
    default: return v;
    }
}

Figure developingFigure(const Figure &f)
{
    Figure result;
    for (int pos = 1; pos <= 6; ++pos)
        result.set(pos, developed(f.at(pos)));
    return result;
}

Figure partialDevelopingFigure(const Figure &primary, const LineSelection &selected)
{
    Figure result = primary;
    // A selected line that does not change stays as it is, because developed leaves young lines
    // alone.
    for (int pos = 1; pos <= 6; ++pos)
        if (selected[pos - 1])
            result.set(pos, developed(primary.at(pos)));
    return result;
}

Figure nuclearFigure(const Figure &f)
{
    return Figure({f.at(2), f.at(3), f.at(4), f.at(3), f.at(4), f.at(5)});
}

Figure oppositeFigure(const Figure &f)
{
    Figure result;
    for (int pos = 1; pos <= 6; ++pos)
        result.set(pos, isYang(f.at(pos)) ? LineValue::YoungYin : LineValue::YoungYang);
    return result;
}

Figure reversedFigure(const Figure &f)
{
    return Figure({f.at(4), f.at(5), f.at(6), f.at(1), f.at(2), f.at(3)});
}
