/*
 * Registers BTW_Ingame under 4, with a callback that hands over the mode.
 */
#include "games/barrier_blast/barrier_blast_scenes.h"

#include "games/barrier_blast/btw_ingame.h"

namespace fen::games::barrier_blast {

void registerScenes() {
    registerGame<BTW_Ingame>(4, [](int mode) { BTW_Ingame::setGameMode(mode); });
}

}  // namespace fen::games::barrier_blast
