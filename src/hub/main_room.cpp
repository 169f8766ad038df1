/*
 * Draws the player's room, dresses the figure and turns touches on five painted objects into scene
 * changes. init builds background, buttons and figure, then chooses between the intro and the
 * wandering glow by the stored helpOpened flag. The object handlers refuse to leave while that
 * flag is false; closing the help page for the first time sets and saves it. glowIndex counts from
 * 1 while glowSprites counts from 0, hence the - 1 in the code. onExit empties the room, so a room
 * once left cannot be used again and create has to build a new one.
 */
#include "hub/main_room.h"

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "shared/avatar_figure.h"
#include "shared/buttons.h"
#include "shared/picture_purge.h"

namespace fen::hub {

using shared::avatar::Piece;

namespace {

constexpr const char* kMenuMusic = "Sounds/Menu_Bg.mp3";
constexpr float kGlowInterval = 0.01f;
constexpr float kFigureScale = 0.76f;

// Glow pictures by glow index - 1.
constexpr const char* kGlowPictures[5] = {
    "Room_Assets/Object_Glow/Room_Achievements_glow.png",
    "Room_Assets/Object_Glow/Room_Setting_glow.png",
    "Room_Assets/Object_Glow/Room_Games_glow.png",
    "Room_Assets/Object_Glow/Room_Customization_glow.png",
    "Room_Assets/Object_Glow/Room_Leaderboard_glow.png",
};

// Where a garment hangs on the body; z decides which garment covers which.
struct Placement {
    fen::Vec2 offset;  // from the body's centre, before the figure's scale
    int z;
};

// Worn pieces among the body's children, indexed by piece.
constexpr Placement kBoyWorn[3] = {{{9.5f, 52}, 7}, {{-9.05f, -99}, 6}, {{-11.5f, -216}, 5}};
// The shoes at 11 lie above the front copy of the body at 10, while the other two pieces at 4 and
// 3 lie below it.
constexpr Placement kGirlWorn[3] = {
    {{3.95f, 53.45f}, 4}, {{5.5f, -63}, 3}, {{-30.5f, -230.47f}, 11}};
constexpr fen::Vec2 kGirlLowerOffset{-13.55f, -125};

}  // namespace

std::shared_ptr<MainRoom> MainRoom::create() {
    auto layer = fen::Node::make<MainRoom>();
    layer->init();
    return layer;
}

// The order matters: plotIntro hides closeBtn, which plotBtns makes, and startGlow works on the
// sprites from plotScreen.
void MainRoom::init() {
    setClassName(kClassName);
    core::GameManager* gm = core::GameManager::sharedGameManager();
    plotScreen();
    plotBtns();
    plotCharacter();

    core::keys::charSelect(gm->curUserId).set(1);
    core::keys::flush();

    helpOpened = core::keys::helpOpened(gm->curUserId).get();
    if (helpOpened)
        startGlow();
    else
        plotIntro();

    // The game menu stops the music and clears this flag. While the flag is still set, entering
    // the room leaves the tune playing instead of starting it over.
    if (!gm->menuMusicOn) {
        fen::Audio::shared().playMusic(kMenuMusic, true);
        gm->menuMusicOn = true;
    }
}

void MainRoom::plotScreen() {
    const bool boy = core::GameManager::sharedGameManager()->playerChar == shared::avatar::kBoy;
    roomBg = fen::Sprite::create(boy ? "Room_Assets/Bgs/MALE_homeScreen.png"
                                     : "Room_Assets/Bgs/FEMALE_homeScreen.png");
    roomBg->setPosition(512, 300);
    addChild(roomBg);
    // The glow pictures are centred on the same spot as the background, in the order of
    // GlowObject, and stay invisible until glowTick raises their opacity.
    for (size_t i = 0; i < glowSprites.size(); ++i) {
        auto glow = fen::Sprite::create(kGlowPictures[i]);
        glow->setPosition(512, 300);
        glow->setScaleY(0.94f);
        glow->setOpacity(0);
        addChild(glow);
        glowSprites[i] = glow;
    }
}

void MainRoom::plotBtns() {
    struct Hotspot {
        const char* picture;
        fen::Vec2 at;
        void (MainRoom::*handler)();
    };
    // Same order as GlowObject. The leaderboard borrows the TV's picture, which merely serves as a
    // touch area because the item is made invisible.
    const Hotspot hotspots[5] = {
        {"Room_Assets/Room_Main_Btns/btn_main_achive.png", {254, 293}, &MainRoom::gotoAchievement},
        {"Room_Assets/Room_Main_Btns/btn_main_settings.png", {444, 235}, &MainRoom::gotoSettings},
        {"Room_Assets/Room_Main_Btns/btn_main_tv.png", {625, 347}, &MainRoom::gotoTv},
        {"Room_Assets/Room_Main_Btns/btn_main_custom.png", {836, 275}, &MainRoom::gotoCustom},
        {"Room_Assets/Room_Main_Btns/btn_main_tv.png", {440, 365}, &MainRoom::gotoLeaderBoard},
    };
    auto menu = fen::Menu::create();
    for (const Hotspot& h : hotspots) {
        // The lambda outlives the loop, so it needs its own copy of the member pointer and not a
        // reference to h.
        auto handler = h.handler;
        auto item = fen::MenuItemImage::create(
            h.picture, h.picture, [this, handler](fen::MenuItem*) { (this->*handler)(); });
        item->setPosition(h.at);
        // The objects are painted in the room picture; the buttons only take the touches.
        item->setOpacity(0);
        menu->addItem(item);
    }

    helpBtn = fen::MenuItemImage::create("Room_Assets/room_Help_icon_up.png",
                                         "Room_Assets/room_Help_icon_down.png",
                                         [this](fen::MenuItem*) { gotohelp(); });
    const fen::Size help = helpBtn->contentSize();
    // For a picture of 80 by 60 the centre is at 984, 580: flush with the right edge, its top 10
    // above the upper edge. closeBtn reuses this size on the left side, moved 10 further out.
    helpBtn->setPosition(1024 - help.width / 2, 600 - help.height / 2 + 10);
    menu->addItem(helpBtn);

    closeBtn = fen::MenuItemImage::create("Room_Assets/room_Close_icon_up.png",
                                          "Room_Assets/room_Close_icon_down.png",
                                          [this](fen::MenuItem*) { logOut(); });
    closeBtn->setPosition(help.width / 2 - 10, 600 - help.height / 2 + 10);
    menu->addItem(closeBtn);
    addChild(menu, 10);

    helpScreen = fen::MenuItemImage::create("Room_Assets/Bgs/UNISEX_helpScreen.png",
                                            "Room_Assets/Bgs/UNISEX_helpScreen.png",
                                            [this](fen::MenuItem*) { helpScreenClicked(); });
    helpScreen->setPosition(512, 300);
    helpMenu = fen::Menu::create({helpScreen});
    // It covers the room, so it is asked before the object buttons underneath.
    helpMenu->setTouchPriority(fen::Menu::kDefaultPriority - 1);
    helpMenu->setVisible(false);
    addChild(helpMenu, 100);
}

// Any value but kGirl is drawn as the boy. The body has to exist before the outfit is put on,
// because dress hangs the pieces on it.
void MainRoom::plotCharacter() {
    const int playerChar =
        core::GameManager::sharedGameManager()->playerChar == shared::avatar::kGirl
            ? shared::avatar::kGirl
            : shared::avatar::kBoy;
    body = fen::Sprite::create(shared::avatar::bodyPicture(playerChar));
    const fen::Size size = body->contentSize();
    if (playerChar == shared::avatar::kGirl) {
        body->setPosition(146.05f, 214);
        // The body itself is invisible; a copy above the clothes keeps the arms in front.
        body->setOpacity(0);
        auto front = fen::Sprite::create(shared::avatar::bodyPicture(playerChar));
        front->setPosition(size.width / 2, size.height / 2);
        body->addChild(front, 10);
        shared::avatar::addHead(*body, playerChar);
        auto lower = fen::Sprite::create(shared::avatar::girlLowerPicture());
        lower->setPosition(size.width / 2 + kGirlLowerOffset.x,
                           size.height / 2 + kGirlLowerOffset.y);
        body->addChild(lower, 0);
    } else {
        body->setPosition(143.5f, 202);
        shared::avatar::addHead(*body, playerChar);
    }
    // The scale applies to the children as well, so on screen the boy's top sits 52 * 0.76 = 39.52
    // above the body's centre.
    body->setScale(kFigureScale);
    addChild(body, 5);

    const shared::avatar::Outfit outfit = shared::avatar::confirmedOutfit(playerChar);
    assignCloth_bot(outfit.bot);
    assignCloth_top(outfit.top);
    assignCloth_shoe(outfit.shoe);
}

void MainRoom::assignCloth_top(int n) {
    dress(static_cast<int>(Piece::Top), n);
}
void MainRoom::assignCloth_bot(int n) {
    dress(static_cast<int>(Piece::Bot), n);
}
void MainRoom::assignCloth_shoe(int n) {
    dress(static_cast<int>(Piece::Shoe), n);
}

void MainRoom::dress(int piece, int n) {
    // After removeAll there is no body left to dress, and the call does nothing.
    if (!body) return;
    const int playerChar =
        core::GameManager::sharedGameManager()->playerChar == shared::avatar::kGirl
            ? shared::avatar::kGirl
            : shared::avatar::kBoy;
    auto& slot = worn[static_cast<size_t>(piece)];
    if (slot) slot->removeFromParent();
    const Placement& p = (playerChar == shared::avatar::kGirl ? kGirlWorn : kBoyWorn)[piece];
    slot =
        fen::Sprite::create(shared::avatar::wornPicture(playerChar, static_cast<Piece>(piece), n));
    const fen::Size size = body->contentSize();
    slot->setPosition(size.width / 2 + p.offset.x, size.height / 2 + p.offset.y);
    body->addChild(slot, p.z);
}

// The pieces go in at 0, below the figure at 5 and the buttons at 10, so the help button stays in
// reach. closeBtn is hidden until gotohelp brings it back.
void MainRoom::plotIntro() {
    blurRoom = fen::Sprite::create("Room_Assets/Bgs/UNISEX_blurScreen.png");
    blurRoom->setPosition(512, 300);
    addChild(blurRoom, 0);
    darkPatch = fen::Sprite::create("black_patch_small.PNG");
    darkPatch->setPosition(512, 300);
    darkPatch->setScaleX(150);
    darkPatch->setScaleY(60);
    darkPatch->setOpacity(70);
    addChild(darkPatch, 0);
    speechBubble = fen::Sprite::create("Room_Assets/room_IntroSpeech.png");
    speechBubble->setPosition(432, 450);
    addChild(speechBubble, 0);
    closeBtn->setVisible(false);
}

void MainRoom::removeIntro() {
    // Going over the addresses lets reset clear the members themselves, which introShown reads;
    // copies would leave them set. Pieces that are already null are skipped.
    for (auto* piece : {&blurRoom, &darkPatch, &speechBubble}) {
        if (*piece) (*piece)->removeFromParent();
        piece->reset();
    }
}

// --- the objects ---------------------------------------------------------------------

void MainRoom::gotoTv() {
    stopGlow();
    if (!helpOpened) return;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    shared::playButtonSound();
    // Three ways on: the group choice if it is enabled, else the pre-test if this user has not yet
    // taken it in this group, else the game selection.
    if (gm->groupSelectOn) {
        core::routes::replaceWith("Select_TV");
    } else if (!core::keys::preTestTaken(gm->curUserId, gm->groupId).get()) {
        // Stored before the route change, so that PreTest can find it when it starts.
        gm->testType = 1;
        gm->gotoFlurry("ENTER_PRETEST");
        core::routes::replaceWith("PreTest");
    } else {
        gm->gotoFlurry("ENTER_GAME_SELECTION");
        core::routes::replaceWith("TVScreen");
    }
}

void MainRoom::gotoAchievement() {
    stopGlow();
    if (!helpOpened) return;
    shared::playButtonSound();
    core::GameManager::sharedGameManager()->gotoFlurry("ENTER_ACHIEVEMENT");
    core::routes::replaceWith("Achivements");
}

void MainRoom::gotoSettings() {
    stopGlow();
    if (!helpOpened) return;
    shared::playButtonSound();
    core::GameManager::sharedGameManager()->gotoFlurry("ENTER_SETTING");
    core::routes::replaceWith("SettingScreen");
}

void MainRoom::gotoCustom() {
    stopGlow();
    if (!helpOpened) return;
    shared::playButtonSound();
    core::GameManager::sharedGameManager()->gotoFlurry("ENTER_CUSTOMIZATION");
    core::routes::replaceWith("CustomScreen");
}

void MainRoom::gotoLeaderBoard() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    // A build that lets the player choose the group has no leaderboard in the room.
    if (gm->groupSelectOn) return;
    // The group check comes before this call, so a touch that is ignored there leaves the glow
    // running.
    stopGlow();
    if (!helpOpened) return;
    shared::playButtonSound();
    gm->leaderboardTab = 0;
    gm->gotoFlurry("ENTER_LEADERBOARD");
    core::routes::replaceWith("Leaderboard");
}

