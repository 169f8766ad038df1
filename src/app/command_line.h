#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fen::app {

// What the command line asked for.
struct HostOptions {
    std::optional<std::filesystem::path> resources;
    std::optional<std::filesystem::path> dataDir;
    int group = 0;  // 0: the built-in group
    std::optional<long> seed;
    std::string dashboard;  // a dashboard service address turns dashboard mode on
    bool headless = false;
    std::optional<std::string> script;  // "-" reads standard input
    int width = 0, height = 0;          // 0: no size given
    bool fullscreen = false;
    std::optional<bool> network;  // --network on|off; unset: the machine's interfaces tell
    bool version = false;
    bool help = false;

    bool hasSize() const { return width > 0 && height > 0; }
    // A script runs without a window unless a window size is given.
    bool runsHeadless() const { return headless || (script && !hasSize()); }
};

struct CommandLine {
    HostOptions options;
    std::string error;  // empty when the command line was good
    bool ok() const { return error.empty(); }
};

CommandLine parseCommandLine(int argc, const char* const* argv);
const char* usageText();

}  // namespace fen::app
