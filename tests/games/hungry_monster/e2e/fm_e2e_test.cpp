#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game_player.h"

// Zereze Darivur in the real program: automatic players that read `state`, tap the real fish
// options and the running monster, through the TV, the game menu and the result and
// performance screens, in group 4 (division) and group 2 (subtraction); and a script that
// plays, pauses during a run, resumes and leaves by touch.
namespace fen::test {
namespace {

using test::ProgramRunner;
using test::readText;

constexpr const char* kClass = "FeedMonster_Ingame";

class FMEndToEnd : public test::GamePlayerTest {
  protected:
    FMEndToEnd() : GamePlayerTest("fennora-fm-", kClass) {}

    int group = 4;

    // A live boy who took the pre-test and has a medal in slot 1; the game is in slot 2.
    void start(int seed, int inGroup) {
        group = inGroup;
        startFromTheTv(
            {.seed = seed, .group = group, .slot = 2, .medals = {group == 4 ? "5" : "1"}});
    }
    // The option whose number is (or is not) the right answer. The labels are numbers
    // written by their size ("3.450" for 3.45), so they are compared as numbers.
    const StateTarget* option(const GameStateJson& s, bool right) {
        for (const StateTarget& t : s.targets)
            if (t.meaning.rfind("option ", 0) == 0 &&
                (std::stod(t.caption) == std::stod(s.expected)) == right)
                return &t;
        return nullptr;
    }

