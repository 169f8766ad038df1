#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace fen {

// Copies of parts of textures already turned, flipped or scaled, so that the software renderer
// draws them with a plain SDL_RenderCopy. SDL 2.26's software SDL_RenderCopyEx builds and frees
// temporary surfaces on every call (about six mallocs), and a scaled copy is resampled on every
// frame (through temporary surfaces too when it is blended with linear filtering), so a picture
// that is drawn the same way frame after frame is prepared once instead.
//
// Bounded: at most kMaxBytes of pixels and kSlots / 2 entries. A copy not drawn for
// kKeepFrames frames is let go, and the copies of a texture go with it when it is destroyed.
// Keys carry the texture's id, never reused, so a new texture at an old one's address can't
// be answered with the old one's copy.
class PreparedCopies {
  public:
    struct Key {
        uint64_t texture = 0;  // Texture::id()
        SDL_Texture* sdl = nullptr;
        int sx = 0, sy = 0, sw = 0, sh = 0;  // the part of the texture, in its pixels
        int w = 0, h = 0;                    // the prepared copy's size
        int turn = 0;                        // 0, 90 or 270 degrees clockwise on the screen
        int flip = 0;                        // SDL_RendererFlip, applied before the turn
        // A copy turned at any other angle: its angle and its unturned size on the screen
        // (w x h is then the turned picture's box).
        double angle = 0;
        float fw = 0, fh = 0;
        bool operator==(const Key&) const = default;
    };

    static constexpr size_t kMaxBytes = 12u << 20;
    // Scaled copies only save time (turned ones save SDL's allocations too): a paused screen
    // of fifty stretched pictures must not take a budget's worth of memory for them.
    static constexpr size_t kMaxScaledTotal = 4u << 20;
    static constexpr int kSlots = 1024;
    // Half a minute: a picture shown now and then (the home room's five glows take turns
    // for 14 s) or a long animation's frames come back before that. A texture that dies
    // takes its copies with it at once, and kMaxBytes bounds the rest.
    static constexpr uint32_t kKeepFrames = 1800;
    // A scaled copy is prepared once its size has held for half a second. An animation's
    // frames each show for a few frames only: preparing them would hold every frame of the
    // sheet for the saving of one.
    static constexpr uint32_t kHoldFrames = 30;
    // A turned or flipped part is prepared once it is asked for a second frame in a row: a
    // sheet's frames each show for a few frames and are prepared once, while a part that
    // changes every frame (a bar filling, uv scrolling) would make a copy a frame.
    static constexpr uint32_t kTurnHoldFrames = 2;
    // A scaled copy holds a second picture of its size: past this one, the memory is worth
    // more than the frame time (a full-screen glow stretched by 6 % is drawn directly).
    static constexpr size_t kMaxScaledBytes = 1u << 20;

    explicit PreparedCopies(SDL_Renderer* renderer);
    ~PreparedCopies();
    PreparedCopies(const PreparedCopies&) = delete;
    PreparedCopies& operator=(const PreparedCopies&) = delete;

    bool available() const { return available_; }
    // Starts a frame: copies unused for too long, and sizes that did not hold, are dropped.
    void beginFrame();

    // How a copy is made: `rect` of `source`, flipped by `flip`, turned by `turn` and
    // stretched to the key's size.
    struct Recipe {
        SDL_Texture* source = nullptr;
        int rect[4] = {};
        int turn = 0;
        int flip = 0;
        // Turned at `angle` instead: drawn with SDL_RenderCopyExF at `at` inside the copy.
        double angle = 0;
        float at[4] = {};
        // Only saves time (a stretched or freely turned copy): within kMaxScaledTotal.
        bool optional() const { return angle != 0 || (turn == 0 && flip == 0); }
    };

    // The prepared copy for `key`, made once the key has been asked for in kTurnHoldFrames
    // frames in a row (turned and flipped copies) or kHoldFrames (optional ones); null while it
    // is not (yet) prepared or does not fit.
    SDL_Texture* get(const Key& key, const Recipe& recipe);

    // Drops every copy (a new screen, or the renderer going away).
    void clear();
    // Drops the copies of a texture that is going away, in every cache (~Texture calls it).
    static void forgetTexture(uint64_t textureId);
    size_t bytes() const { return bytes_; }
    int count() const { return count_; }
    // Copies made so far (a steady frame makes none).
    long made() const { return made_; }
    // The slot a key is looked for first (tests build collisions with it).
    static size_t home(const Key& key);

  private:
    struct Slot {
        Key key;
        SDL_Texture* copy = nullptr;
        uint32_t lastFrame = 0;
        uint32_t streak = 0;  // consecutive frames the key was asked for
        bool used = false;
        bool scaled = false;  // a stretched copy (kMaxScaledTotal), not a turned or flipped one
    };
    Slot* find(const Key& key);
    void erase(size_t i);
    SDL_Texture* prepare(const Key& key, const Recipe& recipe);
    bool makeRoom(size_t bytes, bool scaled);

    SDL_Renderer* renderer_;
    bool available_ = false;
    std::vector<Slot> slots_;
    uint32_t frame_ = 1;
    size_t bytes_ = 0;
    size_t scaledBytes_ = 0;
    int count_ = 0;  // slots in use, prepared or not
    long made_ = 0;
};

}  // namespace fen
