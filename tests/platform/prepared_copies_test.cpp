// The prepared copies where they went wrong once: the table while copies are let go for room,
// quarter turns of pictures whose sides differ by an odd number, free turns near a quarter.
#include "platform/render/prepared_copies.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "offscreen_test.h"
#include "platform/director/director.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

class PreparedCopiesTest : public test::OffscreenTest {
  protected:
};

uint32_t colourOf(int i) {
    return 0xff000000u | static_cast<uint32_t>(i * 37 % 256) << 16 |
           static_cast<uint32_t>(i * 91 % 256) << 8 | static_cast<uint32_t>(i % 256);
}

size_t homeOf(const PreparedCopies::Key& k) {
    return PreparedCopies::home(k);
}

// PreparedCopies::get keeps a Slot* (or Slot&) across prepare(), whose makeRoom() may erase
// another slot; erase() shifts later entries of the probe run back over the hole, so the
// pointer then names an emptied slot (or another key's), and the new copy is stored there:
// the key that asked has no copy, and the next key to land in that slot is answered with it.
TEST_F(PreparedCopiesTest, EvictionWhilePreparingKeepsEveryCopyWithItsOwnKey) {
    SDL_Renderer* r = surface_->renderer();
    constexpr int kParts = 4096;
    SDL_Texture* strip =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kParts, 1);
    ASSERT_TRUE(strip);
    std::vector<uint32_t> px(kParts);
    for (int i = 0; i < kParts; ++i) px[i] = colourOf(i);
    SDL_UpdateTexture(strip, nullptr, px.data(), kParts * 4);

    PreparedCopies cache(r);
    ASSERT_TRUE(cache.available());
    // Each copy is one pixel of the strip stretched, so one solid colour names its key.
    auto key = [&](int i, int side) {
        return PreparedCopies::Key{7, strip, i, 0, 1, 1, side, side, 0, 0};
    };
    auto recipe = [&](int i) { return PreparedCopies::Recipe{strip, {i, 0, 1, 1}, 0, 0}; };
    auto ask = [&](const PreparedCopies::Key& k, bool now, const PreparedCopies::Recipe& rc) {
        SDL_Texture* t = cache.get(k, rc);
        for (uint32_t i = 0; now && !t && i < PreparedCopies::kHoldFrames; ++i) {
            cache.beginFrame();
            t = cache.get(k, rc);
        }
        return t;
    };
    auto colourOfCopy = [&](SDL_Texture* t) {
        uint32_t c = 0;
        SDL_Texture* was = SDL_GetRenderTarget(r);
        SDL_SetRenderTarget(r, t);
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &c, 4);
        SDL_SetRenderTarget(r, was);
        return c;
    };
    // A stretched copy as large as the whole budget for stretched copies...
    const PreparedCopies::Key old = key(0, 1024);
    static_assert(PreparedCopies::kMaxScaledTotal == 1024u * 1024u * 4u);
    ASSERT_TRUE(ask(old, true, recipe(0)));
    // ...then, once it is old enough to go, a small one whose home slot is the same: it is put
    // in the next slot, and making its copy evicts the old one, which moves it back a slot.
    int n = 1;
    while (homeOf(key(n, 64)) != homeOf(old)) ++n;
    ASSERT_LT(n, kParts);
    int m = n + 1;  // and a third whose home is the slot the second was first put in
    while (homeOf(key(m, 64)) != ((homeOf(old) + 1) & (PreparedCopies::kSlots - 1))) ++m;
    ASSERT_LT(m, kParts);
    for (int i = 0; i < 3; ++i) cache.beginFrame();
    SDL_Texture* made = ask(key(n, 64), true, recipe(n));
    ASSERT_TRUE(made);
    EXPECT_EQ(colourOfCopy(made), colourOf(n));

    SDL_Texture* again = ask(key(n, 64), false, recipe(n));
    EXPECT_EQ(again, made) << "the copy just made for a key is not found for it";
    SDL_Texture* other = ask(key(m, 64), false, recipe(m));
    EXPECT_TRUE(other == nullptr || colourOfCopy(other) == colourOf(m))
        << "a key that was never prepared is answered with another key's picture";
    EXPECT_EQ(cache.bytes(), 64u * 64u * 4u) << "bytes counted for a copy nobody holds";
    SDL_DestroyTexture(strip);
}