    struct Play {
        GameStateJson last;           // the last state seen while the game ran
        std::vector<float> fedAt;     // the monster's x at each feeding
        std::vector<float> caughtAt;  // its x when the loss came
    };
    // Answers every question right or wrong; waits `feedAfter` frames into every run and
    // taps the monster (never, when negative). Until the game hands off.
    Play play(bool right, int feedAfter) {
        Play out;
        int runOfRecord = -1;
        for (int guard = 0; guard < 20000; ++guard) {
            const GameStateJson s = state();
            if (!s.running) return out;
            out.last = s;
            if (const StateTarget* o = option(s, right)) {
                tap(*o);
                continue;
            }
            if (const StateTarget* m = s.find("monster")) {
                out.caughtAt = {m->cx()};
                if (feedAfter < 0) {
                    frames(20);
                } else if (runOfRecord != s.records) {
                    runOfRecord = s.records;  // first sight of this run: give it its head start
                    if (feedAfter > 0) frames(feedAfter);
                } else {
                    out.fedAt.push_back(m->cx());
                    tap(*m);
                }
                continue;
            }
            frames(5);
        }
        ADD_FAILURE() << "the round did not end";
        return out;
    }
    std::string key(const char* what) const {
        return "\"u1_" + std::string(what) + "_" + std::to_string(group) + "_2\"";
    }
};

// (group, seed)
class FMPlayers : public FMEndToEnd, public ::testing::WithParamInterface<std::tuple<int, int>> {
  protected:
    std::string tag() const {
        return "g" + std::to_string(std::get<0>(GetParam())) + "_" +
               std::to_string(std::get<1>(GetParam()));
    }
};

TEST_P(FMPlayers, RightAndFedAtOnceWinsWith1000GoldAndFlawless) {
    start(std::get<1>(GetParam()), std::get<0>(GetParam()));
    const GameStateJson first = state();
    ASSERT_TRUE(first.running) << "the game did not start";
    EXPECT_EQ(first.question.find(group == 4 ? " / " : " - ") != std::string::npos, true)
        << first.question;
    const Play play = this->play(true, 0);
    EXPECT_EQ(play.last.score, 1000);
    EXPECT_EQ(play.last.records, 20);
    EXPECT_EQ(play.fedAt.size(), 20u);
    const std::string result = resultShowing("YOU WIN", "fm_result_won_" + tag() + ".png");
    EXPECT_NE(result.find("You have achieved Gold medal."), std::string::npos)
        << result.substr(0, 2000);
    const std::string kv = reportCard("fm_card_won_" + tag() + ".png");
    EXPECT_NE(kv.find(key("medal") + ": 3"), std::string::npos) << kv;
    EXPECT_NE(kv.find(key("flawless") + ": 1"), std::string::npos) << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
    RecordProperty("score", play.last.score);
}

TEST_P(FMPlayers, WrongAndFedLateCreepsCloserUntilItLoses) {
    start(std::get<1>(GetParam()), std::get<0>(GetParam()));
    const Play play = this->play(false, 60);
    ASSERT_GE(play.fedAt.size(), 3u);
    // Every feeding finds the monster nearer the girl than the one before.
    for (size_t i = 1; i < play.fedAt.size(); ++i) EXPECT_LT(play.fedAt[i], play.fedAt[i - 1]) << i;
    EXPECT_EQ(play.last.score, 0);
    EXPECT_EQ(play.last.records,
              static_cast<int>(play.fedAt.size()) + 1);  // the last run was not fed
    EXPECT_LT(play.last.records, 20);
    frames(2);
    EXPECT_TRUE(shows(dump(), "SORRY, TRY AGAIN"));
    shot("fm_result_lost_" + tag() + ".png");
    next();
    EXPECT_EQ(store().find(key("medal") + ": "), std::string::npos);
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
    RecordProperty("turns_before_caught", static_cast<int>(play.fedAt.size()) + 1);
}

TEST_P(FMPlayers, NeverFeedingLosesOnTheFirstRun) {
    start(std::get<1>(GetParam()), std::get<0>(GetParam()));
    const Play play = this->play(true, -1);
    EXPECT_EQ(play.last.records, 1);
    EXPECT_EQ(play.last.score, 0);
    EXPECT_TRUE(play.fedAt.empty());
    frames(2);
    EXPECT_TRUE(shows(dump(), "SORRY, TRY AGAIN"));
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FMPlayers,
                         ::testing::Values(std::tuple{4, 1}, std::tuple{4, 7}, std::tuple{4, 2026},
                                           std::tuple{2, 3}, std::tuple{2, 11}));

// The monster's box in a `dump` of the game: x of its left edge.
float monsterX(const std::string& tree) {
    const std::regex re(
        "\"picture\": \"FTM_Monster_Run_[0-9]+\\.png\", \"text\": \"\", \"box\": \\[([-0-9.]+),");
    std::smatch m;
    if (!std::regex_search(tree, m, re)) return NAN;
    return std::stof(m[1]);
}

TEST_F(FMEndToEnd, FromTheTvAFewTurnsByTouchThenPauseDuringARunResumeAndExitToTheMenu) {
    ASSERT_EQ(runScript("from_tv.fen"), 0) << stderrText;
    const std::vector<std::string> scenes = lines("from_tv.log", "scene ");
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"scene Loading_1", "scene Loading_2", "scene Loading_3",
                                        "scene ProfileSelect", "scene LoadProfile",
                                        "scene MainRoom", "scene TVScreen", "scene Menu",
                                        "scene FeedMonster_Ingame", "scene Menu"}));
    const std::string text = readText(dir / "from_tv.log");
    for (const char* sound : {"FM_snore", "FM_ladder", "FM_button", "FM_scared", "FM_run",
                              "FM_fish", "FM_eat", "FM_correct", "FM_wrong"})
        EXPECT_NE(text.find("effect Sounds/Feed_the_Monster/" + std::string(sound) + ".mp3"),
                  std::string::npos)
            << sound;
    EXPECT_NE(text.find("music-pause"), std::string::npos);
    // Paused for five seconds, the monster had not moved; ten frames after RESUME it has run
    // on from there (speed 1.9 on the third turn).
    const float paused = monsterX(readText(dir / "paused.json"));
    const float later = monsterX(readText(dir / "paused_later.json"));
    const float resumed = monsterX(readText(dir / "resumed.json"));
    EXPECT_EQ(paused, later);
    EXPECT_NEAR(resumed, paused - 10 * 1.9f, 2.0f);
    const std::string kv = readText(dir / "from_tv_store.json");
    ASSERT_NE(kv.find("u1_pretesttty_4"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("game_4_2"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("u1_medal_4_2"), std::string::npos) << kv;
}

}  // namespace
}  // namespace fen::test
