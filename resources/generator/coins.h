#pragma once

#include <QImage>

enum class Metal { Silver, Gold };

enum class CoinFace {
    Inscribed,   // the four characters of a historical legend around the hole
    Plain,       // rims and a crescent
    MarkedOne,   // the numeral "1"
    Ornamented,  // a ring of beads and four leaves
};

// Frame size of every coin strip.
constexpr int kCoinFrameWidth = 65;
constexpr int kCoinFrameHeight = 67;

// An old round coin with a square hole, `scale` times the frame size (the frame count stays),
// turning about its vertical axis by 30° a frame: frame 0
// shows `front`, frame 6 (half a turn) shows `back`. The frames stand side by side on pure blue
// (0, 0, 255), which the program makes transparent; every other pixel is a clearly non-blue
// metal colour, so no blue fringe shows on the table.
QImage makeCoinStrip(Metal metal, CoinFace front, CoinFace back, int frames, int scale);
