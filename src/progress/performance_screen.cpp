/*
 * Builds the report card of a finished round from ReportCardData and settles that round while
 * doing so. create() runs init(), which draws the page, adds the two buttons and plots the rows;
 * plotData() then awards the medal, appends the attempt and reports the round, so merely creating
 * the screen changes stored progress. The counts and the medal stay in the object for its getters.
 * Both buttons leave through leave(), whose flag lets a single press through.
 */
#include "progress/performance_screen.h"

#include <cstdio>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "core/score_report.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/ui/menu.h"
#include "progress/medal_rules.h"
#include "progress/progress_scenes.h"
#include "progress/report_card_data.h"
#include "shared/buttons.h"

namespace fen::progress {
namespace {

const char* const kCard = "PerformanceAssets/performance_Portrat_BG.png";
const char* const kTitle = "PerformanceAssets/performance_Title.png";
const char* const kPlayAgain = "PerformanceAssets/performance_PlayAgain_IDLE.png";
const char* const kPlayAgainOver = "PerformanceAssets/performance_PlayAgain_OVER.png";
const char* const kClose = "B-C_Login Art/Login_cross button_IDLE.png";
const char* const kCloseOn = "B-C_Login Art/Login_cross button_onstate.png";

constexpr Color3 kRed{255, 0, 0};

// Groups whose first game is one of these let the rating prompt be offered; that is every group.
bool firstGameAllowsRating(int gameId) {
    return gameId == 1 || gameId == 3 || gameId == 5 || gameId == 8;
}

}  // namespace

std::shared_ptr<PerformanceScreen> PerformanceScreen::create() {
    auto layer = Node::make<PerformanceScreen>();
    layer->init();
    return layer;
}

// The counters start at zero because plotData() adds to them row by row. skipStory is set on the
// shared game manager, so it outlives this screen.
void PerformanceScreen::init() {
    setClassName(kClassName);
    correctCount = wrongCount = 0;
    core::GameManager::sharedGameManager()->skipStory = true;
    initScreen();
}

void PerformanceScreen::initScreen() {
    // Every report card is a portrait page, whatever the game.
    const Size win = Director::instance().winSize();
    setAnchorPoint({0, 0});
    setPosition(win.width, 0);
    setRotation(-90);
    // The layer is turned a quarter, so the page's width is the window's height: a 1024 by 600
    // window gives a page 600 wide and 1024 high. plotScreen_BG() centres the card with these two
    // values, so they must be set before it runs.
    winWidth = win.height;
    winHeight = win.width;
    isPortrait = core::GameManager::sharedGameManager()->isPortraitGame;
    plotScreen_BG();
    addButton();
    plotData();
    Audio::shared().stopMusic();
}

void PerformanceScreen::plotScreen_BG() {
    auto backdrop =
        placePicture(*this, core::GameManager::sharedGameManager()->getBgPath(), 300, 512);
    // A landscape game's backdrop is turned back so it stands upright on the screen.
    if (!isPortrait) backdrop->setRotation(90);
    placePicture(*this, kCard, winWidth / 2, winHeight / 2, 1);
    placePicture(*this, kTitle, 190, 850, 1);
}

void PerformanceScreen::addButton() {
    auto menu = Menu::create(
        {shared::makeButton(kPlayAgain, kPlayAgainOver, 503, 820, [this] { gotoIngame(); }),
         shared::makeButton(kClose, kCloseOn, 523, 870, [this] { gotoMenu(); })});
    menu->setPosition(0, 0);
    addChild(menu, 3);
}

// Needs the shared game manager to hold the same round as the card, since the rows come from the
// card but score, game and group come from the manager. An empty card draws no rows and leaves the
// three counts at 0, yet the medal, history and report steps still run.
void PerformanceScreen::plotData() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    awardedMedal = 0;
    const ReportCardData* card = ReportCardData::getInstance();
    const int total = card->getTotalRecord();
    std::snprintf(text, sizeof text, "%d", total);
    totalLabel = placeLabel(*this, text, 20, {200, 50}, HAlign::Left, 353, 780, colors::black, 2);
    correctLabel = placeLabel(*this, "0", 20, {200, 50}, HAlign::Left, 473, 780, colors::black, 2);
    wrongLabel = placeLabel(*this, "0", 20, {200, 50}, HAlign::Left, 590, 780, colors::black, 2);

    for (int i = 0; i < total; ++i) {
        // Rows step down by 26 from 710: the first is at 710, the fourth (i = 3) at 632.
        const float y = 710.0f - 26.0f * static_cast<float>(i);
        const bool right = card->getResult(i) == ReportCardData::RESULT_CORRECT;
        const Color3 colour = right ? colors::black : kRed;
        std::snprintf(text, sizeof text, "%d", i + 1);
        placeLabel(*this, text, 17, {200, 50}, HAlign::Center, 115, y, colour, 2);
        placeLabel(*this, card->getDataAt(i, ReportCardData::FIELD_QUESTION), 17, {200, 50},
                   HAlign::Center, 220, y, colour, 2);
        placeLabel(*this, card->getDataAt(i, ReportCardData::FIELD_ANSWER), 17, {200, 50},
                   HAlign::Center, 340, y, colour, 2);
        placeLabel(*this, card->getDataAt(i, ReportCardData::FIELD_GIVEN), 17, {200, 50},
                   HAlign::Center, 470, y, colour, 2);
        // A time-out counts as wrong here, so the two counts add up to the total: 7 right, 2 wrong
        // and 1 timed out show as 7 and 3 of 10.
        if (right)
            ++correctCount;
        else
            ++wrongCount;
        std::snprintf(text, sizeof text, "%d", correctCount);
        correctLabel->setString(text);
        std::snprintf(text, sizeof text, "%d", wrongCount);
        wrongLabel->setString(text);
    }

    {
        // The round's medal, flawless mark and attempt are one commit.
        core::keys::OneCommit round;
        // Kept in the member because reportGameRound() needs it after this block, when the
        // commit's scope has already ended.
        awardedMedal = medals::awardMedal(medals::currentRound());
        fen::log("performance screen -> score----->>>>> %d", gm->gameScore);
        // Every round counts in the history, lost ones too.
        core::keys::appendGameAttempt(gm->groupId, gm->gameId, gm->gameScore, gm->curUserId);
    }
    // Sent only in dashboard mode.
    core::reporting::reportGameRound(awardedMedal);
}

// Nothing in this class sets the flag back to false, so after this call both button handlers
// return at once.
void PerformanceScreen::leave() {
    leaving = true;
    setTouchEnabled(false);
    stopAllActions();
}

void PerformanceScreen::gotoIngame() {
    if (leaving) return;
    leave();
    core::GameManager::sharedGameManager()->showGame();
}

void PerformanceScreen::gotoMenu() {
    if (leaving) return;
    leave();
    core::GameManager* gm = core::GameManager::sharedGameManager();
    // Only the first game of the group decides: 3 raises the group's rating flag, 2 would leave it
    // as it was. The flag is flushed before the scene is replaced.
    if (firstGameAllowsRating(gm->groupGames[0])) {
        core::keys::showRating(gm->groupId).set(true);
        core::keys::flush();
    }
    core::routes::replaceWith("Menu");
}

}  // namespace fen::progress
