#pragma once

#include <QImage>

// The splash picture (236 × 206): the program's name and version under a hexagram.
QImage makeLogo();

// The about box's emblem (230 × 200): the eight trigrams around a hexagram on a round medallion,
// transparent around it.
QImage makeEmblem();
