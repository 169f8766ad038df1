#include "hub/hub_scenes.h"

#include "core/scene_routes.h"
#include "hub/credits_scene.h"
#include "hub/main_room.h"
#include "hub/menu.h"
#include "hub/select_tv.h"
#include "hub/setting_screen.h"
#include "hub/tuit_screen.h"
#include "hub/tv_screen.h"

namespace fen::hub {

void registerScenes() {
    // The room, the TV and the game menu follow each other and the games, and are the largest
    // screens but the games.
    core::routes::addBuiltAfterLeaving<MainRoom>();
    core::routes::addBuiltAfterLeaving<Menu>();
    core::routes::add<SettingScreen>();
    core::routes::add<CreditsScene>();
    core::routes::addBuiltAfterLeaving<TVScreen>();
    core::routes::add<TuitScreen>();
    // Reached only in a build that lets the player choose the group (groupSelectOn).
    core::routes::add<Select_TV>();
}

}  // namespace fen::hub
