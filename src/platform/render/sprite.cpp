/*
 * Shows a sprite frame as one textured quad. Whatever way the picture is chosen, it ends in the
 * setSpriteFrame that takes a frame, which stores it, adopts its untrimmed size and has
 * refreshQuad work out the quad. Drawing then just passes that stored quad on with the current
 * colour and opacity, so a change to the frame, a flip or the content size must be followed by
 * refreshQuad.
 */
#include "platform/render/sprite.h"

#include "platform/render/render_context.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture_cache.h"

namespace fen {

namespace {
// Makes a new frame on each call around the texture from the cache. The size is read at once, so
// addImage has to return a texture even for a picture that is missing.
SpriteFramePtr wholePicture(const std::string& path) {
    TexturePtr t = TextureCache::shared().addImage(path);
    auto frame = std::make_shared<SpriteFrame>();
    frame->texture = t;
    frame->name = path;
    frame->rect = {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
    frame->originalSize = {frame->rect.width, frame->rect.height};
    frame->placeholder = t->isPlaceholder();
    return frame;
}
}  // namespace

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::create(const std::string& path) {
    auto s = Node::make<Sprite>();
    s->setTexture(path);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto s = Node::make<Sprite>();
    s->setSpriteFrame(frameName);
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(SpriteFramePtr frame) {
    auto s = Node::make<Sprite>();
    s->setSpriteFrame(std::move(frame));
    return s;
}

void Sprite::setSpriteFrame(SpriteFramePtr frame) {
    frame_ = std::move(frame);
    if (frame_) {
        picture_ = frame_->name;
        setContentSize(frame_->originalSize);
    }
    // Needed for a null frame, where setContentSize was not called: it clears quadTexture_, so
    // draw shows nothing. The old content size and picture_ stay.
    refreshQuad();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::shared().frameOrPlaceholder(frameName));
    // Set last, because the call above puts the frame's own name here, and a frame can be cached
    // under a different one.
    picture_ = frameName;
}

void Sprite::setTexture(const std::string& path) {
    setSpriteFrame(wholePicture(path));
    picture_ = path;
}

Rect Sprite::frameRectInNode() const {
    const Size full = contentSize();
    const Rect& r = frame_->rect;
    // A trimmed frame sits where it was cut from, scaled when the content size was changed.
    const float sx = frame_->originalSize.width > 0 ? full.width / frame_->originalSize.width : 1;
    // With a content size of 100 x 80, a 40 x 20 rectangle, offset (10, 5) and no scaling, x = 30
    // + 10 = 40 and y = 30 + 5 = 35. Flipping in x mirrors that about the middle: 100 - (40 + 40)
    // = 20.
    const float sy =
        frame_->originalSize.height > 0 ? full.height / frame_->originalSize.height : 1;
    const float w = r.width * sx, h = r.height * sy;
    float x = (full.width - w) * 0.5f + frame_->offset.x * sx;
    float y = (full.height - h) * 0.5f + frame_->offset.y * sy;
    if (flipX_) x = full.width - (x + w);
    if (flipY_) y = full.height - (y + h);
    return {x, y, w, h};
}

void Sprite::setContentSize(Size s) {
    // The base has to store the size first, since the new quad is computed from contentSize().
    Node::setContentSize(s);
    refreshQuad();
}

void Sprite::refreshQuad() {
    if (!frame_ || !frame_->texture) {
        quadTexture_ = nullptr;
        return;
    }
    // A plain pointer, kept alive by frame_, which holds the texture for as long as the quad
    // refers to it.
    quadTexture_ = frame_->texture.get();
    quadLocal_ = frameRectInNode();
    quadUV_ = frame_->rect;
    // A flip is a negative extent starting at the far edge: x = 10, width = 30 becomes x = 40,
    // width = -30.
    if (flipX_) {
        quadUV_.x += quadUV_.width;
        quadUV_.width = -quadUV_.width;
    }
    if (flipY_) {
        quadUV_.y += quadUV_.height;
        quadUV_.height = -quadUV_.height;
    }
}

void Sprite::draw(RenderContext& ctx, const Affine& world, uint8_t displayedOpacity) {
    if (!quadTexture_ || displayedOpacity == 0) return;
    const Color3 c = color();
    ctx.drawQuad(quadTexture_, world, quadLocal_, quadUV_, {c.r, c.g, c.b, displayedOpacity});
}

void Sprite::inspect(NodeInfo& info) const {
    info.kind = "sprite";
    info.picture = picture_;
    info.missing =
        frame_ && (frame_->placeholder || (frame_->texture && frame_->texture->isPlaceholder()));
}

}  // namespace fen
