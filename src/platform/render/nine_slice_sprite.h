#pragma once

#include <memory>
#include <string>

#include "platform/render/sprite.h"

namespace fen {

// A picture cut by cap insets into nine parts: the corners keep their size, the edges
// stretch along one axis and the centre along both, so it fits any content size.
class NineSliceSprite : public Sprite {
  public:
    NineSliceSprite();
    // capInsets: the stretchable centre in picture pixels (origin top-left); an empty
    // rectangle takes the middle third each way.
    static std::shared_ptr<NineSliceSprite> create(const std::string& path, Rect capInsets = {},
                                                   Size size = {});
    static std::shared_ptr<NineSliceSprite> createWithSpriteFrameName(const std::string& frameName,
                                                                      Rect capInsets = {},
                                                                      Size size = {});

    void setCapInsets(Rect insets) { insets_ = insets; }
    Rect capInsets() const { return insets_; }
    // The untrimmed frame's size, which setContentSize no longer tracks.
    Size preferredSize() const;

    void draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) override;

  private:
    Rect effectiveInsets() const;
    Rect insets_;
};

}  // namespace fen
