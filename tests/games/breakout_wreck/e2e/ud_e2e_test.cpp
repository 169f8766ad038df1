#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game_player.h"

// Ririzuro Zozaz in the real program: automatic players that read `state`, dial the wheels
// with real touches and hold the scanner, through the TV, the game menu and the result and
// performance screens; and a script that plays, pauses, resumes and leaves by touch.
namespace fen::test {
namespace {

using test::ProgramRunner;
using test::readText;

constexpr int kScanHold = 76;

using Target = StateTarget;
using GameState = GameStateJson;

int wheelValue(const std::string& caption) {
    return caption == "." ? 10 : std::stoi(caption);
}

class UDEndToEnd : public test::GamePlayerTest {
  protected:
    UDEndToEnd() : GamePlayerTest("fennora-ud-", "UDIngameScene") {}

    int framesPlayed = 0;

    // A live boy of group 4 (the program's own group) who took the pre-test; the game is on
    // the top bar.
    void start(int seed) {
        startFromTheTv({.seed = seed, .group = 4, .slot = 1, .groupOnCommandLine = false});
    }
    void frames(int n) {
        p->send("frames " + std::to_string(n));
        framesPlayed += n;
    }
    // Swipes each wheel, the short way round, until the four show `text`.
    void dial(const GameState& s, const std::string& text) {
        int wheel = 0;
        for (const Target& t : s.targets) {
            if (t.meaning.rfind("wheel ", 0) != 0) continue;
            const int want = text[static_cast<size_t>(wheel)] == '.'
                                 ? 10
                                 : text[static_cast<size_t>(wheel)] - '0';
            const int up = (want - wheelValue(t.caption) + 11) % 11;
            const int steps = up <= 5 ? up : 11 - up;
            for (int i = 0; i < steps; ++i) {
                std::ostringstream touch;
                touch << "down " << t.cx() << " " << t.cy() << "\nup " << t.cx() << " "
                      << t.cy() + (up <= 5 ? 20 : -20);
                p->send(touch.str());
                frames(1);
            }
            ++wheel;
        }
    }
    void holdScanner(const GameState& s) {
        for (const Target& t : s.targets)
            if (t.meaning.rfind("scanner", 0) == 0) {
                std::ostringstream at;
                at << t.cx() << " " << t.cy();
                p->send("down " + at.str());
                frames(kScanHold);
                p->send("up " + at.str());
                frames(1);
                return;
            }
        ADD_FAILURE() << "no scanner among the targets";
    }
    // Answers every question, right or wrong as `right` says, until the game hands off;
    // the last state seen while the game ran.
    GameState play(bool right, int stopAfterWrong = 0) {
        GameState last;
        for (int guard = 0; guard < 4000; ++guard) {
            const GameState s = state();
            if (!s.running) return last;
            last = s;
            if (s.phase != "asking") {
                frames(5);
                continue;
            }
            if (!right && stopAfterWrong && s.records == stopAfterWrong) return last;
            // The first four characters of "%.2f" of the answer read as the answer.
            dial(s, right ? s.expected.substr(0, 4) : "9999");
            holdScanner(s);
        }
        ADD_FAILURE() << "the round did not end";
        return last;
    }
};

class UDPlayers : public UDEndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(UDPlayers, AllRightWinsWith1200GoldAndFlawless) {
    start(GetParam());
    const GameState first = state();
    ASSERT_TRUE(first.running) << "the game did not start";
    EXPECT_EQ(first.phase, "asking");
    const GameState last = play(true);
    EXPECT_EQ(last.score, 1200);
    EXPECT_EQ(last.records, 20);
    resultShowing("YOU WIN", "ud_result_won_" + std::to_string(GetParam()) + ".png");
    const std::string kv = reportCard("ud_card_won_" + std::to_string(GetParam()) + ".png");
    EXPECT_NE(kv.find("\"u1_medal_4_5\": 3"), std::string::npos) << kv;
    EXPECT_NE(kv.find("\"u1_flawless_4_5\": 1"), std::string::npos) << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
    RecordProperty("score", last.score);
}

TEST_P(UDPlayers, AllWrongLosesAtTheSixthWrongAnswer) {
    start(GetParam());
    GameState s = play(false, 5);
    ASSERT_EQ(s.records, 5);
    // Five wrong answers: the round goes on, the next question waits on its wheels.
    for (int i = 0; i < 60 && s.phase != "asking"; ++i) {
        frames(1);
        s = state();
    }
    EXPECT_EQ(s.phase, "asking");
    EXPECT_TRUE(s.running);
    dial(s, "9999");
    holdScanner(s);
    // 51 frames of fade and 120 of shaking after the sixth.
    int after = 1;
    for (; after < 400 && state().running; ++after) frames(1);
    EXPECT_GE(after, 165);
    EXPECT_LE(after, 175);
    RecordProperty("frames_to_hand_off", after);
    frames(2);
    EXPECT_TRUE(shows(dump(), "SORRY, TRY AGAIN"));
    shot("ud_result_lost_" + std::to_string(GetParam()) + ".png");
    next();
    const std::string kv = store();
    EXPECT_EQ(kv.find("\"u1_medal_4_5\": "), std::string::npos) << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
}

INSTANTIATE_TEST_SUITE_P(Seeds, UDPlayers, ::testing::Values(1, 7, 2026));

TEST_F(UDEndToEnd, APlayerLeftAloneTimesOutAfter301Seconds) {
    start(5);
    ASSERT_TRUE(state().running);
    p->send("wait 300.5");
    const GameState s = state();
    EXPECT_TRUE(s.running);
    EXPECT_EQ(s.phase, "asking");
    EXPECT_EQ(s.records, 0);
    p->send("wait 1");
    EXPECT_FALSE(state().running);
    frames(2);
    EXPECT_TRUE(shows(dump(), "SORRY, TRY AGAIN"));
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
}

TEST_F(UDEndToEnd, FromTheTvAFewQuestionsByTouchThenPauseResumeAndExitToTheMenu) {
    ASSERT_EQ(runScript("from_tv.fen"), 0) << stderrText;
    const std::vector<std::string> scenes = lines("from_tv.log", "scene ");
    EXPECT_EQ(scenes, (std::vector<std::string>{
                          "scene Loading_1", "scene Loading_2", "scene Loading_3",
                          "scene ProfileSelect", "scene LoadProfile", "scene MainRoom",
                          "scene TVScreen", "scene Menu", "scene UDIngameScene", "scene Menu"}));
    const std::string text = readText(dir / "from_tv.log");
    EXPECT_NE(text.find("effect Sounds/Unlocking_Door/UD_correct.mp3"), std::string::npos);
    EXPECT_NE(text.find("effect Sounds/Unlocking_Door/UD_wrong.mp3"), std::string::npos);
    EXPECT_NE(text.find("music-pause"), std::string::npos);
    // Leaving through EXIT hands nothing off: no attempt and no medal are stored.
    const std::string kv = readText(dir / "from_tv_store.json");
    ASSERT_NE(kv.find("u1_pretesttty_4"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("game_4_5"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("medal"), std::string::npos) << kv;
}

}  // namespace
}  // namespace fen::test
