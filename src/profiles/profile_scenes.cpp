/*
 * Adds the folder's screens to the scene routes and draws the pictures they have in common. The
 * drawing helpers attach each sprite to the given layer at a fixed depth, so callers may draw in
 * any order.
 */
#include "profiles/profile_scenes.h"

#include "core/scene_routes.h"
#include "platform/render/sprite.h"
#include "profiles/charcter_select.h"
#include "profiles/create_user_new.h"
#include "profiles/custom_screen.h"
#include "profiles/delete_warn.h"
#include "profiles/load_profile.h"
#include "profiles/logout_warn.h"
#include "profiles/profile_select.h"

namespace fen::profiles {

void registerScenes() {
    core::routes::add<ProfileSelect>();
    core::routes::add<CreateUser_New>();
    core::routes::add<LoadProfile>();
    core::routes::add<DeleteWarn>();
    core::routes::add<LogoutWarn>();
    core::routes::add<CharcterSelect>();
    core::routes::add<CustomScreen>();
}

// The panel's depth is above the room's, so it covers the middle of the blurred picture; (512,
// 300) is the centre of both.
void plotBackdrop(Node& layer, const std::string& panel) {
    auto room = Sprite::create(art::kBlurredRoom);
    room->setPosition(512, 300);
    layer.addChild(room, depth::kRoom);
    auto base = Sprite::create(panel);
    base->setPosition(512, 300);
    layer.addChild(base, depth::kPanel);
}

void plotPicture(Node& layer, const std::string& picture, float x, float y) {
    auto sprite = Sprite::create(picture);
    sprite->setPosition(x, y);
    layer.addChild(sprite, depth::kPicture);
}

}  // namespace fen::profiles
