#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "malloc_count.h"
#include "offscreen_test.h"
#include "platform/director/director.h"
#include "platform/render/nine_slice_sprite.h"
#include "platform/render/prepared_copies.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

// Writes a picture whose four quadrants are red, green, blue and white (top-left first).
void writeQuadrants(const fs::path& path, int w, int h, uint8_t alpha = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    const uint32_t a = static_cast<uint32_t>(alpha) << 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = x < w / 2 ? (y < h / 2 ? 0xff0000u : 0x0000ffu)
                                   : (y < h / 2 ? 0x00ff00u : 0xffffffu);
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = a | c;
        }
    fs::create_directories(path.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

void writeSolid(const fs::path& path, int w, int h, uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    fs::create_directories(path.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

class RenderTest : public test::OffscreenTest {
  protected:
    // A pixel by design point (origin bottom-left, y up).
    Color4 at(float x, float y) {
        return surface_->pixel(static_cast<int>(x), static_cast<int>(600.0f - y));
    }
};

void expectNear(Color4 got, Color4 want, int tolerance, const char* where) {
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

TEST_F(RenderTest, MissingPictureIsOnePlaceholderAndOneLogLine) {
    testing::internal::CaptureStderr();
    auto a = Sprite::create("pics/not_there.png");
    auto b = Sprite::create("pics/not_there.png");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "TEXTURE: [pics/not_there.png] not found\n");
    ASSERT_TRUE(a->spriteFrame());
    EXPECT_TRUE(a->spriteFrame()->placeholder);
    EXPECT_EQ(a->spriteFrame()->texture, b->spriteFrame()->texture);
    EXPECT_EQ(a->contentSize(), (Size{64, 64}));
    EXPECT_EQ(a->picture(), "pics/not_there.png");
    NodeInfo info;
    a->inspect(info);
    EXPECT_EQ(info.kind, "sprite");
    EXPECT_EQ(info.picture, "pics/not_there.png");

    // Drawn, it is magenta and black, never empty.
    a->setPosition(100, 100);
    scene_->addChild(a);
    drawFrame(*scene_);
    int magenta = 0, other = 0;
    for (int y = 70; y < 130; y += 3)
        for (int x = 70; x < 130; x += 3) {
            Color4 c = at(static_cast<float>(x), static_cast<float>(y));
            if (c.r == 255 && c.g == 0 && c.b == 255)
                ++magenta;
            else if (!(c.r == c.g && c.g == c.b))
                ++other;
        }
    EXPECT_GT(magenta, 100);
    EXPECT_EQ(other, 0);
}

TEST_F(RenderTest, RemoveUnusedKeepsTexturesInUse) {
    writeSolid(root_ / "a.png", 8, 8, 0xffff0000);
    writeSolid(root_ / "b.png", 8, 8, 0xff00ff00);
    auto kept = Sprite::create("a.png");
    Sprite::create("b.png");
    auto& cache = TextureCache::shared();
    ASSERT_TRUE(cache.contains("a.png"));
    ASSERT_TRUE(cache.contains("b.png"));
    EXPECT_FALSE(cache.find("a.png")->isPlaceholder());
    cache.removeUnusedTextures();
    EXPECT_TRUE(cache.contains("a.png"));
    EXPECT_FALSE(cache.contains("b.png"));
    // The same picture again is the same texture while it is in use.
    EXPECT_EQ(Sprite::create("a.png")->spriteFrame()->texture, kept->spriteFrame()->texture);
    kept.reset();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(RenderTest, UnrotatedSpritesReachTheRendererAsExactRectangles) {
    writeQuadrants(root_ / "q.png", 20, 20);
    auto plain = Sprite::create("q.png");
    plain->setPosition(100, 100);
    auto scaled = Sprite::create("q.png");
    scaled->setPosition(300, 100);
    scaled->setScale(2.5f);
    auto flipped = Sprite::create("q.png");
    flipped->setPosition(500, 100);
    flipped->setFlipX(true);
    auto parent = Node::make<Node>();
    parent->setPosition(10.5f, 3.25f);
    parent->setScale(1.5f);
    parent->addChild(plain);
    parent->addChild(scaled);
    parent->addChild(flipped);
    scene_->addChild(parent);

    RenderStats s = drawFrame(*scene_);
    EXPECT_EQ(s.quads, 3);
    EXPECT_EQ(s.exactRects, 3);
    EXPECT_EQ(s.batches, 0);
    EXPECT_EQ(s.breaks, 0);

    // Turned at an angle: one turned copy, or two triangles when those are asked for.
    plain->setRotation(30);
    s = drawFrame(*scene_);
    EXPECT_EQ(s.exactRects, 2);
    EXPECT_EQ(s.rotatedRects, 1);
    EXPECT_EQ(s.batches, 0);
    surface_->context().setRotatedCopies(false);
    s = drawFrame(*scene_);
    EXPECT_EQ(s.rotatedRects, 0);
    EXPECT_EQ(s.batches, 1);
}

TEST_F(RenderTest, FlipXMirrorsThePicture) {
    writeQuadrants(root_ / "q.png", 20, 20);
    auto s = Sprite::create("q.png");
    s->setPosition(100, 100);
    s->setFlipX(true);
    scene_->addChild(s);
    drawFrame(*scene_);
    expectNear(at(95, 105), {0, 255, 0, 255}, 0, "top-left shows green");
    expectNear(at(105, 105), {255, 0, 0, 255}, 0, "top-right shows red");
}

TEST_F(RenderTest, TintAndHalfOpacityComposeOverTheBackground) {
    writeSolid(root_ / "w.png", 16, 16, 0xffc86432);  // (200, 100, 50)
    auto back = Node::make<LayerColor>(Color4{0, 0, 255, 255}, Size{1024, 600});
    auto s = Sprite::create("w.png");
    s->setPosition(200, 200);
    s->setColor({255, 128, 0});
    s->setOpacity(128);
    back->addChild(s);
    scene_->addChild(back);
    drawFrame(*scene_);
    // picture x tint, then blended at 128/255 over the blue background.
    const float k = 128.0f / 255.0f;
    Color4 want{static_cast<uint8_t>(200 * k), static_cast<uint8_t>(100 * 128 / 255.0f * k),
                static_cast<uint8_t>(255 * (1 - k))};
    expectNear(at(200, 200), want, 3, "tinted half-transparent sprite");
    // Opacity does not pass to children: a child of a transparent sprite is opaque.
    auto child = Sprite::create("w.png");
    child->setPosition(-100, 8);
    s->setOpacity(0);
    s->addChild(child);
    drawFrame(*scene_);
    expectNear(at(92, 200), {200, 100, 50, 255}, 0, "child of a transparent sprite");
}

struct PortraitCase {
    bool flipX, flipY;
    Color4 topLeft, topRight, bottomLeft;
};

class PortraitTest : public RenderTest, public ::testing::WithParamInterface<PortraitCase> {};

TEST_P(PortraitTest, PortraitPointLandsAtTurnedScreenPoint) {
    const PortraitCase& pc = GetParam();
    writeQuadrants(root_ / "q.png", 20, 20);
    auto layer = Node::make<Layer>();
    layer->setContentSize({600, 1024});
    layer->setPosition(1024, 0);
    layer->setRotation(-90);
    auto s = Sprite::create("q.png");
    s->setPosition(100, 200);
    s->setFlipX(pc.flipX);
    s->setFlipY(pc.flipY);
    layer->addChild(s);
    scene_->addChild(layer);
    for (bool fast : {true, false}) {
        surface_->context().setRectFastPath(fast);
        if (!fast) s->setRotation(0.01f);  // off the fast path, SDL rasterises the triangles
        RenderStats st = drawFrame(*scene_);
        EXPECT_EQ(st.turnedRects, fast ? 1 : 0);
        // Portrait (x, y) shows at screen (1024 - y, x).
        expectNear(at(1024 - 206, 94), pc.topLeft, 0, "portrait top-left");
        expectNear(at(1024 - 206, 106), pc.topRight, 0, "portrait top-right");
        expectNear(at(1024 - 194, 94), pc.bottomLeft, 0, "portrait bottom-left");
    }
}

constexpr Color4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};
INSTANTIATE_TEST_SUITE_P(Flips, PortraitTest,
                         ::testing::Values(PortraitCase{false, false, kRed, kGreen, kBlue},
                                           PortraitCase{true, false, kGreen, kRed, kWhite},
                                           PortraitCase{false, true, kBlue, kWhite, kRed},
                                           PortraitCase{true, true, kWhite, kBlue, kGreen}));

TEST_F(RenderTest, NineSliceKeepsCornersAndStretchesTheCentre) {
    // 30x30: a 10-pixel red frame around a green centre.
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pic, nullptr, 0xffff0000);
    SDL_Rect inner{10, 10, 10, 10};
    SDL_FillRect(pic, &inner, 0xff00ff00);
    ASSERT_EQ(IMG_SavePNG(pic, (root_ / "panel.png").c_str()), 0);
    SDL_FreeSurface(pic);

    auto panel = NineSliceSprite::create("panel.png", {10, 10, 10, 10}, {200, 100});
    panel->setAnchorPoint({0, 0});
    panel->setPosition(100, 100);
    scene_->addChild(panel);
    RenderStats st = drawFrame(*scene_);
    EXPECT_EQ(st.quads, 9);
    EXPECT_EQ(st.exactRects, 9);
    EXPECT_EQ(panel->contentSize(), (Size{200, 100}));
    expectNear(at(105, 105), kRed, 0, "corner");
    expectNear(at(200, 105), kRed, 0, "bottom edge keeps its height");
    expectNear(at(200, 150), kGreen, 0, "centre stretches");
    expectNear(at(111, 111), kGreen, 0, "cap stays 10 points");
    expectNear(at(295, 195), kRed, 0, "opposite corner");
}

// A recorded frame replayed by plain SDL gives the same picture: every kind of call the
// context makes (copies, flipped and quarter-turned copies, triangles, fills, tints) is kept.
TEST_F(RenderTest, ARecordedFrameReplaysToTheSamePixels) {
    writeQuadrants(root_ / "q.png", 20, 20);
    const fen::Vec2 spots[] = {{100, 100}, {300, 100}, {500, 100}, {700, 100}, {300, 400}};
    for (int i = 0; i < 5; ++i) {
        auto s = Sprite::create("q.png");
        s->setPosition(spots[i]);
        s->setScale(2.0f);
        if (i == 1) s->setFlipX(true);
        if (i == 2) s->setRotation(90);
        if (i == 3) s->setRotation(30);
        if (i == 4) {
            s->setColor({200, 100, 50});
            s->setOpacity(128);
        }
        scene_->addChild(s);
    }
    auto dim = Node::make<LayerColor>(Color4{0, 0, 255, 90}, Size{200, 100});
    dim->setPosition(600, 350);
    scene_->addChild(dim);

    // Drawn directly, so that every kind of call is made (prepared copies are plain copies),
    // the turn at 30 degrees as triangles.
    surface_->context().setPreparedCopies(false);
    surface_->context().setRotatedCopies(false);
    std::vector<DrawCall> calls;
    surface_->context().setRecording(&calls);
    drawFrame(*scene_);
    surface_->context().setRecording(nullptr);
    const auto ours = pixels();

    SDL_SetRenderDrawColor(surface_->renderer(), 255, 255, 255, 255);
    SDL_RenderClear(surface_->renderer());
    replayDrawCalls(surface_->renderer(), calls);
    const auto replayed = pixels();
    EXPECT_NE(std::count(ours.begin(), ours.end(), ours[0]), static_cast<long>(ours.size()));
    EXPECT_TRUE(replayed == ours);
    auto has = [&](DrawCall::Op op) {
        return std::any_of(calls.begin(), calls.end(),
                           [op](const DrawCall& c) { return c.op == op; });
    };
    EXPECT_TRUE(has(DrawCall::Op::Clear));
    EXPECT_TRUE(has(DrawCall::Op::Copy));
    EXPECT_TRUE(has(DrawCall::Op::CopyEx));
    EXPECT_TRUE(has(DrawCall::Op::CopyExF));
    EXPECT_TRUE(has(DrawCall::Op::Geometry));
    EXPECT_TRUE(has(DrawCall::Op::FillRect) || has(DrawCall::Op::Geometry));
}

// Flipped, quarter-turned and still-scaled pictures come from prepared copies drawn with plain
// copies. Each must look as SDL draws it when it flips, turns or stretches the picture itself,
// and a scaled picture must not change when its scale comes to rest and its copy is prepared.
TEST_F(RenderTest, PreparedCopiesDrawWhatDirectCopiesDraw) {
    // 40 x 30, every pixel its own colour, the alpha falling off towards the edges.
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const uint32_t a = static_cast<uint32_t>(std::min({x, y, 39 - x, 29 - y, 6}) * 42 + 3);
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pic->pixels) + y * pic->pitch)[x] =
                a << 24 | static_cast<uint32_t>(x * 6) << 16 | static_cast<uint32_t>(y * 8) << 8 |
                static_cast<uint32_t>((x + y) * 3);
        }
    ASSERT_EQ(IMG_SavePNG(pic, (root_ / "p.png").c_str()), 0);
    SDL_Rect odd{0, 0, 41, 29};
    SDL_Surface* part29 = SDL_CreateRGBSurfaceWithFormat(0, 41, 29, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(pic, &odd, part29, nullptr);
    ASSERT_EQ(IMG_SavePNG(part29, (root_ / "odd.png").c_str()), 0);
    SDL_FreeSurface(part29);
    SDL_FreeSurface(pic);
    auto add = [](Node& parent, std::shared_ptr<Sprite> s, float x, float y) {
        s->setPosition(x, y);
        parent.addChild(s);
        return s.get();
    };
    auto part = [] {  // the picture's right half, as a sheet frame is
        auto f = std::make_shared<SpriteFrame>();
        f->texture = TextureCache::shared().addImage("p.png");
        f->rect = {20, 0, 20, 30};
        f->originalSize = {20, 30};
        f->name = "part";
        return Sprite::createWithSpriteFrame(f);
    };
    // Flipped both ways and turned both ways (a layer turned -90 as portrait screens are, and
    // one turned +90), unscaled; upright, scaled, tinted, a sheet frame, one partly off screen.
    auto flips = [&](Node& parent) {
        add(parent, Sprite::create("p.png"), 60, 60)->setFlipX(true);
        add(parent, Sprite::create("p.png"), 120, 60)->setFlipY(true);
        Sprite* both = add(parent, Sprite::create("p.png"), 180, 60);
        both->setFlipX(true);
        both->setFlipY(true);
        add(parent, Sprite::create("p.png"), 240, 60);
        // Odd sides at fractions of a pixel: SDL truncates where it turns.
        add(parent, Sprite::create("odd.png"), 270.3f, 90.6f);
    };
    auto scaled = [&](Node& parent) {
        add(parent, Sprite::create("p.png"), 300, 60)->setScale(0.76f);
        Sprite* tinted = add(parent, Sprite::create("p.png"), 380, 60);
        tinted->setScale(2.3f);
        tinted->setColor({200, 120, 255});
        tinted->setOpacity(170);
        add(parent, part(), 460, 60)->setScale(1.5f);
        add(parent, Sprite::create("p.png"), 5, 120)->setScale(3.1f);
    };
    auto portrait = Node::make<Layer>();
    portrait->setPosition(1024, 0);
    portrait->setRotation(-90);
    auto turnedBack = Node::make<Layer>();
    turnedBack->setPosition(0, 600);
    turnedBack->setRotation(90);
    scene_->addChild(portrait);
    scene_->addChild(turnedBack);
    for (Node* parent :
         {scene_.get(), static_cast<Node*>(portrait.get()), static_cast<Node*>(turnedBack.get())})
        flips(*parent);
    scaled(*scene_);

    auto worstDifference = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 0xff) -
                                                 static_cast<int>((b[i] >> shift) & 0xff)));
        return worst;
    };
    RenderContext& ctx = surface_->context();
    ASSERT_TRUE(ctx.usesPreparedCopies());
    for (uint32_t i = 0; i < PreparedCopies::kHoldFrames; ++i) frame();  // every scale has held
    const auto prepared = frame();
    EXPECT_EQ(ctx.stats().preparedRects, 3 * 5 - 2 + 4);  // all but the two plain copies
    ctx.setPreparedCopies(false);
    const auto direct = frame();
    EXPECT_EQ(ctx.stats().preparedRects, 0);
    EXPECT_LE(worstDifference(prepared, direct), 2);  // the blenders round alike but for 2/255

    // Scaled and turned or flipped at once, a picture is turned first and stretched after;
    // when its scale comes to rest, the prepared copy is that same picture.
    ctx.setPreparedCopies(true);
    for (Node* parent : {static_cast<Node*>(portrait.get()), static_cast<Node*>(turnedBack.get())})
        scaled(*parent);
    Sprite* mirrored = add(*scene_, Sprite::create("p.png"), 600, 200);
    mirrored->setFlipX(true);
    mirrored->setScaleX(1.7f);
    mirrored->setScaleY(0.94f);
    frame();  // turned and flipped parts are prepared on their second frame
    const auto moving = frame();
    // Turned or flipped, not yet scaled; the four upright ones have to hold again.
    EXPECT_EQ(ctx.stats().preparedRects, 3 * 5 - 2 + 2 * 4 + 1);
    for (uint32_t i = 0; i < PreparedCopies::kHoldFrames; ++i) frame();
    const auto resting = frame();
    EXPECT_EQ(ctx.stats().preparedRects, 3 * 5 - 2 + 3 * 4 + 1);
    EXPECT_LE(worstDifference(moving, resting), 2);

    // Once prepared, frames of these pictures make nothing, in SDL either.
    const auto before = test::mallocCount();
    for (int i = 0; i < 10; ++i) drawFrame(*scene_);
    EXPECT_EQ((test::mallocCount() - before).calls, 0);
}

