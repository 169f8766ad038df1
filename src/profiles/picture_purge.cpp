/*
 * Schedules a repeating callback that waits for the frame count to move on, then unschedules
 * itself and purges both caches once.
 */
#include "profiles/picture_purge.h"

#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"

namespace pictures {

namespace {
constexpr const char* kKey = "pictures::purgeUnused";
}

void purgeUnusedNextFrame() {
    auto& director = fen::Director::instance();
    const unsigned long askedIn = director.frameCount();
    director.scheduler().schedule(
        nullptr, nullptr, kKey,
        [askedIn](float) {
            auto& d = fen::Director::instance();
            // Asked in frame 100, a call still in frame 100 does nothing; the first in another
            // frame purges.
            if (d.frameCount() == askedIn) return;
            d.scheduler().unschedule(nullptr, kKey);
            fen::SpriteFrameCache::shared().removeUnusedSpriteFrames();
            fen::TextureCache::shared().removeUnusedTextures();
        },
        0.0f, -1, 0.0f);
}

}  // namespace pictures