void MainRoom::logOut() {
    stopGlow();
    core::GameManager* gm = core::GameManager::sharedGameManager();
    gm->gotoFlurry("EXIT_ROOM");
    // The intro hides this button, but gotohelp shows it again before the help page has been
    // closed for the first time, so the flag still has to be checked.
    if (!helpOpened) return;
    shared::playButtonSound();
    gm->isLogout = true;
    core::routes::replaceWith("LogoutWarn");
}

// --- introduction and help -----------------------------------------------------------

void MainRoom::gotohelp() {
    stopGlow();
    shared::playButtonSound();
    closeBtn->setVisible(false);
    if (!helpOpened) removeIntro();
    helpMenu->setVisible(true);
    closeBtn->setVisible(true);
    core::GameManager::sharedGameManager()->gotoFlurry("ENTER_HELP");
}

void MainRoom::helpScreenClicked() {
    // On the first closing the flag goes up in memory, which unlocks the objects, and is flushed
    // at once so that the intro does not come back with the next room. Later closings just hide
    // the page.
    if (!helpOpened) {
        core::GameManager* gm = core::GameManager::sharedGameManager();
        shared::playButtonSound();
        helpOpened = true;
        core::keys::helpOpened(gm->curUserId).set(true);
        core::keys::tutorialClicked(gm->curUserId, gm->groupId).set(true);
        core::keys::flush();
        startGlow();
    }
    helpMenu->setVisible(false);
}

