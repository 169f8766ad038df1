/*
 * Plays one script through the real program, then checks what it left in the test's folder: the
 * host log, a JSON dump and screenshots. The exit status is asserted first, since the later checks
 * mean little after a failed script.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

// The home room's leaderboard and achievements in the real program.
namespace fen::test {
namespace {

namespace fs = std::filesystem;
using test::readText;

class ProgressEndToEnd : public test::ProgramTest {
  protected:
    ProgressEndToEnd() : ProgramTest("fennora-progress-") {}
};

TEST_F(ProgressEndToEnd, TheRoomOpensTheLeaderboardAndTheAchievementsAndTheyLeadBack) {
    ASSERT_EQ(runScript("room_trophies.fen"), 0) << stderrText;
    const auto scenes = lines("trophies.log", "scene");
    // An assertion, because end() - 6 below needs at least six entries. Scenes before the last six
    // are not compared.
    ASSERT_GE(scenes.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 6, scenes.end()),
              (std::vector<std::string>{"scene MainRoom", "scene Leaderboard", "scene Leaderboard",
                                        "scene MainRoom", "scene Achivements", "scene MainRoom"}));
    // Here the whole list is compared, so an extra event or another order fails.
    EXPECT_EQ(
        lines("trophies.log", "analytics"),
        (std::vector<std::string>{"analytics ENTER_LEADERBOARD", "analytics ENTER_ACHIEVEMENT"}));
    // The girl's perfect post-test, in the info bar.
    EXPECT_NE(readText(dir / "achievements_info.json")
                  .find("MS. PERFECT\\n\\nAnswer all questions correctly in Post Test"),
              std::string::npos);
    // Only the presence of the screenshots is checked, not their pixels.
    for (const char* shot :
         {"leaderboard_tests.png", "leaderboard_game.png", "achievements_info.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
}

}  // namespace

}  // namespace fen::test
