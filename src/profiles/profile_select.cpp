/*
 * Builds the profile list from the store and leads from it to loading, creating or quitting. While
 * the screen is built, loadProfiles scans the group's user IDs, writes the live ones into the
 * manager's liveUserIds and puts their names on the slot buttons; plotBtns then shows as many
 * slots as were filled. A tap turns its slot number back into a user ID through that same array,
 * so button order and array order must stay in step. Each way out sets what the next screen reads
 * from the manager before replacing the scene.
 */
#include "profiles/profile_select.h"

#include <string>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/text/label.h"
#include "profiles/create_user_new.h"
#include "profiles/load_profile.h"
#include "profiles/logout_warn.h"
#include "profiles/profile_scenes.h"
#include "shared/buttons.h"

namespace fen::profiles {
namespace {
const char* const kPanel = "Room_Assets/Popup_base1.png";
const char* const kTitle = "B-C_Login Art/Login_choose_profile.png";
const char* const kSlotHolder = "B-C_Login Art/Login_user_holder.png";
const char* const kCrossIdle = "B-C_Login Art/Login_cross button_IDLE.png";
const char* const kCrossOn = "B-C_Login Art/Login_cross button_onstate.png";
const char* const kCreate = "B-C_Login Art/Login_create.png";
const char* const kCreateOn = "B-C_Login Art/Login_create_onstate.png";
const char* const kMenuMusic = "Sounds/Menu_Bg.mp3";
}  // namespace

std::shared_ptr<ProfileSelect> ProfileSelect::create() {
    auto layer = Node::make<ProfileSelect>();
    layer->init();
    return layer;
}

void ProfileSelect::init() {
    setClassName(kClassName);
    core::GameManager::sharedGameManager()->isNewProfile = false;
    plotScreen();
    plotBtns();
}

void ProfileSelect::plotScreen() {
    plotBackdrop(*this, kPanel);
    auto title = Sprite::create(kTitle);
    title->setPosition(281.45f, 443.0f);
    addChild(title, depth::kPicture);

    core::GameManager* gm = core::GameManager::sharedGameManager();
    // The flag is kept in the manager, not in this layer, so returning here from another profile
    // screen does not start the track again.
    if (!gm->menuMusicOn) {
        Audio::shared().playMusic(kMenuMusic, true);
        gm->menuMusicOn = true;
    }
}

void ProfileSelect::plotBtns() {
    using Handler = void (ProfileSelect::*)();
    static constexpr Handler kSlotHandlers[kSlots] = {
        &ProfileSelect::profileSelected_1, &ProfileSelect::profileSelected_2,
        &ProfileSelect::profileSelected_3, &ProfileSelect::profileSelected_4,
        &ProfileSelect::profileSelected_5, &ProfileSelect::profileSelected_6,
        &ProfileSelect::profileSelected_7, &ProfileSelect::profileSelected_8,
        &ProfileSelect::profileSelected_9, &ProfileSelect::profileSelected_10};
    for (int k = 0; k < kSlots; ++k) {
        const Handler handler = kSlotHandlers[k];
        // The handler is copied into the lambda, so each button keeps its own slot's method after
        // the loop has moved on.
        slotBtns_[static_cast<size_t>(k)] =
            shared::makeButton(kSlotHolder, kSlotHolder, kSlotPositions[k].x, kSlotPositions[k].y,
                               [this, handler] { (this->*handler)(); });
    }

    // This has to run after the loop above, since it adds name labels to those buttons, and before
    // the menus below, which depend on liveCount_.
    loadProfiles();

    if (liveCount_ > 0) {
        auto slots = Menu::create();
        // Buttons past liveCount_ are never added to a menu, so empty slots are neither drawn nor
        // tappable.
        for (int k = 0; k < liveCount_; ++k) slots->addItem(slotBtns_[static_cast<size_t>(k)]);
        slots->setPosition(0, 0);
        addChild(slots, depth::kButtons);
    }

    auto close = Menu::create(
        {shared::makeButton(kCrossIdle, kCrossOn, 830, 430, [this] { exitUser_func(); })});
    close->setPosition(0, 0);
    addChild(close, depth::kButtons);

    // With 7 live profiles the button is there, with 8 it is not. The last two slots fill only
    // when the store already holds more than that limit.
    if (liveCount_ < kMaxLiveProfiles) {
        auto createMenu = Menu::create(
            {shared::makeButton(kCreate, kCreateOn, 830, 366, [this] { createUser_func(); })});
        createMenu->setPosition(0, 0);
        addChild(createMenu, depth::kButtons);
    }
}

void ProfileSelect::loadProfiles() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    const int group = gm->groupId;
    gm->noOfUsers = core::keys::noOfUsers(group).get();
    // IDs are handed out one at a time: a count past any real number of profiles (or below
    // zero) is damage. The profiles that exist are still found, and the count is set to the
    // highest of them so that new ones neither collide nor overflow.
    if (gm->noOfUsers < 0 || gm->noOfUsers > core::keys::kMostProfileIds) {
        fen::log("PROFILES: %s holds %d, not a number of profiles; using the profiles found",
                 core::keys::noOfUsers(group).name().c_str(), gm->noOfUsers);
        // The scan runs upward, so the last hit is the highest. A name counts even without the
        // live flag: with 1 and 4 live and a deleted but named 6, the result is 6, which keeps
        // that ID from being given to someone else.
        int highest = 0;
        for (int u = 1; u <= core::keys::kMostProfileIds; ++u)
            if (core::keys::userLive(u, group).get() ||
                !core::keys::userName(u, group).get().empty())
                highest = u;
        gm->noOfUsers = highest;
        core::keys::noOfUsers(group).set(highest);
    }
    // Every entry is cleared, so that IDs from an earlier, longer list do not linger behind the
    // new ones.
    for (int& id : gm->liveUserIds) id = 0;
    liveCount_ = 0;
    // Only ten slots exist; a store holding more live profiles than that lists the first ten.
    for (int u = 1; u <= gm->noOfUsers && liveCount_ < kSlots; ++u) {
        // Deleted profiles leave no gap: with IDs 1, 3 and 4 live, slots 1, 2 and 3 open them in
        // that order.
        if (!core::keys::userLive(u, group).get()) continue;
        gm->liveUserIds[liveCount_] = u;
        auto& button = slotBtns_[static_cast<size_t>(liveCount_)];
        auto name = Label::create(core::keys::userName(u, group).get(), "Arial", 20);
        name->setColor(colors::black);
        const Size holder = button->contentSize();
        name->setPosition(holder.width * 0.5f, holder.height * 0.5f);
        // Nine wide letters outgrow the slot and touch its neighbours; shrink only those.
        const float room = holder.width - 12.0f;
        // A holder 140 wide leaves room for 128; a name 160 wide is then scaled by 0.8, while one
        // of 128 or less keeps its size.
        const float width = name->contentSizeNow().width;
        if (width > room) name->setScale(room / width);
        button->addChild(name, 1);
        ++liveCount_;
    }
}

