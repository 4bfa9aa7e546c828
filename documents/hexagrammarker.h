#pragma once

#include "model/figure.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The hidden first line by which a document file remembers the figure of its consultation:
// "CHHEX:" followed by the six line values, bottom line first ("CHHEX:978678"). In the program a
// document holds its figure as data (DocumentSlot::figure); the line exists only in files, and
// this is the one place where it is written and read.
namespace HexagramMarker {

inline constexpr QStringView Tag = u"CHHEX:";

// The marker line for a figure.
QString lineFor(const Figure &figure);

// The line names a marker at all: it holds the tag somewhere. Such a first line is either a
// valid marker or a broken one, never ordinary text.
bool isMentionedIn(QStringView line);

// The figure of a valid marker: the first tag in the line (anywhere in it) followed directly
// by six of the digits 6, 7, 8, 9. Nothing for ordinary text and for a broken marker.
std::optional<Figure> figureIn(QStringView line);

// A document as its file's lines give it: the figure of a valid marker in the first line, and
// the text without that line. A broken marker carries no figure and is dropped all the same:
// it must never be shown as text.
struct MarkedLines {
    std::optional<Figure> figure;
    QStringList lines;
};
MarkedLines fromFileLines(QStringList lines);

// The lines to write into a file: the marker line first when there is a figure to keep; without
// one, the bare tag first when the first line names the tag, so that it reads back as text.
QStringList toFileLines(QStringList lines, const std::optional<Figure> &figure);

} // namespace HexagramMarker
