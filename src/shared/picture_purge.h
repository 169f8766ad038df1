#pragma once

// Drops the sprite frames and textures nothing uses any more, once the frame is over: a
// screen being left still holds its pictures until the director has let the old scene go.
namespace fen::shared {

void purgeUnusedPicturesAfterFrame();

}  // namespace fen::shared
