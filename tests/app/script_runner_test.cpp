/*
 * Runs short scripts against a real headless host and checks both the result code and what the
 * commands did. SetUp starts the host, swaps in a scene with four menu items and a text field, and
 * runs one frame; run() then parses a text and plays it through a ScriptRunner. Effects are read
 * back from the press counters, the confirmed text, later expect commands or a file the script
 * wrote.
 */
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/host.h"
#include "games/test_game/frame_test_game.h"
#include "platform/director/director.h"
#include "platform/render/texture_cache.h"
#include "platform/text/font_cache.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "platform/ui/menu_item_label.h"
#include "platform/ui/text_field.h"

namespace fen::app {
namespace {

// A real headless host with a small screen of buttons and a field in place of the splash.
class ScriptRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir = std::filesystem::path(::testing::TempDir()) /
                  ("runner-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        HostOptions o;
        o.headless = true;
        o.seed = 1;
        o.dataDir = dataDir;
        o.resources = FENNORA_TEST_RESOURCE_DIR;
        // Without the test resource folder the option is left unset, rather than pointing the host
        // at a path that does not exist.
        if (!std::filesystem::is_directory(*o.resources)) o.resources.reset();
        host = std::make_unique<Host>(o);
        std::string error;
        ASSERT_TRUE(host->start(error)) << error;

        auto scene = Scene::create();
        scene->setClassName("ButtonBoard");
        // Both items have the same picture and the same place; upper comes later in the menu and
        // so lies on top. Separate counters tell which one a press reached.
        auto lower = MenuItemImage::create("B-C_Login Art/Login_create.png", "",
                                           [this](MenuItem*) { ++lowerPresses; });
        auto upper = MenuItemImage::create("B-C_Login Art/Login_create.png", "",
                                           [this](MenuItem*) { ++upperPresses; });
        auto off = MenuItemImage::create("B-C_Login Art/logins_ok_normal.png", "",
                                         [this](MenuItem*) { ++offPresses; });
        off->setEnabled(false);
        auto caption = MenuItemLabel::create(Label::create("NEXT", "Arial", 30),
                                             [this](MenuItem*) { ++captionPresses; });
        lower->setPosition(200, 300);
        upper->setPosition(200, 300);
        off->setPosition(600, 300);
        caption->setPosition(800, 100);
        auto menu = Menu::create({lower, upper, off, caption});
        // With the menu at the origin, the item positions above are also scene coordinates.
        menu->setPosition(0, 0);
        scene->addChild(menu);
        field = TextField::create({300, 50}, "");
        field->setPosition(512, 500);
        // Records the text only on confirmation, so a script that merely filled the field would
        // leave confirmed empty.
        field->events().returned = [this](TextField& f) { confirmed = f.getText(); };
        scene->addChild(field);
        Director::instance().replaceScene(scene);
        // Lets the new scene take over before a script looks at it.
        host->advanceFrames(1);
    }
    void TearDown() override {
        // The host works in dataDir, so it has to be gone before the folder is removed.
        host.reset();
        std::filesystem::remove_all(dataDir);
    }
    // Each call makes a new runner on the same host, so presses, field text and stored values
    // carry over from one call to the next within a test.
    int run(const char* text) { return ScriptRunner(*host).run(parseScript(text)); }