// A stretched copy crossing the screen's edge is one SDL makes a temporary surface of its whole
// size for, every time; through the kept scratch texture it draws the same pixels and makes
// nothing, while it grows (a gas cloud) and never holds still long enough to be prepared.
TEST_F(RenderTest, GrowingPicturesAcrossTheEdgeDrawSDLsPixelsWithoutAllocating) {
    writeQuadrants(root_ / "q.png", 20, 20, 160);
    std::vector<Sprite*> clouds;
    for (Vec2 at : {Vec2{0, 300}, Vec2{1024, 590}, Vec2{500, 0}, Vec2{300, 300}}) {
        auto s = Sprite::create("q.png");
        s->setPosition(at);
        s->setOpacity(200);
        scene_->addChild(s);
        clouds.push_back(s.get());
    }
    auto grow = [&](int step) {
        for (Sprite* s : clouds) s->setScale(3.0f + 0.37f * static_cast<float>(step));
    };
    RenderContext& ctx = surface_->context();
    for (int step = 0; step < 4; ++step) {
        grow(step);
        ctx.setPreparedCopies(true);
        const auto scratch = frame();
        ctx.setPreparedCopies(false);
        const auto direct = frame();
        long differing = 0;
        for (size_t i = 0; i < direct.size(); ++i) differing += scratch[i] != direct[i];
        EXPECT_EQ(differing, 0) << "step " << step;
    }
    ctx.setPreparedCopies(true);
    grow(10);
    drawFrame(*scene_);
    const auto before = test::mallocCount();
    for (int step = 11; step < 21; ++step) {
        grow(step);
        drawFrame(*scene_);
    }
    EXPECT_EQ((test::mallocCount() - before).calls, 0);
}

