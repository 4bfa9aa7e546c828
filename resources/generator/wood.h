#pragma once

#include <QImage>
#include <QSize>

enum class Wood { LightOak, Walnut, Cherry, Rosewood };

// How much of a table a picture shows.
enum class WoodCut {
    // A tile the program repeats over the table: quiet grain without knots, so that no single
    // feature catches the eye as it recurs.
    Tile,
    // A whole table top, wider than a large screen: boards with knots, curls and arches.
    Large,
};

// The size of the large table tops: as wide and as high as a 1920 × 1200 screen.
constexpr QSize kLargeTableSize(1920, 1200);

// A table top of glued boards running left to right, seen from above, `scale` times `size`.
// The picture tiles without a seam in both directions: every pattern repeats after exactly one
// width and one height, and a glued joint runs along the top edge, so the bottom board meets the
// top board of the next copy at a joint.
QImage makeTableWood(Wood wood, WoodCut cut, QSize size, int scale);
