#pragma once

#include "model/figure.h"
#include "model/trigram.h"

#include <QString>

// 1..64, the hexagram's place in the King Wen sequence.
using HexagramNumber = int;

HexagramNumber hexagramNumber(Trigram upper, Trigram lower);
HexagramNumber hexagramNumber(const Figure &f);
Trigram upperTrigramOf(HexagramNumber n);
Trigram lowerTrigramOf(HexagramNumber n);

// "Tvoření": the short title of the contents list and the heading.
QString hexagramTitle(HexagramNumber n);
// The contents-list entry: "1. Tvoření " (the first eight end with a blank), "9. Působení slabého".
QString contentsEntry(HexagramNumber n);
// The title part of the heading: "Tvoření.", "Prosperita (mír).", "Vojsko".
QString headingTitle(HexagramNumber n);
// The heading of the hexagram's text: "       1. Hexagram:  Tvoření."
QString hexagramHeading(HexagramNumber n);