void writeOpaque(const fs::path& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                0xff000000u | static_cast<uint32_t>(x * 5 + 20) << 16 |
                static_cast<uint32_t>(y * 7 + 20) << 8 | 0x80u;
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

// Opaque pictures (copied without blending) turned a quarter or flipped, whose sides differ by
// an odd or even number of pixels, at rest or scaled: prepared copies against direct ones.
TEST_F(PreparedCopiesTest, TurnedOpaquePicturesDrawAsDirectCopies) {
    struct Case {
        int w, h;
        float rotation, scale;
        bool flipX;
    };
    const Case cases[] = {{41, 30, -90, 1, false},     {40, 30, -90, 1, false},
                          {41, 30, 90, 1, true},       {33, 64, -90, 0.76f, false},
                          {41, 30, 90, 1.3f, false},   {33, 64, -90, 1, false},
                          {41, 30, 0, 0.76f, true},    {41, 30, 180, 1, false},
                          {64, 33, -90, 0.76f, false}, {33, 64, 90, 0.76f, false}};
    int n = 0;
    std::vector<std::string> names;
    for (const Case& c : cases) {
        const std::string name = "o" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png";
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            writeOpaque(root_ / name, c.w, c.h);
            names.push_back(name);
        }
        auto sp = Sprite::create(name);
        sp->setPosition(60.0f + 100.0f * static_cast<float>(n), 100.0f);
        sp->setRotation(c.rotation);
        sp->setScale(c.scale);
        sp->setFlipX(c.flipX);
        scene_->addChild(sp);
        ++n;
    }
    RenderContext& ctx = surface_->context();
    ASSERT_TRUE(ctx.usesPreparedCopies());
    const Color4 pink{255, 0, 255, 255};  // no picture pixel is black or pink
    for (uint32_t i = 0; i <= PreparedCopies::kHoldFrames; ++i) frame(pink);
    const auto prepared = frame(pink);
    ctx.setPreparedCopies(false);
    const auto direct = frame(pink);
    // A picture drawn one pixel elsewhere is SDL rounding; a black pixel (what a transparent
    // pixel becomes when copied without blending) where the direct copy shows the picture or
    // the background is a hole in the prepared copy.
    std::vector<int> black(std::size(cases));
    for (size_t i = 0; i < direct.size(); ++i)
        if (prepared[i] != direct[i] && (prepared[i] & 0xffffff) == 0)
            ++black[(i % 1024 - 10) / 100];
    for (size_t c = 0; c < std::size(cases); ++c)
        EXPECT_EQ(black[c], 0) << "case " << c << ": " << cases[c].w << " x " << cases[c].h
                               << " turned " << cases[c].rotation << " scale " << cases[c].scale;
}

// Rotated pictures held still come from a prepared copy said to carry SDL_RenderCopyExF's own
// pixels wherever the picture sits: also partly off the left, top, right and bottom edges, and
// turned near a quarter (-100: the turned box is narrower than the unturned rectangle, so the
// margin copyRotated works out is negative and the picture lands a pixel to the right).
TEST_F(PreparedCopiesTest, RotatedPreparedCopiesMatchDirectOnesAcrossEveryEdge) {
    writeOpaque(root_ / "r.png", 41, 30);
    const Vec2 places[] = {{-6.3f, 300.2f}, {500.7f, 596.6f}, {1021.4f, 200.5f},
                           {400.2f, 3.7f},  {-9.6f, -8.2f},   {300.5f, 300.5f}};
    const float angles[] = {30, -47.5f, 137, 200, 12.25f, -100};
    for (size_t i = 0; i < std::size(places); ++i) {
        auto sp = Sprite::create("r.png");
        sp->setPosition(places[i]);
        sp->setRotation(angles[i]);
        sp->setScale(1.0f + 0.17f * static_cast<float>(i));
        sp->setFlipX(i % 2 == 1);
        if (i == 3) sp->setOpacity(150);
        scene_->addChild(sp);
    }
    RenderContext& ctx = surface_->context();
    for (uint32_t i = 0; i <= PreparedCopies::kHoldFrames; ++i) frame();
    const auto prepared = frame();
    const int preparedRects = ctx.stats().preparedRects;
    ctx.setPreparedCopies(false);
    const auto direct = frame();
    ctx.setPreparedCopies(true);
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (size_t i = 0; i < direct.size(); ++i)
        if (prepared[i] != direct[i] && differing++ == 0) {
            firstX = static_cast<int>(i % 1024);
            firstY = static_cast<int>(i / 1024);
        }
    EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY << " (" << preparedRects
                            << " prepared)";
    std::vector<int> per(std::size(places));
    int worst = 0;
    for (size_t i = 0; i < direct.size(); ++i) {
        if (prepared[i] == direct[i]) continue;
        const float x = static_cast<float>(i % 1024), y = 600.0f - static_cast<float>(i / 1024);
        size_t best = 0;
        for (size_t k = 1; k < std::size(places); ++k)
            if (std::hypot(places[k].x - x, places[k].y - y) <
                std::hypot(places[best].x - x, places[best].y - y))
                best = k;
        ++per[best];
        for (int sh = 0; sh < 24; sh += 8)
            worst = std::max(worst, std::abs(static_cast<int>((prepared[i] >> sh) & 0xff) -
                                             static_cast<int>((direct[i] >> sh) & 0xff)));
    }
    for (size_t k = 0; k < std::size(places); ++k)
        EXPECT_EQ(per[k], 0) << "picture " << k << " at " << places[k].x << "," << places[k].y
                             << " turned " << angles[k] << " (worst difference " << worst << ")";
}

}  // namespace
}  // namespace fen
