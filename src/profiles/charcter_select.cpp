/*
 * Offers two character pictures and turns one tap into a stored choice. Both lead to
 * characterChosen(), which locks the pair, writes the choice to GameManager and to the user's own
 * key, and then schedules the wardrobe. CustomScreen reads playerChar while it is being built, so
 * the choice has to be set before that scene is made. Going back stores nothing.
 */
#include "profiles/charcter_select.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/audio/audio.h"
#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "profiles/custom_screen.h"
#include "shared/avatar_figure.h"
#include "shared/buttons.h"

namespace fen::profiles {

std::shared_ptr<CharcterSelect> CharcterSelect::create() {
    auto layer = fen::Node::make<CharcterSelect>();
    layer->init();
    return layer;
}

void CharcterSelect::init() {
    setClassName(kClassName);
    plotScreen();
    plotBtns();
}

void CharcterSelect::plotScreen() {
    auto room = fen::Sprite::create("Room_Assets/Bgs/UNISEX_blurScreen.png");
    room->setPosition(512, 300);
    addChild(room);
    auto panel = fen::Sprite::create("B-C_Login Art/Login_base2.png");
    panel->setPosition(512, 300);
    addChild(panel);
    auto title = fen::Sprite::create("B-C_Login Art/Login_choose_Friend.png");
    title->setPosition(420.45f, 443.4f);
    addChild(title);
}

void CharcterSelect::plotBtns() {
    boyBtn_ =
        fen::MenuItemImage::create("B-C_Login Art/Login_boy.png", "B-C_Login Art/Login_boy.png",
                                   [this](fen::MenuItem*) { boySelected(); });
    boyBtn_->setPosition(432, 280);
    girlBtn_ =
        fen::MenuItemImage::create("B-C_Login Art/Login_girl.png", "B-C_Login Art/Login_girl.png",
                                   [this](fen::MenuItem*) { girlSelected(); });
    girlBtn_->setPosition(592, 280);
    backBtn_ = fen::MenuItemImage::create("B-C_Login Art/Login_back_button_IDLE.png",
                                          "B-C_Login Art/Login_back_button_ACTIVE.png",
                                          [this](fen::MenuItem*) { backClicked(); });
    // A profile made a moment ago has nothing to go back to; it is parked off the screen.
    const bool isNew = core::GameManager::sharedGameManager()->isNewProfile;
    backBtn_->setPosition(692.95f, isNew ? 1032.0f : 432.0f);
    addChild(fen::Menu::create({boyBtn_, girlBtn_, backBtn_}));
}

void CharcterSelect::boySelected() {
    characterChosen(shared::avatar::kBoy);
}

void CharcterSelect::girlSelected() {
    characterChosen(shared::avatar::kGirl);
}

void CharcterSelect::characterChosen(int playerChar) {
    // Locking both at once keeps a second tap during the delay from changing the choice or
    // scheduling the move again.
    for (auto* btn : {boyBtn_.get(), girlBtn_.get()}) {
        btn->setEnabled(false);
        btn->setVisible(false);
    }
    auto loading = fen::Label::create("Loading room...", "Arial", 18);
    loading->setColor(fen::colors::black);
    loading->setPosition(512, 300);
    addChild(loading, 1);

    core::GameManager* gm = core::GameManager::sharedGameManager();
    gm->playerChar = playerChar;
    // The key is chosen by curUserId, so the right profile must already be current. The flush
    // follows the set, so the choice is written out before the scene changes.
    core::keys::selectedChar(gm->curUserId).set(playerChar);
    core::keys::flush();
    shared::playButtonSound();
    // The wardrobe is built only when this fires, which leaves the loading label 0.3 seconds on
    // the screen first.
    scheduleOnce(&CharcterSelect::gotoCustomScreen, kWardrobeDelay);
}

void CharcterSelect::gotoCustomScreen(float) {
    fen::Director::instance().replaceScene(sceneWith<CustomScreen>());
}

void CharcterSelect::backClicked() {
    shared::playButtonSound();
    core::routes::replaceWith("LoadProfile");
}

}  // namespace fen::profiles
