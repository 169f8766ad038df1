#pragma once

namespace fen::games {

// Every game draws from the platform's 48-bit generator, never from rand() or <random>, so
// a run started with --seed repeats every round exactly: the seed fixes the generator, and
// the clock a game seeds from stands still except for game frames.

// "Seed the random generator with the current time in seconds" (srand48 of the clock).
void seedWithCurrentTime();
// A non-negative 31-bit number (lrand48).
long randomNumber();
// 0 .. n-1; 0 when n <= 0.
int randomBelow(int n);
// lo .. hi inclusive.
int randomBetween(int lo, int hi);

}  // namespace fen::games
