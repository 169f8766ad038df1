/*
 * Shows how a round ended and leads on to the report card. create() runs init(), which fits the
 * layer to the game's orientation, draws the panel and then fills in title, sentence and button.
 * The medal line is worked out first and kept in medalMsg, because the sentence functions insert
 * it into resultText. The medal is only graded and described here, not stored; the one thing this
 * screen saves is the pair of ad flags for a gold medal.
 */
#include "progress/result_screen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "progress/medal_rules.h"
#include "progress/progress_scenes.h"
#include "shared/buttons.h"

namespace fen::progress {
namespace {

const char* const kPanel = "Menu/menu_vertical_base.png";
const char* const kLine = "Menu/menu_Potrait_line.png";
const char* const kNextOff = "Menu/menu_smallbutton_offstate.png";
const char* const kNextOn = "Menu/menu_smallbutton_onstate.png";

struct Sentences {
    const char* won;
    const char* lost;
    const char* finished;
};

// Indexed by game ID. Every format takes the medal line; the finished sentences of games 6
// and 7 take the score before it.
// The panel is light: title and sentence are drawn in the art's dark ink.
constexpr Color3 kInk{42, 37, 102};

// Row 0 serves game IDs outside 1 to 8 and shows the medal line alone. A new format must keep the
// arguments its getter passes: the medal line as %s, and in the finished column of games 6 and 7 a
// %d for the score ahead of it.
constexpr Sentences kSentences[9] = {
    {"%s", "%s", "%s"},
    {"Victory is yours!\n %s", "Better luck next time!\n %s", "Victory is yours!\n %s"},
    {"You have saved your friend!\n %s",
     "Your friend is still in danger.Try to save her again!\n %s",
     "You have saved your friend!\n %s"},
    {"You have saved Earth from invasion!\n %s", "Earth station has been captured!\n %s",
     "You have saved Earth from invasion!\n %s"},
    {"Congratulations! You have successfully prevented the barrier's construction!\n %s",
     "The citizens of earth are trapped. Try harder next time!\n %s",
     "You have successfully stopped the complete construction of the wall!\n %s"},
    {"You have staged an amazing escape!\n %s", "Better luck next time!\n %s",
     "You have staged an amazing escape!\n %s"},
    {"You have made the earth shop a profit!\n %s", "Earth shop has again suffered loses!\n %s",
     "You have made the earth shop a profit of %d!\n %s"},
    {"Great work!\n %s", "Better luck next time!\n %s", "Your score is %d\n %s"},
    {"Your team has reached first. Now you can ride back home safely!\n %s",
     "The unfriendly aliens got you!\n %s",
     "Your team has reached first. Now you can ride back home safely!\n %s"},
};

// Keeps the index inside the table: ID 8 reads row 8, while 0, 9 or a negative ID reads row 0.
const Sentences& sentencesOf(int gameId) {
    return kSentences[gameId >= 1 && gameId <= 8 ? gameId : 0];
}

// Must agree with the table: a game listed here needs %d before %s in its finished sentence, and
// the others must not have it. A mismatch would make snprintf read an argument of the wrong type.
bool takesScore(int gameId) {
    return gameId == 6 || gameId == 7;
}

// Every format comes from the table above, with the arguments its row names.
template <size_t N, class... A>
const char* fill(char (&buffer)[N], const char* format, A... args) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // N comes from the array itself, so a sentence too long for the buffer is cut and still
    // terminated.
    std::snprintf(buffer, N, format, args...);
#pragma GCC diagnostic pop
    return buffer;
}

}  // namespace

std::shared_ptr<ResultScreen> ResultScreen::create() {
    auto layer = Node::make<ResultScreen>();
    layer->init();
    return layer;
}

void ResultScreen::init() {
    setClassName(kClassName);
    initMenu();
}

void ResultScreen::initMenu() {
    const Size win = Director::instance().winSize();
    winWidth = win.width;
    winHeight = win.height;
    isPortrait = core::GameManager::sharedGameManager()->isPortraitGame;
    if (isPortrait) {
        setAnchorPoint({0, 0});
        setPosition(winWidth, 0);
        setRotation(-90);
        // The turned layer measures its width along the window's height: 1024 by 600 becomes 600
        // by 1024. The drawing steps below centre on these values, so the swap comes before them.
        // A landscape game keeps the window's own size and is not turned.
        std::swap(winWidth, winHeight);
    }
    plotScreen();
    plotScreen_HS();
}

void ResultScreen::plotScreen() {
    Audio::shared().stopMusic();
    placePicture(*this, core::GameManager::sharedGameManager()->getBgPath(), winWidth / 2,
                 winHeight / 2);
    panel = placePicture(*this, kPanel, winWidth / 2, winHeight / 2);
    // The line hangs 100 below the panel's top edge: a panel 400 high puts it 200 - 100 = 100
    // above the centre. The panel has to exist first, as its height is read here.
    line = placePicture(*this, kLine, winWidth / 2,
                        winHeight / 2 + panel->contentSize().height / 2 - 100);
    // Left empty until plotScreen_HS() knows the outcome.
    titleLabel = Label::create("", "Arial", 28);
    titleLabel->setColor(kInk);
    titleLabel->setPosition(line->positionX(), line->positionY() + 20);
    addChild(titleLabel, 1);
}

