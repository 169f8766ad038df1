/*
 * Brings the program from an empty store into a running mini-game and checks its reported state
 * through a pause, a resume and an exit, then compares rounds played with equal and different
 * seeds. Both tests send kToGameMenu and then kMenuToGame, ask for the state, and pick values out
 * of the JSON text with field and targetCentre. Only commands that answer are followed by
 * readUntilDot.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "program_runner.h"

// The real program, conversed with over standard input the way a test driver or a helper
// program plays a game: it reads the game's own state (`state -`), taps what the state
// says, and reads again.
namespace fen::test {
namespace {

using test::ProgramRunner;

// A live boy whose pre-test is taken; group 4's first game is Ririzuro Zozaz.
const char* const kToGameMenu[] = {"set noOfusers_4 1",
                                   "set userName_1_4 \"Leo\"",
                                   "set userLive_1_4 true",
                                   "set u1_selected_char 1",
                                   "set u1_char_select 1",
                                   "set u1_helpOpened true",
                                   "set u1_pretesttty_4 true",
                                   "wait 9",
                                   "press \"B-C_Login Art/Login_user_holder.png\"",
                                   "frames 1",
                                   "press \"B-C_Login Art/Login_load.png\"",
                                   "frames 2",
                                   "tap 625 347",
                                   "frames 2",
                                   "tap 509 386",
                                   "frames 2"};
// Continues from the page where kToGameMenu ends, so it must be sent after it. The lists are
// separate so that a test can ask for the state in between.
const char* const kMenuToGame[] = {"press OK", "frames 1",   "press PLAY",
                                   "frames 1", "press PLAY", "wait 3"};

class GamesEndToEnd : public test::ProgramTest {
  protected:
    GamesEndToEnd() : ProgramTest("fennora-games-") {}
};

// The centre of the target whose meaning starts with `meaning`, from a state JSON.
bool targetCentre(const std::string& state, const std::string& meaning, float& x, float& y) {
    // The meaning has no closing quote, so it matches as a prefix: "pause" would also find "pause
    // overlay: RESUME". It is pasted in as regex text, so special characters keep their regex
    // sense.
    const std::regex target(
        "\"box\": \\[([-0-9.]+), ([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\\], "
        "\"meaning\": \"" +
        meaning);
    std::smatch m;
    if (!std::regex_search(state, m, target)) return false;
    // The box is x, y, width, height: [100, 50, 40, 20] gives the centre 120, 60. When nothing
    // matches, x and y stay as they were, which the pause test relies on.
    x = std::stof(m[1]) + std::stof(m[3]) / 2;
    y = std::stof(m[2]) + std::stof(m[4]) / 2;
    return true;
}

std::string field(const std::string& state, const std::string& key) {
    const std::regex value("\"" + key + "\": (\"[^\"]*\"|[-0-9]+|null)");
    std::smatch m;
    return std::regex_search(state, m, value) ? m[1].str() : std::string("<none>");
}

}  // namespace

TEST_F(GamesEndToEnd, AScriptReadsTheRunningGamesStateAndPausesItThroughItsTargets) {
    auto args = baseArgs();
    args.insert(args.end(), {"--script", "-"});
    ProgramRunner p(dir, args);
    for (const char* line : kToGameMenu) p.send(line);
    p.send("state -");
    EXPECT_EQ(p.readUntilDot(), "null\n");  // the game menu is no game
    for (const char* line : kMenuToGame) p.send(line);

    p.send("state -");
    const std::string asking = p.readUntilDot();
    EXPECT_EQ(field(asking, "class"), "\"UDIngameScene\"") << asking;
    EXPECT_EQ(field(asking, "phase"), "\"asking\"") << asking;
    EXPECT_EQ(field(asking, "records"), "0") << asking;
    EXPECT_NE(field(asking, "question"), "\"\"") << asking;
    EXPECT_NE(field(asking, "expected"), "\"\"") << asking;
    float x = 0, y = 0;
    EXPECT_TRUE(targetCentre(asking, "scanner", x, y)) << asking;
    // Looked up after the scanner, because both write x and y and the tap below needs the pause
    // button.
    ASSERT_TRUE(targetCentre(asking, "pause", x, y)) << asking;

    p.send("tap " + std::to_string(x) + " " + std::to_string(y));
    p.send("frames 1");
    p.send("state -");
    const std::string paused = p.readUntilDot();
    EXPECT_EQ(field(paused, "phase"), "\"paused\"") << paused;
    EXPECT_FALSE(targetCentre(paused, "scanner", x, y)) << "nothing of the game while paused";
    float rx = 0, ry = 0;
    ASSERT_TRUE(targetCentre(paused, "pause overlay: RESUME", rx, ry)) << paused;
    EXPECT_TRUE(targetCentre(paused, "pause overlay: EXIT", rx, ry)) << paused;
    // The EXIT lookup has overwritten rx and ry, so RESUME is looked up again before the tap.
    EXPECT_TRUE(targetCentre(paused, "pause overlay: RESUME", rx, ry));
    p.send("expect \"GAME PAUSED\"");

    p.send("tap " + std::to_string(rx) + " " + std::to_string(ry));
    p.send("frames 1");
    p.send("state -");
    EXPECT_EQ(field(p.readUntilDot(), "phase"), "\"asking\"");

    // x and y still hold the pause button, since the failed scanner lookup left them alone; this
    // opens the overlay again to reach EXIT.
    p.send("tap " + std::to_string(x) + " " + std::to_string(y));
    p.send("frames 1");
    p.send("press EXIT");
    p.send("frames 2");
    p.send("state -");
    EXPECT_EQ(p.readUntilDot(), "null\n");
    p.send("expect PLAY");  // back on the game menu's selection page
    p.send("quit");
    EXPECT_EQ(p.finish(), 0) << p.errors();
}

TEST_F(GamesEndToEnd, TheSameSeedPlaysTheSameRound) {
    auto firstQuestions = [&](const std::string& seed) {
        auto args = baseArgs();
        // baseArgs keeps the value of the seed at index 1.
        args[1] = seed;
        args.insert(args.end(), {"--script", "-"});
        // All the runs share dir, so the store of the previous run has to go before the program
        // starts, or the rounds would not begin alike.
        std::filesystem::remove_all(dir / "data");
        ProgramRunner p(dir, args);
        for (const char* line : kToGameMenu) p.send(line);
        for (const char* line : kMenuToGame) p.send(line);
        p.send("state -");
        const std::string state = p.readUntilDot();
        p.send("quit");
        EXPECT_EQ(p.finish(), 0) << p.errors();
        return field(state, "question") + " " + field(state, "expected");
    };
    const std::string a = firstQuestions("1"), b = firstQuestions("1");
    EXPECT_NE(a.find("\""), std::string::npos) << a;
    EXPECT_EQ(a, b);
    std::vector<std::string> others;
    for (const char* seed : {"2", "3", "4"}) others.push_back(firstQuestions(seed));
    // Another seed may draw the same first question by chance, so one difference among the three
    // is enough.
    EXPECT_TRUE(others[0] != a || others[1] != a || others[2] != a) << "the seed changes nothing";
}

}  // namespace fen::test
