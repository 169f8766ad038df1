/*
 * Draws one sprite frame as a three by three grid, so that it can be resized without distorting
 * its corners. Corners keep their size, edges stretch along one axis and the centre along both.
 * `draw` cuts the frame by the insets, lays the same cuts over the content size and emits a quad
 * for each non-empty cell.
 */
#include "platform/render/nine_slice_sprite.h"

#include <algorithm>

#include "platform/render/render_context.h"

namespace fen {

NineSliceSprite::NineSliceSprite() = default;

std::shared_ptr<NineSliceSprite> NineSliceSprite::create(const std::string& path, Rect capInsets,
                                                         Size size) {
    auto s = Node::make<NineSliceSprite>();
    s->setTexture(path);
    s->insets_ = capInsets;
    if (size.width > 0 && size.height > 0) s->setContentSize(size);
    return s;
}

std::shared_ptr<NineSliceSprite> NineSliceSprite::createWithSpriteFrameName(
    const std::string& frameName, Rect capInsets, Size size) {
    auto s = Node::make<NineSliceSprite>();
    s->setSpriteFrame(frameName);
    s->insets_ = capInsets;
    if (size.width > 0 && size.height > 0) s->setContentSize(size);
    return s;
}

Size NineSliceSprite::preferredSize() const {
    return frame_ ? frame_->originalSize : Size{};
}

// The insets are the stretchable centre, as an offset and size within the frame, not four margins.
// Without a positive size the middle third is used: a 30 by 30 frame gives {10, 10, 10, 10}. Needs
// a non-null `frame_`, which `draw` checks first.
Rect NineSliceSprite::effectiveInsets() const {
    const Rect& r = frame_->rect;
    if (insets_.width > 0 && insets_.height > 0) return insets_;
    return {r.width / 3.0f, r.height / 3.0f, r.width / 3.0f, r.height / 3.0f};
}

void NineSliceSprite::draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) {
    if (!frame_ || !frame_->texture || displayedOpacity == 0) return;
    const Rect& fr = frame_->rect;
    const Rect in = effectiveInsets();
    // Source columns and rows in texture pixels (top-down), destination in node space (y up).
    const float sx[4] = {fr.x, fr.x + in.x, fr.x + in.x + in.width, fr.x + fr.width};
    const float sy[4] = {fr.y, fr.y + in.y, fr.y + in.y + in.height, fr.y + fr.height};
    const Size size = contentSize();
    float left = in.x, right = fr.width - in.x - in.width;
    float top = in.y, bottom = fr.height - in.y - in.height;
    // Smaller than its caps: the caps shrink in proportion instead of overlapping.
    if (left + right > size.width && left + right > 0) {
        // Caps of 10 and 10 in a width of 15 give k = 0.75, so each becomes 7.5 and the middle
        // column vanishes. Height is scaled separately.
        const float k = size.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > size.height && top + bottom > 0) {
        const float k = size.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // For a width of 90 with caps of 10 the edges are 0, 10, 80, 90.
    const float dx[4] = {0, left, size.width - right, size.width};
    const float dy[4] = {size.height, size.height - top, bottom, 0};  // row 0 is the top
    const Color3 c = color();
    const Color4 tint{c.r, c.g, c.b, displayedOpacity};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Node y points up, so a cell's origin is its lower edge, dy[row + 1], and its height
            // is the upper edge minus the lower.
            const Rect local{dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]};
            const Rect uv{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // Skips cells with no area, such as a missing cap or a squeezed-out middle.
            if (local.width <= 0 || local.height <= 0 || uv.width <= 0 || uv.height <= 0) continue;
            ctx.drawQuad(frame_->texture.get(), world, local, uv, tint);
        }
}

}  // namespace fen
