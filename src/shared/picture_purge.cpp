/*
 * Queues a clean-up of both picture caches for after the frame, frames before textures, so that a
 * texture held only by an unused frame can go in the same pass.
 */
#include "shared/picture_purge.h"

#include "platform/director/director.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"

namespace fen::shared {

void purgeUnusedPicturesAfterFrame() {
    Director::instance().runAfterFrame([] {
        SpriteFrameCache::shared().removeUnusedSpriteFrames();
        TextureCache::shared().removeUnusedTextures();
    });
}

}  // namespace fen::shared
