#include "app/script.h"

#include <gtest/gtest.h>

namespace fen::app {
namespace {

using Op = ScriptCommand::Op;

TEST(ScriptTest, ParsesEveryCommandWithItsArguments) {
    const Script s = parseScript(
        "# a comment\n"
        "wait 0.5\n"
        "frames 3\n"
        "tap 10 20.5\n"
        "down 1 2\nmove 3 4\nup 5 6\n"
        "press PLAY\n"
        "type Ann\n"
        "expect SCORE: 10\n"
        "expect-not \"Gone\"\n"
        "expect-store noOfusers_4 2\n"
        "shot out.png\ndump -\nstore store.json\nlog log.txt\n"
        "set name \"Ann Lee\"\n"
        "\n"
        "   background\nforeground\nquit\n");
    ASSERT_TRUE(s.errors.empty()) << s.errors.front().message;
    const std::vector<Op> ops = {
        Op::Wait, Op::Frames, Op::Tap,        Op::Down,        Op::Move, Op::Up,   Op::Press,
        Op::Type, Op::Expect, Op::ExpectNot,  Op::ExpectStore, Op::Shot, Op::Dump, Op::Store,
        Op::Log,  Op::Set,    Op::Background, Op::Foreground,  Op::Quit};
    ASSERT_EQ(s.commands.size(), ops.size());
    for (size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(s.commands[i].op, ops[i]) << i;
    EXPECT_EQ(s.commands[0].frames, 30);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[2].point, (Vec2{10, 20.5f}));
    EXPECT_EQ(s.commands[8].text, "SCORE: 10");
    EXPECT_EQ(s.commands[10].key, "noOfusers_4");
    EXPECT_EQ(s.commands[10].value, SettingsStore::Value{2});
    EXPECT_EQ(s.commands[12].text, "-");
    EXPECT_EQ(s.commands[15].value, SettingsStore::Value{std::string("Ann Lee")});
    EXPECT_EQ(s.commands.back().line, 21);
}

TEST(ScriptTest, EveryBadLineIsReportedWithItsNumber) {
    const Script s = parseScript(
        "wait 1\n"
        "jump 3\n"         // unknown command
        "tap 10\n"         // one coordinate
        "frames -2\n"      // negative count
        "frames 2.5\n"     // not whole
        "wait soon\n"      // not a number
        "expect\n"         // nothing to expect
        "set key\n"        // no value
        "set key maybe\n"  // neither number, boolean nor quoted string
        "quit now\n"       // takes no argument
        "tap 1 2 # where the button was\n");
    std::vector<int> lines;
    for (const auto& e : s.errors) lines.push_back(e.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_FALSE(s.errors.empty());
    EXPECT_EQ(s.errors[0].source, "jump 3");
    EXPECT_NE(s.errors[0].message.find("jump"), std::string::npos);
}

TEST(ScriptTest, TextArgumentsKeepWhatTheQuotesHold) {
    struct Case {
        const char* rest;
        const char* text;
    } cases[] = {
        {" PLAY", "PLAY"},
        {"   two words  ", "two words"},
        {" \"  padded \"", "  padded "},
        {" \"\"", ""},
        {" \"say \"hi\"\"", "say \"hi\""},
        {" \"open", "\"open"},
        {" # not a comment", "# not a comment"},
        {" \"", "\""},
    };
    for (const auto& c : cases) EXPECT_EQ(unquoteText(c.rest), c.text) << c.rest;
}

TEST(ScriptTest, StoreValuesAreNumbersBooleansOrQuotedStrings) {
    struct Case {
        const char* text;
        bool ok;
        SettingsStore::Value value;
    } cases[] = {
        {"42", true, 42},
        {"-7", true, -7},
        {"true", true, true},
        {"false", true, false},
        {"\"true\"", true, std::string("true")},
        {"\"\"", true, std::string()},
        {"\"a \\ b\"", true, std::string("a \\ b")},
        {"4.5", false, 0},
        {"99999999999", false, 0},
        {"word", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        SettingsStore::Value v;
        EXPECT_EQ(parseStoreValue(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(ScriptTest, WaitRoundsToWholeFrames) {
    EXPECT_EQ(framesForSeconds(9.0), 540);
    EXPECT_EQ(framesForSeconds(0.1), 6);
    EXPECT_EQ(framesForSeconds(1.0 / 60.0), 1);
    EXPECT_EQ(framesForSeconds(0.0), 0);
}

TEST(ScriptTest, WindowsLineEndsAndTrailingCommentsOnPlainCommands) {
    const Script s = parseScript("frames 2\r\nbackground # now\r\n");
    ASSERT_TRUE(s.errors.empty());
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].frames, 2);
}

}  // namespace
}  // namespace fen::app
