/*
 * Makes the baseball game reachable as game 1, without a mode setter.
 */
#include "games/galaxy_ball/galaxy_ball_scenes.h"

#include "games/galaxy_ball/alien_baseball_ingame.h"

namespace fen::games::galaxy_ball {

void registerScenes() {
    registerGame<AlienBaseball_Ingame>(1);
}

}  // namespace fen::games::galaxy_ball
