/*
 * Shows ten achievements as two rows of five icons and explains the one that is touched. init
 * first takes a snapshot of what has been earned from the stored keys, then draws the room, the
 * back button and the icons, whose pictures depend on that snapshot. Achievements 3 to 8 belong to
 * the group's three games and find theirs through gameOf. A touch is matched against icons_, where
 * the position gives the achievement number, and opens or rewords a single info bar; a touch
 * beside the icons closes it.
 */
#include "progress/achivements.h"

#include <cstdio>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/action/actions_interval.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/ui/menu.h"
#include "progress/progress_scenes.h"
#include "shared/buttons.h"

namespace fen::progress {
namespace {

const char* const kInactive = "Room_Assets/Achievements_Assets/achive_medal_inactive.png";
const char* const kBar = "Room_Assets/Achievements_Assets/achive_bar.png";

// The icons lie between the full background at -1 and the framed room at 2; the back button and
// the info bar lie above both.
constexpr int kIconDepth = 0, kBoxDepth = 2, kTopDepth = 100;

struct Titles {
    const char* gold;
    const char* flawless;
};

// Indexed by game ID.
constexpr Titles kTitles[9] = {
    {"", ""},
    {"BRUSHBACK PITCHER", "BAZOOKA ARM"},
    {"BRAVE", "DAREDEVIL"},
    {"DEAD ON", "INTRUDER DECIMATOR"},
    {"WRECKING EXPERT", "MASTER THRASHER"},
    {"QUICK FINGERS", "INGENIOUS"},
    {"SPEEDY BRAIN", "MONEY MAKER"},
    {"SKILLED PRESERVER", "HAZARD EXPERT"},
    {"AVIATOR", "ACE PILOT"},
};

// Entry 0 of kTitles is a blank filler, so game IDs can index the table directly. The 0 that
// gameOf returns for an achievement without a game is turned away here and ends as an empty title.
bool validGame(int id) {
    return id >= 1 && id <= 8;
}

// Achievements 3-8 come in pairs per slot: gold, then flawless.
bool isGoldAchievement(int n) {
    return n == 3 || n == 5 || n == 7;
}

}  // namespace

std::shared_ptr<Achivements> Achivements::create() {
    auto layer = Node::make<Achivements>();
    layer->init();
    return layer;
}

const char* Achivements::getIconName_Gold(int gameId) {
    return validGame(gameId) ? kTitles[gameId].gold : "";
}

const char* Achivements::getIconName_Flawless(int gameId) {
    return validGame(gameId) ? kTitles[gameId].flawless : "";
}

int Achivements::gameOf(int n) const {
    if (n < 3 || n > 8) return 0;
    // The integer division maps each pair to one slot: 3 and 4 give 0, 5 and 6 give 1, 7 and 8
    // give 2.
    return core::GameManager::sharedGameManager()->groupGames[(n - 3) / 2];
}

void Achivements::init() {
    setClassName(kClassName);
    // The flags must be filled before plotScreen, since addMedals chooses each picture by
    // isEarned. They are not read again later, so a change in the stored keys shows only on a
    // newly created screen.
    initStatesFlag();
    setTouchEnabled(true, 0, true);
    plotScreen();
}

void Achivements::initStatesFlag() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    const int user = gm->curUserId, group = gm->groupId;
    flags_[0] = core::keys::tutorialClicked(user, group).get();
    flags_[1] = core::keys::preTestDone(user, group).get();
    for (int n = 3; n <= 8; ++n) {
        const int game = gameOf(n);
        // Achievement n is kept at index n - 1. A gold one needs the stored medal to be exactly 3,
        // the highest grade; a flawless one has its own key, set to 1.
        flags_[static_cast<size_t>(n - 1)] =
            isGoldAchievement(n) ? core::keys::medal(user, group, game).get() == 3
                                 : core::keys::flawless(user, group, game).get() == 1;
    }
    // Indexes 2, 4 and 6 are achievements 3, 5 and 7, the three gold ones, so this has to come
    // after the loop that fills them.
    flags_[8] = flags_[2] && flags_[4] && flags_[6];
    flags_[9] = core::keys::postTestDone(user, group).get();
}

std::string Achivements::getInfo(int n) const {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    char text[200];
    switch (n) {
        case 1:
            return "NAVIGATOR\n\nView the help screen";
        case 2:
            return "QUALIFIED\n\nComplete the pretest";
        case 3:
        case 5:
        case 7:
            std::snprintf(text, sizeof text, "%s\n\nEarn a gold medal in %s",
                          getIconName_Gold(gameOf(n)), gm->getGameName(gameOf(n)));
            // The return copies the buffer into a string before the buffer goes out of scope;
            // snprintf has cut the text at 199 characters if it was longer.
            return text;
        case 4:
        case 6:
            std::snprintf(text, sizeof text, "%s\n\nAnswer all questions correctly in %s",
                          getIconName_Flawless(gameOf(n)), gm->getGameName(gameOf(n)));
            return text;
        // This is the flawless achievement of the group's third game. A slot 3 round counts as
        // flawless only with a gold score on top of the right answers, hence the second condition
        // in the text.
        case 8:
            std::snprintf(text, sizeof text,
                          "%s\n\nAnswer all questions correctly & get a gold medal in %s",
                          getIconName_Flawless(gameOf(n)), gm->getGameName(gameOf(n)));
            return text;
        case 9:
            return "GAME FEVER\n\nEarn Gold Medals in all games";
        case 10:
            return gm->playerChar == 1
                       ? "MR. PERFECT\n\nAnswer all questions correctly in Post Test"
                       : "MS. PERFECT\n\nAnswer all questions correctly in Post Test";
        default:
            return "";
    }
}

