#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

// The character choice, the wardrobe and the home room in the real program. Each test has
// a folder of its own; scripts that follow one another share its data folder.
namespace fen::test {
namespace {

namespace fs = std::filesystem;
using test::readText;

class HubEndToEnd : public test::ProgramTest {
  protected:
    HubEndToEnd() : ProgramTest("fennora-hub-") {}

    // Runs <name> headless against the test's data folder; returns the exit status.
    int run(const std::string& name) {
        const int status = runScript(name);
        errors = stderrText;
        return status;
    }

    std::string errors;
};

TEST_F(HubEndToEnd, ANewGirlIsDressedConfirmedAndMeetsHerRoomThenComesStraightBack) {
    ASSERT_EQ(run("new_girl_to_room.fen"), 0) << errors;
    EXPECT_EQ(
        lines("room.log", "scene"),
        (std::vector<std::string>{"scene Loading_1", "scene Loading_2", "scene Loading_3",
                                  "scene ProfileSelect", "scene CreateUser_New",
                                  "scene CharcterSelect", "scene CustomScreen", "scene MainRoom"}));
    // The tap on the TV during the introduction sent nothing.
    EXPECT_EQ(lines("room.log", "analytics"), std::vector<std::string>{"analytics ENTER_HELP"});
    EXPECT_EQ(lines("room.log", "music "), std::vector<std::string>{"music Sounds/Menu_Bg.mp3"});
    const std::string store = readText(dir / "store.json");
    EXPECT_NE(store.find("\"u1_cur_girl_top\": 3"), std::string::npos) << store;
    EXPECT_EQ(store.find("u1_cur_boy_"), std::string::npos) << store;
    // Once the help screen was tapped away, exactly one object glows.
    const std::string room = readText(dir / "room.json");
    const std::regex glow(
        "\"picture\": \"Room_Assets/Object_Glow/[^\"]+\"[^{}]*\"opacity\": ([0-9]+)");
    int glows = 0, lit = 0;
    for (auto it = std::sregex_iterator(room.begin(), room.end(), glow);
         it != std::sregex_iterator(); ++it, ++glows)
        lit += std::stoi((*it)[1]) > 0;
    EXPECT_EQ(glows, 5) << room;
    EXPECT_EQ(lit, 1) << room;
    for (const char* shot :
         {"character_choice.png", "wardrobe.png", "room_intro.png", "room_glow.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;

    ASSERT_EQ(run("relaunch_into_room.fen"), 0) << errors;
    const auto scenes = lines("again.log", "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "scene MainRoom");
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "scene CharcterSelect"), 0);
}

TEST_F(HubEndToEnd, TheWardrobeAndTheLogOutQuestionReturnToALiveRoom) {
    ASSERT_EQ(run("boy_room_objects.fen"), 0) << errors;
    EXPECT_EQ(lines("boy.log", "analytics"),
              (std::vector<std::string>{"analytics ENTER_CUSTOMIZATION", "analytics EXIT_ROOM"}));
    const std::string store = readText(dir / "boy_store.json");
    // Back from the wardrobe stores nothing: only the prepared top is there.
    EXPECT_NE(store.find("\"u1_cur_boy_top\": 4"), std::string::npos) << store;
    EXPECT_EQ(store.find("u1_cur_boy_bot"), std::string::npos) << store;
}

}  // namespace
}  // namespace fen::test
