#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

// Settings, credits and the game menu in the real program.
namespace fen::test {
namespace {

using test::readText;

class MenuEndToEnd : public test::ProgramTest {
  protected:
    MenuEndToEnd() : ProgramTest("fennora-menu-") {}

    // The bottom edge (y of the box) of the first node drawing `picture` in a dump.
    float boxBottom(const std::string& dump, const std::string& picture) const {
        const std::string json = readText(dir / dump);
        const std::regex node("\"picture\": \"" + picture +
                              "\"[^{}]*\"box\": \\[([-0-9.]+), ([-0-9.]+)");
        std::smatch m;
        if (!std::regex_search(json, m, node)) return 1e9f;
        return std::stof(m[2]);
    }
};

TEST_F(MenuEndToEnd, SettingsSetTheVolumesOfTheAudioOutputAndTheCreditsScrollAndReturn) {
    ASSERT_EQ(runScript("settings_and_credits.fen"), 0) << stderrText;
    // Dragged to the left end and past it: muted, then a little back; the effects knob apart.
    EXPECT_EQ(
        lines("settings.log", "music-volume"),
        (std::vector<std::string>{"music-volume 0.28", "music-volume 0.00", "music-volume 0.24"}));
    EXPECT_EQ(lines("settings.log", "effects-volume"),
              std::vector<std::string>{"effects-volume 0.78"});
    EXPECT_EQ(
        lines("settings.log", "scene"),
        (std::vector<std::string>{
            "scene Loading_1", "scene Loading_2", "scene Loading_3", "scene ProfileSelect",
            "scene LoadProfile", "scene MainRoom", "scene SettingScreen", "scene CreditsScene",
            "scene SettingScreen", "scene CreditsScene", "scene SettingScreen", "scene MainRoom"}));
    // 33 s in, the text has passed the window once and started over from below.
    const float early = boxBottom("credits_early.json", "Room_Assets/credits_Text.png");
    const float again = boxBottom("credits_again.json", "Room_Assets/credits_Text.png");
    EXPECT_GT(early, -1414);
    EXPECT_LT(again, early);
    EXPECT_GE(again, -1414);
}

TEST_F(MenuEndToEnd, TheFirstGamesMenuWalksItsPagesAndReturnsToTheTv) {
    ASSERT_EQ(runScript("menu_pages.fen"), 0) << stderrText;
    const auto scenes = lines("menu.log", "scene");
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 3, scenes.end()),
              (std::vector<std::string>{"scene TVScreen", "scene Menu", "scene TVScreen"}));
    // The menu stops the room's music; the TV starts it again.
    const std::string log = readText(dir / "menu.log");
    const auto menuAt = log.find("scene Menu");
    ASSERT_NE(menuAt, std::string::npos);
    EXPECT_LT(log.rfind("music-stop", menuAt), menuAt);
    EXPECT_NE(log.find("music Sounds/Menu_Bg.mp3", menuAt), std::string::npos);
    // OK, HIGHSCORE, BACK, EXIT, NO, EXIT sound; YES does not.
    size_t effects = 0;
    for (size_t at = log.find("effect Sounds/menu_button.mp3", menuAt); at != std::string::npos;
         at = log.find("effect Sounds/menu_button.mp3", at + 1))
        ++effects;
    EXPECT_EQ(effects, 6u) << log;

    ASSERT_EQ(runScript("menu_instructions.fen"), 0) << stderrText;
    // On the last page the right arrow is off and faded, the left one on.
    const std::string dump = readText(dir / "instructions_last.json");
    const std::regex right(
        "\"picture\": \"Menu/menu_right_arrow.png\"[^{}]*\"opacity\": ([0-9]+), "
        "\"z\": [-0-9]+, \"enabled\": (true|false)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(dump, m, right)) << dump;
    EXPECT_EQ(m[1], "100");
    EXPECT_EQ(m[2], "false");
}

TEST_F(MenuEndToEnd, APortraitGamesMenuIsTurned) {
    ASSERT_EQ(runScript("menu_portrait.fen", {"--group", "1"}), 0) << stderrText;
    // PLAY at (300, 600) of the turned frame shows at screen (424, 300): a tall button there.
    const std::string dump = readText(dir / "portrait_selection.json");
    const std::regex play(
        "\"text\": \"PLAY\", \"box\": \\[([-0-9.]+), ([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\\]");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(dump, m, play)) << dump;
    EXPECT_NEAR(std::stof(m[1]) + std::stof(m[3]) / 2, 424, 1);
    EXPECT_NEAR(std::stof(m[2]) + std::stof(m[4]) / 2, 300, 1);
    EXPECT_GT(std::stof(m[4]), std::stof(m[3]));
}

}  // namespace

}  // namespace fen::test