// Has to run before the sentence functions, which copy medalMsg into their text. The stored medal
// is read while it is still the one from before this round, because awarding happens later on the
// report card; that lets medalLine() be given both the round and the earlier medal.
void ResultScreen::checkForMedals() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    const medals::Round round = medals::currentRound();
    medal = medals::gradeOf(round);
    const int stored = core::keys::medal(gm->curUserId, gm->groupId, gm->gameId).get();
    if (medal == medals::kGold) {
        const auto once = core::keys::showAdOnce(gm->groupId, gm->gameId);
        // The first gold in this group and game raises showAd and sets the once flag with it.
        // Later golds find the once flag set and leave showAd alone, even if it has been cleared
        // in between.
        if (!once.get()) {
            once.set(true);
            core::keys::showAd(gm->groupId, gm->gameId).set(true);
            core::keys::flush();
        }
    }
    if (gm->gameResult == 0) fen::log("prefs->getIntegerForKey(strKey,0)---------->>>> %d", stored);
    // The string returned by medalLine() is a temporary, so its text is copied into the member
    // here, cut to 99 bytes if longer.
    std::snprintf(medalMsg, sizeof medalMsg, "%s", medals::medalLine(round, stored).c_str());
}

// This and the two functions below write to the same buffer, so a pointer from an earlier call
// shows the newest sentence.
const char* ResultScreen::getResultText_Win() {
    return fill(resultText, sentencesOf(core::GameManager::sharedGameManager()->gameId).won,
                medalMsg);
}

const char* ResultScreen::getResultText_Loose() {
    return fill(resultText, sentencesOf(core::GameManager::sharedGameManager()->gameId).lost,
                medalMsg);
}

const char* ResultScreen::getResultText_Draw() {
    const core::GameManager* gm = core::GameManager::sharedGameManager();
    const char* format = sentencesOf(gm->gameId).finished;
    return takesScore(gm->gameId) ? fill(resultText, format, gm->gameScore, medalMsg)
                                  : fill(resultText, format, medalMsg);
}

// Outcome 1 is a win and 2 is finished; every other value, 0 included, is shown and logged as a
// loss. The event name carries the game slot, whereas the sentence is chosen by game ID: a win in
// slot 3 gives GAME_WIN_3.
void ResultScreen::plotScreen_HS() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    checkForMedals();
    char eventName[32];
    const char* title = nullptr;
    const char* text = nullptr;
    if (gm->gameResult == 1) {
        title = "YOU WIN";
        text = getResultText_Win();
        std::snprintf(eventName, sizeof eventName, "GAME_WIN_%d", gm->gameSlot);
    } else if (gm->gameResult == 2) {
        title = "FINISHED";
        text = getResultText_Draw();
        std::snprintf(eventName, sizeof eventName, "GAME_FINISH_%d", gm->gameSlot);
    } else {
        title = "SORRY, TRY AGAIN";
        text = getResultText_Loose();
        std::snprintf(eventName, sizeof eventName, "GAME_LOST_%d", gm->gameSlot);
    }
    titleLabel->setString(title);
    resultLabel = Label::create(text, "Arial", 23, {350, 160}, HAlign::Center);
    resultLabel->setColor(kInk);
    resultLabel->setPosition(panel->positionX(), panel->positionY() - 5);
    addChild(resultLabel, 1);

    gm->gotoFlurry(eventName);

    nextBtn = MenuItemImage::create(kNextOff, kNextOn, [this](MenuItem*) {
        shared::playButtonSound();
        gotoIngame();
    });
    nextBtn->setPosition(panel->positionX(), panel->positionY() - 100);
    nextLabel = Label::create("NEXT", "Arial", 22);
    nextLabel->setColor(colors::black);
    const Size size = nextBtn->contentSize();
    // The label is a child of the button, so half the button's own size is its centre, wherever
    // the button stands on the panel.
    nextLabel->setPosition(size.width / 2, size.height / 2);
    nextBtn->addChild(nextLabel, 1);
    menu = Menu::create({nextBtn});
    menu->setPosition(0, 0);
    addChild(menu, 2);
}

// Relies on nextBtn, which init() has created before create() returns the screen.
void ResultScreen::gotoIngame() {
    // The report card appends the attempt when it opens: a second press before the scene
    // changes must not open (and append) it twice.
    if (!nextBtn->isEnabled()) return;
    nextBtn->setEnabled(false);
    core::routes::replaceWith("PerformanceScreen");
}

}  // namespace fen::progress
