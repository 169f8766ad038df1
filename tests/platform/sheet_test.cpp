/*
 * Checks the sheet text parser, the sprite frame cache and the texture cache. The parser tests
 * work on strings alone. The fixture tests write a sheet and its pictures to a temporary folder,
 * make that folder the root of Files, and then follow a name from sheet to frame to texture to
 * sprite. Failures are checked by placeholder results and by the exact lines on stderr. Both
 * caches are shared by the whole process, so the fixture empties them after each test.
 */
#include "platform/render/sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

// Parsed directly by the first test and written to disk as sheets/boy.plist by the fixture. The
// picture sizes in SetUp depend on these numbers: the second frame ends at x = 40 + 30 = 70, so
// boy.png must be at least 70 wide and 60 high.
constexpr const char* kSheet =
    "# two pictures\n"
    "fennora-sheet 1\n"
    "texture boy.png\n"
    "frame boy_idle__1.png 0 0 40 60\n"
    "frame boy_idle__2.png 40 0 30 50 offset=2,-3 source=40,60 rotated=0\n"
    "\n"
    "texture more/star.png\n"
    "frame star.png 1 2 16 16\n";

TEST(SheetParse, ReadsTexturesFramesAndTrims) {
    SheetError err;
    auto sheet = parseSheet(kSheet, &err);
    ASSERT_TRUE(sheet) << err.line << ": " << err.what;
    ASSERT_EQ(sheet->textures.size(), 2u);
    EXPECT_EQ(sheet->textures[0].path, "boy.png");
    EXPECT_EQ(sheet->textures[1].path, "more/star.png");
    ASSERT_EQ(sheet->textures[0].frames.size(), 2u);
    const SheetFrame& a = sheet->textures[0].frames[0];
    EXPECT_EQ(a.name, "boy_idle__1.png");
    EXPECT_EQ(a.rect, (Rect{0, 0, 40, 60}));
    // With no offset or source given, the frame counts as untrimmed and its source size is that of
    // its rectangle, 40 x 60.
    EXPECT_FALSE(a.trimmed);
    EXPECT_EQ(a.source, (Size{40, 60}));
    const SheetFrame& b = sheet->textures[0].frames[1];
    EXPECT_EQ(b.rect, (Rect{40, 0, 30, 50}));
    EXPECT_TRUE(b.trimmed);
    EXPECT_EQ(b.offset, (Vec2{2, -3}));
    EXPECT_EQ(b.source, (Size{40, 60}));
    EXPECT_EQ(sheet->textures[1].frames[0].rect, (Rect{1, 2, 16, 16}));
}

// Lines count from 1. In order, the numbered cases are a wrong version, a frame before any
// texture, a missing number, a number that is not one, a zero width, an offset with one part, and
// an unknown word.
TEST(SheetParse, NamesTheFirstBadLine) {
    struct Case {
        const char* text;
        int line;
    } cases[] = {
        {"", 0},
        {"fennora-sheet 2\n", 1},
        {"fennora-sheet 1\nframe a.png 0 0 1 1\n", 2},
        {"fennora-sheet 1\ntexture t.png\nframe a.png 0 0 1\n", 3},
        {"fennora-sheet 1\ntexture t.png\nframe a.png 0 0 x 1\n", 3},
        {"fennora-sheet 1\ntexture t.png\nframe a.png 0 0 0 1\n", 3},
        {"fennora-sheet 1\ntexture t.png\nframe a.png 0 0 1 1 offset=1\n", 3},
        {"fennora-sheet 1\ntexture t.png\nsprite a.png\n", 3},
    };
    for (const Case& c : cases) {
        SheetError err;
        EXPECT_FALSE(parseSheet(c.text, &err)) << c.text;
        // Empty text has no line to blame, so only its refusal is checked.
        if (c.line > 0) {
            EXPECT_EQ(err.line, c.line) << c.text;
        }
    }
}

class SheetCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() /
                ("fennora-sheet-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_ / "sheets/more");
        // From here on, paths such as "sheets/boy.plist" are looked up under root_.
        Files::shared().setRoot(root_);
        surface_ = Surface::createOffscreen(64, 64);
        surface_->makeCurrent();
        // The unnamed stream is closed at the end of the statement, so the sheet is complete on
        // disk before a test loads it.
        std::ofstream(root_ / "sheets/boy.plist") << kSheet;
        writePng(root_ / "sheets/boy.png", 70, 60);
        writePng(root_ / "sheets/more/star.png", 20, 20);
    }
    // The order matters: frames hold textures, so they go first, then the textures while the
    // surface still exists, and the files last.
    void TearDown() override {
        SpriteFrameCache::shared().removeAllSpriteFrames();
        TextureCache::shared().removeAll();
        Director::instance().reset();
        surface_.reset();
        fs::remove_all(root_);
    }
    // Only the size of the picture matters to the tests, so it is filled with one colour.
    static void writePng(const fs::path& p, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xff336699);
        IMG_SavePNG(s, p.c_str());
        SDL_FreeSurface(s);
    }
    fs::path root_;
    std::unique_ptr<Surface> surface_;
};

TEST_F(SheetCacheTest, FramesByNameWithTexturesBesideTheSheet) {
    auto& frames = SpriteFrameCache::shared();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/boy.plist"));
    EXPECT_EQ(frames.size(), 3u);
    auto idle2 = frames.spriteFrameByName("boy_idle__2.png");
    ASSERT_TRUE(idle2);
    EXPECT_EQ(idle2->rect, (Rect{40, 0, 30, 50}));
    // Texture paths are taken relative to the sheet's folder: "boy.png" inside sheets/boy.plist
    // becomes "sheets/boy.png".
    EXPECT_EQ(idle2->texture->path(), "sheets/boy.png");
    EXPECT_FALSE(idle2->placeholder);
    EXPECT_EQ(frames.spriteFrameByName("star.png")->texture->path(), "sheets/more/star.png");

    // A trimmed frame keeps the untrimmed size as the sprite's content size.
    auto s = Sprite::createWithSpriteFrameName("boy_idle__2.png");
    EXPECT_EQ(s->contentSize(), (Size{40, 60}));
    EXPECT_EQ(s->picture(), "boy_idle__2.png");
    s->setSpriteFrame("boy_idle__1.png");
    EXPECT_EQ(s->spriteFrame()->rect, (Rect{0, 0, 40, 60}));
    EXPECT_EQ(s->picture(), "boy_idle__1.png");
}

TEST_F(SheetCacheTest, MissingSheetAndFrameAreLoggedOnceWithPlaceholders) {
    auto& frames = SpriteFrameCache::shared();
    testing::internal::CaptureStderr();
    // Each miss is provoked twice, and the whole of stderr is compared below, so a repeated line
    // would fail the test.
    EXPECT_FALSE(frames.addSpriteFramesWithFile("sheets/none.plist"));
    EXPECT_FALSE(frames.addSpriteFramesWithFile("sheets/none.plist"));
    auto a = Sprite::createWithSpriteFrameName("ghost__1.png");
    auto b = Sprite::createWithSpriteFrameName("ghost__1.png");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "SHEET: [sheets/none.plist] not found\nFRAME: [ghost__1.png] not found\n");
    EXPECT_TRUE(a->spriteFrame()->placeholder);
    EXPECT_TRUE(a->spriteFrame()->texture->isPlaceholder());
    // Nothing tells the size of an unknown frame, so the sprite gets the default placeholder of 64
    // x 64 but keeps the name it was asked for.
    EXPECT_EQ(a->contentSize(), (Size{64, 64}));
    EXPECT_EQ(a->picture(), "ghost__1.png");
}

TEST_F(SheetCacheTest, MissingSheetPictureGivesPlaceholdersOfTheFrameSize) {
    fs::remove(root_ / "sheets/boy.png");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheets/boy.plist"));
    // The capture ends before any frame is requested, so the picture must be looked for while the
    // sheet loads, and reported once although two frames use it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "TEXTURE: [sheets/boy.png] not found\n");
    auto f = SpriteFrameCache::shared().spriteFrameByName("boy_idle__2.png");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->placeholder);
    EXPECT_EQ(f->texture->width(), 30);
    EXPECT_EQ(f->texture->height(), 50);
    EXPECT_EQ(f->originalSize, (Size{40, 60}));
}

