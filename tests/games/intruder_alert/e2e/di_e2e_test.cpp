#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game_player.h"

// Dazodiva Ruror in the real program, group 1: automatic players that read `state` and tap
// the answers where the window shows them (the portrait frame turns the game, so a button
// at layer (x, y) is tapped at window (1024 - y, x)), through the TV, the game menu and the
// result and performance screens; and a script that plays, pauses, resumes and leaves.
namespace fen::test {
namespace {

using test::ProgramRunner;
using test::readText;

// Layer y of the falling alien as its target tells it, -1 when there is none.
float alienY(const GameStateJson& s) {
    const StateTarget* alien = s.find("alien at y ");
    return alien ? std::stof(alien->meaning.substr(11)) : -1.0f;
}

class DIEndToEnd : public GamePlayerTest {
  protected:
    DIEndToEnd() : GamePlayerTest("fennora-di-", "DI_InGameScene") {}

    // A live boy who took the pre-test of group 1; slot 1 is game 3.
    void start(int seed) { startFromTheTv({.seed = seed, .group = 1, .slot = 1}); }
    const StateTarget* answerTarget(const GameStateJson& s, bool right) {
        for (const StateTarget& t : s.targets)
            if (t.meaning.rfind("answer ", 0) == 0 && (t.caption == s.expected) == right) return &t;
        return nullptr;
    }
    // Plays until the game hands off: `right` fires the right answer once the alien is well
    // inside the zone (the beam flies half a second, the alien falls at most 30 points in
    // it); otherwise a wrong answer as soon as the buttons are in. The last state seen while
    // the game ran.
    GameStateJson play(bool right) {
        GameStateJson last;
        for (int guard = 0; guard < 6000; ++guard) {
            const GameStateJson s = state();
            if (!s.running) return last;
            last = s;
            if (s.phase != "asking") {
                frames(10);
                continue;
            }
            const float y = alienY(s);
            if (right && y > 545) {
                // At most one point a frame: this never overshoots the zone.
                frames(std::max(1, static_cast<int>(y - 540)));
                continue;
            }
            const StateTarget* t = answerTarget(s, right);
            if (!t) {
                ADD_FAILURE() << "no answer button";
                return last;
            }
            tap(*t);
            frames(1);
        }
        ADD_FAILURE() << "the round did not end";
        return last;
    }
};

class DIPlayers : public DIEndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(DIPlayers, RightAnswersInTheZoneWin1300WithGold) {
    start(GetParam());
    const GameStateJson first = state();
    ASSERT_TRUE(first.running) << "the game did not start";
    EXPECT_EQ(first.phase, "opening");
    const GameStateJson last = play(true);
    EXPECT_EQ(last.score, 1300);
    EXPECT_EQ(last.records, 20);
    resultShowing("YOU WIN", "di_result_won_" + std::to_string(GetParam()) + ".png");
    const std::string kv = reportCard("di_card_won_" + std::to_string(GetParam()) + ".png");
    EXPECT_NE(kv.find("\"u1_medal_1_3\": 3"), std::string::npos) << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
    RecordProperty("score", last.score);
}

TEST_P(DIPlayers, WrongAnswersAtOnceLoseOnHealth) {
    start(GetParam());
    const GameStateJson last = play(false);
    EXPECT_EQ(last.score, 0);
    EXPECT_GE(last.records, 4);
    EXPECT_LT(last.records, 20);
    RecordProperty("questions", last.records);
    frames(2);
    EXPECT_TRUE(shows(dump(), "SORRY, TRY AGAIN"));
    shot("di_result_lost_" + std::to_string(GetParam()) + ".png");
    next();
    const std::string kv = store();
    EXPECT_EQ(kv.find("\"u1_medal_1_3\": "), std::string::npos) << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DIPlayers, ::testing::Values(1, 7, 2026));

TEST_F(DIEndToEnd, APlayerLeftAloneLosesDuringTheFourthAlien) {
    start(5);
    ASSERT_TRUE(state().running);
    p->send("wait 90");
    GameStateJson s = state();
    ASSERT_TRUE(s.running);
    EXPECT_EQ(s.records, 2);
    p->send("wait 90");
    s = state();
    EXPECT_FALSE(s.running);
    frames(2);
    const std::string result = dump();
    EXPECT_TRUE(shows(result, "SORRY, TRY AGAIN"));
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
}

TEST_F(DIEndToEnd, FromTheTvAFewAliensByTouchThenPauseResumeAndExitToTheMenu) {
    ASSERT_EQ(runScript("from_tv.fen", {"--group", "1"}), 0) << stderrText;
    const std::vector<std::string> scenes = lines("from_tv.log", "scene ");
    EXPECT_EQ(scenes, (std::vector<std::string>{
                          "scene Loading_1", "scene Loading_2", "scene Loading_3",
                          "scene ProfileSelect", "scene LoadProfile", "scene MainRoom",
                          "scene TVScreen", "scene Menu", "scene DI_InGameScene", "scene Menu"}));
    const std::string text = readText(dir / "from_tv.log");
    for (const char* sound :
         {"music Sounds/Decimal_Invader/DI_bg.mp3", "effect Sounds/Decimal_Invader/DI_move.mp3",
          "effect Sounds/Decimal_Invader/DI_beam.mp3",
          "effect Sounds/Decimal_Invader/DI_disinteration.mp3", "music-pause"})
        EXPECT_NE(text.find(sound), std::string::npos) << sound;
    // Leaving through EXIT hands nothing off: no attempt and no medal are stored.
    const std::string kv = readText(dir / "from_tv_store.json");
    ASSERT_NE(kv.find("u1_pretesttty_1"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("game_1_3"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("medal"), std::string::npos) << kv;
}

}  // namespace
}  // namespace fen::test
