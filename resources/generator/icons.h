#pragma once

#include <QImage>
#include <QSize>

// Every picture here is made at `scale` times its size.

// The floppy disk of the notes window's save button: 15 × 15, 16 colours at most.
QImage makeFloppyDisk(int scale);

// The small picture buttons, transparent around a symbol that says what the button does. The
// main window uses them at 27 × 27 on the circle's paper, the hexagram panel at 33 × 33 (notes
// 41 × 33) on dark cloth, where the figures stand on a small paper card.
enum class ButtonSymbol {
    NuclearHexagram,    // the four inner lines picked out
    OppositeLines,      // a hexagram beside its opposite
    ReversedTrigrams,   // upper and lower trigram trading places
    Notes,              // a note pad and pencil
};
QImage makeButtonPicture(ButtonSymbol symbol, QSize size, int scale);

// A small seamless tile of dark woven cloth behind the hexagram panel; yellow and red captions
// read well on it.
QImage makePanelBackground(int scale);
