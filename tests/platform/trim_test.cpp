#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "offscreen_test.h"
#include "platform/director/director.h"
#include "platform/render/nine_slice_sprite.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

// A 512 x 512 picture, transparent but for a 60 x 40 box at (300, 100) from the top-left:
// four coloured quadrants, the right column half transparent, so any shift, flip or lost
// row of the box shows. Trimmed, its texture keeps 1 % of itself.
constexpr SDL_Rect kBox{300, 100, 60, 40};

void writeGlow(const fs::path& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    for (int y = kBox.y; y < kBox.y + kBox.h; ++y)
        for (int x = kBox.x; x < kBox.x + kBox.w; ++x) {
            const bool left = x < kBox.x + kBox.w / 2, top = y < kBox.y + kBox.h / 2;
            uint32_t c = left ? (top ? 0xff0000u : 0x0000ffu) : (top ? 0x00ff00u : 0xffffffu);
            const uint32_t a = x == kBox.x + kBox.w - 1 ? 0x80000000u : 0xff000000u;
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = a | c;
        }
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

void writeSolid(const fs::path& path, int w, int h, uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

class TrimTest : public test::OffscreenTest {
  protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        writeGlow(root_ / "glow.png");
    }
    // The frame `build` draws on grey, with pictures loaded afresh, trimmed or not.
    std::vector<uint32_t> frame(const std::function<NodePtr()>& build, bool trim) {
        SpriteFrameCache::shared().removeAllSpriteFrames();
        TextureCache::shared().removeAll();
        TextureCache::setTrimming(trim);
        NodePtr root = Node::make<Node>();
        root->addChild(build());
        drawFrame(*root, {90, 90, 90, 255});
        return pixels();
    }
};

TEST_F(TrimTest, APictureKeepsOnlyItsVisibleBoxButShowsItsWholeSize) {
    auto t = TextureCache::shared().addImage("glow.png");
    EXPECT_EQ(t->width(), 512);
    EXPECT_EQ(t->height(), 512);
    EXPECT_TRUE(t->isTrimmed());
    // The visible box and a transparent pixel round it.
    EXPECT_EQ(t->stored(), (Rect{299, 99, 62, 42}));
    EXPECT_EQ(TextureCache::shared().bytes(), 62u * 42u * 4u);
    int w = 0, h = 0;
    SDL_QueryTexture(t->sdl(), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 62);
    EXPECT_EQ(h, 42);
    auto s = Sprite::create("glow.png");
    EXPECT_EQ(s->contentSize(), (Size{512, 512}));

    // Small pictures, thin rims and opaque pictures are kept whole.
    writeSolid(root_ / "dot.png", 1, 1, 0xffffffff);
    writeSolid(root_ / "clear_dot.png", 1, 1, 0);
    writeSolid(root_ / "opaque.png", 600, 600, 0xff336699);
    for (const char* whole : {"dot.png", "clear_dot.png", "opaque.png"}) {
        auto k = TextureCache::shared().addImage(whole);
        EXPECT_FALSE(k->isTrimmed()) << whole;
        EXPECT_EQ(k->stored(),
                  (Rect{0, 0, static_cast<float>(k->width()), static_cast<float>(k->height())}))
            << whole;
    }
}

TEST_F(TrimTest, AFullyTransparentPictureKeepsItsSizeAndDrawsNothing) {
    writeSolid(root_ / "nothing.png", 600, 600, 0);
    auto t = TextureCache::shared().addImage("nothing.png");
    EXPECT_EQ(t->width(), 600);
    EXPECT_TRUE(t->isTrimmed());
    EXPECT_EQ(t->stored().width * t->stored().height, 0.0f);
    EXPECT_FALSE(t->isPlaceholder());
    auto build = [] {
        auto s = Sprite::create("nothing.png");
        s->setPosition(512, 300);
        s->setRotation(30);
        return s;
    };
    const auto px = frame(build, true);
    EXPECT_EQ(std::count(px.begin(), px.end(), 0xff5a5a5au), static_cast<long>(px.size()));
    EXPECT_EQ(px, frame(build, false));
}

// Every way a picture is drawn sees the untrimmed picture: the frame is the same pixel for
// pixel whether the texture was trimmed or not.
struct DrawCase {
    const char* name;
    std::function<NodePtr()> build;
    bool exact = true;
};

class TrimDrawTest : public TrimTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(TrimDrawTest, DrawsTheSamePixelsAsTheWholePicture) {
    const auto trimmed = frame(GetParam().build, true);
    EXPECT_TRUE(TextureCache::shared().find("glow.png")->isTrimmed());
    const auto whole = frame(GetParam().build, false);
    EXPECT_FALSE(TextureCache::shared().find("glow.png")->isTrimmed());
    EXPECT_NE(std::count(whole.begin(), whole.end(), 0xff5a5a5au), static_cast<long>(whole.size()))
        << "the case draws something";
    int differ = 0;
    int farOff = 0;
    for (int y = 2; y < 598; ++y)
        for (int x = 2; x < 1022; ++x) {
            const size_t i = static_cast<size_t>(y) * 1024 + x;
            if (whole[i] == trimmed[i]) continue;
            ++differ;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = whole[i + dy * 1024 + dx] == trimmed[i];
            farOff += !near;
        }
    // Copies of every unrotated picture are exact. A turned picture (a rotated copy, or
    // triangles) is sampled from a box that starts elsewhere, so its edges may move by a
    // pixel (two at a sharp corner): every pixel must still be found within that of its place.
    if (GetParam().exact)
        EXPECT_EQ(differ, 0);
    else
        EXPECT_EQ(farOff, 0);
}

NodePtr sprite(std::function<void(Sprite&)> set) {
    auto s = Sprite::create("glow.png");
    s->setPosition(400, 300);
    set(*s);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Uses, TrimDrawTest,
    ::testing::Values(
        DrawCase{"plain", [] { return sprite([](Sprite&) {}); }},
        DrawCase{"anchored_at_a_corner",
                 [] {
                     return sprite([](Sprite& s) {
                         s.setAnchorPoint({0, 0});
                         s.setPosition(0, 0);
                     });
                 }},
        DrawCase{"scaled_twice", [] { return sprite([](Sprite& s) { s.setScale(2.0f); }); }},
        DrawCase{"flipped_both_ways",
                 [] {
                     return sprite([](Sprite& s) {
                         s.setFlipX(true);
                         s.setFlipY(true);
                     });
                 }},
        DrawCase{"turned_a_quarter", [] { return sprite([](Sprite& s) { s.setRotation(90); }); }},
        DrawCase{"turned_and_tinted",
                 [] {
                     return sprite([](Sprite& s) {
                         s.setRotation(30);
                         s.setColor({200, 120, 60});
                         s.setOpacity(160);
                     });
                 },
                 false},
        DrawCase{"content_size_changed",
                 [] { return sprite([](Sprite& s) {
                          s.setContentSize({1024, 1024});
                      }); }},
        // Slices cut through the box: the centre column and the right cap both hold part of it.
        DrawCase{"nine_slice",
                 [] {
                     auto n = NineSliceSprite::create("glow.png", {100, 100, 230, 312}, {512, 512});
                     n->setPosition(400, 300);
                     return n;
                 }},
        DrawCase{"sheet_frame_across_the_box",
                 [] {
                     std::ofstream(Files::shared().fullPath("glow.plist").value_or("glow.plist"))
                         << "fennora-sheet 1\ntexture glow.png\n"
                            "frame part.png 280 90 50 30\n";
                     SpriteFrameCache::shared().addSpriteFramesWithFile("glow.plist");
                     auto s = Sprite::createWithSpriteFrameName("part.png");
                     s->setPosition(200, 200);
                     return s;
                 }},
        DrawCase{"particles",
                 [] {
                     auto e = ParticleSystem::create("glow.png", 4);
                     e->setPosition(500, 300);
                     e->life = 10;
                     e->speed = 0;
                     e->startSize = 512;
                     e->endSize = 512;
                     e->emissionRate = 100;
                     e->resetSystem();
                     e->update(0.1f);
                     return e;
                 }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace fen
