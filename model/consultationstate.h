#pragma once

#include "model/figure.h"

#include <QRect>
#include <QString>

#include <array>

// What has been chosen on the trigram circle.
enum class CircleState : quint8 {
    Idle = 0,         // nothing chosen
    LowerChosen = 1,  // the lower trigram is chosen
    BothChosen = 2,   // both chosen; only while the viewer is being filled
    Showing = 3,      // the viewer shows the hexagram chosen or drawn on the circle
};

enum class CoinState : quint8 {
    Still = 0,       // by computer: lies still; by hand: lies on frame 0, value 3
    Moving = 1,      // by computer: spins; by hand: turns from frame 0 towards frame 6
    Turned = 2,      // by hand: lies on frame 6, value 2
    MovingBack = 3,  // by hand: turns from frame 6 back to frame 0
};

struct Coin {
    quint8 coinValue = 0;  // 0 while the coin has no value yet, else 2 or 3
    CoinState state = CoinState::Still;
    qint32 spinStart = 0;  // clock units of the click that started the spin

    friend bool operator==(const Coin &, const Coin &) = default;
};

// The one work area of the consultation in progress. It belongs to the program, not to a
// document: documents remember their figure only through their marker line.
struct ConsultationState {
    Figure currentFigure;   // the figure being thrown, then the figure the book text is built from
    Figure primaryFigure;   // the finished consultation's figure
    LineSelection selectedLines{};            // changing lines picked on the panel picture
    std::array<QRect, 6> lineHitAreas{};      // where those lines lie on the panel picture
    std::array<Coin, 3> coins{};
    quint8 animationTick = 0;  // one turning counter for all three coins, wraps at 255
    bool throwStarted = false; // a throw by computer has begun
    int linesDrawn = 0;        // lines of the current figure recorded so far, 0..6
    bool readingPresent = false;
    QString currentHeading;    // heading of the hexagram whose text was built last
    CircleState circleState = CircleState::Idle;
    bool activatedOnce = false;

    friend bool operator==(const ConsultationState &, const ConsultationState &) = default;
};
