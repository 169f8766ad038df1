#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_player.h"

// Zurira Zurazad in the real program: automatic players that read `state` and tap the
// option buttons with real touches in window points, from the TV of group 3 through the
// game menu to the result and performance screens; and a script that plays a few moves,
// pauses in portrait, resumes and leaves.
namespace fen::test {
namespace {

constexpr const char* kClass = "SpaceRescue_InGame";

class SREndToEnd : public test::GamePlayerTest {
  protected:
    SREndToEnd() : GamePlayerTest("fennora-sr-", kClass) {}

    // A live boy who took group 3's pre-test, from his room to the TV, the first game's bar
    // (game 8 opens group 3), the story, the instructions and PLAY.
    void start(int seed) { startFromTheTv({.seed = seed, .group = 3, .slot = 1}); }
    // These players let a frame pass after every tap.
    void tap(const StateTarget& t) {
        GamePlayerTest::tap(t);
        frames(1);
    }
    // Plays until the game hands off: each question answered right, or wrong after
    // `thinkFrames`, or (answer false and think 0) never; the last state seen while it ran.
    GameStateJson play(bool right, int thinkFrames, bool never = false) {
        GameStateJson last;
        for (int guard = 0; guard < 4000; ++guard) {
            const GameStateJson s = state();
            if (!s.running) return last;
            last = s;
            const StateTarget* pick = nullptr;
            for (const StateTarget& t : s.targets) {
                if (t.meaning.rfind("answer ", 0) != 0) continue;
                if ((t.caption == s.expected) == right) {
                    pick = &t;
                    break;
                }
            }
            if (never || s.phase != "asking" || !pick) {
                frames(never ? 600 : 10);
                continue;
            }
            // The buttons spring in over 0.2 s; a finger waits for them (and the thinker longer).
            frames(std::max(15, thinkFrames));
            tap(*pick);
        }
        ADD_FAILURE() << "the round did not end";
        return last;
    }
    void quit() {
        p->send("quit");
        EXPECT_EQ(p->finish(), 0) << p->errors();
    }
};

class SRPlayers : public SREndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(SRPlayers, RightAnswersReachTheLastCheckpointFirstForGoldAndFlawless) {
    start(GetParam());
    ASSERT_TRUE(state().running) << "the game did not start";
    const GameStateJson last = play(true, 0);
    // The last state seen was during the 20th move: every answer recorded, 15 x 50 + 5 x 100.
    EXPECT_EQ(last.records, 20);
    EXPECT_EQ(last.score, 1250);
    const std::string result =
        resultShowing("YOU WIN", "sr_result_won_s" + std::to_string(GetParam()) + ".png");
    EXPECT_NE(result.find("You have achieved Gold medal."), std::string::npos)
        << result.substr(0, 2000);
    const std::string kv = reportCard("sr_card_won_s" + std::to_string(GetParam()) + ".png");
    EXPECT_NE(kv.find("\"u1_medal_3_8\": 3"), std::string::npos) << kv;
    EXPECT_NE(kv.find("\"u1_flawless_3_8\": 1"), std::string::npos) << kv;
    EXPECT_NE(kv.find("1250"), std::string::npos) << kv;  // the attempt's score
    quit();
    RecordProperty("score", 1250);
}

TEST_P(SRPlayers, SlowWrongAnswersLetTheAlienLandFirst) {
    start(GetParam());
    ASSERT_TRUE(state().running);
    // Ten seconds of thought and a 7 s hop a question: the alien's 285 s run out near the 17th.
    const GameStateJson last = play(false, 600);
    EXPECT_GE(last.records, 14);
    EXPECT_LT(last.records, 20);
    EXPECT_EQ(last.score, 0);
    RecordProperty("records", last.records);
    frames(2);
    EXPECT_TRUE(shows(dump(), "SORRY, TRY AGAIN"));
    shot("sr_result_lost_s" + std::to_string(GetParam()) + ".png");
    next();
    EXPECT_EQ(store().find("\"u1_medal_3_8\""), std::string::npos);
    quit();
}

TEST_P(SRPlayers, LeftAloneTheAlienWins) {
    start(GetParam());
    ASSERT_TRUE(state().running);
    const GameStateJson last = play(false, 0, true);
    EXPECT_EQ(last.records, 0);
    EXPECT_EQ(last.score, 0);
    frames(2);
    EXPECT_TRUE(shows(dump(), "SORRY, TRY AGAIN"));
    quit();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SRPlayers, ::testing::Values(1, 7, 2026));

TEST_F(SREndToEnd, FromTheTvAFewMovesByTouchThenPauseInPortraitResumeAndExit) {
    ASSERT_EQ(runScript("from_tv.fen", {"--group", "3"}), 0) << stderrText;
    std::vector<std::string> scenes;
    std::istringstream log(readText(dir / "from_tv.log"));
    for (std::string line; std::getline(log, line);)
        if (line.rfind("scene ", 0) == 0) scenes.push_back(line);
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"scene Loading_1", "scene Loading_2", "scene Loading_3",
                                        "scene ProfileSelect", "scene LoadProfile",
                                        "scene MainRoom", "scene TVScreen", "scene Menu",
                                        "scene SpaceRescue_InGame", "scene Menu"}));
    const std::string text = readText(dir / "from_tv.log");
    for (const char* line :
         {"music Sounds/Space_Rescue/SR_bg.mp3", "effect Sounds/Space_Rescue/SR_correct.mp3",
          "effect Sounds/Space_Rescue/SR_wrong.mp3", "effect Sounds/Space_Rescue/SR_button.mp3",
          "music-pause"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Leaving through EXIT hands nothing off: no attempt and no medal of game 8 are stored.
    const std::string kv = readText(dir / "from_tv_store.json");
    ASSERT_NE(kv.find("u1_pretesttty_3"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("game_3_8"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("u1_medal_3_8"), std::string::npos) << kv;
}

}  // namespace
}  // namespace fen::test
