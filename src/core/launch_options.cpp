#include "core/launch_options.h"

#include "core/build_settings.h"

namespace fen::core {

int LaunchOptions::group() const {
    return groupOverride >= 1 && groupOverride <= 4 ? groupOverride : buildSettings().group;
}

LaunchOptions& LaunchOptions::shared() {
    static LaunchOptions options;
    return options;
}

}  // namespace fen::core
