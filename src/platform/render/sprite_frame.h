#pragma once

#include <memory>
#include <string>

#include "platform/base/geometry.h"
#include "platform/render/texture.h"

namespace fen {

// A rectangle of a texture that a sprite can show: a whole picture or a frame of a sheet.
struct SpriteFrame {
    TexturePtr texture;
    std::string name;          // frame name in a sheet, or the picture path for a whole picture
    Rect rect;                 // in texture pixels, origin top-left
    Size originalSize;         // untrimmed size (the sprite's content size)
    Vec2 offset;               // centre of the trimmed rect relative to the untrimmed centre, y up
    bool placeholder = false;  // stands in for a picture that could not be loaded
};

using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

}  // namespace fen
