#pragma once

#include <QImage>

// Both at `scale` times their size.

// The splash picture (236 × 206): the program's name and version under a hexagram.
QImage makeLogo(int scale);

// The about box's emblem (230 × 200): the eight trigrams around a hexagram on a round medallion,
// transparent around it.
QImage makeEmblem(int scale);
