#include "platform/render/render_context.h"

#include <SDL.h>

#include <cstddef>

#include "platform/render/texture.h"

namespace fen {

static_assert(sizeof(PixelVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(PixelVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(PixelVertex, u) == offsetof(SDL_Vertex, tex_coord));

RenderContext::RenderContext(SDL_Renderer* renderer, Size design)
    : renderer_(renderer), design_(design) {}

void RenderContext::begin(Color4 clear) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The design is stretched to the output; the aspect ratio is not kept.
    scaleX_ = static_cast<float>(w) / design_.width;
    scaleY_ = static_cast<float>(h) / design_.height;
    pixelHeight_ = static_cast<float>(h);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    batchTexture_ = nullptr;
    batchOpen_ = false;
    vertices_.clear();
    indices_.clear();
}

void RenderContext::switchTexture(const Texture* texture) {
    if (batchOpen_ && texture == batchTexture_) return;
    flush();
    batchTexture_ = texture;
    batchOpen_ = true;
}

void RenderContext::drawQuad(const Texture* texture, const Affine& world, const Rect& local,
                             const Rect& uv, Color4 color) {
    switchTexture(texture);
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    // Corners in node space (y up); texture rows run top-down.
    const Vec2 p[4] = {{local.minX(), local.maxY()}, {local.maxX(), local.maxY()},
                       {local.maxX(), local.minY()}, {local.minX(), local.minY()}};
    const Vec2 t[4] = {{uv.minX() / tw, uv.minY() / th}, {uv.maxX() / tw, uv.minY() / th},
                       {uv.maxX() / tw, uv.maxY() / th}, {uv.minX() / tw, uv.maxY() / th}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        Vec2 w = world.apply(p[i]);
        vertices_.push_back({w.x * scaleX_, pixelHeight_ - w.y * scaleY_, color.r, color.g,
                             color.b, color.a, t[i].x, t[i].y});
    }
    const int idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), idx, idx + 6);
    ++stats_.quads;
    if (world.axisAligned()) ++stats_.exactRects;
}

void RenderContext::drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                                  const int* indices, int indexCount) {
    switchTexture(texture);
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i) {
        const Vertex& s = vertices[i];
        vertices_.push_back({s.position.x * scaleX_, pixelHeight_ - s.position.y * scaleY_,
                             s.color.r, s.color.g, s.color.b, s.color.a, s.uv.x / tw,
                             s.uv.y / th});
    }
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void RenderContext::flush() {
    if (!indices_.empty()) {
        SDL_Texture* tex = batchTexture_ ? batchTexture_->sdl() : nullptr;
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, tex, reinterpret_cast<const SDL_Vertex*>(vertices_.data()), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++stats_.batches;
    }
    vertices_.clear();
    indices_.clear();
    batchOpen_ = false;
}

void RenderContext::end() { flush(); }

}  // namespace fen
