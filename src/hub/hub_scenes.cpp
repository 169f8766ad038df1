#include "hub/hub_scenes.h"

#include "core/scene_routes.h"
#include "hub/credits_scene.h"
#include "hub/main_room.h"
#include "hub/menu.h"
#include "hub/setting_screen.h"
#include "platform/scene/node.h"

void registerHubScenes() {
    routes::add("MainRoom", [] { return MainRoom::scene(); });
    routes::add("Menu", [] { return Menu::scene(); });
    routes::add("SettingScreen", [] { return SettingScreen::scene(); });
    routes::add("CreditsScene", [] { return CreditsScene::scene(); });
}