    std::filesystem::path dataDir;
    std::unique_ptr<Host> host;
    std::shared_ptr<TextField> field;
    int lowerPresses = 0, upperPresses = 0, offPresses = 0, captionPresses = 0;
    std::string confirmed;
};

TEST_F(ScriptRunnerTest, PressTapsTheTopmostEnabledButtonByPictureOrCaption) {
    EXPECT_EQ(run("press B-C_Login Art/Login_create.png\npress \"NEXT\"\n"), ScriptRunner::kEnded);
    EXPECT_EQ(upperPresses, 1);
    EXPECT_EQ(lowerPresses, 0);
    EXPECT_EQ(captionPresses, 1);
}

TEST_F(ScriptRunnerTest, PressFailsOnADisabledOrMissingButton) {
    // The picture is on the screen but its item is disabled, which fails the script just as a
    // missing button does.
    EXPECT_EQ(run("press B-C_Login Art/logins_ok_normal.png\n"), ScriptRunner::kFailed);
    EXPECT_EQ(offPresses, 0);
    EXPECT_EQ(run("press QUIT\n"), ScriptRunner::kFailed);
}

TEST_F(ScriptRunnerTest, TypeFillsTheOnlyVisibleFieldAndConfirms) {
    EXPECT_EQ(run("type Ann Lee\n"), ScriptRunner::kEnded);
    EXPECT_EQ(field->getText(), "Ann Lee");
    EXPECT_EQ(confirmed, "Ann Lee");
    // With its only field hidden, the scene has no place to type into.
    field->setVisible(false);
    EXPECT_EQ(run("type more\n"), ScriptRunner::kFailed);
}

TEST_F(ScriptRunnerTest, ExpectSeesOnlyWhatIsVisible) {
    EXPECT_EQ(run("expect NEXT\nexpect B-C_Login Art/Login_create.png\nexpect-not nothing here\n"),
              ScriptRunner::kEnded);
    // Child 0 is the menu, added before the field. Hiding it must hide its items too, though their
    // own flags stay set.
    Director::instance().runningScene()->children()[0]->setVisible(false);
    EXPECT_EQ(run("expect-not NEXT\nexpect-not B-C_Login Art/Login_create.png\n"),
              ScriptRunner::kEnded);
    EXPECT_EQ(run("expect NEXT\n"), ScriptRunner::kFailed);
}

TEST_F(ScriptRunnerTest, ScriptStopsAtTheFirstFailure) {
    // The second press would bring the count to 2; it stays at 1 since the failed expect ends the
    // run.
    EXPECT_EQ(run("press B-C_Login Art/Login_create.png\nexpect MISSING\npress B-C_Login "
                  "Art/Login_create.png\n"),
              ScriptRunner::kFailed);
    EXPECT_EQ(upperPresses, 1);
}

TEST_F(ScriptRunnerTest, SetAndExpectStoreCompareTypeAndValue) {
    EXPECT_EQ(run("set n 3\nset b true\nset s \"3\"\n"
                  "expect-store n 3\nexpect-store b true\nexpect-store s \"3\"\n"),
              ScriptRunner::kEnded);
    // The stored type counts: the string "3" is not the integer 3, true is not 1, and an absent
    // key does not pass for 0.
    EXPECT_EQ(run("expect-store s 3\n"), ScriptRunner::kFailed);
    EXPECT_EQ(run("expect-store b 1\n"), ScriptRunner::kFailed);
    EXPECT_EQ(run("expect-store absent 0\n"), ScriptRunner::kFailed);
}

TEST_F(ScriptRunnerTest, MemorySaysWhatTheRuntimeHolds) {
    const auto file = dataDir / "memory.json";
    const std::string cmd = "memory " + file.string() + "\n";
    EXPECT_EQ(run(cmd.c_str()), ScriptRunner::kEnded);
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string held = text.str();
    auto& cache = TextureCache::shared();
    // The counts come from the live caches, so the test does not depend on what else is loaded.
    // 16384 is 64 * 64 pixels at 4 bytes. Plain literals are wrapped in std::string because a
    // braced list in a range-for must hold one type.
    for (const std::string& part :
         {"{\"textures\": {\"count\": " + std::to_string(cache.size()) +
              ", \"bytes\": " + std::to_string(cache.bytes()) + ", \"largest\": [",
          std::string("{\"path\": \"B-C_Login Art/Login_create.png\", \"width\": 64, "
                      "\"height\": 64, \"kept\": [0, 0, 64, 64], \"bytes\": 16384}"),
          "\"fonts\": {\"open\": " + std::to_string(FontCache::shared().size()) + "}",
          std::string("\"sound\": {\"backend\": \"silent\", \"effects\": 0, "
                      "\"effect bytes\": 0}}\n")})
        EXPECT_NE(held.find(part), std::string::npos) << part << "\nin\n" << held;
    EXPECT_GE(FontCache::shared().size(), 1u) << "the caption's font";
}

TEST_F(ScriptRunnerTest, StateWritesTheRunningGamesOwnState) {
    const auto file = dataDir / "state.json";
    auto read = [&] {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string cmd = "state " + file.string() + "\n";
    EXPECT_EQ(run(cmd.c_str()), ScriptRunner::kEnded);
    EXPECT_EQ(read(), "null\n");  // no game on the screen

    Director::instance().replaceScene(fen::sceneWith<games::test_game::FrameTestGame>());
    // Gives the game time to reach its "asking" phase, which the text below expects.
    host->advanceFrames(40);
    EXPECT_EQ(run(cmd.c_str()), ScriptRunner::kEnded);
    const std::string asking = read();
    auto* game = dynamic_cast<games::test_game::FrameTestGame*>(games::GameFrame::running());
    ASSERT_NE(game, nullptr);
    // Question and answer are taken from the game itself, so the test holds for whichever question
    // was drawn.
    const auto state = game->state();
    for (const std::string& part :
         {std::string("{\"class\": \"FrameTestGame\", \"phase\": \"asking\", \"question\": \"") +
              state.question + "\", \"expected\": \"" + state.expected +
              "\", \"score\": 0, \"records\": 0,",
          std::string("\"meaning\": \"answer ") + state.expected + "\"}",
          std::string("\"picture\": \"Menu/menu_smallbutton_offstate.png\""),
          std::string("\"meaning\": \"pause\"}]}\n")})
        EXPECT_NE(asking.find(part), std::string::npos) << part << "\nin\n" << asking;

    // Tapping the right target's box centre answers it, as a script would.
    const auto& right = state.targets.at(static_cast<size_t>(game->rightOption()));
    const std::string tap = "tap " + std::to_string(right.box.center().x) + " " +
                            std::to_string(right.box.center().y) + "\n" + cmd;
    // The tap and the state command share one script, so the file shows the game straight after
    // the answer: score goes from 0 to 10 and records from 0 to 1.
    EXPECT_EQ(run(tap.c_str()), ScriptRunner::kEnded);
    const std::string after = read();
    EXPECT_NE(after.find("\"phase\": \"feedback\""), std::string::npos) << after;
    EXPECT_NE(after.find("\"score\": 10, \"records\": 1,"), std::string::npos) << after;
}

}  // namespace
}  // namespace fen::app
