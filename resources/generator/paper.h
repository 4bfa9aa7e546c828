#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>

enum class PaperTint { Golden, SilverGrey };

// A sheet of handmade paper: a faint cloudy texture with fibres, slightly darker towards the
// edges. Light throughout, so black lines drawn on it stand out.
QImage makePaper(PaperTint tint, QSize size, std::uint32_t seed);
