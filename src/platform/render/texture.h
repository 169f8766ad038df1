#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/geometry.h"

struct SDL_Texture;

namespace fen {

// A picture uploaded to the renderer. Shared by every sprite that draws it; the texture
// cache's "remove unused" drops the ones only the cache still holds.
class Texture {
  public:
    Texture(SDL_Texture* texture, int width, int height, std::string path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The picture's own size, trimmed or not: what every user of the picture reasons in.
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    SDL_Texture* sdl() const { return texture_; }
    // Unique for the run, never reused: what copies prepared from this texture are kept by.
    uint64_t id() const { return id_; }
    // Stands in for a picture that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool on) { placeholder_ = on; }
    // Every pixel fully opaque: copies of it at full opacity need no blending, which on the
    // software renderer is a plain row copy instead of a blend of every pixel.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool on) { opaque_ = on; }

    // A picture whose borders are fully transparent keeps only its visible box in the texture
    // (a full-screen glow is mostly nothing: 2.3 MiB of pixels, and as many blended per frame).
    // `stored()` is that box in picture pixels (x from the left, y from the top); it is the
    // whole picture when nothing was trimmed, and empty when the picture has no visible pixel.
    const Rect& stored() const { return stored_; }
    bool isTrimmed() const { return trimmed_; }
    void setStored(Rect box);
    // Narrows a quad drawn from `uv` (picture pixels; a negative width or height flips) to
    // the part of it inside the stored box, and turns `uv` into the texture's own pixels.
    // False when none of it is stored: the quad would draw nothing but transparent pixels.
    bool toStored(Rect& local, Rect& uv) const;

  private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    std::string path_;
    uint64_t id_;
    bool placeholder_ = false;
    bool opaque_ = false;
    bool trimmed_ = false;
    Rect stored_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace fen
