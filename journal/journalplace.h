#pragma once

#include <QRect>

// Where the journal window opens when no place is stored: in the middle of the screen's free area,
// 85 % of its width and three quarters of its height, at most 1200 by 800 and no smaller than 640
// by 420. The settings keep its place with the other windows' places (WindowPlaces::journal).
QRect defaultJournalPlace(const QRect &available);
