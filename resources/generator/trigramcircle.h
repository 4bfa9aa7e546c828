#pragma once

#include "paper.h"

#include <QImage>

enum class Arrangement { FuXi, KingWen };

// The eight trigrams in a circle on torn-edged paper (345 × 305, `scale` times that), brushed in
// ink and turned to face the centre, each inside the place the main window makes clickable,
// with its name beside it and the arrangement's title in the top band. The middle stays empty:
// the program draws the chosen trigrams there.
QImage makeTrigramCircle(Arrangement arrangement, PaperTint tint, int scale);
