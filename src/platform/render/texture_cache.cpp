#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/surface.h"
#include "platform/resource/files.h"

namespace fen {

namespace {
// Width and height from a PNG's header; nothing for another kind of file.
std::optional<std::pair<long, long>> pngSize(const std::filesystem::path& file) {
    unsigned char head[24];
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return std::nullopt;
    const size_t n = std::fread(head, 1, sizeof head, in);
    std::fclose(in);
    if (n < sizeof head || std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0) return std::nullopt;
    auto be = [&](int at) {
        return (static_cast<long>(head[at]) << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) |
               head[at + 3];
    };
    return std::make_pair(be(16), be(20));
}
}  // namespace

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

namespace {

// The renderer's own 32-bit format with alpha: a copy between equal formats is the blitter's
// fast case, while any other source (an RGB888 picture, a palette) goes through the slow
// per-pixel converter on every frame (an opaque backdrop: 3.7 ms blended from RGB888, 0.28 ms
// from ARGB8888, 0.06 ms from ARGB8888 unblended).
Uint32 nativeFormat(SDL_Renderer* renderer) {
    Uint32 target = SDL_PIXELFORMAT_ARGB8888;  // the off-screen surface's
    if (SDL_Window* window = SDL_RenderGetWindow(renderer))
        target = SDL_GetWindowPixelFormat(window);
    switch (target) {
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_XBGR8888:
            return SDL_PIXELFORMAT_ABGR8888;
        default:
            return SDL_PIXELFORMAT_ARGB8888;
    }
}

// What the alpha of a picture says: whether every pixel is opaque, and the box (x, y from the
// top-left, w, h) holding every pixel that is not fully transparent; empty when none is.
struct AlphaScan {
    bool opaque = true;
    SDL_Rect box{0, 0, 0, 0};
};

AlphaScan scanAlpha(const SDL_Surface* s) {
    AlphaScan scan;
    scan.box = {0, 0, s->w, s->h};
    const Uint32 amask = s->format->Amask;
    if (amask == 0 || s->format->BytesPerPixel != 4) return scan;
    auto row = [&](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                               static_cast<ptrdiff_t>(y) * s->pitch);
    };
    // Most pictures are opaque or have a transparent corner: this stops at the first one.
    for (int y = 0; y < s->h && scan.opaque; ++y) {
        const Uint32* r = row(y);
        for (int x = 0; x < s->w; ++x)
            if ((r[x] & amask) != amask) {
                scan.opaque = false;
                break;
            }
    }
    if (scan.opaque) return scan;
    // Each row is searched from both ends only as far as the box found so far.
    int left = s->w, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* r = row(y);
        int x = 0;
        while (x < s->w && (r[x] & amask) == 0) ++x;
        if (x == s->w) continue;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, x);
        int z = s->w - 1;
        while (z > right && (r[z] & amask) == 0) --z;
        right = std::max(right, z);
    }
    if (top < 0)
        scan.box = {0, 0, 0, 0};
    else
        scan.box = {left, top, right - left + 1, bottom - top + 1};
    return scan;
}

// Trimming pays for a large picture that is mostly nothing (the room's full-screen glows keep
// a tenth of themselves). Small pictures and thin transparent rims are left whole: a trimmed
// picture drawn scaled is sampled from a box that starts elsewhere, which may move its edges
// by a pixel, and the few kilobytes are not worth that.
bool worthTrimming(const SDL_Rect& box, int w, int h) {
    const long whole = static_cast<long>(w) * h, kept = static_cast<long>(box.w) * box.h;
    return kept * 4 <= whole * 3 && (whole - kept) * 4 >= 256 * 1024;
}

bool trimmingOn = true;

// Converts `box` of `src` to `format` a band of rows at a time straight into the texture, so
// the picture never exists a third time as a whole converted copy.
bool uploadConverted(SDL_Texture* tex, const SDL_Surface* src, const SDL_Rect& box, Uint32 format) {
    const Uint8* origin = static_cast<const Uint8*>(src->pixels) +
                          static_cast<ptrdiff_t>(box.y) * src->pitch +
                          static_cast<ptrdiff_t>(box.x) * src->format->BytesPerPixel;
    if (src->format->format == format)
        return SDL_UpdateTexture(tex, nullptr, origin, src->pitch) == 0;
    const int pitch = box.w * 4;
    const int rows = std::clamp((64 * 1024) / std::max(1, pitch), 1, box.h);
    std::vector<Uint32> band(static_cast<size_t>(box.w) * rows);
    // A picture without alpha is opaque; the converter leaves its alpha to chance.
    const bool noAlpha = src->format->Amask == 0;
    for (int y = 0; y < box.h; y += rows) {
        const int n = std::min(rows, box.h - y);
        if (SDL_ConvertPixels(box.w, n, src->format->format,
                              origin + static_cast<ptrdiff_t>(y) * src->pitch, src->pitch, format,
                              band.data(), pitch) != 0)
            return false;
        if (noAlpha)
            for (size_t i = 0, e = static_cast<size_t>(box.w) * n; i < e; ++i)
                band[i] |= 0xff000000u;  // alpha is the top byte of both native formats
        const SDL_Rect part{0, y, box.w, n};
        if (SDL_UpdateTexture(tex, &part, band.data(), pitch) != 0) return false;
    }
    return true;
}

}  // namespace

void TextureCache::setTrimming(bool on) {
    trimmingOn = on;
}

bool TextureCache::trimming() {
    return trimmingOn;
}

