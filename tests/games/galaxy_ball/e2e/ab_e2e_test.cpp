#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game_player.h"

// Vivadi Roze in the real program, group 2: automatic players that read `state` and tap the
// real option buttons, from the TV through the game menu to the result and performance
// screens; and a script that plays, pauses, resumes and leaves by touch.
namespace fen::test {
namespace {

enum class Player { Right, Wrong, Idle };

class ABEndToEnd : public test::GamePlayerTest {
  protected:
    ABEndToEnd() : GamePlayerTest("fennora-ab-", "AlienBaseball_Ingame") {}

    // A live boy of group 2 who took the pre-test; the game is on the top bar.
    void start(int seed) { startFromTheTv({.seed = seed, .group = 2, .slot = 1}); }
    // Plays every pitch as `how` says until the game hands off; the last state seen while
    // it ran. An idle player only waits.
    GameStateJson play(Player how) {
        GameStateJson last;
        for (int guard = 0; guard < 20000; ++guard) {
            const GameStateJson s = state();
            if (!s.running) return last;
            last = s;
            if (s.phase != "asking" || how == Player::Idle) {
                frames(how == Player::Idle ? 60 : 10);
                continue;
            }
            bool tapped = false;
            for (const StateTarget& t : s.targets) {
                if (t.meaning.rfind("option ", 0) != 0) continue;
                if ((t.caption == s.expected) == (how == Player::Right)) {
                    tap(t);
                    tapped = true;
                    break;
                }
            }
            EXPECT_TRUE(tapped) << "no option to tap for " << s.question;
            frames(2);
        }
        ADD_FAILURE() << "the round did not end";
        return last;
    }
};

class ABPlayers : public ABEndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(ABPlayers, AllRightWinsWith1250GoldAndFlawless) {
    start(GetParam());
    frames(40);  // the walk-in
    const GameStateJson first = state();
    ASSERT_TRUE(first.running) << "the game did not start";
    EXPECT_EQ(first.phase, "asking");
    const GameStateJson last = play(Player::Right);
    EXPECT_EQ(last.score, 1250);
    EXPECT_EQ(last.records, 20);
    const std::string result =
        resultShowing("YOU WIN", "ab_result_won_" + std::to_string(GetParam()) + ".png");
    EXPECT_NE(result.find("You have achieved Gold medal."), std::string::npos)
        << result.substr(0, 2000);
    const std::string kv = reportCard("ab_card_won_" + std::to_string(GetParam()) + ".png");
    EXPECT_NE(kv.find("\"u1_medal_2_1\": 3"), std::string::npos) << kv;
    EXPECT_NE(kv.find("\"u1_flawless_2_1\": 1"), std::string::npos) << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
    RecordProperty("score", last.score);
}

TEST_P(ABPlayers, TenWrongAnswersLoseAtTheTenthHomeRun) {
    start(GetParam());
    const GameStateJson last = play(Player::Wrong);
    EXPECT_EQ(last.records, 10);
    EXPECT_EQ(last.score, 0);
    frames(2);
    const std::string result = dump();
    EXPECT_TRUE(shows(result, "SORRY, TRY AGAIN")) << result.substr(0, 2000);
    shot("ab_result_lost_" + std::to_string(GetParam()) + ".png");
    next();
    EXPECT_EQ(store().find("\"u1_medal_2_1\": "), std::string::npos);
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ABPlayers, ::testing::Values(1, 7, 2026));

TEST_F(ABEndToEnd, ARoundLeftAloneLosesByTimeOuts) {
    start(5);
    const GameStateJson last = play(Player::Idle);
    EXPECT_EQ(last.records, 10);
    EXPECT_EQ(last.score, 0);
    frames(2);
    EXPECT_TRUE(shows(dump(), "SORRY, TRY AGAIN"));
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
}

TEST_F(ABEndToEnd, FromTheTvTwoPitchesByTouchThenPauseResumeAndExitToTheMenu) {
    ASSERT_EQ(runScript("from_tv.fen", {"--group", "2"}), 0) << stderrText;
    std::vector<std::string> scenes = lines("from_tv.log", "scene ");
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"scene Loading_1", "scene Loading_2", "scene Loading_3",
                                        "scene ProfileSelect", "scene LoadProfile",
                                        "scene MainRoom", "scene TVScreen", "scene Menu",
                                        "scene AlienBaseball_Ingame", "scene Menu"}));
    const std::string text = readText(dir / "from_tv.log");
    for (const char* sound :
         {"music Sounds/Alien_Baseball/AB_bg.mp3", "effect Sounds/Alien_Baseball/Grunt1.mp3",
          "effect Sounds/Alien_Baseball/AB_miss.mp3", "effect Sounds/Alien_Baseball/AB_hit.mp3",
          "effect Sounds/Alien_Baseball/AB_button.mp3", "music-pause"})
        EXPECT_NE(text.find(sound), std::string::npos) << sound;
    // Leaving through EXIT hands nothing off: no attempt and no medal are stored.
    const std::string kv = readText(dir / "from_tv_store.json");
    ASSERT_NE(kv.find("u1_pretesttty_2"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("game_2_1"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("medal"), std::string::npos) << kv;
}

}  // namespace
}  // namespace fen::test
