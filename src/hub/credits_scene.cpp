/*
 * Scrolls a tall credits picture upward between a background and a mask and starts it again from
 * below once it has passed. init stacks the pictures and schedules Update, which moves the text up
 * by one point per tick; BackClicked ends the ticking and goes back to SettingScreen.
 */
#include "hub/credits_scene.h"

#include "core/game_manager.h"
#include "hub/menu_parts.h"
#include "hub/setting_screen.h"
#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"

namespace fen::hub {
std::shared_ptr<CreditsScene> CreditsScene::create() {
    auto layer = fen::Node::make<CreditsScene>();
    layer->init();
    return layer;
}

void CreditsScene::init() {
    setClassName(kClassName);
    const bool boy = core::GameManager::sharedGameManager()->playerChar == 1;
    auto add = [this](const char* picture, int z) {
        auto sprite = fen::Sprite::create(picture);
        sprite->setPosition(512, 300);
        addChild(sprite, z);
        return sprite;
    };
    add(boy ? "Room_Assets/Bgs/settings_bg_male.png" : "Room_Assets/Bgs/settings_bg_female.png", 0);
    add("Room_Assets/credits_bg.png", 1);
    text = fen::Sprite::create("Room_Assets/credits_Text.png");
    // With the anchor on the bottom edge, the y position tells where the text picture ends.
    text->setAnchorPoint({0.5f, 0});
    text->setPosition(512, kTextStartY);
    addChild(text, 2);
    // The mask lies above the text at 2 and below the buttons at 4, so it can cover the text
    // outside the window while OK and Back stay visible.
    add(boy ? "Room_Assets/credits_mask.png" : "Room_Assets/credits_mask_Girl.png", 3);

    auto ok = fen::MenuItemImage::create("Room_Assets/Settings_Assets/settings_ok_normal.png",
                                         "Room_Assets/Settings_Assets/settings_ok_onstate.png",
                                         [this](fen::MenuItem*) { BackClicked(); });
    ok->setPosition(692.45f, 425);
    auto back =
        fen::MenuItemImage::create("Room_Assets/Achievements_Assets/achive_btn_back.png",
                                   "Room_Assets/Achievements_Assets/achive_btn_back_over.png",
                                   [this](fen::MenuItem*) { BackClicked(); });
    back->setPosition(65.5f, 560);
    addChild(fen::Menu::create({ok, back}), 4);

    schedule(&CreditsScene::Update, 0.01f);
}

void CreditsScene::Update(float dt) {
    (void)dt;
    text->setPosition(text->positionX(), text->positionY() + 1);
    // In a window 600 high the text climbs from -1414 to 400; the next step, to 401, sends it back
    // to the start, on tick 1815.
    if (text->positionY() > fen::Director::instance().winSize().height - 200)
        text->setPosition(text->positionX(), kTextStartY);
}

void CreditsScene::BackClicked() {
    shared::playButtonSound();
    unschedule(&CreditsScene::Update);
    fen::Director::instance().replaceScene(sceneWith<SettingScreen>());
}

}  // namespace fen::hub
