#pragma once

#include <memory>
#include <string>

#include "platform/render/sprite_frame.h"
#include "platform/scene/node.h"

namespace fen {

// A picture on the screen. Content size is the picture's (untrimmed) size; anchor (0.5, 0.5).
class Sprite : public Node {
  public:
    Sprite();
    // From a picture file relative to the resource folder (texture cache). A missing picture
    // is logged once and drawn as a placeholder.
    static std::shared_ptr<Sprite> create(const std::string& path);
    // From a named frame of a loaded sheet (sprite-frame cache).
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static std::shared_ptr<Sprite> createWithSpriteFrame(SpriteFramePtr frame);

    void setSpriteFrame(SpriteFramePtr frame);
    // Looks the frame up in the sprite-frame cache.
    void setSpriteFrame(const std::string& frameName);
    // Shows another picture file.
    void setTexture(const std::string& path);
    const SpriteFramePtr& spriteFrame() const { return frame_; }
    // The resource path or frame name the code named (for the scene dump and `expect`).
    const std::string& picture() const { return picture_; }

    void setFlipX(bool on) {
        flipX_ = on;
        refreshQuad();
    }
    void setFlipY(bool on) {
        flipY_ = on;
        refreshQuad();
    }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setContentSize(Size s) override;

    void draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) override;
    void inspect(NodeInfo& info) const override;

  protected:
    // Where the frame's pixels go in node space (trim offset and flips applied).
    Rect frameRectInNode() const;

  private:
    // The quad that draw hands over, worked out when the frame, a flip or the content size
    // changes, so a frame reads the sprite alone and never its frame (frames are not
    // changed once made). Placed right after the node's own per-frame fields.
    void refreshQuad();
    const Texture* quadTexture_ = nullptr;
    Rect quadLocal_;
    Rect quadUV_;

  protected:
    SpriteFramePtr frame_;
    std::string picture_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace fen
