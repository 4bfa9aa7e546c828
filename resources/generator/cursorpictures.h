#pragma once

#include <QImage>

// The four cursors, 32 × 32 with transparency. Their hot spots are the loading code's business;
// the pictures put the hand's fingertip at (19, 1), the prohibition sign's centre at (17, 17) and
// the arrows' tips at (0, 0). At scale 2 the pictures are 64 × 64 and the hot spots twice as far
// from the corner.
QImage makeHandCursor(int scale);
QImage makeBlockedHandCursor(int scale);
QImage makeArrowCursor(bool green, int scale);
