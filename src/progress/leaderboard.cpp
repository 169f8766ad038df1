/*
 * Draws one of four leaderboard sections, picked by the game manager's leaderboardTab: 0 is the
 * current user's pretest and posttests, 1 to 3 are the group's games. Pressing a tab stores its
 * number and replaces the scene with a new board, so a board draws a single section and has
 * nothing to clear. For a game, the stored scores of all attempts are collected, ranked by
 * bestAttempts and matched with the names of their players. Both kinds of section set their lines
 * through plotRow.
 */
#include "progress/leaderboard.h"

#include <cstdio>
#include <string>

#include "core/game_manager.h"
#include "core/progress_keys.h"
#include "core/scene_routes.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/ui/menu.h"
#include "progress/progress_scenes.h"
#include "shared/buttons.h"

namespace fen::progress {
namespace {

const char* const kBoard = "Room_Assets/Leaderboard_wireframe_02.png";
const char* const kTabOff = "Room_Assets/leaderboard_btn_off.png";
const char* const kTabOn = "Room_Assets/leaderboard_btn_on.png";

constexpr float kFirstRowY = 425;
constexpr float kRowStep = 38;
constexpr float kRankX = 180, kNameX = 420, kScoreX = 820, kPretestX = 340;
constexpr float kTableFont = 25;

// The order matters for the tabs: the marker of the open section has to lie above the menu that
// holds the tab buttons.
enum Depth { kBoardDepth = 0, kTabDepth = 1, kMarkerDepth = 2, kTextDepth = 3, kBackDepth = 4 };

}  // namespace

std::shared_ptr<Leaderboard> Leaderboard::create() {
    auto layer = Node::make<Leaderboard>();
    layer->init();
    return layer;
}

void Leaderboard::init() {
    setClassName(kClassName);
    plotScreen();
}

void Leaderboard::plotScreen() {
    placePicture(*this, kBoard, 512, 300, kBoardDepth);
    auto menu = Menu::create(
        {shared::makeButton(kBackIdle, kBackOver, 65.5f, 560, [this] { gotoMainRoom(); })});
    menu->setPosition(0, 0);
    addChild(menu, kBackDepth);
    plotSection_btns();

    core::GameManager* gm = core::GameManager::sharedGameManager();
    const int tab = gm->leaderboardTab;
    // Tabs count from 1 and groupGames from 0, so tab 2 shows entry 1. A number outside 1 to 3
    // falls back to the tests.
    if (tab >= 1 && tab <= 3)
        plotScore_game(gm->groupGames[tab - 1], gm->groupId);
    else
        plotScore();
}

void Leaderboard::plotSection_btns() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    // The position in this array is the tab number that gotoTab stores, so it must keep the order
    // of the captions below.
    const std::function<void()> handlers[4] = {[this] { goto_test(); }, [this] { goto_game_1(); },
                                               [this] { goto_game_2(); },
                                               [this] { goto_game_3(); }};
    auto menu = Menu::create();
    menu->setPosition(0, 0);
    float x = 230;
    const float y = 548;
    for (int i = 0; i < 4; ++i) {
        const std::string caption = i == 0 ? "Post Test" : gm->getGameName(gm->groupGames[i - 1]);
        // The handler is copied into the button's callback, since the array ends with this
        // function while the button lives on.
        auto button = MenuItemImage::create(kTabOff, kTabOff, [handler = handlers[i]](MenuItem*) {
            shared::playButtonSound();
            handler();
        });
        button->setPosition(x, y);
        const Size size = button->contentSize();
        // The caption is a child of the button, so its position is counted within the button and
        // not on the screen.
        placeLabel(*button, caption, 20, size, HAlign::Center, size.width / 2, size.height / 2,
                   colors::white);
        menu->addItem(button);
        // The open section gets a second picture over its tab, 8 points higher, with its own black
        // caption in place of the white one underneath.
        if (i == gm->leaderboardTab) {
            auto marker = placePicture(*this, kTabOn, x, y + 8, kMarkerDepth);
            const Size m = marker->contentSize();
            placeLabel(*marker, caption, 20, m, HAlign::Center, m.width / 2, m.height / 2,
                       colors::black);
        }
        // x is a centre, so a full width plus 10 leaves a gap of 10 between tabs of equal width:
        // with tabs 150 wide the centres are 230, 390, 550 and 710.
        x += size.width + 10;
    }
    addChild(menu, kTabDepth);
}

// Makes one pass over the unused rounds for each rank. Scores 300, 500, 500 with a count of 2 give
// {3, 2}: the first pass ends on the last 500, the second on the earlier one. An empty list gives
// an empty result.
std::vector<int> Leaderboard::bestAttempts(const std::vector<int>& scores, int count) {
    std::vector<bool> used(scores.size(), false);
    std::vector<int> chosen;
    for (int rank = 0; rank < count; ++rank) {
        // The best so far starts at 0, so a round below zero never makes the table.
        int best = -1;
        int maxScore = 0;
        for (size_t n = 0; n < scores.size(); ++n) {
            if (used[n]) {
                fen::log("Already In use");
                continue;
            }
            // An equal score replaces the best so far, so the later round ranks higher.
            if (scores[n] >= maxScore) {
                maxScore = scores[n];
                best = static_cast<int>(n);
            }
        }
        // No round left for this rank: the table ends here.
        if (best < 0) break;
        used[static_cast<size_t>(best)] = true;
        // Indexes start at 0 but stored attempts at 1, so the result can be used directly as an
        // attempt number in the keys.
        chosen.push_back(best + 1);
        fen::log("maxIndex 2222 ----> %d", best + 1);
        fen::log("maxAttemptNo[i]--> %d", best + 1);
    }
    return chosen;
}