void ProfileSelect::profileSelected(int slot) {
    // Slots count from 1 and liveUserIds from 0, so slot 3 reads entry 2. A number outside the
    // filled slots is ignored.
    if (slot < 1 || slot > liveCount_) return;
    core::GameManager* gm = core::GameManager::sharedGameManager();
    // The user ID is set before LoadProfile is made, because that screen looks up the name and the
    // password rule for the current user while it is being built.
    gm->setUserId(gm->liveUserIds[slot - 1]);
    gm->assignPlayerDresses();
    Director::instance().replaceScene(sceneWith<LoadProfile>());
}

void ProfileSelect::createUser_func() {
    // In dashboard mode a profile belongs to an account: signing in (or making a new account
    // from the sign-in page) is the way to a new one.
    if (core::GameManager::sharedGameManager()->dashboardEnabled &&
        core::routes::replaceWith("LoginPage"))
        return;
    Director::instance().replaceScene(sceneWith<CreateUser_New>());
}

void ProfileSelect::exitUser_func() {
    removeAllChildren(true);
    // Cleared before LogoutWarn is made: it picks its title from this flag, and its answers follow
    // it too, so Yes ends the application and No comes back here.
    core::GameManager::sharedGameManager()->isLogout = false;
    Director::instance().replaceScene(sceneWith<LogoutWarn>());
}

}  // namespace fen::profiles
