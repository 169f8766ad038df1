#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/log.h"
#include "platform/render/surface.h"
#include "platform/resource/files.h"

namespace fen {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

TexturePtr TextureCache::fromSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface) return nullptr;
    SDL_Texture* tex = nullptr;
    if (SDL_Renderer* r = currentRenderer()) {
        tex = SDL_CreateTextureFromSurface(r, surface);
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    return std::make_shared<Texture>(tex, surface->w, surface->h, name);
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
    if (auto full = Files::shared().fullPath(path)) loaded = IMG_Load(full->c_str());
    TexturePtr t;
    if (loaded) {
        t = fromSurface(loaded, path);
        SDL_FreeSurface(loaded);
    } else {
        if (logOnce("TEXTURE", path)) hostEvent("missing", path);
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

void TextureCache::removeTexture(const std::string& path) { textures_.erase(path); }

void TextureCache::removeAll() { textures_.clear(); }

}  // namespace fen