// --- glow ----------------------------------------------------------------------------

void MainRoom::startGlow() {
    // Draws 1 to 5, then advanceGlow moves on by one, so a draw of 5 lights object 1 first.
    glowIndex = static_cast<int>(fen::lrand48() % 5) + 1;
    advanceGlow();
    schedule(&MainRoom::glowTick, kGlowInterval);
}

void MainRoom::stopGlow() {
    // A handler stops the glow and removeAll asks for it again on leaving; the second call ends
    // here, before it touches a sprite.
    if (!isGlowRunning()) return;
    unschedule(&MainRoom::glowTick);
    // A glow frozen half-way would look like a stuck highlight.
    glowSprites[static_cast<size_t>(glowIndex - 1)]->setOpacity(0);
}

bool MainRoom::isGlowRunning() const {
    return isScheduled(fen::memberKey(&MainRoom::glowTick));
}

// Needs the glow sprites, so it must not be called after removeAll.
int MainRoom::currentGlowOpacity() const {
    return glowSprites[static_cast<size_t>(glowIndex - 1)]->opacity();
}

// Darkens the old object before the index moves, wraps from 5 to 1 and starts the next object from
// 0 with a fresh pulse count.
void MainRoom::advanceGlow() {
    glowSprites[static_cast<size_t>(glowIndex - 1)]->setOpacity(0);
    glowIndex = glowIndex % 5 + 1;
    glowPulses = 0;
    glowOpacity = 0;
    glowSprites[static_cast<size_t>(glowIndex - 1)]->setColor(fen::colors::white);
}

