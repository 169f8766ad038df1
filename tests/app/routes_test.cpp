// Every scene name the code opens is registered by some folder, or is on the explicit list
// of screens not built yet; and every registered screen carries the name it is opened by.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/host.h"
#include "core/game_table.h"
#include "core/scene_routes.h"

namespace fen::app {
namespace {

namespace fs = std::filesystem;

// Scene names the sources open by literal (replaceWith("X"), core::routes::make("X")), with
// where each is first named.
std::map<std::string, std::string> namesOpenedInTheSources() {
    const std::regex call(R"re((?:replaceWith|core::routes::make)\(\s*"([^"]+)"\s*\))re");
    std::map<std::string, std::string> out;
    const fs::path root = fs::path(FENNORA_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), call), end; m != end; ++m)
            out.emplace((*m)[1], fs::relative(entry.path(), root).generic_string());
    }
    return out;
}

// A real headless host: it registers every folder's screens as the program does.
class RoutesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir = fs::path(::testing::TempDir()) / ("routes-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        HostOptions o;
        o.headless = true;
        o.seed = 1;
        o.dataDir = dataDir;
        o.resources = FENNORA_TEST_RESOURCE_DIR;
        if (!fs::is_directory(*o.resources)) o.resources.reset();
        host = std::make_unique<Host>(o);
        std::string error;
        ASSERT_TRUE(host->start(error)) << error;
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(dataDir);
    }
    fs::path dataDir;
    std::unique_ptr<Host> host;
};

TEST_F(RoutesTest, EveryNameTheCodeOpensIsRegisteredOrListedAsNotBuiltYet) {
    auto opened = namesOpenedInTheSources();
    ASSERT_GT(opened.size(), 5u) << "the scan found almost no scene names";
    for (const auto& game : core::gameTable().subspan(1))
        opened.emplace(game.sceneClass, "core/game_table.cpp");
    std::string missing;
    for (const auto& [name, where] : opened)
        if (!core::routes::has(name) && !core::routes::isNotBuiltYet(name))
            missing += "  " + name + "  (" + where + ")\n";
    EXPECT_TRUE(missing.empty()) << "opened but neither registered nor listed as not built yet:\n"
                                 << missing;
}

TEST_F(RoutesTest, TheNotBuiltYetListHoldsNoBuiltScreen) {
    std::string built;
    for (const auto& name : core::routes::notBuiltYet())
        if (core::routes::has(name)) built += "  " + name + "\n";
    EXPECT_TRUE(built.empty())
        << "registered, so take them off the list in core/scene_routes.cpp:\n"
        << built;
}

TEST_F(RoutesTest, EveryRegisteredScreenCarriesTheNameItIsOpenedBy) {
    const auto names = core::routes::names();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        // "Class.variant" opens Class set up one way (the password prompt before loading).
        const std::string screen = name.substr(0, name.find('.'));
        auto scene = core::routes::make(name);
        ASSERT_TRUE(scene) << name;
        EXPECT_EQ(scene->className(), screen);
        ASSERT_FALSE(scene->children().empty()) << name;
        EXPECT_EQ(scene->children().front()->className(), screen) << "the layer of " << name;
    }
}

}  // namespace
}  // namespace fen::app
