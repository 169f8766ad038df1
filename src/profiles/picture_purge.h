#pragma once

// Drops the sprite frames and textures nothing uses any more. A screen that is being left
// still holds its pictures through the actions stopped with it, which the runtime lets go
// only at the end of the frame, so the purge runs at the start of the next one.
namespace pictures {

void purgeUnusedNextFrame();

}  // namespace pictures
