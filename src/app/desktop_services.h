#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "bridge/host_bridge.h"

namespace fen::app {

// The desktop's own answers to what the game asks of its host application.
struct DesktopServiceOptions {
    std::filesystem::path dataDir;  // the analytics log is kept here
    bool headless = false;          // web addresses are only logged, never opened
    std::optional<bool> network;    // forced by --network on|off; otherwise the interfaces tell
    int versionCode = 0;
};

bridge::HostServices desktopServices(const DesktopServiceOptions& options);

// The analytics log in the data folder, one event a line after the time it was sent.
inline constexpr const char* kAnalyticsLogName = "analytics.log";

// True when some interface other than loopback is up and running.
bool machineHasNetwork();

// "MAJOR.MINOR.PATCH" as one growing number, MAJOR * 10000 + MINOR * 100 + PATCH, as the
// phone's version code grows with each release; 0 for a text that is no such version.
int versionCodeOf(std::string_view version);

}  // namespace fen::app
