#pragma once

#include "model/figure.h"

#include <QString>
#include <QStringView>

#include <optional>

// The hidden first line by which a document remembers the figure of its consultation:
// "CHHEX:" followed by the six line values, bottom line first ("CHHEX:978678"). The editor
// never shows it; the document windows keep it at the top of the document's lines.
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

} // namespace HexagramMarker
