#pragma once

namespace fen::core {

// Settings fixed when the program is built (CMake cache options).
struct BuildSettings {
    int group;  // operation group 1..4 played unless the host names another
    bool dashboardEnabled;
    bool groupSelectOn;
    const char* dashboardBaseUrl;  // the dashboard service, scheme and host
    const char* storeLinks[4];     // the store page of each group's application, group 1 first
};

const BuildSettings& buildSettings();

}  // namespace fen::core
