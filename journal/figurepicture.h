#pragma once

#include "model/figure.h"

#include <QColor>
#include <QImage>

// A figure drawn small for a list row: its six lines as the paper on the table shows them, the
// changing ones with their ring or cross, cut to the lines with a little margin, on a
// transparent ground. `lineHeight` is the height the six lines take.
QImage smallFigurePicture(const Figure &figure, int lineHeight, const QColor &colour);
