/*
 * Runs the real program on short scripts and checks what each run leaves behind: its exit status,
 * its messages and the files in the test's folder. Most tests call runScript first, because it
 * fills stderrText and writes the dumps, logs and pictures that readText and pngSize then look at.
 * The others start a ProgramRunner themselves, send it lines where needed, and take the exit
 * status from finish.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "program_runner.h"

namespace fen::test {
namespace {

namespace fs = std::filesystem;
using test::ProgramRunner;
using test::readText;

size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    // The search resumes one character after the start of each match, so overlapping matches count
    // too: "aa" occurs twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Width and height from a PNG's header, or {0, 0} when it is not a PNG.
std::array<unsigned, 2> pngSize(const fs::path& p) {
    const std::string s = readText(p);
    if (s.size() < 24 || s.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto be = [&](size_t at) {
        unsigned v = 0;
        // PNG puts the high byte first: 00 00 02 58 gives 2 * 256 + 88 = 600. Without the cast, a
        // byte from 0x80 up could be negative and spoil the higher bits.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
        return v;
    };
    // The signature takes 8 bytes, then the length and type of the first chunk 4 each, so the
    // width is at 16 and the height ends at byte 23.
    return {be(16), be(20)};
}

class EndToEnd : public test::ProgramTest {
  protected:
    EndToEnd() : ProgramTest("fennora-e2e-") {}
};

TEST_F(EndToEnd, NineSecondsReachTheProfileScreenWithOneDownloadAndOneButtonSound) {
    ASSERT_EQ(runScript("wait_nine.fen"), 0) << stderrText;
    const std::string dump = readText(dir / "nine.json");
    // rfind from position 0 can match only at the very start, so ProfileSelect must be the root of
    // the dump.
    EXPECT_EQ(dump.rfind("{\"kind\": \"scene\", \"class\": \"ProfileSelect\"", 0), 0u) << dump;
    const std::string log = readText(dir / "nine.log");
    EXPECT_EQ(countOf(log, "download Addition\n"), 1u) << log;
    EXPECT_EQ(countOf(log, "effect Sounds/menu_button.mp3\n"), 1u) << log;
    EXPECT_EQ(pngSize(dir / "nine.png"), (std::array<unsigned, 2>{1024, 600}));
}

// A first launch: the three splash screens in order, then the profile screen with its music.
TEST_F(EndToEnd, TheSplashScreensFollowInOrderAndTheLogSaysSo) {
    ASSERT_EQ(runScript("splash_to_profiles.fen"), 0) << stderrText;
    for (const char* shot : {"splash1.png", "splash2.png", "splash3.png", "after.png"})
        EXPECT_EQ(pngSize(dir / shot), (std::array<unsigned, 2>{1024, 600})) << shot;
    // What the profile screen asks for as it opens is its own business.
    const std::string log = readText(dir / "after.log");
    const std::string splash =
        "scene Loading_1\ndownload Addition\nscene Loading_2\nscene Loading_3\n"
        "effect Sounds/menu_button.mp3\n";
    // A log that ends early gives a shorter substr and so a mismatch. The searches below start
    // after this prefix, so the profile screen and its music must follow the splash.
    EXPECT_EQ(log.substr(0, splash.size()), splash) << log;
    EXPECT_NE(log.find("scene ProfileSelect\n", splash.size()), std::string::npos) << log;
    EXPECT_NE(log.find("music Sounds/Menu_Bg.mp3\n", splash.size()), std::string::npos) << log;
    EXPECT_NE(readText(dir / "after.json").find("\"class\": \"ProfileSelect\""), std::string::npos);
}

TEST_F(EndToEnd, AFalseExpectationExitsOneNamingItsLine) {
    EXPECT_EQ(runScript("false_expectation.fen"), 1);
    EXPECT_NE(stderrText.find("line 4: expect   \"NoSuchPicture.png\""), std::string::npos)
        << stderrText;
    // What the screen showed instead.
    EXPECT_NE(stderrText.find("VorlaSplash.png"), std::string::npos) << stderrText;
    EXPECT_FALSE(fs::exists(dir / "never.png"));
}

TEST_F(EndToEnd, ASyntaxErrorExitsTwoBeforeAnythingRuns) {
    EXPECT_EQ(runScript("syntax_error.fen"), 2);
    // Both bad lines are reported in one run, so checking goes on after the first error, and no
    // picture may be taken before it ends.
    EXPECT_NE(stderrText.find("line 3: tap 100"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("line 4: jump 3"), std::string::npos) << stderrText;
    EXPECT_FALSE(fs::exists(dir / "before.png"));
}

TEST_F(EndToEnd, StoreValuesAreWrittenFlushedAndKeptForTheNextRun) {
    ASSERT_EQ(runScript("store_roundtrip.fen"), 0) << stderrText;
    EXPECT_EQ(readText(dir / "store.json"),
              "{\n  \"name_1\": \"Ann \\\\ \\\"Lee\\\"\",\n  \"noOfusers_4\": 2,\n"
              "  \"soundOn\": true\n}\n");
    // Must run second: it opens the store that the first script left in this folder.
    ASSERT_EQ(runScript("store_reopened.fen"), 0) << stderrText;
}

TEST_F(EndToEnd, TheBackgroundStopsTheClock) {
    ASSERT_EQ(runScript("background_freezes.fen"), 0) << stderrText;
    EXPECT_NE(readText(dir / "frozen.json").find("\"class\": \"Loading_1\""), std::string::npos);
    // Comparing the full log also rules out a Loading_2 line, which a clock still running in the
    // background could bring.
    EXPECT_EQ(readText(dir / "frozen.log"),
              "scene Loading_1\ndownload Addition\nmusic-pause\nmusic-resume\n");
}

TEST_F(EndToEnd, PressAndTypeDriveTheRealProfileScreens) {
    ASSERT_EQ(runScript("press_and_type.fen"), 0) << stderrText;
    EXPECT_NE(readText(dir / "typed.json").find("\"class\": \"CreateUser_New\""),
              std::string::npos);
    EXPECT_EQ(pngSize(dir / "typed.png"), (std::array<unsigned, 2>{1024, 600}));
}

TEST_F(EndToEnd, TheGroupOnTheCommandLineChoosesWhoseProfilesAreShown) {
    ASSERT_EQ(runScript("group_two.fen", {"--group", "2"}), 0) << stderrText;
}

TEST_F(EndToEnd, TouchesWithoutButtonsAreHarmless) {
    EXPECT_EQ(runScript("touches.fen"), 0) << stderrText;
}

TEST_F(EndToEnd, AnotherProgramCanConverseOverStandardInput) {
    auto args = baseArgs();
    args.push_back("--script");
    args.push_back("-");
    ProgramRunner p(dir, args);
    p.send("frames 1");
    p.send("dump -");
    // Each command that writes to - needs its own readUntilDot, in the order sent, or a later read
    // would get an earlier answer.
    const std::string first = p.readUntilDot();
    EXPECT_NE(first.find("\"class\": \"Loading_1\""), std::string::npos) << first;
    p.send("wait 9");
    p.send("log -");
    const std::string log = p.readUntilDot();
    EXPECT_NE(log.find("scene ProfileSelect\n"), std::string::npos) << log;
    p.send("store -");
    EXPECT_EQ(p.readUntilDot(), "{}\n");
    p.send("quit");
    EXPECT_EQ(p.finish(), 0);
}

TEST_F(EndToEnd, ASyntaxErrorOnStandardInputEndsTheConversation) {
    auto args = baseArgs();
    args.push_back("--script");
    args.push_back("-");
    ProgramRunner p(dir, args);
    p.send("frames 1");
    p.send("fly away");
    p.send("dump -");
    EXPECT_EQ(p.finish(), 2);
    EXPECT_NE(p.errors().find("line 2: fly away"), std::string::npos) << p.errors();
    // The dump sent after the bad line must get no answer.
    EXPECT_EQ(p.output(), "");
}

TEST_F(EndToEnd, BadUsageExitsTwoAndHelpAndVersionExitZero) {
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--group", "5"}, 2},
        {{"--frobnicate"}, 2},
        {{"--script", (dir / "missing.fen").string()}, 2},
        {{"--resources", (dir / "no-such-folder").string(), "--script", "-"}, 2},
        {{"--help"}, 0},
        {{"--version"}, 0},
    };
    // These arguments are the whole command line, without baseArgs, and each case gets a new
    // process.
    for (const auto& c : cases) {
        ProgramRunner p(dir, c.args);
        EXPECT_EQ(p.finish(), c.status) << c.args.front();
    }
}

}  // namespace
}  // namespace fen::test
