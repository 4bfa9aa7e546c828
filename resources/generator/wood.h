#pragma once

#include <QImage>
#include <QSize>

enum class Wood { LightOak, Walnut, Cherry, Rosewood };

// A table top of glued boards running left to right, seen from above. The picture tiles without
// a seam in both directions: the grain repeats after exactly one width, and the last board ends
// where the first begins.
QImage makeTableWood(Wood wood, QSize size);
