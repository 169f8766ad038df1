#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game_player.h"

// Zidevar Uvuva in the real program: automatic players that read `state` and tap the bricks
// with real touches in window points, from the TV of group 1 (addition) or 3
// (multiplication) through the game menu to the result and performance screens; and a
// script that plays a few rows, pauses in portrait, resumes and leaves.
namespace fen::test {
namespace {

using test::ProgramRunner;
using test::readText;

// The top bar (pause button and score) covers the left 64 points of the window while a new
// row comes in from behind it; a finger waits until the row is clear of it.
constexpr float kTopBar = 64;

constexpr const char* kClass = "BTW_Ingame";

struct GameState : GameStateJson {
    std::vector<StateTarget> bricks;  // the four option bricks of the falling row
};

GameState parseState(const std::string& json) {
    GameState s;
    static_cast<GameStateJson&>(s) = parseGameState(json, kClass);
    for (const StateTarget& t : s.targets)
        if (t.meaning.rfind("brick ", 0) == 0) s.bricks.push_back(t);
    return s;
}

class BTWEndToEnd : public test::GamePlayerTest {
  protected:
    BTWEndToEnd() : GamePlayerTest("fennora-btw-", kClass) {}

    int group = 1;

    // A live boy who took the pre-test and has a medal of the group's first game; the game
    // is on the second bar.
    void start(int seed, int g) {
        group = g;
        startFromTheTv({.seed = seed, .group = g, .slot = 2, .medals = {g == 1 ? "3" : "8"}});
    }
    // The state with the falling row's four bricks picked out.
    GameState rowState() {
        p->send("state -");
        return parseState(p->readUntilDot());
    }
    // These players let a frame pass after every tap.
    void tap(const StateTarget& t) {
        GamePlayerTest::tap(t);
        frames(1);
    }
    // Taps the two bricks the state names as the right pair (two different bricks even when
    // both carry the same number), once the row is clear of the top bar.
    bool tapRightPair(const GameState& s) {
        const size_t comma = s.expected.find(',');
        const std::string a = s.expected.substr(0, comma), b = s.expected.substr(comma + 1);
        int first = -1, second = -1;
        for (int i = 0; i < static_cast<int>(s.bricks.size()); ++i) {
            if (first < 0 && s.bricks[static_cast<size_t>(i)].caption == a)
                first = i;
            else if (second < 0 && s.bricks[static_cast<size_t>(i)].caption == b)
                second = i;
        }
        if (first < 0 || second < 0) {
            ADD_FAILURE() << "the pair " << s.expected << " is not on the bricks";
            return false;
        }
        tap(s.bricks[static_cast<size_t>(first)]);
        tap(s.bricks[static_cast<size_t>(second)]);
        return true;
    }
    // Plays until the game hands off: every row's right pair, or nothing at all; the last
    // state seen while the game ran.
    // With FENNORA_TEST_SHOTS set, pictures of the bomb row (row 6), the clock row (row 9)
    // and the wall near its limit (row 10 falling onto nine rows) are left too.
    GameState play(bool right, const std::string& tag) {
        GameState last;
        int shots = 0;
        for (int guard = 0; guard < 6000; ++guard) {
            const GameState s = rowState();
            if (!s.running) return last;
            last = s;
            const bool clear = !s.bricks.empty() && s.bricks.front().x > kTopBar;
            // The bomb or the clock rides above the target brick: its picture waits until the
            // row is well in.
            const bool special = right ? (s.records == 2 || s.records == 5) : s.records == 6;
            if (clear && special && shots < s.records && s.bricks.front().x > 2 * kTopBar) {
                shot((s.records == 2   ? "btw_bomb_row_"
                      : s.records == 5 ? "btw_clock_row_"
                                       : "btw_near_limit_") +
                     tag + ".png");
                shots = s.records;
            }
            const bool waitForShot =
                std::getenv("FENNORA_TEST_SHOTS") && special && shots < s.records;
            if (!right || s.phase != "asking" || !clear || waitForShot) {
                frames(right ? 10 : 300);
                continue;
            }
            if (!tapRightPair(s)) return last;
            // The row plunges and is judged; the next one comes in.
            for (int i = 0; i < 60 && rowState().records == s.records; ++i) frames(5);
        }
        ADD_FAILURE() << "the round did not end";
        return last;
    }
    std::string medalKey() const { return "\"u1_medal_" + std::to_string(group) + "_4\": "; }
};

class BTWPlayers : public BTWEndToEnd, public ::testing::WithParamInterface<std::tuple<int, int>> {
  protected:
    std::string tag() const {
        return "g" + std::to_string(std::get<0>(GetParam())) + "_s" +
               std::to_string(std::get<1>(GetParam()));
    }
};

TEST_P(BTWPlayers, TheRightPairOnEveryRowWins1300WithGold) {
    const auto [g, seed] = GetParam();
    start(seed, g);
    ASSERT_TRUE(state().running) << "the game did not start";
    const GameState last = play(true, tag());
    EXPECT_EQ(last.score, 1300);
    EXPECT_EQ(last.records, 20);
    resultShowing("YOU WIN", "btw_result_won_" + tag() + ".png");
    const std::string kv = reportCard("btw_card_won_" + tag() + ".png");
    EXPECT_NE(kv.find(medalKey() + "3"), std::string::npos) << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
    RecordProperty("score", last.score);
}

TEST_P(BTWPlayers, TappingNothingLosesWhenTheWallPassesItsLimit) {
    const auto [g, seed] = GetParam();
    start(seed, g);
    ASSERT_TRUE(state().running);
    const GameState last = play(false, tag());
    // Rows 4 to 10 stay: the tenth row of the wall ends the round.
    EXPECT_EQ(last.records, 7);
    EXPECT_EQ(last.score, 0);
    frames(2);
    EXPECT_TRUE(shows(dump(), "SORRY, TRY AGAIN"));
    shot("btw_result_lost_" + tag() + ".png");
    next();
    shot("btw_card_lost_" + tag() + ".png");
    // Every row ran out of time with nothing chosen.
    EXPECT_TRUE(shows(dump(), "- , -"));
    EXPECT_EQ(store().find(medalKey()), std::string::npos);
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
}

INSTANTIATE_TEST_SUITE_P(GroupsAndSeeds, BTWPlayers,
                         ::testing::Combine(::testing::Values(1, 3),
                                            ::testing::Values(1, 7, 2026)));

TEST_F(BTWEndToEnd, FromTheTvAFewRowsByTouchThenPauseInPortraitResumeAndExit) {
    ASSERT_EQ(runScript("from_tv.fen", {"--group", "1"}), 0) << stderrText;
    const std::vector<std::string> scenes = lines("from_tv.log", "scene ");
    EXPECT_EQ(scenes, (std::vector<std::string>{
                          "scene Loading_1", "scene Loading_2", "scene Loading_3",
                          "scene ProfileSelect", "scene LoadProfile", "scene MainRoom",
                          "scene TVScreen", "scene Menu", "scene BTW_Ingame", "scene Menu"}));
    const std::string text = readText(dir / "from_tv.log");
    EXPECT_NE(text.find("music Sounds/Break_the_wall/BW_bg.mp3"), std::string::npos);
    EXPECT_NE(text.find("effect Sounds/Break_the_wall/BW_button.mp3"), std::string::npos);
    EXPECT_NE(text.find("effect Sounds/Break_the_wall/BW_blast.mp3"), std::string::npos);
    EXPECT_NE(text.find("music-pause"), std::string::npos);
    // Leaving through EXIT hands nothing off: no attempt and no medal of game 4 are stored.
    const std::string kv = readText(dir / "from_tv_store.json");
    ASSERT_NE(kv.find("u1_pretesttty_1"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("game_1_4"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("u1_medal_1_4"), std::string::npos) << kv;
}

}  // namespace
}  // namespace fen::test
