#include "app/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/script_runner.h"
#include "platform/base/log.h"

namespace fen::app {
namespace {

using Op = ScriptCommand::Op;
using namespace std::string_literals;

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

// A byte-order mark begins many files saved by editors: the first command is still read.
TEST(ScriptTest, AByteOrderMarkAtTheStartIsSkipped) {
    const Script s = parseScript("\xEF\xBB\xBFwait 1\nquit\n");
    EXPECT_TRUE(s.errors.empty());
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].op, Op::Wait);
    // Only at the very start: elsewhere it is part of a line like any other bytes.
    EXPECT_EQ(parseScript("wait 1\n\xEF\xBB\xBFquit\n").errors.size(), 1u);
}

// What a script line holds is echoed escaped and whole: no escape sequence reaches the
// terminal, no carriage return hides the line, a NUL does not cut it; and a file of bad
// lines shows twenty of them and a count.
TEST(ScriptTest, ErrorsAreEchoedEscapedWholeAndAtMostTwentyOfThem) {
    testing::internal::CaptureStderr();
    ScriptRunner::checkSyntax(parseScript("jump \x1b[2J\r fake\0tail\n"s));
    const std::string one = testing::internal::GetCapturedStderr();
    EXPECT_NE(one.find("jump \\x1b[2J\\x0d fake\\x00tail"), std::string::npos) << one;
    EXPECT_EQ(one.find('\x1b'), std::string::npos);
    EXPECT_EQ(one.find('\r'), std::string::npos);

    std::string garbage;
    for (int i = 0; i < 5000; ++i) garbage += "fly " + std::to_string(i) + "\n";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ScriptRunner::checkSyntax(parseScript(garbage)));
    const std::string many = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), 20 * 2 + 1) << many.substr(0, 400);
    EXPECT_NE(many.find("4980 more script lines with errors"), std::string::npos);
}

// A folder named with a line break in it would otherwise write a log line of its own.
TEST(ScriptTest, LogLinesCannotBeForgedThroughANameWithALineBreak) {
    testing::internal::CaptureStderr();
    fen::log("STORE: cannot use %s", "/tmp/x\nSTORE: all saved");
    fen::logOnce("TEXTURE", "a\nTEXTURE: [b.png] fine", "not found");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "STORE: cannot use /tmp/x\\x0aSTORE: all saved\n"
              "TEXTURE: [a\\x0aTEXTURE: [b.png] fine] not found\n");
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
