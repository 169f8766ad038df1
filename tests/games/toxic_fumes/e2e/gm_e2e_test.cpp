#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game_player.h"

// Doded Eroza in the real program: automatic players that read `state`, tap the number robots
// where no lower-numbered robot overlaps and catch every floating bin, in the division group
// and the addition group, through the TV, the game menu and the result and performance
// screens; and a round from the TV that types, clears, pauses, resumes and leaves by touch.
namespace fen::test {
namespace {

using test::readText;

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py, float margin = 0) const {
        return px >= x - margin && px <= x + w + margin && py >= y - margin && py <= y + h + margin;
    }
};

Box boxOf(const StateTarget& t) {
    return {t.x, t.y, t.w, t.h};
}

using GameState = GameStateJson;
using Target = StateTarget;

class GMEndToEnd : public GamePlayerTest {
  protected:
    GMEndToEnd() : GamePlayerTest("fennora-gm-", "GarbageMenace") {}

    int framesPlayed = 0;
    int group = 4;
    int binsCaught = 0;

    // A live boy who took the pre-test and has a medal in the first two games; the game is
    // on the third bar.
    void start(int seed, int groupId) {
        group = groupId;
        startFromTheTv({.seed = seed,
                        .group = groupId,
                        .slot = 3,
                        .medals = groupId == 1 ? std::vector<std::string>{"3", "4"}
                                               : std::vector<std::string>{"5", "2"}});
    }
    void frames(int n) {
        p->send("frames " + std::to_string(n));
        framesPlayed += n;
    }
    void tap(float x, float y) {
        std::ostringstream t;
        t << "tap " << x << " " << y;
        p->send(t.str());
        framesPlayed += 1;
    }
    // Waits through the opening until the numbers show.
    GameState untilAsking() {
        GameState s = state();
        for (int i = 0; i < 100 && s.running && s.phase != "asking"; ++i) {
            frames(5);
            s = state();
        }
        return s;
    }
    // A point of the robot typing `c` that no lower-numbered robot, the clear key, the pause
    // button or the bin covers (the bin with room to spare, as it moves fast).
    std::optional<std::pair<float, float>> robotPoint(const GameState& s, char c) {
        const Target* robot = nullptr;
        std::vector<Box> avoid;
        for (const Target& t : s.targets) {
            if (t.meaning.rfind("robot", 0) == 0) {
                if (t.caption == std::string(1, c)) {
                    robot = &t;
                } else if (!robot && !(c == '.' && t.caption == ".")) {
                    // Robots before it in the order 0..9, "."; "." comes last.
                    avoid.push_back(boxOf(t));
                }
            } else {
                Box b = boxOf(t);
                if (t.meaning.rfind("bin", 0) == 0) b = {b.x - 40, b.y - 40, b.w + 80, b.h + 80};
                avoid.push_back(b);
            }
        }
        if (!robot) return std::nullopt;
        if (c == '.') {
            // "." is robot 10: every digit robot comes before it.
            avoid.clear();
            for (const Target& t : s.targets) {
                Box b = boxOf(t);
                if (t.meaning.rfind("bin", 0) == 0) b = {b.x - 40, b.y - 40, b.w + 80, b.h + 80};
                if (&t != robot) avoid.push_back(b);
            }
        }
        const Box b = boxOf(*robot);
        std::optional<std::pair<float, float>> best;
        float bestD = 1e9f;
        for (int i = 1; i < 8; ++i)
            for (int j = 1; j < 8; ++j) {
                const float x = b.x + b.w * static_cast<float>(i) / 8,
                            y = b.y + b.h * static_cast<float>(j) / 8;
                if (x < 2 || x > 1022 || y < 2 || y > 598) continue;
                bool free = true;
                for (const Box& a : avoid) free = free && !a.contains(x, y, 3);
                const float d = (x - b.x - b.w / 2) * (x - b.x - b.w / 2) +
                                (y - b.y - b.h / 2) * (y - b.y - b.h / 2);
                if (free && d < bestD) {
                    bestD = d;
                    best = std::make_pair(x, y);
                }
            }
        return best;
    }
    static std::string wrongFor(const std::string& expected) {
        std::string w = expected;
        for (char& ch : w)
            if (ch != '.') ch = ch == '9' ? '8' : '9';
        return w;
    }
    // Answers every question, right or wrong, a second after the last one, as a quick child
    // would, and catches every bin (it is on the window for about two seconds), until the
    // game hands off; the last state seen while the game ran.
    GameState play(bool right, int pauseAfterAnswer = 60) {
        GameState last;
        std::string typed;
        int records = -1;
        for (int guard = 0; guard < 200000; ++guard) {
            const GameState s = state();
            if (!s.running) return last;
            last = s;
            if (s.phase != "asking") {
                frames(5);
                continue;
            }
            if (s.records != records) {
                if (records >= 0) frames(pauseAfterAnswer);
                records = s.records;
                typed.clear();
                continue;
            }
            if (const Target* bin = s.find("bin")) {
                const float x = bin->cx(), y = bin->cy();
                if (x > 10 && x < 1014 && y > 10 && y < 590) {
                    tap(x, y);
                    ++binsCaught;
                    continue;
                }
            }
            const std::string want = right ? s.expected : wrongFor(s.expected);
            if (typed.size() >= want.size()) {
                frames(1);
                continue;
            }
            // Division is typed from its first character, addition from its last.
            const char c = group == 4 ? want[typed.size()] : want[want.size() - 1 - typed.size()];
            const auto at = robotPoint(s, c);
            if (!at) {
                frames(1);
                continue;
            }
            tap(at->first, at->second);
            typed += c;
        }
        ADD_FAILURE() << "the round did not end";
        return last;
    }
};

