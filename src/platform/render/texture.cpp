#include "platform/render/texture.h"

#include <SDL.h>

namespace fen {

Texture::Texture(SDL_Texture* texture, int width, int height, std::string path)
    : texture_(texture), width_(width), height_(height), path_(std::move(path)) {}

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

}  // namespace fen
