/*
 * Settles each launch value by taking a usable override from the host and otherwise the build
 * setting; the one shared object is created on first use.
 */
#include "core/launch_options.h"

#include "core/build_settings.h"

namespace fen::core {

int LaunchOptions::group() const {
    return groupOverride >= 1 && groupOverride <= 4 ? groupOverride : buildSettings().group;
}

bool LaunchOptions::dashboardEnabled() const {
    return buildSettings().dashboardEnabled || !dashboardOverride.empty();
}

std::string LaunchOptions::dashboardBaseUrl() const {
    std::string url =
        dashboardOverride.empty() ? buildSettings().dashboardBaseUrl : dashboardOverride;
    // back() needs a non-empty string, so emptiness is tested first; an empty address becomes just
    // "/".
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

LaunchOptions& LaunchOptions::shared() {
    static LaunchOptions options;
    return options;
}

}  // namespace fen::core
