/*
 * Checks how command-line arguments become host options, when a run is headless and which input is
 * refused. Each test goes through parse(), which supplies the program name, so the lists hold only
 * the arguments that follow it.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace fen::app {
namespace {

CommandLine parse(const std::vector<const char*>& args) {
    // Every slot starts as the program name and all but the first are then overwritten:
    // {"--group", "2"} becomes three entries, with argc 3.
    std::vector<const char*> argv(args.size() + 1, "fennora");
    std::copy(args.begin(), args.end(), argv.begin() + 1);
    return parseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
    // Mixes the two spellings, a value as the next argument and a value after "=". The -5 must be
    // read as the seed's value although it starts with a dash.
    const CommandLine cl = parse({"--resources", "/r", "--data-dir=/d", "--group", "2", "--seed",
                                  "-5", "--script", "s.fen", "--size", "800x480", "--fullscreen",
                                  "--network", "off", "--dashboard", "https://school.example/"});
    ASSERT_TRUE(cl.ok()) << cl.error;
    const HostOptions& o = cl.options;
    EXPECT_EQ(o.resources->string(), "/r");
    EXPECT_EQ(o.dataDir->string(), "/d");
    EXPECT_EQ(o.group, 2);
    EXPECT_EQ(o.seed, -5);
    EXPECT_EQ(*o.script, "s.fen");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.network, false);
    EXPECT_EQ(parse({"--network=on"}).options.network, true);
    // Without the option the value stays unset, which differs from an explicit off.
    EXPECT_FALSE(parse({}).options.network.has_value());
    EXPECT_EQ(o.dashboard, "https://school.example/");
    // A window size keeps a script in a window.
    EXPECT_FALSE(o.runsHeadless());
}

TEST(CommandLineTest, AScriptRunsHeadlessUnlessASizeIsGiven) {
    EXPECT_TRUE(parse({"--script", "-"}).options.runsHeadless());
    // An explicit --headless wins over a given size.
    EXPECT_TRUE(parse({"--headless", "--size", "640x480"}).options.runsHeadless());
    EXPECT_FALSE(parse({}).options.runsHeadless());
}

// Covers values out of range or malformed, missing or empty values, unknown names, stray words and
// a value given to a plain switch.
TEST(CommandLineTest, BadUsageIsAnError) {
    const std::vector<std::vector<const char*>> bad = {
        {"--group", "5"},
        {"--group", "0"},
        {"--group", "two"},
        {"--group"},
        {"--seed", "1.5"},
        {"--size", "1024"},
        {"--size", "0x600"},
        {"--size", "ax600"},
        {"--script"},
        {"--script="},
        {"--frobnicate"},
        {"extra"},
        {"--headless=yes"},
        {"--network", "yes"},
        {"--network"},
        {"--dashboard"},
        {"--dashboard", "ftp://x/"},
    };
    for (const auto& args : bad) {
        const CommandLine cl = parse(args);
        // A failure prints only the first argument of its row, so every row needs at least one.
        EXPECT_FALSE(cl.ok()) << args.front();
    }
}

}  // namespace
}  // namespace fen::app