struct Run {
    int seed;
    int group;
};
std::string runName(const ::testing::TestParamInfo<Run>& info) {
    return "seed" + std::to_string(info.param.seed) + "_group" + std::to_string(info.param.group);
}

class GMPlayers : public GMEndToEnd, public ::testing::WithParamInterface<Run> {};

TEST_P(GMPlayers, AllRightAndEveryBinFinishesAfter180SecondsWithGold) {
    start(GetParam().seed, GetParam().group);
    const GameState first = untilAsking();
    ASSERT_TRUE(first.running) << "the game did not start";
    ASSERT_EQ(first.phase, "asking");
    if (GetParam().group == 1) {
        EXPECT_EQ(first.expected.size(), 5u);
        EXPECT_NE(first.question.find('+'), std::string::npos);
    } else {
        EXPECT_NE(first.question.find('/'), std::string::npos);
    }
    const int startedAt = framesPlayed;
    const GameState last = play(true);
    const double seconds = (framesPlayed - startedAt) / 60.0;
    EXPECT_NEAR(seconds, 180, 1.0);
    EXPECT_GT(last.score, 499);
    EXPECT_GE(binsCaught, 10) << "a bin every 15 s, each caught";
    EXPECT_GT(last.records, 50);
    const std::string result =
        resultShowing("FINISHED", "gm_result_" + std::to_string(GetParam().seed) + "_" +
                                      std::to_string(GetParam().group) + ".png");
    EXPECT_NE(result.find("Your score is " + std::to_string(last.score)), std::string::npos);
    EXPECT_NE(result.find("You have achieved Gold medal."), std::string::npos);
    next();
    const std::string kv = store();
    const std::string g = std::to_string(GetParam().group);
    EXPECT_NE(kv.find("\"u1_medal_" + g + "_7\": 3"), std::string::npos) << kv;
    EXPECT_NE(kv.find("\"u1_flawless_" + g + "_7\": 1"), std::string::npos) << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
    RecordProperty("score", last.score);
    RecordProperty("bins", binsCaught);
    std::printf("all right, seed %d group %d: score %d, %d answers, %d bins, %.1f s\n",
                GetParam().seed, GetParam().group, last.score, last.records, binsCaught, seconds);
}

TEST_P(GMPlayers, AllWrongEndsEarlyWhenTheMeterIsFull) {
    start(GetParam().seed, GetParam().group);
    ASSERT_TRUE(untilAsking().running);
    const int startedAt = framesPlayed;
    const GameState last = play(false);
    const double seconds = (framesPlayed - startedAt) / 60.0;
    // Ten wrong answers raise the meter by 1.0; it ends on the next frame, past 0.99.
    EXPECT_EQ(last.records, 10);
    EXPECT_LT(seconds, 60);
    EXPECT_EQ(last.score, 0);
    frames(2);
    const std::string result = dump();
    EXPECT_TRUE(shows(result, "FINISHED")) << result.substr(0, 2000);
    EXPECT_NE(result.find("Your score is 0"), std::string::npos);
    next();
    const std::string kv = store();
    EXPECT_EQ(kv.find("\"u1_medal_" + std::to_string(GetParam().group) + "_7\""), std::string::npos)
        << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
    std::printf("all wrong, seed %d group %d: ended after %.1f s with score %d\n", GetParam().seed,
                GetParam().group, seconds, last.score);
}

