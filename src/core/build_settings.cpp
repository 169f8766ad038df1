/*
 * Gathers the build's FENNORA_ macros into one constant shared by reference.
 */
#include "core/build_settings.h"

namespace fen::core {

const BuildSettings& buildSettings() {
    static constexpr BuildSettings settings{
        FENNORA_GROUP,
        FENNORA_DASHBOARD != 0,
        FENNORA_GROUP_SELECT != 0,
        FENNORA_DASHBOARD_URL,
        {FENNORA_STORE_URL_1, FENNORA_STORE_URL_2, FENNORA_STORE_URL_3, FENNORA_STORE_URL_4},
    };
    // Checked while compiling, so a group of 5 stops the build.
    static_assert(settings.group >= 1 && settings.group <= 4, "FENNORA_GROUP must be 1..4");
    return settings;
}

}  // namespace fen::core