// Rotated pictures as turned copies: each quadrant lands where the triangles put it, flips
// and tints included, and a turn that holds still is drawn from a prepared copy with the
// pixels SDL_RenderCopyExF draws, allocating nothing.
TEST_F(RenderTest, RotatedCopiesLandWhereTrianglesDoAndHoldStillForFree) {
    writeQuadrants(root_ / "q.png", 40, 40);
    struct Case {
        float angle, scale;
        bool flipX, flipY;
    };
    const Case cases[] = {{30, 1, false, false},
                          {137, 1.3f, true, false},
                          {-70, 0.8f, false, true},
                          {200, 1.6f, true, true}};
    std::vector<Sprite*> sprites;
    float x = 120;
    for (const Case& c : cases) {
        auto s = Sprite::create("q.png");
        s->setPosition(x, 300.4f);
        s->setRotation(c.angle);
        s->setScale(c.scale);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        scene_->addChild(s);
        sprites.push_back(s.get());
        x += 190.3f;
    }
    RenderContext& ctx = surface_->context();
    // The middle of each quadrant, through the sprite's own transform.
    auto quadrantsLikeTriangles = [&](const char* how) {
        ctx.setRotatedCopies(false);
        drawFrame(*scene_);
        std::vector<Color4> want;
        for (Sprite* s : sprites)
            for (Vec2 q : {Vec2{10, 30}, Vec2{30, 30}, Vec2{10, 10}, Vec2{30, 10}}) {
                const Vec2 p = s->nodeToWorldTransform().apply(q);
                want.push_back(at(p.x, p.y));
            }
        ctx.setRotatedCopies(true);
        const RenderStats st = drawFrame(*scene_);
        EXPECT_EQ(st.rotatedRects, 4) << how;
        size_t i = 0;
        for (Sprite* s : sprites)
            for (Vec2 q : {Vec2{10, 30}, Vec2{30, 30}, Vec2{10, 10}, Vec2{30, 10}}) {
                const Vec2 p = s->nodeToWorldTransform().apply(q);
                expectNear(at(p.x, p.y), want[i++], 0, how);
            }
    };
    quadrantsLikeTriangles("turned each frame");
    for (uint32_t i = 0; i <= PreparedCopies::kHoldFrames; ++i) frame();
    const auto prepared = frame();
    EXPECT_EQ(ctx.stats().preparedRects, 4);
    quadrantsLikeTriangles("held still");
    const auto before = test::mallocCount();
    for (int i = 0; i < 10; ++i) drawFrame(*scene_);
    EXPECT_EQ((test::mallocCount() - before).calls, 0);
    ctx.setPreparedCopies(false);
    ctx.setRotatedCopies(true);
    EXPECT_TRUE(frame() == prepared);
    ctx.setPreparedCopies(true);
}