void Leaderboard::plotRow(int row, const char* rank, const char* name, const char* score,
                          float nameX, bool nameLeft) {
    // Row 0 stands at 425 and row 9 at 83. That is the lowest row in both kinds of section: ten
    // ranks in a game table, or the pretest and nine posttests.
    const float y = kFirstRowY - kRowStep * static_cast<float>(row);
    if (rank)
        placeLabel(*this, rank, kTableFont, {100, 50}, HAlign::Center, kRankX, y, colors::black,
                   kTextDepth);
    // nameLeft only selects the width of the name's box, 200 or 100; the text is aligned left in
    // both cases.
    const Size nameBox = nameLeft ? Size{200, 50} : Size{100, 50};
    placeLabel(*this, name, kTableFont, nameBox, HAlign::Left, nameX, y, colors::black, kTextDepth);
    placeLabel(*this, score, kTableFont, {100, 50}, HAlign::Left, kScoreX, y, colors::black,
               kTextDepth);
}

void Leaderboard::plotScore_game(int gameId, int groupId) {
    const int attempts = core::keys::gameAttempts(groupId, gameId).get();
    std::vector<int> scores;
    // Every attempt is pushed, whatever its score, so that attempt n stays at scores[n - 1], which
    // the lookup below relies on.
    for (int n = 1; n <= attempts; ++n) {
        scores.push_back(core::keys::gameAttemptScore(groupId, gameId, n).get());
        fen::log("score----> %d", scores.back());
    }
    const std::vector<int> chosen = bestAttempts(scores, kMaxRows);
    for (size_t rank = 0; rank < chosen.size(); ++rank) {
        const int n = chosen[rank];
        const int score = scores[static_cast<size_t>(n - 1)];
        const int userId = core::keys::gameAttemptUserId(groupId, gameId, n).get();
        fen::log("maxScore----> %d", score);
        fen::log("maxIndex----> %d", n);
        fen::log("score->Dis-> %d", score);
        fen::log("maxUserId->Dis-> %d", userId);
        char rankText[16], scoreText[16];
        std::snprintf(rankText, sizeof rankText, "%d.", static_cast<int>(rank) + 1);
        std::snprintf(scoreText, sizeof scoreText, "%d", score);
        // The attempt gives only a user ID, so the table shows the name stored for that ID at the
        // time of drawing.
        const std::string name = core::keys::userName(userId, groupId).get();
        plotRow(static_cast<int>(rank), rankText, name.c_str(), scoreText, kNameX);
    }
}

void Leaderboard::plotScore() {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    const int user = gm->curUserId, group = gm->groupId;
    // Without a pretest the hint is all that is drawn, and the posttest keys are not read.
    if (!core::keys::preTestTaken(user, group).get()) {
        placeLabel(*this, "Please give a pretest first by tapping on tv screen.", 30, {0, 0},
                   HAlign::Center, 512, 270, colors::black, kTextDepth);
        return;
    }
    char text[32];
    const int preScore = core::keys::preTestScore(user, group).get();
    fen::log("preTestScore--> %d", preScore);
    std::snprintf(text, sizeof text, "%d / %d", preScore, gm->preTestTotal);
    // The pretest takes row 0 without a rank, which is why the posttests start at row 1.
    plotRow(0, nullptr, "Pretest", text, kPretestX, false);

    const int attempts = core::keys::postTestAttempts(user, group).get();
    fen::log("noOfAttemts--> %d", attempts);
    int row = 1;
    // Posttests are listed newest first, not by score, and the number in front is just the row.
    // After 12 attempts, rows 1 to 9 show attempts 12 down to 4.
    for (int a = attempts; a >= 1 && row <= kMaxPostTests; --a, ++row) {
        const int score = core::keys::postTestScore(user, group, a).get();
        fen::log("postScore--> %d", score);
        char rank[16], name[32];
        std::snprintf(rank, sizeof rank, "%d.", row);
        std::snprintf(name, sizeof name, "Attempt %d", a);
        std::snprintf(text, sizeof text, "%d / %d", score, gm->postTestTotal);
        plotRow(row, rank, name, text, kNameX);
    }
}

void Leaderboard::gotoTab(int tab) {
    // The tab has to be stored before the new scene is made, because the new board reads it while
    // it is being built.
    core::GameManager::sharedGameManager()->leaderboardTab = tab;
    Director::instance().replaceScene(sceneWith<Leaderboard>());
}

void Leaderboard::goto_test() {
    gotoTab(0);
}
void Leaderboard::goto_game_1() {
    gotoTab(1);
}
void Leaderboard::goto_game_2() {
    gotoTab(2);
}
void Leaderboard::goto_game_3() {
    gotoTab(3);
}

void Leaderboard::gotoMainRoom() {
    // The scene change tears the board down; nothing is removed under the pressed button.
    core::routes::replaceWith("MainRoom");
}

}  // namespace fen::progress
