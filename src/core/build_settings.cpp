#include "core/build_settings.h"

namespace fen::core {

const BuildSettings& buildSettings() {
    static constexpr BuildSettings settings{
        FENNORA_GROUP,         FENNORA_DASHBOARD != 0,    FENNORA_GROUP_SELECT != 0,
        FENNORA_DASHBOARD_URL, FENNORA_STORE_URL_ANDROID, FENNORA_STORE_URL_IOS,
    };
    static_assert(settings.group >= 1 && settings.group <= 4, "FENNORA_GROUP must be 1..4");
    return settings;
}

}  // namespace fen::core