std::string Achivements::getMedalImage(int n) const {
    switch (n) {
        case 1:
            return "Room_Assets/Achievements_Assets/AchivementIcons/Navigator.png";
        case 2:
            return "Room_Assets/Achievements_Assets/AchivementIcons/Pretest.png";
        case 9:
            return "Room_Assets/Achievements_Assets/AchivementIcons/Fever.png";
        case 10:
            return "Room_Assets/Achievements_Assets/AchivementIcons/Posttest.png";
        default:
            break;
    }
    // Numbers outside 1 to 10 get the inactive medal, so only 3 to 8, which have a game, go on to
    // build a path.
    if (n < 3 || n > 8) return kInactive;
    char path[96];
    if (isGoldAchievement(n))
        std::snprintf(path, sizeof path,
                      "Room_Assets/Achievements_Assets/AchivementIcons/Icon_Gold_%d.png",
                      gameOf(n));
    else
        std::snprintf(path, sizeof path,
                      "Room_Assets/Achievements_Assets/AchivementIcons/Icon_Flawless_%d.png",
                      gameOf(n));
    return path;
}

void Achivements::plotScreen() {
    const bool boy = core::GameManager::sharedGameManager()->playerChar == 1;
    placePicture(*this,
                 boy ? "Room_Assets/Bgs/achive_01_boy_6octwithbox.png"
                     : "Room_Assets/Bgs/achive_01_grl_6octwithbox.png",
                 512, 300, -1);
    // The room with the icons' window cut out lies over the icons, so they slide in from
    // behind its frame.
    placePicture(
        *this,
        boy ? "Room_Assets/Bgs/achive_01_boy_6oct.png" : "Room_Assets/Bgs/achive_01_grl_6oct.png",
        512, 300, kBoxDepth);
    plotBtns();
    addMedals();
}

void Achivements::plotBtns() {
    auto menu = Menu::create(
        {shared::makeButton(kBackIdle, kBackOver, 65.5f, 560, [this] { gotoMainRoom(); })});
    menu->setPosition(0, 0);
    addChild(menu, kTopDepth);
}

void Achivements::addMedals() {
    float x = 300, y = 410;
    const float gap = -5;
    for (int n = 1; n <= kAchievements; ++n) {
        const std::string picture = isEarned(n) ? getMedalImage(n) : kInactive;
        // The place within the row, counted from 1: achievement 7 is step 2 of the second row.
        const int step = n <= kPerRow ? n : n - kPerRow;
        // Icons start to the right of their place, farther out and with a longer slide at each
        // step. Step 1 covers 500 points in 0.3 seconds and step 5 covers 900 in 1.5, so a row
        // settles from left to right.
        auto icon = placePicture(*this, picture, x + 400 + 100.0f * static_cast<float>(step), y,
                                 kIconDepth);
        icon->runAction(MoveTo::create(0.3f * static_cast<float>(step), {x, y}));
        // The order of insertion is what onTouchBegan turns back into an achievement number. The
        // raw pointers hold because the icons remain children of this layer.
        icons_.push_back(icon.get());
        // The next place depends on the width of this icon, less an overlap of 5: an icon 100 wide
        // moves x from 300 to 395.
        x += icon->contentSize().width + gap;
        if (n == kPerRow) {
            y = 284;
            x = 300;
        }
    }
}

bool Achivements::onTouchBegan(const Touch& t) {
    // Bounding boxes are in the layer's coordinates, so the touch is converted to them before the
    // comparison.
    const Vec2 p = convertToNodeSpace(t.location);
    bool hit = false;
    // The search goes on after a hit. Where two neighbours overlap, the text of the higher number
    // is the one left showing.
    for (size_t i = 0; i < icons_.size(); ++i) {
        if (icons_[i]->boundingBox().contains(p)) {
            showInfo(static_cast<int>(i) + 1);
            hit = true;
        }
    }
    if (!hit) hideInfo();
    return true;
}

void Achivements::showInfo(int n) {
    // The bar and its label are made and dropped together, so testing the bar answers for both.
    if (infoBar_) {
        infoLabel_->setString(getInfo(n));
    } else {
        infoBar_ = placePicture(*this, kBar, 512, 122, kTopDepth);
        infoLabel_ = placeLabel(*this, getInfo(n), 20, {622, 90}, HAlign::Center, 512, 123,
                                colors::black, kTopDepth);
    }
    shared::playButtonSound();
}

void Achivements::hideInfo() {
    // Any touch that misses the icons ends up here, so having no bar to remove is an ordinary
    // case.
    if (!infoBar_) return;
    removeChild(infoBar_.get());
    removeChild(infoLabel_.get());
    // The pointers are cleared only after removeChild has used them; a null bar then tells
    // showInfo to build a new pair.
    infoBar_.reset();
    infoLabel_.reset();
}

void Achivements::gotoMainRoom() {
    setTouchEnabled(false);
    core::routes::replaceWith("MainRoom");
}

}  // namespace fen::progress
