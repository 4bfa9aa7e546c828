#pragma once

#include "book/booktext.h"
#include "model/figure.h"

#include <QStringList>

// An ordered list of text lines, one paragraph per line.
using ReadingText = QStringList;

// Joins the lines into one text, every line ended by CR LF.
QString joinReading(const ReadingText &lines);

// Appends the block of the figure's hexagram and the entries of its changing lines; returns the
// heading of that hexagram (it becomes the current heading). In the viewer every line of the
// figure is a changing one, and hexagrams 1 and 2 show the entry for all lines changing before
// the six single entries; in a consultation that entry replaces them.
QString appendHexagramBlock(ReadingText &target, const Figure &figure, bool forViewer,
                            const BookText &book = BookText::embedded());

struct ReadingOptions {
    bool developing = false;      // "Vývojový hexagram"
    bool developingGuide = true;  // "Návod výkladu vývojového hexagramu"
};

struct ConsultationReading {
    QString heading;       // the heading of the last block written
    Figure currentFigure;  // the primary figure, or the developing one when that section was written
};

// The text a finished consultation adds to its document: the primary hexagram with its changing
// lines and, when chosen, the developing section.
ConsultationReading appendConsultationReading(ReadingText &target, const Figure &primary, ReadingOptions options,
                                              const BookText &book = BookText::embedded());
