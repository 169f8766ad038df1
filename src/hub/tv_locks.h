#pragma once

#include <array>

namespace fen::hub {
// Which games of the game selection open, from the medals of the group's three games in
// slot order (0 none, 1 bronze, 2 silver, 3 gold): slot 1 always; slot 2 and 3 once the
// game before has any medal; the post-test once all three are gold.
struct TvLocks {
    std::array<bool, 3> slotLocked{true, true, true};
    bool postTestOpen = false;
};

TvLocks tvLocks(const std::array<int, 3>& medals);

}  // namespace fen::hub
