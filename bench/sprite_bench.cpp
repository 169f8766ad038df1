// The "bunnymark": N alpha-blended textured sprites moving every frame, drawn through the
// scene graph and by a raw SDL loop issuing the same triangles, on the off-screen software
// renderer at 1024 x 600. Figures are printed, never asserted.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench_support.h"
#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"

namespace {

using namespace fen;
using fen::bench::Clock;
using fen::bench::msSince;

// Size in pixels of one sprite picture. The texture rectangles, the atlas cells, the hand-built
// quads and the copy rectangles are all derived from it, so the sides keep drawing the same area
// if it changes.
constexpr int kBunnyW = 26, kBunnyH = 37;

// A bunny-sized picture with soft, half-transparent edges so blending really happens.
SDL_Surface* bunnyPixels(uint32_t rgb) {
    // The caller owns the returned surface and has to release it with SDL_FreeSurface.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, kBunnyW, kBunnyH, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kBunnyH; ++y)
        for (int x = 0; x < kBunnyW; ++x) {
            // Offsets from the centre are scaled so that the picture's edge lies at 1 on both
            // axes: x = 0 gives -1 and x = 13 gives 0. The distance d therefore describes an
            // ellipse that fits the 26 x 37 box.
            const float dx = (x - kBunnyW / 2.0f) / (kBunnyW / 2.0f);
            const float dy = (y - kBunnyH / 2.0f) / (kBunnyH / 2.0f);
            const float d = std::sqrt(dx * dx + dy * dy);
            // Opaque up to d = 0.7, then a linear fall to zero at d = 1; d = 0.85 gives 0.15 / 0.3
            // * 255, about 127. The division by 0.3 makes the ramp start at full alpha, so there
            // is no visible step at 0.7.
            const uint32_t a = d >= 1     ? 0
                               : d > 0.7f ? static_cast<uint32_t>((1 - d) / 0.3f * 255)
                                          : 255;
            // The pitch is in bytes, so the row is found with byte arithmetic before the cast to
            // 32-bit pixels. Callers pass rgb with a zero top byte, otherwise the OR would spoil
            // the alpha. The colour is not multiplied by alpha.
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                (a << 24) | rgb;
        }
    return s;
}

// Position of the sprite's centre in scene units with y pointing up, and velocity in units per
// frame, not per second.
struct Bunny {
    float x, y, vx, vy;
};

// Which extra work a run adds to plain movement. The values are given by position in braces, so a
// new or moved field means changing each initialiser as well.
struct Variant {
    const char* name;
    bool transform;  // rotation, scale and tint
    bool deep;       // four parents between the layer and each sprite
    // Sprite i uses picture i % 4 instead of picture 0. Together with atlas this selects a cell of
    // the one atlas texture rather than a separate texture.
    bool fourTextures;
    bool atlas;
};

struct Result {
    double msPerFrame = 0;
    double batches = 0, breaks = 0, exact = 0, allocs = 0;
    double firstMs = 0, firstAllocs = 0;  // the first frame after the sprites were added
};

// Owns the off-screen surface and the textures, and builds the competing sides on them. Each side
// has its own bunnies and moves them with step(), but they all draw to the same renderer with the
// same SDL textures, so state set on a texture by one side is still there when the next one draws.
// Sides borrow pointers from here and must not be run after the Bench is gone.
class Bench {
  public:
    Bench() {
        surface_ = Surface::createOffscreen(1024, 600);
        surface_->makeCurrent();
        // White comes first because variants without four textures use index 0 for all sprites,
        // and so show the picture uncoloured.
        const uint32_t colours[4] = {0xffffff, 0xffc0c0, 0xc0ffc0, 0xc0c0ff};
        for (int i = 0; i < 4; ++i) {
            SDL_Surface* s = bunnyPixels(colours[i]);
            textures_[i] = TextureCache::fromSurface(s, "bunny" + std::to_string(i));
            SDL_FreeSurface(s);
        }
        SDL_Surface* at =
            SDL_CreateRGBSurfaceWithFormat(0, kBunnyW * 4, kBunnyH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(at, SDL_BLENDMODE_NONE);
        for (int i = 0; i < 4; ++i) {
            SDL_Surface* s = bunnyPixels(colours[i]);
            // A blit follows the blend mode of its source, and surfaces with alpha start out
            // blending. Blending onto the empty atlas would multiply the colours of the soft edges
            // by their alpha, and drawing would then apply alpha a second time. Plain copying
            // keeps the atlas cells equal to the separate textures.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            // Cells lie side by side without gaps, at x = 0, 26, 52 and 78; frame(), raw() and
            // rawCopy() compute the same offsets.
            SDL_Rect d{i * kBunnyW, 0, kBunnyW, kBunnyH};
            SDL_BlitSurface(s, nullptr, at, &d);
            SDL_FreeSurface(s);
        }
        atlas_ = TextureCache::fromSurface(at, "atlas");
        SDL_FreeSurface(at);
    }

    // Each call makes a new SpriteFrame, so sprites share textures but not frame objects. For i =
    // 6 with four textures, k is 2: that means textures_[2] with its rectangle at x = 0, or the
    // atlas with its rectangle at x = 52.
    SpriteFramePtr frame(int i, const Variant& v) {
        auto f = std::make_shared<SpriteFrame>();
        const int k = v.fourTextures ? i % 4 : 0;
        f->texture = v.atlas ? atlas_ : textures_[k];
        f->rect = {v.atlas ? static_cast<float>(k * kBunnyW) : 0.0f, 0, kBunnyW, kBunnyH};
        f->originalSize = {kBunnyW, kBunnyH};
        f->name = "bunny";
        return f;
    }

    // The seed is fixed, so for the same n each side starts from identical bunnies and has the
    // same amount of overlap and clipping to draw.
    std::vector<Bunny> spawn(int n) {
        std::vector<Bunny> b(static_cast<size_t>(n));
        uint32_t seed = 12345;
        auto rnd = [&seed] {
            // A linear congruential generator that relies on unsigned overflow to wrap at 2^32.
            // Dropping the low 8 bits leaves 24, which a float holds exactly, and dividing by 2^24
            // gives a value from 0 up to but not including 1.
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / 16777216.0f;
        };
        // Braced initialisers are evaluated left to right, so the four draws go to x, y, vx and vy
        // in that order. Velocities lie between -5 and 5.
        for (auto& x : b) x = {rnd() * 1024, rnd() * 600, rnd() * 10 - 5, rnd() * 10 - 5};
        return b;
    }

    // Advances all bunnies by one frame using nothing but their own state. Two sides that started
    // from the same spawn() and ran equally many frames therefore have their sprites in the same
    // places.
    static void step(std::vector<Bunny>& bunnies) {
        for (auto& b : bunnies) {
            b.vy -= 0.75f;
            b.x += b.vx;
            b.y += b.vy;
            if (b.x < 0 || b.x > 1024) {
                // Clamping as well as reversing puts the bunny on the edge, so its next step leads
                // inwards and it cannot flip direction again at once. From x = 1022 with vx = 4 it
                // reaches 1026, is set to 1024, and moves to 1020 next.
                b.vx = -b.vx;
                b.x = std::fmin(std::fmax(b.x, 0), 1024);
            }
            if (b.y < 0) {
                // The bounce is at least 8 upwards plus a fifth of the landing speed, so landing
                // at -10 leaves at 10. Bunnies never settle on the floor and the scene keeps
                // moving however long it runs.
                b.vy = 8 + std::fabs(b.vy) * 0.2f;
                b.y = 0;
            }
            if (b.y > 600) {
                // At the ceiling the speed is dropped rather than reversed; gravity takes the
                // bunny down again from the next frame.
                b.vy = 0;
                b.y = 600;
            }
        }
    }

    // One side of a comparison: a set-up scene and a function that moves and draws a frame.
    struct Side {
        // Captures its state as a plain pointer, so it may be called only while keep, or a copy of
        // it, exists. Pass the Side around whole rather than just this function.
        std::function<void()> frame;
        std::shared_ptr<void> keep;  // what the frame function needs alive
    };

    Side ours(int n, const Variant& v) {
        struct State {
            NodePtr layer;
            std::vector<Bunny> bunnies;
            // Plain pointers for moving the sprites without walking the tree; the sprites
            // themselves are held by the node tree under layer. Removing one from the tree would
            // require removing it here too.
            std::vector<Sprite*> sprites;
            float angle = 0;
        };
        auto st = std::make_shared<State>();
        st->layer = Node::make<Layer>();
        st->bunnies = spawn(n);
        st->sprites.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            auto s = Sprite::createWithSpriteFrame(frame(i, v));
            st->sprites.push_back(s.get());
            NodePtr top = s;
            if (v.deep) {
                // Wraps from the inside out: the sprite goes into the first parent, that into the
                // second, and the fourth into the layer. Only the innermost parent has an offset,
                // one unit in x, so there is a real translation to combine while the picture
                // shifts by just one pixel.
                for (int d = 0; d < 4; ++d) {
                    auto p = Node::make<Node>();
                    p->setPosition(d == 0 ? 1.0f : 0.0f, 0);
                    p->addChild(top);
                    top = p;
                }
            }
            st->layer->addChild(top);
        }
        RenderContext* ctx = &surface_->context();
        Surface* surface = surface_.get();
        State* s = st.get();
        return {[s, ctx, surface, n, v] {
                    step(s->bunnies);
                    // Degrees, advanced by one each frame. Sprite i is a further i degrees ahead,
                    // so neighbours are turned differently.
                    s->angle += 1.0f;
                    for (int i = 0; i < n; ++i) {
                        Sprite* sp = s->sprites[static_cast<size_t>(i)];
                        const Bunny& b = s->bunnies[static_cast<size_t>(i)];
                        sp->setPosition(b.x, b.y);
                        if (v.transform) {
                            sp->setRotation(s->angle + static_cast<float>(i));
                            // Gives scales of 0.75, 1.0 and 1.25 for i % 3 = 0, 1 and 2. The
                            // scale, tint and angle formulas are repeated in raw() and rawCopy()
                            // and have to stay equal there, or the sides would no longer draw the
                            // same picture.
                            sp->setScale(0.75f + 0.5f * static_cast<float>(i % 3) * 0.5f);
                            sp->setColor({255, static_cast<uint8_t>(128 + i % 128), 200});
                        }
                    }
                    ctx->begin({40, 40, 60, 255});
                    // Drawing starts from an identity transform and full opacity, so what reaches
                    // the screen is decided by the nodes alone.
                    s->layer->visit(*ctx, Affine{}, 255);
                    ctx->end();
                    surface->present();
                },
                st};
    }

