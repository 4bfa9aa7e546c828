#pragma once

#include "model/figure.h"

// The find in the book walks through the book in a fixed order of 64 places. Place k (1..64)
// holds the figure read from the six bits of k - 1, position 6 the highest bit and position 1 the
// lowest, a 0 bit a yang line and a 1 bit a yin line; every line is a changing one (9 or 6), as
// the viewer shows them. The walk thus starts with hexagram 1 and ends with hexagram 2.
constexpr int searchPlaceCount = 64;
Figure searchPlaceFigure(int place);