// A frame far outside its picture was once accepted and overflowed the drawing's arithmetic.
TEST_F(SheetCacheTest, AFrameOutsideItsPictureIsRefusedWithALineNamingTheSheet) {
    // good.png fills the 70 x 60 picture exactly, which is allowed. over.png ends at 60 + 20 = 80,
    // past the width of 70. far.png uses the largest 32-bit int, so adding its x and width as ints
    // would overflow.
    std::ofstream(root_ / "sheets/bad.plist")
        << "fennora-sheet 1\ntexture boy.png\n"
           "frame good.png 0 0 70 60\n"
           "frame far.png 2147483647 2147483647 2147483647 2147483647\n"
           "frame over.png 60 0 20 60\n";
    testing::internal::CaptureStderr();
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheets/bad.plist"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("SHEET: [sheets/bad.plist] frame far.png lies outside its picture"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("frame over.png lies outside"), std::string::npos) << err;
    EXPECT_FALSE(SpriteFrameCache::shared().spriteFrameByName("good.png")->placeholder);
    for (const char* name : {"far.png", "over.png"}) {
        auto sprite = Sprite::createWithSpriteFrameName(name);
        EXPECT_TRUE(sprite->spriteFrame()->placeholder) << name;
        EXPECT_LE(sprite->contentSize().width, 1024.0f) << name;
        // Drawing is part of the check: a refused frame must still be drawable through its
        // placeholder.
        RenderContext& ctx = surface_->context();
        ctx.begin();
        sprite->visit(ctx, Affine{}, 255);
        ctx.end();
    }
}

// A picture too large for any screen of ours is refused before it is decoded (a 20000 x 20000
// one took 3 GB); a damaged one "cannot be read"; "not found" is kept for an absent one.
TEST_F(SheetCacheTest, HugeDamagedAndAbsentPicturesAreToldApartAndDrawnAsPlaceholders) {
    // A PNG header claiming 20000 x 20000, and no picture data behind it.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29);
    // The explicit length of 29 keeps the zero bytes, which would otherwise end the string early.
    // Each side is the bytes 4e 20, which is 0x4e20 = 20000.
    std::ofstream(root_ / "huge.png", std::ios::binary) << huge;
    std::ofstream(root_ / "damaged.png", std::ios::binary) << "not a picture at all";
    // Only the width is over the limit, by one, so a check of the area or of the height alone
    // would let it through.
    writePng(root_ / "wide.png", 4097, 2);
    testing::internal::CaptureStderr();
    for (const char* name : {"huge.png", "damaged.png", "absent.png", "wide.png"})
        EXPECT_TRUE(TextureCache::shared().addImage(name)->isPlaceholder()) << name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "TEXTURE: [huge.png] is 20000 x 20000, larger than 4096 on a side\n"
              "TEXTURE: [damaged.png] cannot be read\n"
              "TEXTURE: [absent.png] not found\n"
              "TEXTURE: [wide.png] is 4097 x 2, larger than 4096 on a side\n");
    // The limit itself is allowed: 4096 loads, 4097 does not.
    writePng(root_ / "largest.png", 4096, 1);
    EXPECT_FALSE(TextureCache::shared().addImage("largest.png")->isPlaceholder());
}

TEST_F(SheetCacheTest, RemoveUnusedKeepsFramesAndTexturesInUse) {
    auto& frames = SpriteFrameCache::shared();
    auto& textures = TextureCache::shared();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/boy.plist"));
    auto s = Sprite::createWithSpriteFrameName("boy_idle__1.png");
    // Frames must go before textures, because a cached frame keeps its texture in use. Dropping
    // star.png's frame is what frees its texture, while the sprite's frame keeps boy.png.
    frames.removeUnusedSpriteFrames();
    textures.removeUnusedTextures();
    EXPECT_TRUE(frames.spriteFrameByName("boy_idle__1.png"));
    EXPECT_FALSE(frames.spriteFrameByName("boy_idle__2.png"));
    EXPECT_FALSE(frames.spriteFrameByName("star.png"));
    EXPECT_TRUE(textures.contains("sheets/boy.png"));
    EXPECT_FALSE(textures.contains("sheets/more/star.png"));
    // Loading again brings the dropped frames back.
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheets/boy.plist"));
    EXPECT_TRUE(frames.spriteFrameByName("star.png"));

    frames.removeSpriteFramesFromFile("sheets/boy.plist");
    EXPECT_EQ(frames.size(), 0u);
    EXPECT_TRUE(s->spriteFrame());  // the sprite keeps what it shows
    // The sprite was the last holder of boy.png, so only now can the texture cache become empty.
    s.reset();
    textures.removeUnusedTextures();
    EXPECT_EQ(textures.size(), 0u);
}

}  // namespace
}  // namespace fen
