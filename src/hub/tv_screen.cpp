/*
 * Runs the game selection: it builds the bars and buttons, marks them from the stored medals and
 * routes to whatever is picked. init() plots the background and buttons first, because
 * chkForLock_Medals() then hangs medals and locks on those buttons and fills slotLocked and
 * postTestOpen. The handlers for games and post-test consult these two before leaving. The slot,
 * game ID and test type are written to the game manager before the scene is replaced.
 */
#include "hub/tv_screen.h"

#include <cstdio>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "hub/tv_locks.h"
#include "hub/tv_parts.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/buttons.h"

namespace fen::hub {
namespace {
constexpr const char* kLock = "Room_Assets/Tv_Assets/New/icon_lock.png";
constexpr fen::Vec2 kMedalAt{553, 37};
constexpr fen::Vec2 kLockAt{627, 37};
}  // namespace

std::shared_ptr<TVScreen> TVScreen::create() {
    auto layer = fen::Node::make<TVScreen>();
    layer->init();
    return layer;
}

void TVScreen::init() {
    setClassName(kClassName);
    slotLocked = {true, true, true};
    postTestOpen = false;
    plotScreen();
    plotBtns();
    core::GameManager* gm = core::GameManager::sharedGameManager();
    // The flag lives in the game manager, so while it stays set, building this screen again does
    // not restart the music.
    if (!gm->menuMusicOn) {
        fen::Audio::shared().playMusic("Sounds/Menu_Bg.mp3", true);
        gm->menuMusicOn = true;
    }
    // The unlit star goes on at the default z of 1; a medal lands on the same spot at z 2 and is
    // drawn over it.
    for (auto& button : gameBtns) {
        tv::addPicture(*button, "Room_Assets/Tv_Assets/tv_offstatestar.png", kMedalAt);
    }
    chkForLock_Medals();
}

void TVScreen::plotScreen() {
    tv::plotBackground(*this);
    tv::plotTitle(*this);
}

void TVScreen::plotBtns() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    auto menu = fen::Menu::create();
    void (TVScreen::*const handlers[3])() = {&TVScreen::gameClicked_1, &TVScreen::gameClicked_2,
                                             &TVScreen::gameClicked_3};
    float y = tv::kTitleY;
    for (int i = 0; i < 3; ++i) {
        auto handler = handlers[i];
        auto button =
            shared::makeImageButton("Room_Assets/Tv_Assets/New/DisplayLine.png",
                                    "Room_Assets/Tv_Assets/New/DisplayLine_Rollover.png",
                                    {tv::kBarX, 0}, [this, handler] { (this->*handler)(); });
        // Each bar stands one bar-height below the element above it.
        y -= button->contentSize().height;
        button->setPosition(tv::kBarX, y);
        char title[48];
        // 48 bytes hold the path even for the longest int: 26 fixed characters, 11 for the number
        // and the terminator.
        std::snprintf(title, sizeof title, "GameTitles/Title_Game_%d.png", gm->groupGames[i]);
        auto picture = tv::addPicture(*button, title, {110, button->contentSize().height / 2});
        picture->setScale(0.45f);
        menu->addItem(button);
        gameBtns[i] = button;
    }
    menu->addItem(shared::makeImageButton("Room_Assets/Tv_Assets/New/btn_back_up.png",
                                          "Room_Assets/Tv_Assets/New/btn_back_dwn.png", {289, 163},
                                          [this] { gotoMainRoom(); }));
    menu->addItem(shared::makeImageButton("Room_Assets/Tv_Assets/New/btn_tutorials_up.png",
                                          "Room_Assets/Tv_Assets/New/btn_tutorials_dwn.png",
                                          {511, 163}, [this] { showTutorials(); }));
    postTestBtn = shared::makeImageButton("Room_Assets/Tv_Assets/New/btn_postTest_up.png",
                                          "Room_Assets/Tv_Assets/New/btn_postTest_dwn.png",
                                          {733, 163}, [this] { showTest(); });
    menu->addItem(postTestBtn);
    addChild(menu, 1);
}

// Reads the medals of the current user and group, then decorates the buttons to match. It adds
// pictures without removing earlier ones, so it belongs once after plotBtns(). Medals {3, 1, 0}
// give three open slots, a gold and a bronze picture, and a locked post-test.
void TVScreen::chkForLock_Medals() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    for (int i = 0; i < 3; ++i)
        medals[i] = core::keys::medal(gm->curUserId, gm->groupId, gm->groupGames[i]).get();
    const TvLocks locks = tvLocks(medals);
    slotLocked = locks.slotLocked;
    postTestOpen = locks.postTestOpen;
    for (int i = 0; i < 3; ++i) {
        if (slotLocked[i]) tv::addPicture(*gameBtns[i], kLock, kLockAt, 2);
        // Other values have no medal picture, so the unlit star stays visible.
        if (medals[i] >= 1 && medals[i] <= 3) {
            char path[48];
            std::snprintf(path, sizeof path, "Room_Assets/Tv_Assets/tv_medal_%d.png", medals[i]);
            tv::addPicture(*gameBtns[i], path, kMedalAt, 2);
        }
    }
    postTestBtn->setEnabled(postTestOpen);
    if (!postTestOpen)
        tv::addPicture(*postTestBtn, kLock, {190, postTestBtn->contentSize().height / 2}, 2);
}

void TVScreen::gameClicked(int slot) {
    // Locked bars stay enabled in the menu, so this check is what stops their click.
    if (slotLocked[slot - 1]) return;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    // Set before gotoGame(), which builds its event name from the slot: slot 2 reports
    // GAME_OPEN_2.
    gm->gameSlot = slot;
    gm->setGameID(gm->groupGames[slot - 1]);
    gotoGame();
}

void TVScreen::gotoGame() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    shared::playButtonSound();
    char event[24];
    std::snprintf(event, sizeof event, "GAME_OPEN_%d", gm->gameSlot);
    gm->gotoFlurry(event);
    gm->exitedFromGame = false;
    core::routes::replaceWith("Menu");
}

void TVScreen::showTutorials() {
    shared::playButtonSound();
    core::GameManager::sharedGameManager()->gotoFlurry("TUTORIAL_BTN_CLICKED");
    core::routes::replaceWith("TuitScreen");
}

void TVScreen::showTest() {
    // The method is public, so the lock is checked here as well as on the button.
    if (!postTestOpen) return;
    shared::playButtonSound();
    core::GameManager::sharedGameManager()->testType = 2;
    core::routes::replaceWith("PreTest");
}

void TVScreen::gotoMainRoom() {
    shared::playButtonSound();
    core::routes::replaceWith(core::GameManager::sharedGameManager()->groupSelectOn ? "Select_TV"
                                                                                    : "MainRoom");
}

}  // namespace fen::hub
