#pragma once

#include <string>

namespace fen::core {

// What the host was told on its command line that the game needs to know. The host fills
// it in before the launch handler runs; the game manager reads it when it is created.
struct LaunchOptions {
    int groupOverride = 0;  // 1..4 from the host; 0 plays the built-in group
    // A dashboard address from the host turns dashboard mode on with that service.
    std::string dashboardOverride;

    // The operation group to play.
    int group() const;
    // Dashboard mode: the build setting, or on when the host named a service.
    bool dashboardEnabled() const;
    // The dashboard service's address, always ending with "/".
    std::string dashboardBaseUrl() const;

    static LaunchOptions& shared();
};

}  // namespace fen::core
