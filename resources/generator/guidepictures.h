#pragma once

#include "trigramcircle.h"

#include <QImage>

// The pictures of the user guide. They are put together from the program's own pictures (coins,
// paper, trigram circles, buttons, cursors) and drawn the way the main window draws on them, so
// the guide shows exactly what the user will see; nothing in them is a screenshot.

// Two coins lying on the table with the value each face counts, under the face: the strip for
// throwing by computer (inscribed face 2, plain face 3) or by hand (face "1" 3, ornamented face 2).
enum class ThrowKind { ByComputer, ByHand };
QImage makeGuideCoins(ThrowKind kind);

// The golden line paper on the table, enlarged, with the figure 7, 8, 9, 6, 7, 8 drawn on it as a
// consultation draws it; beside each line its place (left) and its value (right).
QImage makeGuidePaper();

// The same figure and, after an arrow, its developing figure (7, 8, 8, 7, 7, 8): the changing
// lines have turned into their opposites and lost their marks.
QImage makeGuideDeveloping();

// The golden trigram circle of an arrangement, as the main window shows it before any choice.
QImage makeGuideCircle(Arrangement arrangement);

// The Fu Xi circle after Heaven was chosen as the lower and Earth as the upper trigram: the
// hexagram stands in the middle and the four buttons along the bottom edge are ready.
QImage makeGuideComposedCircle();

// The hexagram panel after a consultation with the figure 9, 7, 7, 6, 8, 8, the changing line at
// the bottom selected (red) and so "Z čar" enabled.
QImage makeGuidePanel();

// Small pictures the text shows in its lines.
enum class GuideIcon { Nuclear, Opposite, Reversed, Notes, Floppy, Hand, BlockedHand };
QImage makeGuideIcon(GuideIcon icon);
