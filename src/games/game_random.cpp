/*
 * Draws whole numbers from the platform's generator, with a fixed result for empty or reversed
 * ranges.
 */
#include "games/game_random.h"

#include "platform/base/clock.h"
#include "platform/base/random.h"

namespace fen::games {

void seedWithCurrentTime() {
    fen::srand48(fen::Clock::seconds());
}

long randomNumber() {
    return fen::lrand48();
}

int randomBelow(int n) {
    return n <= 0 ? 0 : static_cast<int>(fen::lrand48() % n);
}

int randomBetween(int lo, int hi) {
    // For 3 and 5 this adds 0, 1 or 2 to 3.
    return hi < lo ? lo : lo + randomBelow(hi - lo + 1);
}

}  // namespace fen::games
