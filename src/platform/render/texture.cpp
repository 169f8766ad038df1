#include "platform/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "platform/render/prepared_copies.h"

namespace fen {

Texture::Texture(SDL_Texture* texture, int width, int height, std::string path)
    : texture_(texture),
      width_(width),
      height_(height),
      path_(std::move(path)),
      stored_{0, 0, static_cast<float>(width), static_cast<float>(height)} {
    static std::atomic<uint64_t> next{1};
    id_ = next++;
}

void Texture::setStored(Rect box) {
    stored_ = box;
    trimmed_ = box != Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

namespace {
// One axis of the quad: the texture runs from `u` to `u + span` (span < 0 when flipped) while
// the quad's side runs from its start to its end. Keeps the part of [u, u + span] inside
// [lo, hi] and says which fraction of the side that is.
bool narrow(float& u, float& span, float lo, float hi, float& from, float& to) {
    from = 0.0f;
    to = 1.0f;
    if (span == 0.0f) return u >= lo && u <= hi;
    const float a = std::max(std::min(u, u + span), lo);
    const float b = std::min(std::max(u, u + span), hi);
    if (b <= a) return false;
    const float ta = (a - u) / span, tb = (b - u) / span;
    from = std::min(ta, tb);
    to = std::max(ta, tb);
    const float whole = span;
    u += from * whole;
    span = (to - from) * whole;
    return true;
}
}  // namespace

bool Texture::toStored(Rect& local, Rect& uv) const {
    if (!trimmed_) return true;
    float x0, x1, y0, y1;
    if (!narrow(uv.x, uv.width, stored_.minX(), stored_.maxX(), x0, x1)) return false;
    if (!narrow(uv.y, uv.height, stored_.minY(), stored_.maxY(), y0, y1)) return false;
    // Texture u runs with the quad's x; texture rows run top-down, the quad's y runs up.
    const float top = local.maxY();
    local.x += x0 * local.width;
    local.width *= x1 - x0;
    local.y = top - y1 * local.height;
    local.height *= y1 - y0;
    uv.x -= stored_.x;
    uv.y -= stored_.y;
    return true;
}

Texture::~Texture() {
    PreparedCopies::forgetTexture(id_);
    if (texture_) SDL_DestroyTexture(texture_);
}

}  // namespace fen
