#pragma once

#include <vector>

// The sounds played after a reading, as samples in [-1, 1] at the WAVE file's rate. Each one
// fades to silence and stays well inside the 8-bit range.
std::vector<float> makeWindChimes();   // several high bells struck one after another
std::vector<float> makeBell();         // one bell, long decay
std::vector<float> makeHarpArpeggio(); // a rising arpeggio of plucked strings
std::vector<float> makeHarpFigure();   // a falling run that settles on a low chord
std::vector<float> makeThunder();      // distant thunder: a crack, then rolling rumble
