#pragma once

#include "model/linevalue.h"

#include <QColor>
#include <QImage>
#include <QRect>

// How a line of a figure is drawn on a sheet of paper, bottom line at position 1: a whole line
// for yang, a broken one for yin, a cross in the gap of an old yin line and a ring around the
// middle of an old yang line. The paper on the table and the panel picture share it.
struct LineDrawing {
    int paperHeight = 161;      // H: the height of the line paper; every y follows from it
    bool wideWindow = true;     // the main window's client is wider than 700 pixels
    QColor colour = Qt::black;  // the line and its mark
};

// The y of line position 1..6 on a paper of height H.
int lineY(int position, int paperHeight);
// The pen width of the lines: trunc(0.04348 * H).
int linePenWidth(int paperHeight);

// Where line position 1..6 lies on a paper of the given logical size: from the line's left to its
// right end, a pen width above and below its middle.
QRect lineArea(int position, QSize paper);

// Draws value at position on picture (its logical width is W). Returns the area a click selects
// for a changing line (left, top, right and bottom of the line and its mark), or an empty rect.
QRect drawLine(QImage &picture, LineValue value, int position, const LineDrawing &how);
