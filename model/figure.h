#pragma once

#include "model/linevalue.h"
#include "model/trigram.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Six line values; position 1 is the bottom line (the first throw), position 6 the top line.
// Every place that stores or writes a figure keeps this order, bottom line first.
class Figure {
public:
    // A fresh sheet: six unchanging yin lines.
    constexpr Figure() { m_lines.fill(LineValue::YoungYin); }
    constexpr explicit Figure(const std::array<LineValue, 6> &lines) : m_lines(lines) {}

    // Six digits 6..9, bottom line first ("978678"); anything else is no figure.
    static std::optional<Figure> fromDigits(QStringView digits);
    QString toDigits() const;

    // The figure of two trigrams with every line changing: 9 for yang, 6 for yin.
    static Figure allChanging(Trigram lower, Trigram upper);

    constexpr LineValue at(int position) const { return m_lines[position - 1]; }
    constexpr void set(int position, LineValue v) { m_lines[position - 1] = v; }

    friend constexpr bool operator==(const Figure &, const Figure &) = default;

private:
    std::array<LineValue, 6> m_lines;
};

using LineSelection = std::array<bool, 6>;  // one flag per position, index 0 = position 1

Trigram lowerTrigram(const Figure &f);
Trigram upperTrigram(const Figure &f);
bool hasChangingLine(const Figure &f);

Figure developingFigure(const Figure &f);
Figure partialDevelopingFigure(const Figure &primary, const LineSelection &selected);
Figure nuclearFigure(const Figure &f);
Figure oppositeFigure(const Figure &f);
Figure reversedFigure(const Figure &f);

// Writes positions first..first+2 with the lines of t: 9 for yang, 6 for yin.
void setTrigramChanging(Figure &f, int firstPosition, Trigram t);
