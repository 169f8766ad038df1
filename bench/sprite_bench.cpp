// The "bunnymark": N alpha-blended textured sprites moving every frame, drawn through the
// scene graph and by a raw SDL loop issuing the same triangles, on the off-screen software
// renderer at 1024 x 600. Figures are printed, never asserted.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/director.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace fen;
using Clock = std::chrono::steady_clock;

constexpr int kBunnyW = 26, kBunnyH = 37;

// A bunny-sized picture with soft, half-transparent edges so blending really happens.
SDL_Surface* bunnyPixels(uint32_t rgb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kBunnyW, kBunnyH, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kBunnyH; ++y)
        for (int x = 0; x < kBunnyW; ++x) {
            const float dx = (x - kBunnyW / 2.0f) / (kBunnyW / 2.0f);
            const float dy = (y - kBunnyH / 2.0f) / (kBunnyH / 2.0f);
            const float d = std::sqrt(dx * dx + dy * dy);
            const uint32_t a = d >= 1 ? 0 : d > 0.7f ? static_cast<uint32_t>((1 - d) / 0.3f * 255) : 255;
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = (a << 24) | rgb;
        }
    return s;
}

struct Bunny {
    float x, y, vx, vy;
};

struct Variant {
    const char* name;
    bool transform;   // rotation, scale and tint
    bool deep;        // four parents between the layer and each sprite
    bool fourTextures;
    bool atlas;
};

struct Result {
    double msPerFrame = 0;
    double batches = 0, breaks = 0, exact = 0, allocs = 0;
};

class Bench {
public:
    Bench() {
        surface_ = Surface::createOffscreen(1024, 600);
        surface_->makeCurrent();
        const uint32_t colours[4] = {0xffffff, 0xffc0c0, 0xc0ffc0, 0xc0c0ff};
        for (int i = 0; i < 4; ++i) {
            SDL_Surface* s = bunnyPixels(colours[i]);
            textures_[i] = TextureCache::fromSurface(s, "bunny" + std::to_string(i));
            SDL_FreeSurface(s);
        }
        SDL_Surface* at = SDL_CreateRGBSurfaceWithFormat(0, kBunnyW * 4, kBunnyH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(at, SDL_BLENDMODE_NONE);
        for (int i = 0; i < 4; ++i) {
            SDL_Surface* s = bunnyPixels(colours[i]);
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect d{i * kBunnyW, 0, kBunnyW, kBunnyH};
            SDL_BlitSurface(s, nullptr, at, &d);
            SDL_FreeSurface(s);
        }
        atlas_ = TextureCache::fromSurface(at, "atlas");
        SDL_FreeSurface(at);
    }

    SpriteFramePtr frame(int i, const Variant& v) {
        auto f = std::make_shared<SpriteFrame>();
        const int k = v.fourTextures ? i % 4 : 0;
        f->texture = v.atlas ? atlas_ : textures_[k];
        f->rect = {v.atlas ? static_cast<float>(k * kBunnyW) : 0.0f, 0, kBunnyW, kBunnyH};
        f->originalSize = {kBunnyW, kBunnyH};
        f->name = "bunny";
        return f;
    }

    std::vector<Bunny> spawn(int n) {
        std::vector<Bunny> b(static_cast<size_t>(n));
        uint32_t seed = 12345;
        auto rnd = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / 16777216.0f;
        };
        for (auto& x : b) x = {rnd() * 1024, rnd() * 600, rnd() * 10 - 5, rnd() * 10 - 5};
        return b;
    }

    static void step(std::vector<Bunny>& bunnies) {
        for (auto& b : bunnies) {
            b.vy -= 0.75f;
            b.x += b.vx;
            b.y += b.vy;
            if (b.x < 0 || b.x > 1024) { b.vx = -b.vx; b.x = std::fmin(std::fmax(b.x, 0), 1024); }
            if (b.y < 0) { b.vy = 8 + std::fabs(b.vy) * 0.2f; b.y = 0; }
            if (b.y > 600) { b.vy = 0; b.y = 600; }
        }
    }