TexturePtr TextureCache::fromSurface(SDL_Surface* surface, const std::string& name, bool trim) {
    if (!surface) return nullptr;
    SDL_Texture* tex = nullptr;
    bool opaque = false;
    Rect stored{0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (SDL_Renderer* r = currentRenderer()) {
        const Uint32 native = nativeFormat(r);
        // A colour key, a palette or an odd pixel size is converted whole first (a colour key
        // becomes alpha, which the scan then sees); a plain 24- or 32-bit picture is read as
        // it is and converted on its way into the texture.
        const int bpp = surface->format->BytesPerPixel;
        const bool plain = !SDL_ISPIXELFORMAT_INDEXED(surface->format->format) &&
                           !SDL_HasColorKey(surface) && (bpp == 3 || bpp == 4);
        SDL_Surface* source = plain ? surface : SDL_ConvertSurfaceFormat(surface, native, 0);
        if (source) {
            if (SDL_MUSTLOCK(source)) SDL_LockSurface(source);
            const AlphaScan scan = scanAlpha(source);
            opaque = scan.opaque;
            SDL_Rect box{0, 0, source->w, source->h};
            if (trim && trimmingOn && worthTrimming(scan.box, source->w, source->h)) {
                box = scan.box;
                // A transparent pixel kept round the box: triangles whose uv runs past it
                // (SDL clamps uv to the texture) draw that, not the box's edge smeared.
                if (box.w > 0) {
                    const int x0 = std::max(0, box.x - 1), y0 = std::max(0, box.y - 1);
                    const int x1 = std::min(source->w, box.x + box.w + 1);
                    const int y1 = std::min(source->h, box.y + box.h + 1);
                    box = {x0, y0, x1 - x0, y1 - y0};
                }
            }
            stored = {static_cast<float>(box.x), static_cast<float>(box.y),
                      static_cast<float>(box.w), static_cast<float>(box.h)};
            // Nothing visible: one pixel keeps a real texture behind the empty box.
            const SDL_Rect upload = box.w > 0 && box.h > 0 ? box : SDL_Rect{0, 0, 1, 1};
            tex = SDL_CreateTexture(r, native, SDL_TEXTUREACCESS_STATIC, upload.w, upload.h);
            if (tex && !uploadConverted(tex, source, upload, native)) {
                SDL_DestroyTexture(tex);
                tex = nullptr;
            }
            if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
            if (source != surface) SDL_FreeSurface(source);
        }
        // Not a format this renderer takes: let SDL choose one, untrimmed.
        if (!tex) {
            tex = SDL_CreateTextureFromSurface(r, surface);
            stored = {0, 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
        }
        if (tex) SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    auto t = std::make_shared<Texture>(tex, surface->w, surface->h, name);
    t->setOpaque(opaque && tex);
    t->setStored(stored);
    return t;
}

size_t TextureCache::bytes() const {
    size_t total = 0;
    for (const auto& [path, t] : textures_)
        total += static_cast<size_t>(t->stored().width * t->stored().height) * 4;
    return total;
}

TexturePtr TextureCache::makePlaceholder(int width, int height, const std::string& name) {
    width = width > 0 ? width : 64;
    height = height > 0 ? height : 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return std::make_shared<Texture>(nullptr, width, height, name);
    const int cell = 8;
    const int thick = std::max(1, std::min(width, height) / 32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            uint32_t c = magenta ? 0xffff00ffu : 0xff000000u;
            // Corner-to-corner diagonals in both directions, scaled to a non-square box.
            const int dx1 = std::abs(x * height - y * width) / std::max(1, std::max(width, height));
            const int dx2 = std::abs(x * height - (height - 1 - y) * width) /
                            std::max(1, std::max(width, height));
            if (dx1 <= thick || dx2 <= thick) c = 0xffffffffu;
            row[x] = c;
        }
    }
    TexturePtr t = fromSurface(s, name);
    SDL_FreeSurface(s);
    t->setPlaceholder(true);
    return t;
}

TexturePtr TextureCache::addImage(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    SDL_Surface* loaded = nullptr;
    std::string trouble = "not found";
    const auto full = Files::shared().fullPath(path);
    std::error_code error;
    if (full && std::filesystem::is_regular_file(*full, error)) {
        trouble = "cannot be read";
        // The size is read from the header first: decoding a huge picture is the cost.
        const auto size = pngSize(*full);
        if (size && (size->first > kMaxSide || size->second > kMaxSide)) {
            trouble = "is " + std::to_string(size->first) + " x " + std::to_string(size->second) +
                      ", larger than " + std::to_string(kMaxSide) + " on a side";
        } else {
            loaded = IMG_Load(full->c_str());
            if (loaded && (loaded->w > kMaxSide || loaded->h > kMaxSide)) {
                trouble = "is " + std::to_string(loaded->w) + " x " + std::to_string(loaded->h) +
                          ", larger than " + std::to_string(kMaxSide) + " on a side";
                SDL_FreeSurface(loaded);
                loaded = nullptr;
            }
        }
    }
    TexturePtr t;
    if (loaded) {
        t = fromSurface(loaded, path, true);
        SDL_FreeSurface(loaded);
    } else {
        if (logOnce("TEXTURE", path, trouble)) hostEvent("missing", path);
        t = makePlaceholder(64, 64, path);
    }
    textures_.emplace(path, t);
    return t;
}

TexturePtr TextureCache::find(const std::string& path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.use_count() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTexture(const std::string& path) {
    textures_.erase(path);
}

void TextureCache::removeAll() {
    textures_.clear();
}

}  // namespace fen
