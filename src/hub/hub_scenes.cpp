#include "hub/hub_scenes.h"

#include "core/scene_routes.h"
#include "hub/main_room.h"
#include "platform/scene/node.h"

void registerHubScenes() {
    routes::add("MainRoom", [] { return MainRoom::scene(); });
}