    // The same triangles, built by hand and sent in one call per texture run.
    Side raw(int n, const Variant& v) {
        struct State {
            std::vector<Bunny> bunnies;
            std::vector<SDL_Vertex> verts;
            // Filled once, because the way corners form triangles does not change; only the
            // vertices are rewritten each frame.
            std::vector<int> idx;
            float angle = 0;
        };
        auto st = std::make_shared<State>();
        st->bunnies = spawn(n);
        st->verts.resize(static_cast<size_t>(n) * 4);
        st->idx.resize(static_cast<size_t>(n) * 6);
        for (int i = 0; i < n; ++i) {
            const int b = i * 4;
            // Two triangles that share the diagonal from corner 0 to corner 2. Sprite 1 has b = 4
            // and gets 4, 5, 6 and 4, 6, 7.
            const int q[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::copy(q, q + 6, st->idx.begin() + i * 6);
        }
        SDL_Renderer* rr = surface_->renderer();
        State* s = st.get();
        SDL_Texture* tex[4];
        for (int i = 0; i < 4; ++i) tex[i] = textures_[i]->sdl();
        SDL_Texture* atlas = atlas_->sdl();
        return {[s, rr, tex, atlas, n, v] {
                    // Colour and alpha modulation belong to the texture and last until changed, so
                    // each frame sets them back to neutral whichever side drew before.
                    for (SDL_Texture* t : tex) SDL_SetTextureColorMod(t, 255, 255, 255);
                    for (SDL_Texture* t : tex) SDL_SetTextureAlphaMod(t, 255);
                    SDL_SetTextureColorMod(atlas, 255, 255, 255);
                    SDL_SetTextureAlphaMod(atlas, 255);
                    step(s->bunnies);
                    s->angle += 1.0f;
                    for (int i = 0; i < n; ++i) {
                        const Bunny& bn = s->bunnies[static_cast<size_t>(i)];
                        const int k = v.fourTextures ? i % 4 : 0;
                        // Texture coordinates are fractions of the texture's width, 104 pixels for
                        // the atlas. Cell k = 2 starts at 52 / 104 = 0.5 and ends at 0.75; a
                        // separate texture runs from 0 to 1.
                        const float tw = v.atlas ? 4.0f * kBunnyW : kBunnyW;
                        const float u0 = v.atlas ? static_cast<float>(k * kBunnyW) / tw : 0.0f;
                        const float u1 = u0 + kBunnyW / tw;
                        float ca = 1, sa = 0, sc = 1;
                        SDL_Color c{255, 255, 255, 255};
                        if (v.transform) {
                            // The corners are rotated with y pointing up, where a positive angle
                            // turns anticlockwise. Negating it makes positive degrees turn
                            // clockwise on screen, as SDL_RenderCopyExF does in rawCopy().
                            const float rad =
                                -(s->angle + static_cast<float>(i)) * 3.14159265f / 180.0f;
                            ca = std::cos(rad);
                            sa = std::sin(rad);
                            sc = 0.75f + 0.5f * static_cast<float>(i % 3) * 0.5f;
                            c = {255, static_cast<uint8_t>(128 + i % 128), 200, 255};
                        }
                        const float hw = kBunnyW * 0.5f * sc, hh = kBunnyH * 0.5f * sc;
                        // Corners run top left, top right, bottom right, bottom left, matching
                        // both the texture coordinates below and the index pattern above. With y
                        // up, +hh is the top edge and so goes with v = 0.
                        const float px[4] = {-hw, hw, hw, -hw}, py[4] = {hh, hh, -hh, -hh};
                        const float uu[4] = {u0, u1, u1, u0}, vv[4] = {0, 0, 1, 1};
                        for (int j = 0; j < 4; ++j) {
                            // Rotates the corner about the sprite's centre, then moves it to the
                            // bunny. The flip to SDL's downward y comes last, as 600 - wy, so the
                            // rotation itself is done in scene coordinates.
                            const float wx = bn.x + ca * px[j] - sa * py[j];
                            const float wy = bn.y + sa * px[j] + ca * py[j];
                            s->verts[static_cast<size_t>(i * 4 + j)] = {
                                {wx, 600 - wy}, c, {uu[j], vv[j]}};
                        }
                    }
                    SDL_SetRenderDrawColor(rr, 40, 40, 60, 255);
                    SDL_RenderClear(rr);
                    // One geometry call takes one texture. With separate textures each sprite
                    // therefore needs its own call, given a pointer to its own four vertices, and
                    // the first six indices, 0 to 3, fit each of them. In the other cases all
                    // sprites share a texture and go out together.
                    if (v.fourTextures && !v.atlas) {
                        // Interleaved textures: each sprite is its own run.
                        for (int i = 0; i < n; ++i)
                            SDL_RenderGeometry(rr, tex[i % 4],
                                               &s->verts[static_cast<size_t>(i * 4)], 4,
                                               s->idx.data(), 6);
                    } else {
                        SDL_RenderGeometry(rr, v.atlas ? atlas : tex[0], s->verts.data(),
                                           static_cast<int>(s->verts.size()), s->idx.data(),
                                           static_cast<int>(s->idx.size()));
                    }
                    SDL_RenderPresent(rr);
                },
                st};
    }

    // The strongest plain SDL program for each variant: one SDL_RenderCopy per unrotated
    // sprite with the modulation set once a frame, pixel edges rounded as ours are; with
    // rotation, scale and tint, one SDL_RenderCopyExF per sprite with its tint.
    Side rawCopy(int n, const Variant& v) {
        struct State {
            std::vector<Bunny> bunnies;
            float angle = 0;
        };
        auto st = std::make_shared<State>();
        st->bunnies = spawn(n);
        SDL_Renderer* rr = surface_->renderer();
        State* s = st.get();
        SDL_Texture* tex[4];
        for (int i = 0; i < 4; ++i) tex[i] = textures_[i]->sdl();
        SDL_Texture* atlas = atlas_->sdl();
        return {[s, rr, tex, atlas, n, v] {
                    step(s->bunnies);
                    s->angle += 1.0f;
                    SDL_SetRenderDrawColor(rr, 40, 40, 60, 255);
                    SDL_RenderClear(rr);
                    // Without this, the tint of the last sprites drawn by a transform run would
                    // still be on the textures and would colour the copies of later variants that
                    // set no tint of their own.
                    for (SDL_Texture* t : tex) SDL_SetTextureColorMod(t, 255, 255, 255);
                    for (SDL_Texture* t : tex) SDL_SetTextureAlphaMod(t, 255);
                    SDL_SetTextureColorMod(atlas, 255, 255, 255);
                    SDL_SetTextureAlphaMod(atlas, 255);
                    for (int i = 0; i < n; ++i) {
                        const Bunny& bn = s->bunnies[static_cast<size_t>(i)];
                        const int k = v.fourTextures ? i % 4 : 0;
                        SDL_Texture* t = v.atlas ? atlas : tex[k];
                        const SDL_Rect src{v.atlas ? k * kBunnyW : 0, 0, kBunnyW, kBunnyH};
                        if (v.transform) {
                            const float sc = 0.75f + 0.5f * static_cast<float>(i % 3) * 0.5f;
                            const float w = kBunnyW * sc, h = kBunnyH * sc;
                            // SDL_RenderCopyExF wants the unrotated rectangle by its top left
                            // corner with y down, hence 600 - y - h / 2. The null centre passed
                            // below makes it turn about the middle of that rectangle, where the
                            // bunny is.
                            const SDL_FRect dst{bn.x - 0.5f * w, 600 - bn.y - 0.5f * h, w, h};
                            // The tint is a property of the texture, not an argument of the copy,
                            // so it has to be set again before each sprite.
                            SDL_SetTextureColorMod(t, 255, static_cast<uint8_t>(128 + i % 128),
                                                   200);
                            SDL_RenderCopyExF(rr, t, &src, &dst, s->angle + static_cast<float>(i),
                                              nullptr, SDL_FLIP_NONE);
                            continue;
                        }
                        // Adding a half and taking the floor rounds to the nearest pixel, halves
                        // upwards, on both sides of zero. At x = 5 the left edge is -8 and
                        // floor(-7.5) gives -8, where a bare cast would cut towards zero and give
                        // -7. Vertically, y = 200 puts the top edge at 381.5, which becomes 382.
                        const int x0 = static_cast<int>(std::floor(bn.x - kBunnyW * 0.5f + 0.5f));
                        const int y0 =
                            static_cast<int>(std::floor(600 - (bn.y + kBunnyH * 0.5f) + 0.5f));
                        // The size equals the source rectangle, so the copy involves no scaling;
                        // only the position is rounded.
                        const SDL_Rect dst{x0, y0, kBunnyW, kBunnyH};
                        SDL_RenderCopy(rr, t, &src, &dst);
                    }
                    SDL_RenderPresent(rr);
                },
                st};
    }

    RenderContext& context() { return surface_->context(); }

    // A frame where nothing moves: what the scene graph costs when nothing changes.
    Result steady(int n, int frames) {
        auto layer = Node::make<Layer>();
        auto bunnies = spawn(n);
        Variant v{"", false, false, false, false};
        for (int i = 0; i < n; ++i) {
            auto s = Sprite::createWithSpriteFrame(frame(i, v));
            // Positions are set this once. The measured frames contain no step() and no setter
            // calls, just the drawing.
            s->setPosition(bunnies[static_cast<size_t>(i)].x, bunnies[static_cast<size_t>(i)].y);
            layer->addChild(s);
        }
        RenderContext& ctx = surface_->context();
        auto frameFn = [&] {
            ctx.begin({40, 40, 60, 255});
            layer->visit(ctx, Affine{}, 255);
            ctx.end();
            surface_->present();
        };
        Result r;
        const long f0 = fen::bench::allocations();
        const auto tf = Clock::now();
        frameFn();  // children are put in drawing order here
        r.firstMs = msSince(tf);
        r.firstAllocs = static_cast<double>(fen::bench::allocations() - f0);
        // Counting and timing start afresh after the first frame, so its one-off work is reported
        // by itself and does not raise the averages.
        const long a0 = fen::bench::allocations();
        const auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) frameFn();
        r.msPerFrame = msSince(t0) / frames;
        r.allocs = static_cast<double>(fen::bench::allocations() - a0) / frames;
        return r;
    }

