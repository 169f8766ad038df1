/*
 * Registers UDIngameScene under id 5, matching the gameId in its frame setup.
 */
#include "games/breakout_wreck/breakout_wreck_scenes.h"

#include "games/breakout_wreck/ud_ingame_scene.h"

namespace fen::games::breakout_wreck {

void registerScenes() {
    registerGame<UDIngameScene>(5);
}

}  // namespace fen::games::breakout_wreck
