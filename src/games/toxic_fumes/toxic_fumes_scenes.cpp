/*
 * Ties GarbageMenace to game number 7 and hands the chosen mode to SetGameMode.
 */
#include "games/toxic_fumes/toxic_fumes_scenes.h"

#include "games/toxic_fumes/garbage_menace.h"

namespace fen::games::toxic_fumes {

void registerScenes() {
    registerGame<GarbageMenace>(7, [](int mode) { GarbageMenace::SetGameMode(mode); });
}

}  // namespace fen::games::toxic_fumes
