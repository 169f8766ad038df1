#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/geometry.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace fen {

class Texture;
class PreparedCopies;

// A vertex in design points (origin bottom-left, y up); the context maps it to pixels.
struct Vertex {
    Vec2 position;
    Color4 color;
    Vec2 uv;
};

// Laid out exactly like SDL_Vertex, so batches go to SDL without copying.
struct PixelVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

struct RenderStats {
    int batches = 0;        // triangle draw calls issued (a batch ends when the texture changes)
    int quads = 0;          // quads submitted
    int exactRects = 0;     // quads that reached the renderer as exact axis-aligned copies
    int turnedRects = 0;    // of those, quarter-turned ones (copied with a 90-degree turn)
    int rotatedRects = 0;   // quads drawn as turned copies (SDL_RenderCopyExF) at any angle
    int preparedRects = 0;  // of the exact ones, drawn from a prepared (turned, flipped or
                            // scaled) copy with a plain SDL_RenderCopy
    int breaks = 0;         // times the texture changed from one quad to the next
};

// One SDL call exactly as the context issued it: benchmarks record a frame and replay it
// with plain SDL to see what the scene graph costs on top. Pixel rectangles are x, y, w, h.
struct DrawCall {
    enum class Op {
        DrawColor,     // SDL_SetRenderDrawColor(color)
        DrawBlend,     // SDL_SetRenderDrawBlendMode(blend)
        Clear,         // SDL_RenderClear
        FillRect,      // SDL_RenderFillRect(dst)
        ColorMod,      // SDL_SetTextureColorMod(texture, color.rgb)
        AlphaMod,      // SDL_SetTextureAlphaMod(texture, color.a)
        TextureBlend,  // SDL_SetTextureBlendMode(texture, blend)
        Copy,          // SDL_RenderCopy(texture, src, dst)
        CopyEx,        // SDL_RenderCopyEx(texture, src, dst, 0, flip)
        CopyExF,       // SDL_RenderCopyExF(texture, src, dstF, angle, flip)
        Geometry,      // SDL_RenderGeometry(texture, vertices, indices)
        Target,        // SDL_SetRenderTarget(texture), null for the output
    };
    Op op = Op::Clear;
    SDL_Texture* texture = nullptr;
    Color4 color;
    int blend = 0;
    int src[4] = {};
    int dst[4] = {};
    float dstF[4] = {};
    double angle = 0;
    int flip = 0;
    std::vector<PixelVertex> vertices;
    std::vector<int> indices;
};

// Sends recorded calls again, plain SDL with nothing of ours in between (benchmarks, tests).
void replayDrawCalls(SDL_Renderer* renderer, const std::vector<DrawCall>& calls);

// The one drawing path for the window and the off-screen surface: everything becomes
// textured triangles on an SDL_Renderer, batched per texture.
class RenderContext {
  public:
    RenderContext(SDL_Renderer* renderer, Size design);
    ~RenderContext();

    // SDL's software renderer copies exact rectangles fast but rasterises triangles pixel
    // by pixel, so there axis-aligned and quarter-turned quads become copies. On by default
    // for a software renderer; off sends every quad as triangles (benchmarks compare).
    void setRectFastPath(bool on) { fastPath_ = on && software_; }
    bool rectFastPath() const { return fastPath_; }

    // On the software renderer, flipped and quarter-turned copies, and scaled ones whose size
    // holds still, are drawn from copies prepared once (prepared_copies.h). On by default for
    // a software renderer; off draws every copy directly (tests and benchmarks compare).
    void setPreparedCopies(bool on);
    bool usesPreparedCopies() const { return usePrepared_; }
    // Null when the renderer has none (not the software one, or no render targets).
    const PreparedCopies* preparedCopies() const { return prepared_.get(); }
    // Lets every prepared copy go (their pictures are made again when next drawn).
    void dropPreparedCopies();

    // When the output is not the design's size (a window), the software renderer draws the
    // frame at the design's size into a texture and stretches that once to the output,
    // instead of stretching every picture (docs/rendering.md). On by default.
    void setDesignFrame(bool on) { designFrame_ = on; }
    bool designFrame() const { return designFrame_; }