// A triangle wave in steps of 6. The opacity rises to 252; since 258 would pass 255, the direction
// turns and that tick gives 246. It falls to 6, where 0 would come next, and turns again: to 12
// for the second pulse, or through advanceGlow to 6 on the next object. The opacity thus stays
// between 6 and 252 and fits the byte.
void MainRoom::glowTick(float) {
    const float v = glowOpacity + kGlowStepSize * glowStep;
    if (glowStep == -1 && v <= 0) {
        glowStep = 1;
        // An object holds the glow for 42 + 41 ticks in its first pulse and 41 + 41 in its second,
        // 165 in all.
        if (++glowPulses == kPulsesPerObject) advanceGlow();
    } else if (glowStep == 1 && v >= 255) {
        glowStep = -1;
    }
    glowOpacity += kGlowStepSize * glowStep;
    glowSprites[static_cast<size_t>(glowIndex - 1)]->setOpacity(
        static_cast<uint8_t>(static_cast<int>(glowOpacity) % 256));
}

// --- leaving -------------------------------------------------------------------------

void MainRoom::onExit() {
    fen::Layer::onExit();
    removeAll();
}

// stopGlow has to come first, as it dims a sprite that the resets below let go. The pointers are
// dropped along with the children, since a sprite still held here would keep its picture in use
// when the purge runs.
void MainRoom::removeAll() {
    stopGlow();
    removeAllChildren(true);
    roomBg.reset();
    helpBtn.reset();
    closeBtn.reset();
    helpScreen.reset();
    helpMenu.reset();
    blurRoom.reset();
    darkPatch.reset();
    speechBubble.reset();
    body.reset();
    for (auto& w : worn) w.reset();
    for (auto& g : glowSprites) g.reset();
    // The room's pictures and the head sheet are large; whatever comes next loads its own.
    shared::purgeUnusedPicturesAfterFrame();
}

}  // namespace fen::hub
