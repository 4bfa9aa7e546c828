#pragma once

#include "model/consultationstate.h"
#include "model/figure.h"
#include "model/linevalue.h"
#include "model/trigram.h"

#include <QString>

// What a screen reader says about the things the table draws rather than writes: the coins, the
// lines on the paper, the places of the trigram circle and the lines of the panel picture. All of
// it is Czech and built from the consultation's state alone, so every text can be checked without
// a window.

// "starý jin", "mladý jang", "mladý jin", "starý jang".
QString lineValueWords(LineValue value);
// "1. čára: 7, mladý jang".
QString thrownLineText(int position, LineValue value);
// "1 čára", "3 čáry", "6 čar".
QString lineCount(int lines);

// The paper with `lines` lines of `figure` drawn on it, bottom line first: its name says how many
// lines stand on it and the last one thrown; its description lists them all.
QString paperName(const Figure &figure, int lines);
QString paperDescription(const Figure &figure, int lines);

// A coin lying still with `value` up (2 the obverse, 3 the reverse; 0: not thrown yet), or in the
// air: "Mince 1: líc, hodnota 2", "Mince 2: točí se", "Mince 3: čeká na hod".
QString coinText(int coin, int value, bool turning);
// What the coin's button does now: "Hodit mincí 1", "Zastavit minci 1", "Otočit minci 1".
QString coinButtonText(int coin, bool byComputer, bool spinning);

// The picture of a trigram in words, bottom line first: "plná, přerušená, plná".
QString trigramPictureWords(Trigram trigram);
// A place of the trigram circle, 1 (top) clockwise to 8: "nahoře", "vpravo nahoře", ….
QString circlePlaceWords(int place);
// How a trigram stands on the circle now.
enum class TrigramChoice { None, Lower, Upper, Both };
// "Nebe, nahoře: plná, plná, plná; vybrán jako dolní trigram".
QString circlePlaceName(int place, Trigram trigram, TrigramChoice choice);
// What the centre of the circle shows: nothing, a lower trigram, or a hexagram (its lines in
// `figure`, yang as 9).
QString circleCentreText(CircleState state, const Figure &figure);

// A line of the panel picture: "3. čára: 9, starý jang, vybraná"; an unchanging line cannot be
// selected and says nothing of it.
QString panelLineText(int position, LineValue value, bool selected);
// The panel picture as a whole: the hexagram and which changing lines are selected.
QString panelPictureDescription(const Figure &primary, const LineSelection &selected);

// Said when the sixth line has been thrown and the reading stands in the document.
QString readingWrittenText(const Figure &primary);
