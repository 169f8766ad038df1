#pragma once

#include <memory>
#include <string>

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

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    SDL_Texture* sdl() const { return texture_; }
    // Stands in for a picture that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool on) { placeholder_ = on; }
    // Every pixel fully opaque: copies of it at full opacity need no blending, which on the
    // software renderer is a plain row copy instead of a blend of every pixel.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool on) { opaque_ = on; }

  private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    std::string path_;
    bool placeholder_ = false;
    bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace fen
