#include "hub/hub_scenes.h"

#include "core/scene_routes.h"
#include "hub/credits_scene.h"
#include "hub/main_room.h"
#include "hub/menu.h"
#include "hub/setting_screen.h"
#include "hub/select_tv.h"
#include "hub/tuit_screen.h"
#include "hub/tv_screen.h"
#include "platform/scene/node.h"

void registerHubScenes() {
    routes::add("MainRoom", [] { return MainRoom::scene(); });
    routes::add("Menu", [] { return Menu::scene(); });
    routes::add("SettingScreen", [] { return SettingScreen::scene(); });
    routes::add("CreditsScene", [] { return CreditsScene::scene(); });
    routes::add("TVScreen", [] { return TVScreen::scene(); });
    routes::add("TuitScreen", [] { return TuitScreen::scene(); });
    // Reached only in a build that lets the player choose the group (groupSelectOn).
    routes::add("Select_TV", [] { return Select_TV::scene(); });
}