    // A portrait screen (full background and `n` sprites under a layer turned -90 degrees):
    // quarter-turned copies per quad, or drawing upright into a 600 x 1024
    // target that is turned once.
    void portrait(int n, int frames) {
        SDL_Surface* bg =
            SDL_CreateRGBSurfaceWithFormat(0, 600, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
        // Fully opaque, and as large as the whole portrait area.
        SDL_FillRect(bg, nullptr, 0xff336699);
        TexturePtr bgTex = TextureCache::fromSurface(bg, "bg");
        SDL_FreeSurface(bg);
        auto layer = Node::make<Layer>();
        layer->setContentSize({600, 1024});
        layer->setPosition(1024, 0);
        layer->setRotation(-90);
        auto back = Sprite::createWithSpriteFrame([&] {
            auto f = std::make_shared<SpriteFrame>();
            f->texture = bgTex;
            f->rect = {0, 0, 600, 1024};
            f->originalSize = {600, 1024};
            return f;
        }());
        // The middle of the 600 x 1024 area, so the centred background fills it.
        back->setPosition(300, 512);
        layer->addChild(back);
        Variant v{"", false, false, false, false};
        auto bunnies = spawn(n);
        for (int i = 0; i < n; ++i) {
            auto s = Sprite::createWithSpriteFrame(frame(i, v));
            // The coordinates are swapped on purpose: bunnies spread over 1024 x 600, while this
            // layer is 600 wide and 1024 high.
            s->setPosition(bunnies[static_cast<size_t>(i)].y, bunnies[static_cast<size_t>(i)].x);
            layer->addChild(s);
        }
        RenderContext& ctx = surface_->context();
        SDL_Renderer* rr = surface_->renderer();
        // Runs the function once untimed, then returns the average over the given number of
        // frames, so one-off work in a first call stays out of the figures.
        auto time = [&](auto fn) {
            fn();
            const auto t0 = Clock::now();
            for (int f = 0; f < frames; ++f) fn();
            return msSince(t0) / frames;
        };
        auto direct = [&] {
            ctx.begin();
            layer->visit(ctx, Affine{}, 255);
            ctx.end();
            surface_->present();
        };
        // (Triangles are not measured: SDL 2.26's own rectangle detection takes these quads,
        // draws them flipped instead of turned, and crashed on the full-screen background.)
        const double turned = time(direct);
        SDL_Texture* target =
            SDL_CreateTexture(rr, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 600, 1024);
        // A second context on the same renderer, sized like the target so that its coordinates are
        // upright ones. Its counts are kept apart from those of the surface's context.
        RenderContext upright(rr, {600, 1024});
        const double viaTarget = time([&] {
            // The target has to be selected before the upright drawing and released before
            // ctx.begin(), otherwise the final copy would have the target as both source and
            // destination.
            SDL_SetRenderTarget(rr, target);
            upright.begin();
            // Visits the children directly, leaving out the layer's own position and its quarter
            // turn; the single copy below does the turning instead.
            for (const auto& c : layer->children()) c->visit(upright, Affine{}, 255);
            upright.end();
            SDL_SetRenderTarget(rr, nullptr);
            ctx.begin();
            // The rectangle is given as it stands before turning. Its centre is (212 + 300, -212 +
            // 512) = (512, 300), the middle of the screen, so after the quarter turn it covers
            // exactly 1024 x 600.
            const SDL_FRect d{212, -212, 600, 1024};
            SDL_RenderCopyExF(rr, target, nullptr, &d, 270.0, nullptr, SDL_FLIP_NONE);
            surface_->present();
        });
        SDL_DestroyTexture(target);
        const double landscape = time([&] {
            ctx.begin();
            // The children again without the layer's turn. Shifting by -424 brings the top of the
            // 1024-high area to y = 600, the top of the screen, and what falls below 0 is clipped.
            for (const auto& c : layer->children())
                c->visit(ctx, Affine::translation(0, -424), 255);
            ctx.end();
            surface_->present();
        });
        std::printf("| portrait, background + %d sprites | %.2f | %.2f | %.2f |\n", n, turned,
                    viaTarget, landscape);
    }

  private:
    // Declared before the textures, so it is destroyed after them: members go in reverse order,
    // and the textures belong to this surface's renderer.
    std::unique_ptr<Surface> surface_;
    TexturePtr textures_[4];
    TexturePtr atlas_;
};

// Fewer frames for more sprites, held between 3 and 200. Without transform, 1000 sprites would
// give 600 and are capped at 200, 10000 give 60 and 50000 give 12. n must not be zero because it
// is the divisor.
int framesFor(int n, bool transform) {
    const long budget = transform ? 60000 : 600000;  // sprite-frames per measurement
    return static_cast<int>(std::max<long>(3, std::min<long>(200, budget / n)));
}

// Takes a copy to sort, so the caller's list keeps its order. The list must not be empty. Three
// values give the middle one, four give the mean of the second and third.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : 0.5 * (v[m - 1] + v[m]);
}

// Calls the function frames + 1 times but averages over the timed calls only. Anyone counting work
// around it, as main does, has to include the extra frame. frames must be at least 1.
double timeFrames(const std::function<void()>& frame, int frames) {
    frame();  // untimed: the other side's frames have just had the caches
    const auto t0 = Clock::now();
    for (int f = 0; f < frames; ++f) frame();
    return msSince(t0) / frames;
}

// Defaults describe the full table. A non-empty side switches to a single run instead, and frames
// is used only there.
struct Options {
    bool quick = false;
    int reps = 7;
    int variant = -1;  // all
    int n = 0;         // all
    std::string side;  // ours|raw|copy: run only that side (profiling)
    int frames = 20;
    bool extras = true;         // steady frames and portrait
    bool rotatedCopies = true;  // ours sends rotated quads as SDL_RenderCopyExF
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Advances the loop's own index, so an option's value is not read as an option in turn.
        // When the arguments run out it gives an empty string, which atoi turns into 0; --reps and
        // --frames then end up at 1.
        auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--quick")
            o.quick = true;
        else if (a == "--reps")
            o.reps = std::max(1, std::atoi(next().c_str()));
        else if (a == "--variant")
            o.variant = std::atoi(next().c_str());
        else if (a == "--n")
            o.n = std::atoi(next().c_str());
        else if (a == "--side")
            o.side = next();
        else if (a == "--frames")
            o.frames = std::max(1, std::atoi(next().c_str()));
        else if (a == "--no-extras")
            o.extras = false;
        else if (a == "--triangles")
            o.rotatedCopies = false;
        else {
            // Reached for unknown options only; it ends the program with status 2 before any scene
            // has been built.
            std::fprintf(stderr,
                         "usage: sprite_bench [--quick] [--reps R] [--variant 0-4] [--n N] "
                         "[--no-extras] [--triangles] [--side ours|raw|copy --frames F]\n");
            std::exit(2);
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    SDL_Init(0);
    const Options opt = parse(argc, argv);
    Bench bench;
    // Set before any side is built or drawn, so it holds for all of the scene graph's figures, the
    // portrait ones included.
    bench.context().setRotatedCopies(opt.rotatedCopies);
    // The position in this table is the number --variant takes, and the row loop below counts to
    // its length, so adding an entry means changing that loop and the usage text too.
    const Variant variants[] = {
        {"position only", false, false, false, false},
        {"rotation, scale, tint", true, false, false, false},
        {"parents four deep", false, true, false, false},
        {"four textures interleaved", false, false, true, false},
        {"four frames of one atlas", false, false, true, true},
    };
    // With --quick the count is 3 even if --reps was given.
    const int reps = opt.quick ? 3 : opt.reps;

    if (!opt.side.empty()) {
        // One side alone, for perf and callgrind.
        const Variant& v = variants[std::max(0, opt.variant)];
        const int n = opt.n ? opt.n : 50000;
        // Names other than ours and raw select the copies.
        Bench::Side s = opt.side == "ours"  ? bench.ours(n, v)
                        : opt.side == "raw" ? bench.raw(n, v)
                                            : bench.rawCopy(n, v);
        std::printf("%s %s N=%d: %.3f ms/frame\n", opt.side.c_str(), v.name, n,
                    timeFrames(s.frame, opt.frames));
        fen::Director::instance().reset();
        return 0;
    }

    std::printf(
        "| variant | N | ours ms/frame | raw geometry ms/frame | ours/raw | ours/raw range | raw "
        "copies ms/frame | ours/copies "
        "| batches | breaks | exact rects | allocations |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (int vi = 0; vi < 5; ++vi) {
        if (opt.variant >= 0 && vi != opt.variant) continue;
        const Variant& v = variants[vi];
        for (int n : {1000, 10000, 50000}) {
            if (opt.quick && n > 1000) continue;
            // For the table --n only picks among the three listed sizes; a different number prints
            // no rows. With --side it can be any size.
            if (opt.n && n != opt.n) continue;
            Bench::Side ours = bench.ours(n, v);
            Bench::Side raw = bench.raw(n, v);
            const bool copies = true;
            Bench::Side copy = copies ? bench.rawCopy(n, v) : Bench::Side{};
            // Frames per repetition: about a quarter of a second of the slower side.
            const double probe = std::max(timeFrames(ours.frame, 1), timeFrames(raw.frame, 1));
            // A probe of 5 ms gives 50 frames, 0.5 ms would give 500 and is capped at 200, and 200
            // ms is raised to 2. The lower limit of 0.01 ms keeps a tiny reading from causing a
            // division by zero.
            const int frames = std::clamp(static_cast<int>(250.0 / std::max(probe, 0.01)), 2, 200);
            // Only our frames touch the context, so its counts are ours alone.
            RenderContext& ctx = bench.context();
            // Reset after the probe, so the counts cover just the repetitions and match
            // oursFrames.
            ctx.resetStats();
            long allocs = 0;
            int oursFrames = 0;
            std::vector<double> o, r, c, ratio, ratioCopy;
            for (auto* list : {&o, &r, &c, &ratio, &ratioCopy})
                list->reserve(static_cast<size_t>(reps));
            // The sides take turns within each repetition, and each ratio compares runs made close
            // together. A slow change in the machine's speed then affects both halves of a ratio
            // alike, which separate averages would not allow for.
            for (int rep = 0; rep < reps; ++rep) {
                const long a0 = fen::bench::allocations();
                const double ms = timeFrames(ours.frame, frames);
                allocs += fen::bench::allocations() - a0;
                o.push_back(ms);
                // The untimed frame inside timeFrames also adds to the statistics and allocations,
                // hence the + 1; leaving it out would overstate the work per frame.
                oursFrames += frames + 1;
                r.push_back(timeFrames(raw.frame, frames));
                ratio.push_back(o.back() / r.back());
                if (copies) {
                    c.push_back(timeFrames(copy.frame, frames));
                    ratioCopy.push_back(o.back() / c.back());
                }
            }
            const RenderStats& st = ctx.stats();
            const double per = 1.0 / oursFrames;
            // These iterators point into ratio itself and stay valid below because median() sorts
            // a copy.
            const auto [lo, hi] = std::minmax_element(ratio.begin(), ratio.end());
            char copyMs[32] = "-", copyRatio[32] = "-";
            if (copies) {
                std::snprintf(copyMs, sizeof copyMs, "%.2f", median(c));
                std::snprintf(copyRatio, sizeof copyRatio, "%.2f", median(ratioCopy));
            }
            std::printf(
                "| %s | %d | %.2f | %.2f | %.2f | %.2f–%.2f | %s | %s | %.0f | %.0f | %.0f | %.1f "
                "|\n",
                v.name, n, median(o), median(r), median(ratio), *lo, *hi, copyMs, copyRatio,
                st.batches * per, st.breaks * per, st.exactRects * per,
                static_cast<double>(allocs) * per);
            // Shows each finished row at once even when the output goes to a file or pipe, since a
            // later row can take a while.
            std::fflush(stdout);
        }
    }
    if (opt.extras) {
        std::printf(
            "\n| steady frame (nothing changes) | N | ms/frame | allocations | first frame ms | "
            "first frame allocations |\n"
            "|---|---:|---:|---:|---:|---:|\n");
        for (int n : {1000, 10000, 50000}) {
            const Result res = bench.steady(n, framesFor(n, false));
            std::printf("| bunnies standing still | %d | %.2f | %.1f | %.2f | %.0f |\n", n,
                        res.msPerFrame, res.allocs, res.firstMs, res.firstAllocs);
        }
        std::printf(
            "\n| portrait frame | turned copies ms | upright target turned once ms | same quads "
            "unturned ms |\n|---|---:|---:|---:|\n");
        // Zero sprites measures the background alone, which separates its cost from that of the
        // sprites.
        for (int n : {0, 200, 2000}) bench.portrait(n, opt.quick ? 5 : 30);
    }
    // Done while bench and its renderer still exist; bench is destroyed when main returns.
    fen::Director::instance().reset();
    return 0;
}
