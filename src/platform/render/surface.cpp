/*
 * Pairs an SDL renderer with the RenderContext that draws through it, either over a pixel surface
 * in memory or over a window's renderer. It also keeps the process-wide current renderer, a plain
 * pointer that owns nothing. Reading pixels, saving a screenshot and sampling one pixel all go
 * through readBack, which copies the whole output into a new surface that its caller must free.
 */
#include "platform/render/surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/base/log.h"

namespace fen {

namespace {
SDL_Renderer*& current() {
    static SDL_Renderer* renderer = nullptr;
    return renderer;
}
}  // namespace

void setCurrentRenderer(SDL_Renderer* renderer) {
    current() = renderer;
}
SDL_Renderer* currentRenderer() {
    return current();
}

Surface::~Surface() {
    // The order matters: the context uses the renderer, and the off-screen renderer draws into
    // surface_, so each goes before what it depends on. The current renderer is cleared only if it
    // is this one, so that no dangling pointer stays behind.
    context_.reset();
    if (current() == renderer_) current() = nullptr;
    if (ownsRenderer_ && renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Surface> Surface::createOffscreen(int width, int height, Size design) {
    std::unique_ptr<Surface> s(new Surface());
    s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // On either early return the destructor of s frees what was made so far.
    if (!s->surface_) {
        log("off-screen surface %dx%d: %s", width, height, SDL_GetError());
        return nullptr;
    }
    s->renderer_ = SDL_CreateSoftwareRenderer(s->surface_);
    if (!s->renderer_) {
        log("software renderer: %s", SDL_GetError());
        return nullptr;
    }
    s->ownsRenderer_ = true;
    s->context_ = std::make_unique<RenderContext>(s->renderer_, design);
    return s;
}

std::unique_ptr<Surface> Surface::forWindow(SDL_Window* window, SDL_Renderer* renderer,
                                            Size design) {
    (void)window;
    std::unique_ptr<Surface> s(new Surface());
    // The renderer is borrowed: ownsRenderer_ is not set here, so destroying it is left to the
    // caller.
    s->renderer_ = renderer;
    s->context_ = std::make_unique<RenderContext>(renderer, design);
    return s;
}

void Surface::makeCurrent() {
    setCurrentRenderer(renderer_);
}

int Surface::pixelWidth() const {
    // Stays 0 if SDL cannot tell the size.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Surface::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Surface::present() {
    SDL_RenderPresent(renderer_);
}

SDL_Surface* Surface::readBack() const {
    const int w = pixelWidth(), h = pixelHeight();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Queued commands must reach the pixels before they are read.
    SDL_RenderFlush(renderer_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels,
                             out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool Surface::savePNG(const std::string& path) const {
    SDL_Surface* frame = readBack();
    if (!frame) {
        log("screenshot %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    // Encoded in memory, then written and closed with every error checked: the stdio
    // writer under IMG_SavePNG reports success on a full disk and leaves half a file.
    std::vector<unsigned char> png(static_cast<size_t>(frame->w) * frame->h * 4 +
                                   static_cast<size_t>(frame->h) * 8 + 65536);
    // A memory stream cannot grow, so the buffer allows for pixels that hardly compress: 4 bytes a
    // pixel, 8 a row and 64 KiB on top. A 100 x 50 frame gets 20000 + 400 + 65536 = 85936 bytes.
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The 0 keeps the stream open after encoding, because its position is the length of the PNG.
    const bool encoded = memory && IMG_SavePNG_RW(frame, memory, 0) == 0;
    const size_t size = encoded ? static_cast<size_t>(SDL_RWtell(memory)) : 0;
    if (memory) SDL_RWclose(memory);
    SDL_FreeSurface(frame);
    if (!encoded) {
        log("screenshot %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    bool ok = out && std::fwrite(png.data(), 1, size, out) == size;
    // Closing writes out what stdio still buffers, so its failure counts too. It stands before ok
    // in the condition so that the file is closed even after a failed write.
    if (out) ok = (std::fclose(out) == 0) && ok;
    if (!ok) {
        log("screenshot %s: cannot write: %s", path.c_str(), std::strerror(errno));
        std::error_code error;
        // Removes a half-written file, but leaves a path that is not a regular file, such as a
        // device, alone.
        if (std::filesystem::is_regular_file(path, error)) std::filesystem::remove(path, error);
    }
    return ok;
}

Color4 Surface::pixel(int x, int y) const {
    // Each call copies the entire output, so for many pixels use readBack once. A failed read and
    // a position outside the frame both give all zeros.
    SDL_Surface* frame = readBack();
    if (!frame) return {0, 0, 0, 0};
    Color4 c{0, 0, 0, 0};
    if (x >= 0 && y >= 0 && x < frame->w && y < frame->h) {
        const auto* row = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch;
        uint32_t v = 0;
        // The format is a packed 32-bit value in native byte order, so the shifts hold on any
        // machine: 0xFF102030 gives red 16, green 32, blue 48 and alpha 255.
        SDL_memcpy(&v, row + x * 4, 4);
        c = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v),
             static_cast<uint8_t>(v >> 24)};
    }
    SDL_FreeSurface(frame);
    return c;
}

}  // namespace fen
