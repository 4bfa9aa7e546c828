#pragma once

#include <QCursor>

// The four cursors that tell whether a click acts, numbered as the program has always numbered
// them. Each is a 32 x 32 picture of the embedded resources with its hot spot.
enum class CursorKind {
    Hand = 1,        // "Ruka": the target acts on a click now
    BlockedHand = 2, // "RukaZak": the target does nothing now
    RedArrow = 3,    // "Sipka"
    GreenArrow = 4,  // "SipkaZ"
};

QCursor hexoraCursor(CursorKind kind);
