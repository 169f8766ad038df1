// Every way a picture reaches the screen (trimmed or whole, prepared copy or direct, nearest or
// linear sampling) must draw it in the same place: random placements, compared frame to frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "offscreen_test.h"
#include "platform/director/director.h"
#include "platform/render/prepared_copies.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

// A 400 x 400 picture, transparent but for a box at (150, 120) of 90 x 70 whose colours run
// with x and y (so that any shift shows) and whose right column is half transparent.
void writeGlowish(const fs::path& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    for (int y = 120; y < 190; ++y)
        for (int x = 150; x < 240; ++x) {
            const uint32_t a = x == 239 ? 0x80000000u : 0xff000000u;
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                a | static_cast<uint32_t>((x - 150) * 2 + 40) << 16 |
                static_cast<uint32_t>((y - 120) * 3 + 20) << 8 | 0x60u;
        }
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

// Pixels of `a` found nowhere within two pixels in `b` (each channel within `tolerance`).
long unmatched(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int tolerance) {
    auto near = [&](uint32_t p, uint32_t q) {
        for (int sh = 0; sh < 24; sh += 8)
            if (std::abs(static_cast<int>((p >> sh) & 0xff) - static_cast<int>((q >> sh) & 0xff)) >
                tolerance)
                return false;
        return true;
    };
    long n = 0;
    for (int y = 2; y < 598; ++y)
        for (int x = 2; x < 1022; ++x) {
            const uint32_t p = a[static_cast<size_t>(y) * 1024 + x];
            if (near(p, b[static_cast<size_t>(y) * 1024 + x])) continue;
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx)
                    found = near(p, b[static_cast<size_t>(y + dy) * 1024 + x + dx]);
            n += !found;
        }
    return n;
}

class CopyPathsTest : public test::OffscreenTest {
  protected:
    // Random placements of the picture: flips, quarter and free turns, scales, tints, in a
    // portrait layer or not, whole or a sheet frame crossing the kept box. A trimmed picture is
    // sampled from another grid, so the paths agree but for shifts of a pixel or two.
    void checkRandomPlacements(long seed, bool linear) {
        writeGlowish(root_ / "glowish.png");
        RenderContext& ctx = surface_->context();
        const Color4 grey{90, 90, 90, 255};
        srand48(seed);
        int bad = 0;
        for (int round = 0; round < 60 && bad < 6; ++round) {
            const float turns[] = {0, 90, -90, 180, 30, -47.5f, 100, 0};
            const float angle = turns[static_cast<int>(drand48() * 8)];
            const double r = drand48();
            const float scale = r < 0.3 ? 1.0f : static_cast<float>(0.6 + r * 1.4);
            const bool flipX = drand48() < 0.5, flipY = drand48() < 0.3;
            const bool portrait = drand48() < 0.4;
            const uint8_t opacity = drand48() < 0.5 ? 255 : 160;
            const bool part = drand48() < 0.3;
            auto build = [&] {
                NodePtr root = Node::make<Node>();
                NodePtr parent = root;
                if (portrait) {
                    auto layer = Node::make<Layer>();
                    layer->setPosition(1024, 0);
                    layer->setRotation(-90);
                    root->addChild(layer);
                    parent = layer;
                }
                auto sp = Sprite::create("glowish.png");
                if (part) {
                    auto f = std::make_shared<SpriteFrame>();
                    f->texture = TextureCache::shared().addImage("glowish.png");
                    f->rect = {100, 140, 120, 200};
                    f->originalSize = {120, 200};
                    f->name = "part";
                    sp->setSpriteFrame(f);
                }
                sp->setPosition(static_cast<float>(200 + round * 5),
                                static_cast<float>(250 + round * 3));
                sp->setRotation(angle);
                sp->setScale(scale);
                sp->setFlipX(flipX);
                sp->setFlipY(flipY);
                sp->setOpacity(opacity);
                parent->addChild(sp);
                return root;
            };
            auto draw = [&](bool trim, bool prepared) {
                TextureCache::shared().removeAll();
                TextureCache::setTrimming(trim);
                scene_ = build();
                ctx.setPreparedCopies(prepared);
                for (uint32_t i = 0; i <= (prepared ? PreparedCopies::kHoldFrames : 0); ++i)
                    frame(grey);
                return frame(grey);
            };
            const auto whole = draw(false, false);
            const auto trimmed = draw(true, false);
            const auto both = draw(true, true);
            const auto prepared = draw(false, true);
            auto apart = [](const auto& a, const auto& b) {
                return unmatched(a, b, 8) + unmatched(b, a, 8);
            };
            // With linear sampling another grid shows as shades within the picture too, so
            // there the paths of one picture are held to each other, not trimmed to whole.
            const long t = linear ? 0 : apart(trimmed, whole);
            const long p = apart(prepared, whole);
            const long b = linear ? apart(both, trimmed) : apart(both, whole);
            if (t > 8 || p > 8 || b > 8) {
                ++bad;
                ADD_FAILURE() << "round " << round << ": angle " << angle << " scale " << scale
                              << " flip " << flipX << flipY << " portrait " << portrait
                              << " opacity " << int(opacity) << " part " << part
                              << ": unmatched trimmed " << t << ", prepared " << p << ", both "
                              << b;
            }
        }
        TextureCache::setTrimming(true);
        ctx.setPreparedCopies(true);
    }
};

TEST_F(CopyPathsTest, RandomPlacementsAgreeAcrossTrimPreparedCopiesAndDirectDrawing) {
    checkRandomPlacements(8, false);
}

// A window asks SDL for linear filtering: every picture is sampled linearly, stretched copies
// go through the scratch texture and prepared copies are filtered.
TEST_F(CopyPathsTest, RandomPlacementsAgreeWithLinearFilteringAsInAWindow) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    checkRandomPlacements(18, true);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
}

}  // namespace
}  // namespace fen
