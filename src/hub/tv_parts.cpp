/*
 * Plots the pieces shared by the TV screens onto a layer the caller passes in, choosing the
 * artwork from the player character and group held by the game manager.
 */
#include "hub/tv_parts.h"

#include <cstdio>

#include "core/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite.h"
#include "platform/ui/menu_item_image.h"

namespace fen::hub::tv {

void plotBackground(fen::Node& layer) {
    // Any value other than 1 gets the female picture.
    const bool boy = core::GameManager::sharedGameManager()->playerChar == 1;
    auto bg = fen::Sprite::create(boy ? "Room_Assets/Bgs/tv_lcd_tv_male_v2.png"
                                      : "Room_Assets/Bgs/tv_lcd_tv_female_v2.png");
    bg->setPosition(512, 300);
    layer.addChild(bg, -1);
}

std::shared_ptr<fen::Sprite> plotTitle(fen::Node& layer) {
    auto bar = fen::Sprite::create("Room_Assets/Tv_Assets/New/TitleLine.png");
    bar->setPosition(kBarX, kTitleY);
    layer.addChild(bar);
    char path[64];
    std::snprintf(path, sizeof path, "Room_Assets/Tv_Assets/New/Title_Grp_%d.png",
                  core::GameManager::sharedGameManager()->groupId);
    // A child's position counts from its parent's corner, so half the bar's size is its centre;
    // the bar's own place on screen does not enter.
    const fen::Size size = bar->contentSize();
    addPicture(*bar, path, {size.width / 2, size.height / 2});
    return bar;
}

std::shared_ptr<fen::Sprite> addPicture(fen::Node& parent, const std::string& picture, fen::Vec2 at,
                                        int z) {
    auto sprite = fen::Sprite::create(picture);
    sprite->setPosition(at);
    parent.addChild(sprite, z);
    return sprite;
}

}  // namespace fen::hub::tv
