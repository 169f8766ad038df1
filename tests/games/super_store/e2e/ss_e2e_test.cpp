#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "game_player.h"

// Zozav Ezozi in the real program: automatic players that read `state` and key the answers
// on the number pad with real taps, from the TV of group 2 (the change) and of group 3 (the
// bill), through the result and performance screens; and a script from the TV that serves
// a few customers, pauses, resumes and leaves by touch.
namespace fen::test {
namespace {

using test::ProgramRunner;
using test::readText;

using ShopState = GameStateJson;
using Target = StateTarget;

class SSEndToEnd : public GamePlayerTest {
  protected:
    SSEndToEnd() : GamePlayerTest("fennora-ss-", "SpaceShop_Ingame") {}

    int group = 2;

    // A live girl of `group` who took the pre-test and has bronze in the group's first two
    // games; the shop is in slot 3.
    void start(int seed, int groupId) {
        group = groupId;
        startFromTheTv({.seed = seed,
                        .group = group,
                        .slot = 3,
                        .medals = {group == 2 ? "1" : "8", group == 2 ? "2" : "4"},
                        .name = "Mia",
                        .character = 2});
    }
    void frames(int n) { p->send("frames " + std::to_string(n)); }
    void tap(const Target& t) {
        std::ostringstream line;
        line << "tap " << t.cx() << " " << t.cy();
        p->send(line.str());
        frames(1);
    }
    // Keys `text` from its last character to its first, as the shop's sums are keyed, and
    // presses Enter.
    void keyAnswer(const ShopState& s, const std::string& text) {
        for (auto it = text.rbegin(); it != text.rend(); ++it) {
            const Target* key = s.find(std::string("key ") + *it);
            ASSERT_NE(key, nullptr) << "no key " << *it;
            tap(*key);
        }
        const Target* enter = s.find("Enter");
        ASSERT_NE(enter, nullptr);
        tap(*enter);
    }
    // Serves every customer, right or wrong as `right` says, until the game hands off; the
    // last state seen while the game ran.
    ShopState play(bool right) {
        ShopState last;
        for (int guard = 0; guard < 6000; ++guard) {
            const ShopState s = state();
            if (!s.running) return last;
            last = s;
            if (s.phase != "asking") {
                frames(10);
                continue;
            }
            // "9999" is never the change or the bill of this shop (both stay below 1000 with
            // their decimals).
            keyAnswer(s, right ? s.expected : "9999");
        }
        ADD_FAILURE() << "the round did not end";
        return last;
    }
    // Some label's text begins with `text` (a result sentence goes on with its medal line).
    static bool showsText(const std::string& tree, const std::string& text) {
        return tree.find("\"text\": \"" + text) != std::string::npos;
    }
    std::string tag(int seed) const { return std::to_string(group) + "_" + std::to_string(seed); }
};

struct Play {
    int group, seed;
};

class SSPlayers : public SSEndToEnd, public ::testing::WithParamInterface<Play> {};

TEST_P(SSPlayers, AllRightWinsWith1050GoldAndFlawless) {
    start(GetParam().seed, GetParam().group);
    const ShopState first = state();
    ASSERT_TRUE(first.running) << "the game did not start";
    EXPECT_EQ(first.phase, "opening");
    const ShopState last = play(true);
    EXPECT_EQ(last.score, 1050);
    EXPECT_EQ(last.records, 20);
    frames(2);
    const std::string result = dump();
    EXPECT_NE(result.find("\"class\": \"ResultScreen\""), std::string::npos)
        << result.substr(0, 400);
    EXPECT_TRUE(showsText(result, "YOU WIN")) << result.substr(0, 2000);
    EXPECT_TRUE(showsText(result, "You have made the earth shop a profit!"))
        << result.substr(0, 2000);
    shot("ss_result_won_" + tag(GetParam().seed) + ".png");
    next();
    shot("ss_card_won_" + tag(GetParam().seed) + ".png");
    const std::string kv = store();
    const std::string g = std::to_string(group);
    EXPECT_NE(kv.find("\"u1_medal_" + g + "_6\": 3"), std::string::npos) << kv;
    EXPECT_NE(kv.find("\"u1_flawless_" + g + "_6\": 1"), std::string::npos) << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
    RecordProperty("score", last.score);
}

TEST_P(SSPlayers, AllWrongLosesAtMoneyZeroAfterTheFifthAnswer) {
    start(GetParam().seed, GetParam().group);
    const ShopState last = play(false);
    EXPECT_EQ(last.records, 5);
    EXPECT_EQ(last.score, 0);
    frames(2);
    const std::string result = dump();
    EXPECT_TRUE(showsText(result, "SORRY, TRY AGAIN")) << result.substr(0, 2000);
    shot("ss_result_lost_" + tag(GetParam().seed) + ".png");
    p->send("press NEXT");
    frames(3);
    const std::string kv = store();
    EXPECT_EQ(kv.find("\"u1_medal_" + std::to_string(group) + "_6\": "), std::string::npos) << kv;
    p->send("quit");
    EXPECT_EQ(p->finish(), 0) << p->errors();
}

INSTANTIATE_TEST_SUITE_P(GroupsAndSeeds, SSPlayers,
                         ::testing::Values(Play{2, 1}, Play{2, 7}, Play{2, 2026}, Play{3, 1},
                                           Play{3, 7}, Play{3, 2026}),
                         [](const ::testing::TestParamInfo<Play>& run) {
                             return "group" + std::to_string(run.param.group) + "_seed" +
                                    std::to_string(run.param.seed);
                         });

TEST_F(SSEndToEnd, LeftAloneTheRoundIsFinishedWithNothingAfterTheClock) {
    for (int g : {2, 3}) {
        start(5, g);
        ASSERT_TRUE(state().running);
        // 200 frames of containers coming down, then 240 seconds of clock.
        p->send("wait 243");
        ShopState s = state();
        EXPECT_TRUE(s.running);
        EXPECT_EQ(s.phase, "asking");
        EXPECT_EQ(s.records, 0);
        p->send("wait 2");
        EXPECT_FALSE(state().running);
        frames(2);
        const std::string result = dump();
        EXPECT_TRUE(showsText(result, "FINISHED")) << result.substr(0, 2000);
        EXPECT_TRUE(showsText(result, "You have made the earth shop a profit of 0!"))
            << result.substr(0, 2000);
        shot("ss_result_draw_" + std::to_string(g) + ".png");
        p->send("quit");
        EXPECT_EQ(p->finish(), 0) << p->errors();
    }
}

TEST_F(SSEndToEnd, FromTheTvAFewCustomersThenPauseResumeAndExitToTheMenu) {
    ASSERT_EQ(runScript("from_tv.fen", {"--group", "2"}), 0) << stderrText;
    const std::vector<std::string> scenes = lines("from_tv.log", "scene ");
    EXPECT_EQ(scenes, (std::vector<std::string>{
                          "scene Loading_1", "scene Loading_2", "scene Loading_3",
                          "scene ProfileSelect", "scene LoadProfile", "scene MainRoom",
                          "scene TVScreen", "scene Menu", "scene SpaceShop_Ingame", "scene Menu"}));
    const std::string text = readText(dir / "from_tv.log");
    EXPECT_NE(text.find("effect Sounds/Space_Shop/SS_win.mp3"), std::string::npos);
    EXPECT_NE(text.find("effect Sounds/Space_Shop/SS_wrong.mp3"), std::string::npos);
    EXPECT_NE(text.find("effect Sounds/Space_Shop/SS_container.mp3"), std::string::npos);
    EXPECT_NE(text.find("music-pause"), std::string::npos);
    // Leaving through EXIT hands nothing off: no attempt and no medal are stored.
    const std::string kv = readText(dir / "from_tv_store.json");
    ASSERT_NE(kv.find("u1_pretesttty_2"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("game_2_6"), std::string::npos) << kv;
    EXPECT_EQ(kv.find("medal_2_6"), std::string::npos) << kv;
}

}  // namespace
}  // namespace fen::test
