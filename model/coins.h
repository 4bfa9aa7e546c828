#pragma once

// Coin arithmetic of a throw by computer: the face follows from the parity of the time between
// the click that starts a coin spinning and the click that stops it.

// Units of about 60 ms within the current minute: round(ms / 60) + round(s * 1000 / 60), each
// rounded to the nearest integer with halves going to the even neighbour. 0..1000.
int clockUnits(int seconds, int milliseconds);

// The value a stopped coin shows: 2 when the distance in clock units is even, 3 when it is odd.
// A spin across a minute boundary has a stop reading below its start; the distance is absolute.
int coinValueForSpin(int startUnits, int stopUnits);

// How the coins of a consultation are thrown: by the computer (each coin spins between two clicks
// and the timing decides its face) or by hand (the user turns each coin to the face it showed).
enum class ThrowMode { ByComputer, ByHand };
