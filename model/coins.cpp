#include "model/coins.h"

#include <cstdlib>

// Rounds num / den (both non-negative) to the nearest integer, a half to the even neighbour.
static int roundHalfEven(int num, int den)
{
    const int q = num / den;
    const int r2 = 2 * (num % den);
    if (r2 > den || (r2 == den && (q % 2) == 1))
        return q + 1;
    return q;
}

int clockUnits(int seconds, int milliseconds)
{
    return roundHalfEven(milliseconds, 60) + roundHalfEven(seconds * 1000, 60);
}

int coinValueForSpin(int startUnits, int stopUnits)
{
    return 2 + std::abs(startUnits - stopUnits) % 2;
}
