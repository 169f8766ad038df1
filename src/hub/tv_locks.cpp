/*
 * Derives the locks purely from the medals passed in: {1, 0, 0} opens slots 1 and 2 only.
 */
#include "hub/tv_locks.h"

namespace fen::hub {
TvLocks tvLocks(const std::array<int, 3>& medals) {
    TvLocks locks;
    locks.slotLocked[0] = false;
    locks.slotLocked[1] = medals[0] < 1;
    locks.slotLocked[2] = medals[1] < 1;
    locks.postTestOpen = medals[0] == 3 && medals[1] == 3 && medals[2] == 3;
    return locks;
}

}  // namespace fen::hub
