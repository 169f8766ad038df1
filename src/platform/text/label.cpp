/*
 * Renders a string into a texture with SDL_ttf and draws it as one quad inside an optional box. A
 * setter that changes something stores the value and rebuilds at once, which replaces the texture
 * and updates the content size. Drawing then only computes the offset for the alignment and
 * applies colour and opacity. The font handle is fetched from the shared font cache for each
 * rebuild and not kept.
 */
#include "platform/text/label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "platform/render/render_context.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/text/font_cache.h"

namespace fen {

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& font, float size) {
    auto l = Node::make<Label>();
    l->text_ = text;
    l->font_ = font;
    l->size_ = size;
    l->rebuild();
    return l;
}

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& font, float size,
                                     Size box, HAlign h, VAlign v) {
    auto l = Node::make<Label>();
    l->text_ = text;
    l->font_ = font;
    l->size_ = size;
    l->box_ = box;
    l->halign_ = h;
    l->valign_ = v;
    l->rebuild();
    return l;
}

// Changes take effect at once so the content size is right for whoever lays out next.
void Label::markDirty() {
    // rebuild() clears the flag again, so between calls it stays set only on a label that has
    // never been built.
    dirty_ = true;
    rebuild();
}

void Label::setString(const std::string& text) {
    // A label from the bare constructor is still dirty, so even an unchanged value gets through
    // here and renders it.
    if (text == text_ && !dirty_) return;
    text_ = text;
    markDirty();
}

void Label::setFontName(const std::string& font) {
    if (font == font_ && !dirty_) return;
    font_ = font;
    markDirty();
}

void Label::setFontSize(float size) {
    if (size == size_ && !dirty_) return;
    size_ = size;
    markDirty();
}

void Label::setDimensions(Size box) {
    if (box == box_ && !dirty_) return;
    box_ = box;
    markDirty();
}

void Label::setHorizontalAlignment(HAlign h) {
    if (h == halign_ && !dirty_) return;
    halign_ = h;
    markDirty();
}

void Label::setVerticalAlignment(VAlign v) {
    if (v == valign_ && !dirty_) return;
    valign_ = v;
    markDirty();
}

Size Label::contentSizeNow() {
    // Needed for a label that was constructed directly and has had no setter called yet.
    if (dirty_) rebuild();
    return contentSize();
}

void Label::rebuild() {
    dirty_ = false;
    // The old picture goes first, so empty text or a font that cannot be opened leaves no texture,
    // and draw() then shows nothing.
    texture_.reset();
    textSize_ = {};
    if (!text_.empty()) {
        // The font cache takes whole point sizes, so 12.4 renders at 12 and 12.5 at 13.
        if (TTF_Font* f = FontCache::shared().font(font_, static_cast<int>(std::lround(size_)))) {
            // A wrap width of 0 makes SDL_ttf break lines only at newlines.
            const int wrap = box_.width > 0 ? static_cast<int>(box_.width) : 0;
            // The alignment is state of the font handle, which labels of the same font and size
            // share, so it is set again before each render.
            TTF_SetFontWrappedAlign(f, halign_ == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                       : halign_ == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
            // White glyphs: the node's colour tints them when drawn, without rendering again.
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text_.c_str(),
                                                            SDL_Color{255, 255, 255, 255}, wrap);
            if (s) {
                ++renders_;
                textSize_ = {static_cast<float>(s->w), static_cast<float>(s->h)};
                texture_ = TextureCache::fromSurface(s, "label");
                hasPixels_ = texture_ && texture_->sdl();
                SDL_FreeSurface(s);
            }
        }
    }
    // Each axis of the box counts on its own: an 80x20 text in a 200x0 box gives a content size of
    // 200x20.
    Size size = textSize_;
    if (box_.width > 0) size.width = box_.width;
    if (box_.height > 0) size.height = box_.height;
    setContentSize(size);
}

void Label::draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) {
    // Made before a renderer existed: only its size was known.
    if (dirty_ || (texture_ && !hasPixels_ && currentRenderer())) rebuild();
    if (!texture_ || displayedOpacity == 0) return;
    const Size box = contentSize();
    const float w = textSize_.width, h = textSize_.height;
    // The text block is placed by its own size, with y growing upwards. An 80x20 text centred in a
    // 200x50 box lands at (60, 15). Text larger than the box gets a negative offset and sticks out
    // equally on both sides.
    float x = halign_ == HAlign::Left    ? 0
              : halign_ == HAlign::Right ? box.width - w
                                         : (box.width - w) * 0.5f;
    float y = valign_ == VAlign::Top      ? box.height - h
              : valign_ == VAlign::Bottom ? 0
                                          : (box.height - h) * 0.5f;
    const Color3 c = color();
    ctx.drawQuad(texture_.get(), world, {x, y, w, h}, {0, 0, w, h},
                 {c.r, c.g, c.b, displayedOpacity});
}

void Label::inspect(NodeInfo& info) const {
    info.kind = "label";
    info.text = text_;
}

}  // namespace fen