INSTANTIATE_TEST_SUITE_P(SeedsAndGroups, GMPlayers,
                         ::testing::Values(Run{1, 4}, Run{7, 4}, Run{2026, 4}, Run{1, 1}, Run{7, 1},
                                           Run{2026, 1}),
                         runName);

// The input label: the right-aligned blue one at (500, 90).
std::string typedOnScreen(const std::string& tree) {
    const std::regex re(
        "\"kind\": \"label\"[^{}]*\"text\": \"([^\"]*)\", \"box\": \\[450, 40, 100, 100\\]");
    std::smatch m;
    return std::regex_search(tree, m, re) ? m[1].str() : "?";
}

TEST_F(GMEndToEnd, FromTheTvTypeClearPauseResumeAndExitToTheMenu) {
    start(1, 4);
    frames(30);
    shot("gm_tv_opening.png");
    GameState s = untilAsking();
    ASSERT_EQ(s.phase, "asking");
    shot("gm_tv_question.png");
    const std::string answer = s.expected;
    // Two characters of the answer, then the clear key takes the second back.
    for (int k = 0; k < 2; ++k) {
        s = state();
        const auto at = robotPoint(s, answer[static_cast<size_t>(k)]);
        ASSERT_TRUE(at);
        tap(at->first, at->second);
    }
    EXPECT_EQ(typedOnScreen(dump()), answer.substr(0, 2));
    shot("gm_tv_half.png");
    const GameState now = state();
    const Target* clear = now.find("clear");
    ASSERT_TRUE(clear);
    tap(clear->cx(), clear->cy());
    EXPECT_EQ(typedOnScreen(dump()), answer.substr(0, 1));
    for (size_t k = 1; k < answer.size(); ++k) {
        s = state();
        auto at = robotPoint(s, answer[k]);
        for (int i = 0; i < 60 && !at; ++i) {
            frames(1);
            s = state();
            at = robotPoint(s, answer[k]);
        }
        ASSERT_TRUE(at);
        tap(at->first, at->second);
    }
    s = state();
    EXPECT_EQ(s.records, 1);
    EXPECT_EQ(s.score, 50);
    frames(5);
    shot("gm_tv_right.png");
    p->send("press \"GarbageMenace/GB_pause_normal.png\"");
    frames(2);
    shot("gm_tv_pause.png");
    EXPECT_TRUE(shows(dump(), "RESUME"));
    EXPECT_EQ(state().phase, "paused");
    frames(300);
    p->send("press RESUME");
    frames(2);
    EXPECT_EQ(state().phase, "asking");
    p->send("press \"GarbageMenace/GB_pause_normal.png\"");
    frames(2);
    p->send("press EXIT");
    frames(3);
    EXPECT_TRUE(shows(dump(), "PLAY"));
    shot("gm_tv_menu_after_exit.png");
    p->send("log from_tv.log");
    const std::string kv = store();
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();

    const std::vector<std::string> scenes = lines("from_tv.log", "scene ");
    EXPECT_EQ(scenes, (std::vector<std::string>{
                          "scene Loading_1", "scene Loading_2", "scene Loading_3",
                          "scene ProfileSelect", "scene LoadProfile", "scene MainRoom",
                          "scene TVScreen", "scene Menu", "scene GarbageMenace", "scene Menu"}));
    const std::string text = readText(dir / "from_tv.log");
    EXPECT_NE(text.find("music Sounds/Garbage_Menace/GM_BG.mp3"), std::string::npos);
    EXPECT_NE(text.find("effect Sounds/Garbage_Menace/GM_button.mp3"), std::string::npos);
    EXPECT_NE(text.find("effect Sounds/Garbage_Menace/GM_correct.mp3"), std::string::npos);
    EXPECT_NE(text.find("music-pause"), std::string::npos);
    // Leaving through EXIT hands nothing off: no attempt and no medal of game 7.
    EXPECT_EQ(kv.find("game_4_7"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("u1_medal_4_7"), std::string::npos) << kv;
}

}  // namespace
}  // namespace fen::test
