/*
 * Builds the set of callbacks through which the game reaches the desktop: event logging, web
 * addresses, network state and version number. Each callback owns copies of what it needs, so the
 * options passed in may go away after the call.
 */
#include "app/desktop_services.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace fen::app {

namespace {

std::string timeStamp() {
    const std::time_t t = static_cast<std::time_t>(Clock::seconds());
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

bool machineHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // Stops at the first interface that qualifies; one that is up but not running does not count.
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        up = (flags & IFF_LOOPBACK) == 0 && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0;
    }
    freeifaddrs(list);
    return up;
}

// Reads exactly three numbers with a dot before the second and the third; a missing part, a sign
// or trailing text such as "1.2.3b" gives 0.
int versionCodeOf(std::string_view version) {
    int parts[3] = {0, 0, 0};
    const char* p = version.data();
    const char* const end = p + version.size();
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (p == end || *p != '.') return 0;
            ++p;
        }
        auto [next, ec] = std::from_chars(p, end, parts[i]);
        // Minor and patch get two decimal digits each in the code. A part of 100 would run into
        // the next one: 1.100.0 would equal 2.0.0.
        if (ec != std::errc() || parts[i] < 0 || (i > 0 && parts[i] > 99)) return 0;
        p = next;
    }
    // The largest major part whose code still fits an int.
    if (p != end || parts[0] > 214747) return 0;
    // For example, 2.3.14 becomes 20000 + 300 + 14 = 20314.
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

bridge::HostServices desktopServices(const DesktopServiceOptions& options) {
    bridge::HostServices s;
    const std::filesystem::path analyticsLog = options.dataDir / kAnalyticsLogName;
    // The file is opened for appending and closed again for each event, so no handle stays open
    // between events.
    s.analyticsEvent = [analyticsLog](const char* event) {
        std::ofstream out(analyticsLog, std::ios::app);
        if (out) out << timeStamp() << ' ' << event << '\n';
        if (!out) logOnce("ANALYTICS", analyticsLog.string(), "cannot be written");
    };
    // The tutorial videos and their download are not part of the desktop program: the host
    // log line is all there is.
    if (!options.headless) {
        s.openURL = [](const char* address) {
            if (SDL_OpenURL(address) != 0) log("cannot open the web address: %s", SDL_GetError());
        };
    }
    if (options.network)
        s.networkAvailable = [up = *options.network] { return up; };
    else
        s.networkAvailable = machineHasNetwork;
    s.versionCode = [code = options.versionCode] { return code; };
    return s;
}

}  // namespace fen::app
