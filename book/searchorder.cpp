/*
 * Maps a walk place to its figure: each set bit of place - 1 makes that position old yin, each
 * clear bit old yang.
 */
#include "book/searchorder.h"

Figure searchPlaceFigure(int place)
{
    const int bits = place - 1;
    Figure figure;
    for (int position = 1; position <= 6; ++position) {
        const bool yin = (bits >> (position - 1)) & 1;
        figure.set(position, yin ? LineValue::OldYin : LineValue::OldYang);
    }
    return figure;
}
