#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

// Settings, credits and the game menu in the real program.
namespace {

using e2e::readText;

class MenuEndToEnd : public e2e::ProgramTest {
  protected:
    MenuEndToEnd() : ProgramTest("fennora-menu-") {}

    std::vector<std::string> lines(const std::string& log, const std::string& kind) const {
        std::vector<std::string> out;
        std::istringstream in(readText(dir / log));
        for (std::string line; std::getline(in, line);)
            if (line.rfind(kind, 0) == 0) out.push_back(line);
        return out;
    }
    // The bottom edge (y of the box) of the first node drawing `picture` in a dump.
    float boxBottom(const std::string& dump, const std::string& picture) const {
        const std::string json = readText(dir / dump);
        const std::regex node("\"picture\": \"" + picture + "\"[^{}]*\"box\": \\[([-0-9.]+), ([-0-9.]+)");
        std::smatch m;
        if (!std::regex_search(json, m, node)) return 1e9f;
        return std::stof(m[2]);
    }
};

TEST_F(MenuEndToEnd, SettingsSetTheVolumesOfTheAudioOutputAndTheCreditsScrollAndReturn) {
    ASSERT_EQ(runScript("settings_and_credits.script"), 0) << stderrText;
    // Dragged to the left end and past it: muted, then a little back; the effects knob apart.
    EXPECT_EQ(lines("settings.log", "music-volume"),
              (std::vector<std::string>{"music-volume 0.28", "music-volume 0.00", "music-volume 0.24"}));
    EXPECT_EQ(lines("settings.log", "effects-volume"), std::vector<std::string>{"effects-volume 0.78"});
    EXPECT_EQ(lines("settings.log", "scene"),
              (std::vector<std::string>{"scene Loading_1", "scene Loading_2", "scene Loading_3",
                                        "scene ProfileSelect", "scene LoadProfile", "scene MainRoom",
                                        "scene SettingScreen", "scene CreditsScene", "scene SettingScreen",
                                        "scene CreditsScene", "scene SettingScreen", "scene MainRoom"}));
    // 33 s in, the text has passed the window once and started over from below.
    const float early = boxBottom("credits_early.json", "Room_Assets/credits_Text.png");
    const float again = boxBottom("credits_again.json", "Room_Assets/credits_Text.png");
    EXPECT_GT(early, -1414);
    EXPECT_LT(again, early);
    EXPECT_GE(again, -1414);
}

}  // namespace