    Result ours(int n, const Variant& v, int frames) {
        auto layer = Node::make<Layer>();
        auto bunnies = spawn(n);
        std::vector<Sprite*> sprites;
        sprites.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            auto s = Sprite::createWithSpriteFrame(frame(i, v));
            sprites.push_back(s.get());
            NodePtr top = s;
            if (v.deep) {
                for (int d = 0; d < 4; ++d) {
                    auto p = Node::make<Node>();
                    p->setPosition(d == 0 ? 1.0f : 0.0f, 0);
                    p->addChild(top);
                    top = p;
                }
            }
            layer->addChild(top);
        }
        RenderContext& ctx = surface_->context();
        Result r;
        float angle = 0;
        auto frameFn = [&] {
            step(bunnies);
            angle += 1.0f;
            for (int i = 0; i < n; ++i) {
                Sprite* s = sprites[static_cast<size_t>(i)];
                s->setPosition(bunnies[static_cast<size_t>(i)].x, bunnies[static_cast<size_t>(i)].y);
                if (v.transform) {
                    s->setRotation(angle + static_cast<float>(i));
                    s->setScale(0.75f + 0.5f * static_cast<float>(i % 3) * 0.5f);
                    s->setColor({255, static_cast<uint8_t>(128 + i % 128), 200});
                }
            }
            ctx.begin({40, 40, 60, 255});
            layer->visit(ctx, Affine{}, 255);
            ctx.end();
            surface_->present();
        };
        frameFn();  // warm-up: buffers reach their size
        ctx.resetStats();
        const long a0 = g_allocations.load();
        const auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) frameFn();
        const auto t1 = Clock::now();
        r.allocs = static_cast<double>(g_allocations.load() - a0) / frames;
        r.msPerFrame = std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
        r.batches = static_cast<double>(ctx.stats().batches) / frames;
        r.breaks = static_cast<double>(ctx.stats().breaks) / frames;
        r.exact = static_cast<double>(ctx.stats().exactRects) / frames;
        return r;
    }

    // The same triangles, built by hand and sent in one call per texture run.
    Result raw(int n, const Variant& v, int frames) {
        auto bunnies = spawn(n);
        std::vector<SDL_Vertex> verts(static_cast<size_t>(n) * 4);
        std::vector<int> idx(static_cast<size_t>(n) * 6);
        for (int i = 0; i < n; ++i) {
            const int b = i * 4;
            const int q[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::copy(q, q + 6, idx.begin() + i * 6);
        }
        SDL_Renderer* rr = surface_->renderer();
        for (auto& t : textures_) SDL_SetTextureColorMod(t->sdl(), 255, 255, 255);
        Result r;
        float angle = 0;
        auto frameFn = [&] {
            step(bunnies);
            angle += 1.0f;
            for (int i = 0; i < n; ++i) {
                const Bunny& bn = bunnies[static_cast<size_t>(i)];
                const int k = v.fourTextures ? i % 4 : 0;
                const float tw = v.atlas ? 4.0f * kBunnyW : kBunnyW;
                const float u0 = v.atlas ? static_cast<float>(k * kBunnyW) / tw : 0.0f;
                const float u1 = u0 + kBunnyW / tw;
                float ca = 1, sa = 0, sc = 1;
                SDL_Color c{255, 255, 255, 255};
                if (v.transform) {
                    const float rad = -(angle + static_cast<float>(i)) * 3.14159265f / 180.0f;
                    ca = std::cos(rad);
                    sa = std::sin(rad);
                    sc = 0.75f + 0.5f * static_cast<float>(i % 3) * 0.5f;
                    c = {255, static_cast<uint8_t>(128 + i % 128), 200, 255};
                }
                const float hw = kBunnyW * 0.5f * sc, hh = kBunnyH * 0.5f * sc;
                const float px[4] = {-hw, hw, hw, -hw}, py[4] = {hh, hh, -hh, -hh};
                const float uu[4] = {u0, u1, u1, u0}, vv[4] = {0, 0, 1, 1};
                for (int j = 0; j < 4; ++j) {
                    const float wx = bn.x + ca * px[j] - sa * py[j];
                    const float wy = bn.y + sa * px[j] + ca * py[j];
                    verts[static_cast<size_t>(i * 4 + j)] = {{wx, 600 - wy}, c, {uu[j], vv[j]}};
                }
            }
            SDL_SetRenderDrawColor(rr, 40, 40, 60, 255);
            SDL_RenderClear(rr);
            if (v.fourTextures && !v.atlas) {
                // Interleaved textures: each sprite is its own run.
                for (int i = 0; i < n; ++i)
                    SDL_RenderGeometry(rr, textures_[i % 4]->sdl(), &verts[static_cast<size_t>(i * 4)], 4, idx.data(), 6);
            } else {
                SDL_RenderGeometry(rr, v.atlas ? atlas_->sdl() : textures_[0]->sdl(), verts.data(),
                                   static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
            }
            SDL_RenderPresent(rr);
        };
        frameFn();
        const auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) frameFn();
        r.msPerFrame = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
        return r;
    }

    // A frame where nothing moves: what the scene graph costs when nothing changes.
    Result steady(int n, int frames) {
        auto layer = Node::make<Layer>();
        auto bunnies = spawn(n);
        Variant v{"", false, false, false, false};
        for (int i = 0; i < n; ++i) {
            auto s = Sprite::createWithSpriteFrame(frame(i, v));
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
        frameFn();
        Result r;
        const long a0 = g_allocations.load();
        const auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) frameFn();
        r.msPerFrame = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
        r.allocs = static_cast<double>(g_allocations.load() - a0) / frames;
        return r;
    }

    // A portrait screen (full background and `n` sprites under a layer turned -90 degrees):
    // quarter-turned copies per quad, or drawing upright into a 600 x 1024
    // target that is turned once.
    void portrait(int n, int frames) {
        SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, 600, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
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
        back->setPosition(300, 512);
        layer->addChild(back);
        Variant v{"", false, false, false, false};
        auto bunnies = spawn(n);
        for (int i = 0; i < n; ++i) {
            auto s = Sprite::createWithSpriteFrame(frame(i, v));
            s->setPosition(bunnies[static_cast<size_t>(i)].y, bunnies[static_cast<size_t>(i)].x);
            layer->addChild(s);
        }
        RenderContext& ctx = surface_->context();
        SDL_Renderer* rr = surface_->renderer();
        auto time = [&](auto fn) {
            fn();
            const auto t0 = Clock::now();
            for (int f = 0; f < frames; ++f) fn();
            return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / frames;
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
        SDL_Texture* target = SDL_CreateTexture(rr, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 600, 1024);
        RenderContext upright(rr, {600, 1024});
        const double viaTarget = time([&] {
            SDL_SetRenderTarget(rr, target);
            upright.begin();
            for (const auto& c : layer->children()) c->visit(upright, Affine{}, 255);
            upright.end();
            SDL_SetRenderTarget(rr, nullptr);
            ctx.begin();
            const SDL_FRect d{212, -212, 600, 1024};
            SDL_RenderCopyExF(rr, target, nullptr, &d, 270.0, nullptr, SDL_FLIP_NONE);
            surface_->present();
        });
        SDL_DestroyTexture(target);
        const double landscape = time([&] {
            ctx.begin();
            for (const auto& c : layer->children()) c->visit(ctx, Affine::translation(0, -424), 255);
            ctx.end();
            surface_->present();
        });
        std::printf("| portrait, background + %d sprites | %.2f | %.2f | %.2f |\n", n, turned,
                    viaTarget, landscape);
    }

private:
    std::unique_ptr<Surface> surface_;
    TexturePtr textures_[4];
    TexturePtr atlas_;
};

int framesFor(int n, bool transform) {
    const long budget = transform ? 60000 : 600000;  // sprite-frames per measurement
    return static_cast<int>(std::max<long>(3, std::min<long>(200, budget / n)));
}

}  // namespace