    // Quads turned at other angles (rotated, scaled, flipped, not skewed) as one
    // SDL_RenderCopyExF each instead of two triangles (docs/rendering.md).
    void setRotatedCopies(bool on) { rotatedCopies_ = on; }
    bool rotatedCopies() const { return rotatedCopies_; }

    void setDesignSize(Size design) { design_ = design; }
    Size designSize() const { return design_; }

    void begin(Color4 clear = {0, 0, 0, 255});
    // A textured quad: `local` is the rectangle in the node's own space, `uv` the texture
    // rectangle in pixels of the picture (Texture::width() x height(), trimmed or not: the
    // quad is narrowed to the part the texture keeps). A null texture fills with `color`.
    void drawQuad(const Texture* texture, const Affine& world, const Rect& local, const Rect& uv,
                  Color4 color);
    void drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                       const int* indices, int indexCount);
    void fillRect(const Affine& world, const Rect& local, Color4 color) {
        drawQuad(nullptr, world, local, {}, color);
    }
    void flush();
    void end();

    // While set, every SDL call is also appended to `calls` (null stops recording).
    void setRecording(std::vector<DrawCall>* calls) { recording_ = calls; }

    const RenderStats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }
    SDL_Renderer* sdl() const { return renderer_; }

  private:
    // What a copy is drawn from: a prepared copy, or the texture with what is left to do.
    struct CopySource {
        SDL_Texture* texture;
        int src[4];
        int turn;
        int flip;
    };
    CopySource copySource(const Texture* texture, const int (&src)[4], int turn, int flip, int w,
                          int h);
    bool throughScratch(CopySource& from, const SDL_Rect& dst, bool plain);
    void setTarget(SDL_Texture* target);
    // SDL_RenderCopy / SDL_RenderCopyExF, recorded when recording.
    void copy(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst);
    void copyTurned(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                    int flip);
    bool beginDesignFrame(int& w, int& h);
    void switchTexture(const Texture* texture);
    void setCopyMod(SDL_Texture* tex, bool opaque, Color4 color);
    void noteTexture(const Texture* texture);
    bool copyAxisAligned(const Texture* texture, const Affine& world, const Rect& local,
                         const Rect& uv, Color4 color);
    bool copyQuarterTurned(const Texture* texture, const Affine& world, const Rect& local,
                           const Rect& uv, Color4 color);
    bool copyRotated(const Texture* texture, const Affine& world, const Rect& local, const Rect& uv,
                     Color4 color);

    SDL_Renderer* renderer_;
    Size design_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f, pixelHeight_ = 0.0f;
    const Texture* batchTexture_ = nullptr;
    bool batchOpen_ = false;
    bool software_ = false;
    bool fastPath_ = false;
    const Texture* lastTexture_ = nullptr;
    bool anyQuad_ = false;
    // The colour and alpha modulation last set on a texture for a copy, this frame.
    SDL_Texture* modTexture_ = nullptr;
    Color4 mod_;
    std::vector<PixelVertex> vertices_;
    std::vector<int> indices_;
    RenderStats stats_;
    std::vector<DrawCall>* recording_ = nullptr;
    std::unique_ptr<PreparedCopies> prepared_;
    bool designFrame_ = true;
    bool rotatedCopies_ = true;
    SDL_Texture* frameTarget_ = nullptr;  // the design-size frame while it is being drawn
    SDL_Texture* frameTexture_ = nullptr;
    int targetW_ = 0, targetH_ = 0;  // what the frame is drawn into, in pixels
    // Where a scaled copy that SDL would stretch through a temporary surface is stretched
    // instead (kept between frames, grown to the largest such copy up to kScratchPixels).
    SDL_Texture* scratch_ = nullptr;
    int scratchW_ = 0, scratchH_ = 0;
    unsigned scratchFormat_ = 0;
    static constexpr int kScratchPixels = 1 << 20;
    // Textures stretched through the scratch this frame [0] and the last [1].
    static constexpr size_t kScratchUsers = 8;
    std::array<SDL_Texture*, kScratchUsers> scratchUsers_[2] = {};
    bool usePrepared_ = false;
    int outputW_ = 0, outputH_ = 0;
    DrawCall* record(DrawCall::Op op, SDL_Texture* texture = nullptr);
};

}  // namespace fen
