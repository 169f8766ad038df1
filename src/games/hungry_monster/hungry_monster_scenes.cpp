/*
 * Registers FeedMonster_Ingame under id 2, with a callback that hands the mode to its static
 * setter.
 */
#include "games/hungry_monster/hungry_monster_scenes.h"

#include "games/hungry_monster/feed_monster_ingame.h"

namespace fen::games::hungry_monster {

void registerScenes() {
    registerGame<FeedMonster_Ingame>(2, [](int mode) { FeedMonster_Ingame::SetGameMode(mode); });
}

}  // namespace fen::games::hungry_monster
