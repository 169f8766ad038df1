#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/render/texture.h"

struct SDL_Surface;

namespace fen {

// Pictures by resource path, shared by every sprite that shows them.
class TextureCache {
  public:
    static TextureCache& shared();

    // Never null: a missing or broken picture is logged once ("TEXTURE: [path] not found",
    // "... cannot be read", or "... is W x H, larger than 4096 on a side") and answered with a
    // 64 x 64 placeholder that is kept under its path.
    TexturePtr addImage(const std::string& path);
    // No picture of ours comes near this; a larger one is damage and would cost gigabytes.
    static constexpr int kMaxSide = 4096;
    TexturePtr find(const std::string& path) const;
    bool contains(const std::string& path) const { return textures_.count(path) != 0; }

    // Drops the textures nothing but the cache still holds.
    void removeUnusedTextures();
    void removeTexture(const std::string& path);
    void removeAll();
    size_t size() const { return textures_.size(); }
    void forEach(const std::function<void(const Texture&)>& visit) const {
        for (const auto& [path, t] : textures_) visit(*t);
    }

    // A magenta and black checker crossed corner to corner: nobody mistakes it for art.
    static TexturePtr makePlaceholder(int width, int height, const std::string& name);
    // Uploads a surface to the current renderer (the surface stays the caller's). With `trim`,
    // fully transparent borders are left out of the texture when that saves a quarter of it
    // (see Texture::stored); pictures loaded by path are trimmed.
    static TexturePtr fromSurface(SDL_Surface* surface, const std::string& name, bool trim = false);
    // Trimming on or off for pictures loaded from now on (on by default; benchmarks compare).
    static void setTrimming(bool on);
    static bool trimming();
    // Pixels held by the cached textures (4 bytes each, trimmed boxes only).
    size_t bytes() const;

  private:
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace fen
