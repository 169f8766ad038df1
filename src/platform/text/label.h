#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace fen {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Text drawn with a system font name ("Arial", "ARIAL", "ARIAL BLACK") or a TrueType
// file of the resource folder. The texture is rendered again only when the text,
// font, size, box or alignment change; colour and opacity are applied when drawing.
class Label : public Node {
  public:
    Label();
    static std::shared_ptr<Label> create(const std::string& text, const std::string& font,
                                         float size);
    // With a box, text wraps to the box width and is aligned inside it.
    static std::shared_ptr<Label> create(const std::string& text, const std::string& font,
                                         float size, Size box, HAlign h = HAlign::Center,
                                         VAlign v = VAlign::Center);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    void setFontSize(float size);
    void setDimensions(Size box);
    void setHorizontalAlignment(HAlign h);
    void setVerticalAlignment(VAlign v);
    const std::string& fontName() const { return font_; }
    float fontSize() const { return size_; }
    // How many times the texture has been rendered (for tests and benchmarks).
    int renderCount() const { return renders_; }

    void draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) override;
    void inspect(NodeInfo& info) const override;

    // Content size is known right after a change, before the first draw.
    Size contentSizeNow();

  private:
    void markDirty();
    void rebuild();

    std::string text_;
    std::string font_ = "Arial";
    float size_ = 12.0f;
    Size box_;
    HAlign halign_ = HAlign::Center;
    VAlign valign_ = VAlign::Center;
    bool dirty_ = true;
    int renders_ = 0;
    TexturePtr texture_;
    Size textSize_;           // the rendered text block, placed inside the box
    bool hasPixels_ = false;  // false when made before any renderer was current
};

}  // namespace fen
