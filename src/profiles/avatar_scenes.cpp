/*
 * Registers two scene names, each with a function that builds its scene when called.
 */
#include "profiles/avatar_scenes.h"

#include "core/scene_routes.h"
#include "platform/scene/node.h"
#include "profiles/charcter_select.h"
#include "profiles/custom_screen.h"

void registerAvatarScenes() {
    routes::add("CharcterSelect", [] { return CharcterSelect::scene(); });
    routes::add("CustomScreen", [] { return CustomScreen::scene(); });
}
