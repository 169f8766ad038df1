#pragma once

#include <memory>
#include <string>

#include "platform/base/geometry.h"
#include "platform/render/render_context.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace fen {

// The renderer textures are created for. The host sets it (through a Surface) before
// loading any picture; with none set, pictures load their size but no pixels.
void setCurrentRenderer(SDL_Renderer* renderer);
SDL_Renderer* currentRenderer();

// Where frames are drawn: the window's renderer, or a software renderer on a memory
// surface for headless runs, tests and screenshots. Both draw through one RenderContext.
class Surface {
  public:
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Needs no video subsystem, so it works with SDL_VIDEODRIVER=dummy and no display.
    static std::unique_ptr<Surface> createOffscreen(int width = 1024, int height = 600,
                                                    Size design = {1024, 600});
    // Wraps a window's renderer; the window keeps owning it.
    static std::unique_ptr<Surface> forWindow(SDL_Window* window, SDL_Renderer* renderer,
                                              Size design = {1024, 600});

    // Makes this surface's renderer the one new textures are created for.
    void makeCurrent();
    SDL_Renderer* renderer() const { return renderer_; }
    RenderContext& context() { return *context_; }
    bool isOffscreen() const { return surface_ != nullptr; }
    int pixelWidth() const;
    int pixelHeight() const;

    // Shows the frame (window) or completes it (off-screen).
    void present();
    // Writes the last drawn frame as PNG; false when it cannot be written.
    bool savePNG(const std::string& path) const;
    // RGBA of one output pixel (origin top-left), for tests.
    Color4 pixel(int x, int y) const;

  private:
    Surface() = default;
    SDL_Surface* readBack() const;

    SDL_Surface* surface_ = nullptr;  // off-screen only
    SDL_Renderer* renderer_ = nullptr;
    bool ownsRenderer_ = false;
    std::unique_ptr<RenderContext> context_;
};

}  // namespace fen
