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

bool everyPixelOpaque(const SDL_Surface* s) {
    const Uint32 amask = s->format->Amask;
    if (amask == 0) return true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & amask) != amask) return false;
    }
    return true;
}

}  // namespace

TexturePtr TextureCache::fromSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface) return nullptr;
    SDL_Texture* tex = nullptr;
    bool opaque = false;
    if (SDL_Renderer* r = currentRenderer()) {
        const Uint32 native = nativeFormat(r);
        // A colour key becomes alpha in the conversion, so the scan below sees it.
        SDL_Surface* converted = surface->format->format == native
                                     ? surface
                                     : SDL_ConvertSurfaceFormat(surface, native, 0);
        if (converted) {
            if (SDL_MUSTLOCK(converted)) SDL_LockSurface(converted);
            opaque = everyPixelOpaque(converted);
            if (SDL_MUSTLOCK(converted)) SDL_UnlockSurface(converted);
            tex =
                SDL_CreateTexture(r, native, SDL_TEXTUREACCESS_STATIC, converted->w, converted->h);
            if (tex && SDL_UpdateTexture(tex, nullptr, converted->pixels, converted->pitch) != 0) {
                SDL_DestroyTexture(tex);
                tex = nullptr;
            }
            if (converted != surface) SDL_FreeSurface(converted);
        }
        // Not a format this renderer takes: let SDL choose one.
        if (!tex) tex = SDL_CreateTextureFromSurface(r, surface);
        if (tex) SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    auto t = std::make_shared<Texture>(tex, surface->w, surface->h, name);
    t->setOpaque(opaque && tex);
    return t;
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
        t = fromSurface(loaded, path);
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
