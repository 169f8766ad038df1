#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

// The profile screens in the real program: each script runs in a folder of its own with a
// fresh store, and what it leaves behind (exit status, shots, dumps, logs) is checked here.
namespace fen::test {
namespace {

namespace fs = std::filesystem;
using test::readText;

// The classes of the scenes in a host log, in order, each followed by a space.
std::string scenesIn(const fs::path& log) {
    std::istringstream in(readText(log));
    std::string scenes;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("scene ", 0) == 0) scenes += line.substr(6) + " ";
    return scenes;
}

class ProfilesEndToEnd : public test::ProgramTest {
  protected:
    ProfilesEndToEnd() : ProgramTest("fennora-profiles-") {}

    // Runs scripts/<name> headless; returns the exit status (stderr is kept in `errors`).
    int run(const std::string& name, std::vector<std::string> extra = {}) {
        const int status = runScript(name, std::move(extra));
        errors = stderrText;
        return status;
    }

    // The centre of the box of the dumped node that shows `text`.
    static bool centreOf(const std::string& dump, const std::string& text, double& x, double& y) {
        const std::regex node(
            "\"text\": \"" + text +
            "\"[^{}]*\"box\": \\[([-0-9.]+), ([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\\]");
        std::smatch m;
        if (!std::regex_search(dump, m, node)) return false;
        x = std::stod(m[1]) + std::stod(m[3]) / 2;
        y = std::stod(m[2]) + std::stod(m[4]) / 2;
        return true;
    }

    std::string errors;
};

TEST_F(ProfilesEndToEnd, AProfileIsCreatedByTypingItsName) {
    ASSERT_EQ(run("create_profile.fen"), 0) << errors;
    EXPECT_EQ(scenesIn(dir / "create.log"),
              "Loading_1 Loading_2 Loading_3 ProfileSelect CreateUser_New CharcterSelect ");
    EXPECT_TRUE(fs::exists(dir / "name_typed.png"));
}

TEST_F(ProfilesEndToEnd, ANameKeepsOnlyLettersItsFontCanDraw) {
    ASSERT_EQ(run("name_font.fen"), 0) << errors;
}

TEST_F(ProfilesEndToEnd, DeletingTheMiddleOfThreeMovesTheThirdIntoSlotTwo) {
    ASSERT_EQ(run("delete_middle.fen"), 0) << errors;
    const std::string dump = readText(dir / "after_delete.json");
    double x = 0, y = 0;
    ASSERT_TRUE(centreOf(dump, "Cy", x, y)) << dump;
    EXPECT_NEAR(x, 430, 1);
    EXPECT_NEAR(y, 330, 1);
    ASSERT_TRUE(centreOf(dump, "Ann", x, y)) << dump;
    EXPECT_NEAR(x, 280, 1);
}

TEST_F(ProfilesEndToEnd, QuitAnsweredYesEndsTheProgramWithStatusZero) {
    ASSERT_EQ(run("quit_yes.fen"), 0) << errors;
    EXPECT_TRUE(fs::exists(dir / "quit_confirm.png"));
    EXPECT_FALSE(fs::exists(dir / "never.png"));  // nothing ran after Yes
}

TEST_F(ProfilesEndToEnd, LogOutAnsweredNoReturnsToTheRoomAndYesToTheProfileScreen) {
    ASSERT_EQ(run("logout_answers.fen"), 0) << errors;
    EXPECT_EQ(scenesIn(dir / "logout.log"),
              "Loading_1 Loading_2 Loading_3 ProfileSelect LoadProfile MainRoom LogoutWarn "
              "MainRoom LogoutWarn ProfileSelect ");
}

TEST_F(ProfilesEndToEnd, RateMeOpensTheStorePageOnceAndThePromptStaysAwayForThisVersion) {
    ASSERT_EQ(run("rating_prompt.fen", {"--network", "on"}), 0) << errors;
    const std::string log = readText(dir / "rating.log");
    // Headless, the address is only logged; the placeholder of the division group.
    const std::string url = "url market://details?id=org.fennora.decimals.division\n";
    const size_t at = log.find(url);
    EXPECT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(url, at + 1), std::string::npos) << "opened once";
    EXPECT_TRUE(fs::exists(dir / "rating_prompt.png"));
    EXPECT_NE(readText(dir / "rating_prompt.json").find("\"class\": \"WKApprater\""),
              std::string::npos);
    // The next run of the program remembers the answer.
    ASSERT_EQ(run("logout_no_prompt.fen", {"--network", "on"}), 0) << errors;
}

TEST_F(ProfilesEndToEnd, WithoutANetworkLoggingOutShowsNoPrompt) {
    ASSERT_EQ(run("logout_no_prompt.fen", {"--network", "off"}), 0) << errors;
    const std::string store = readText(dir / "no_prompt.json");
    EXPECT_EQ(store.find("currentversionstring"), std::string::npos) << store;
}

}  // namespace
}  // namespace fen::test