int main(int argc, char** argv) {
    SDL_Init(0);
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    Bench bench;
    const Variant variants[] = {
        {"position only", false, false, false, false},
        {"rotation, scale, tint", true, false, false, false},
        {"parents four deep", false, true, false, false},
        {"four textures interleaved", false, false, true, false},
        {"four frames of one atlas", false, false, true, true},
    };
    std::printf("| variant | N | ours ms/frame | raw ms/frame | ours/raw | batches | breaks | exact rects | allocations |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Variant& v : variants)
        for (int n : {1000, 10000, 50000}) {
            if (quick && n > 1000) continue;
            const int frames = framesFor(n, v.transform);
            const Result ours = bench.ours(n, v, frames);
            const Result raw = bench.raw(n, v, frames);
            std::printf("| %s | %d | %.2f | %.2f | %.2f | %.0f | %.0f | %.0f | %.1f |\n", v.name, n,
                        ours.msPerFrame, raw.msPerFrame, ours.msPerFrame / raw.msPerFrame,
                        ours.batches, ours.breaks, ours.exact, ours.allocs);
            std::fflush(stdout);
        }
    std::printf("\n| steady frame (nothing changes) | N | ms/frame | allocations |\n|---|---:|---:|---:|\n");
    for (int n : {1000, 10000}) {
        const Result r = bench.steady(n, framesFor(n, false));
        std::printf("| bunnies standing still | %d | %.2f | %.1f |\n", n, r.msPerFrame, r.allocs);
    }
    std::printf("\n| portrait frame | turned copies ms | upright target turned once ms | same quads unturned ms |\n|---|---:|---:|---:|\n");
    for (int n : {0, 200, 2000}) bench.portrait(n, quick ? 5 : 30);
    fen::Director::instance().reset();
    return 0;
}
