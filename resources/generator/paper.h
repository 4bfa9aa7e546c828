#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>

enum class PaperTint { Golden, SilverGrey };

// A sheet of handmade paper, `scale` times `size`: cloudy formation, fibres and a few specks,
// light throughout so black lines drawn on it stand out. Its edge is torn: up to about `deckle`
// pixels in from the border the sheet thins out and frays into transparency. The colour of the
// transparent pixels is still the paper's, so code that drops the alpha channel sees a plain
// rectangular sheet.
QImage makePaper(PaperTint tint, QSize size, std::uint32_t seed, int scale, double deckle = 3.0);