// A window of another size than the design: the frame is drawn at the design's size and
// stretched to the window once, so pictures land where the stretched design puts them and
// a steady frame makes nothing.
TEST_F(RenderTest, AnOutputOfAnotherSizeShowsTheStretchedDesign) {
    writeQuadrants(root_ / "q.png", 40, 40);
    auto big = Surface::createOffscreen(1536, 900);  // the design times 1.5
    ASSERT_TRUE(big);
    big->makeCurrent();
    auto s = Sprite::create("q.png");
    s->setPosition(100, 100);  // covers design x 80-120, y 80-120
    s->setFlipX(true);
    scene_->addChild(s);
    RenderContext& ctx = big->context();
    auto frame = [&] {
        ctx.begin({0, 0, 0, 255});
        scene_->visit(ctx, Affine{}, 255);
        ctx.end();
    };
    for (bool designFrame : {true, false}) {
        ctx.setDesignFrame(designFrame);
        frame();
        // Flipped: green top-left, red top-right, white bottom-left; at 1.5 times the design.
        const auto px = [&](float x, float y) {
            return big->pixel(static_cast<int>(x * 1.5f), static_cast<int>((600 - y) * 1.5f));
        };
        expectNear(px(90, 110), {0, 255, 0, 255}, 0, "top-left");
        expectNear(px(110, 110), {255, 0, 0, 255}, 0, "top-right");
        expectNear(px(90, 90), {255, 255, 255, 255}, 0, "bottom-left");
        expectNear(px(70, 70), {0, 0, 0, 255}, 0, "outside");
    }
    ctx.setDesignFrame(true);
    frame();
    const auto before = test::mallocCount();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ((test::mallocCount() - before).calls, 0);
    scene_->removeAllChildren();
    TextureCache::shared().removeAll();
    surface_->makeCurrent();
}

}  // namespace
}  // namespace fen
