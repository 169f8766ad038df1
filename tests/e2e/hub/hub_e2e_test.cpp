#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The character choice, the wardrobe and the home room in the real program. Each test has
// a folder of its own; scripts that follow one another share its data folder.
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class HubEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("fennora-hub-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }

    // Runs <name> headless against the test's data folder; returns the exit status.
    int run(const std::string& name) {
        const std::string script = std::string(FENNORA_HUB_SCRIPTS) + "/" + name;
        std::vector<std::string> args = {FENNORA_EXE,
                                         "--seed",
                                         "1",
                                         "--data-dir",
                                         (dir / "data").string(),
                                         "--resources",
                                         FENNORA_TEST_RESOURCE_DIR,
                                         "--script",
                                         script};
        const std::string err = (dir / "stderr.txt").string();
        const pid_t pid = fork();
        if (pid == 0) {
            const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(e, 2);
            if (chdir(dir.c_str()) != 0) _exit(127);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        errors = readText(err);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // The lines of a host log that begin with `kind`, in order.
    std::vector<std::string> lines(const std::string& log, const std::string& kind) const {
        std::vector<std::string> out;
        std::istringstream in(readText(dir / log));
        for (std::string line; std::getline(in, line);)
            if (line.rfind(kind, 0) == 0) out.push_back(line);
        return out;
    }

    fs::path dir;
    std::string errors;
};

TEST_F(HubEndToEnd, ANewGirlIsDressedConfirmedAndMeetsHerRoomThenComesStraightBack) {
    ASSERT_EQ(run("new_girl_to_room.script"), 0) << errors;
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

    ASSERT_EQ(run("relaunch_into_room.script"), 0) << errors;
    const auto scenes = lines("again.log", "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "scene MainRoom");
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "scene CharcterSelect"), 0);
}

TEST_F(HubEndToEnd, TheWardrobeAndTheLogOutQuestionReturnToALiveRoom) {
    ASSERT_EQ(run("boy_room_objects.script"), 0) << errors;
    EXPECT_EQ(lines("boy.log", "analytics"),
              (std::vector<std::string>{"analytics ENTER_CUSTOMIZATION", "analytics EXIT_ROOM"}));
    const std::string store = readText(dir / "boy_store.json");
    // Back from the wardrobe stores nothing: only the prepared top is there.
    EXPECT_NE(store.find("\"u1_cur_boy_top\": 4"), std::string::npos) << store;
    EXPECT_EQ(store.find("u1_cur_boy_bot"), std::string::npos) << store;
}

}  // namespace
