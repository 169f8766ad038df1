#include "profiles/profile_scenes.h"

#include "core/scene_routes.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite.h"
#include "profiles/create_user_new.h"
#include "profiles/delete_warn.h"
#include "profiles/load_profile.h"
#include "profiles/logout_warn.h"
#include "profiles/profile_select.h"

void registerProfileScenes() {
    routes::add("ProfileSelect", [] { return ProfileSelect::scene(); });
    routes::add("CreateUser_New", [] { return CreateUser_New::scene(); });
    routes::add("LoadProfile", [] { return LoadProfile::scene(); });
    routes::add("DeleteWarn", [] { return DeleteWarn::scene(); });
    routes::add("LogoutWarn", [] { return LogoutWarn::scene(); });
}

namespace profiles {

using namespace fen;

void playButtonSound() {
    Audio::shared().playEffect(art::kButtonSound);
}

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

std::shared_ptr<MenuItemImage> makeButton(const std::string& normal, const std::string& pressed,
                                          float x, float y, std::function<void()> onPress) {
    auto button = MenuItemImage::create(normal, pressed, [onPress = std::move(onPress)](MenuItem*) {
        playButtonSound();
        onPress();
    });
    button->setPosition(x, y);
    return button;
}

}  // namespace profiles
