/*
 * Checks text labels by creating them against an off-screen surface and reading back their
 * measured size, render count, log output or drawn pixels. The fixture sets the resource root and
 * the current surface before each test, since a label has already rendered once by the time it is
 * created. Font names go through a shared cache, so a test that changes the resource root must
 * clear that cache around the change. Missing or unreadable fonts are judged by the text on stderr
 * and by the label still having a width.
 */
#include "platform/text/label.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/director/director.h"
#include "platform/render/surface.h"
#include "platform/resource/files.h"
#include "platform/text/font_cache.h"

namespace fen {
namespace {

namespace fs = std::filesystem;

class LabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        surface_ = Surface::createOffscreen(1024, 600);
        surface_->makeCurrent();
        ASSERT_FALSE(FontCache::shared().resolve("Arial").empty()) << "no Liberation Sans";
    }
    // The director lets go of its state while the surface still exists; the surface goes last.
    void TearDown() override {
        Director::instance().reset();
        surface_.reset();
    }
    // Draws a node without a scene or the director: the identity transform and opacity 255 leave
    // only the node's own settings to affect the result.
    void draw(Node& n) {
        RenderContext& ctx = surface_->context();
        ctx.begin();
        n.visit(ctx, Affine{}, 255);
        ctx.end();
    }
    std::unique_ptr<Surface> surface_;
};

// Our copy of the font damaged: names once vanished with "not found". The machine's copy of
// the same family is used, and the log says which file cannot be read.
TEST_F(LabelTest, ADamagedBundledFontFallsBackToTheMachinesCopy) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path root =
        fs::temp_directory_path() / ("fennora-font-" + std::to_string(::getpid()));
    fs::create_directories(root / "fonts/system");
    std::ofstream(root / "fonts/system/LiberationSans-Regular.ttf") << "damaged";
    std::ofstream(root / "fonts/mine.ttf") << "damaged too";
    Files::shared().setRoot(root);
    // SetUp has already resolved Arial from the good folder, so the cache is emptied to make the
    // lookup meet the damaged file.
    FontCache::shared().clear();
    testing::internal::CaptureStderr();
    auto name = Label::create("Mia", "Arial", 20);
    auto other = Label::create("Ben", "fonts/mine.ttf", 21);
    auto absent = Label::create("Cy", "fonts/absent.ttf", 22);
    const std::string err = testing::internal::GetCapturedStderr();
    // The shared root and cache are put back before the checks, so a failing check cannot leave
    // later tests with the damaged folder.
    Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
    FontCache::shared().clear();
    fs::remove_all(root);
    // A width above 10 shows that real glyphs were measured for all three names, whichever way
    // their own font failed.
    for (auto* l : {name.get(), other.get(), absent.get()})
        EXPECT_GT(l->contentSize().width, 10.0f) << l->getString();
    EXPECT_NE(err.find("fonts/system/LiberationSans-Regular.ttf] cannot be read"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("fonts/mine.ttf] cannot be read"), std::string::npos) << err;
    EXPECT_NE(err.find("FONT: [fonts/absent.ttf] not found"), std::string::npos) << err;
    // Here the message must be absent: a family whose bundled file is damaged is reported as
    // unreadable, not as missing.
    EXPECT_EQ(err.find("FONT: [Arial] not found"), std::string::npos) << err;
}

TEST_F(LabelTest, RendersAgainOnlyWhenTheTextOrLayoutChanges) {
    auto l = Label::create("SCORE: 10", "Arial", 24);
    EXPECT_EQ(l->renderCount(), 1);
    draw(*l);
    draw(*l);
    // Setting the same string again is no change, and colour, opacity and position apply at
    // drawing time, so the count stays at 1.
    l->setString("SCORE: 10");
    l->setColor({255, 0, 0});
    l->setOpacity(100);
    l->setPosition(300, 300);
    draw(*l);
    EXPECT_EQ(l->renderCount(), 1);
    l->setString("SCORE: 20");
    EXPECT_EQ(l->renderCount(), 2);
    l->setFontSize(30);
    l->setFontName("ARIAL BLACK");
    l->setDimensions({300, 100});
    l->setHorizontalAlignment(HAlign::Left);
    l->setVerticalAlignment(VAlign::Top);
    // The new string made it 2, and the five setters add one each: 2 + 5 = 7. Changes are not
    // gathered up until the next draw.
    EXPECT_EQ(l->renderCount(), 7);
    draw(*l);
    EXPECT_EQ(l->renderCount(), 7);
    NodeInfo info;
    l->inspect(info);
    EXPECT_EQ(info.kind, "label");
    EXPECT_EQ(info.text, "SCORE: 20");
}

TEST_F(LabelTest, SizeFollowsTextAndBox) {
    auto one = Label::create("8", "Arial", 24);
    auto many = Label::create("88888888", "Arial", 24);
    auto lines = Label::create("8\n8", "Arial", 24);
    // Eight digits against a factor of only 4 leaves room for padding and rounding; the 1.8 used
    // for heights does the same for a doubling.
    EXPECT_GT(many->contentSize().width, 4 * one->contentSize().width);
    EXPECT_EQ(many->contentSize().height, one->contentSize().height);
    EXPECT_GT(lines->contentSize().height, 1.8f * one->contentSize().height);
    auto bigger = Label::create("8", "Arial", 48);
    EXPECT_GT(bigger->contentSize().height, 1.8f * one->contentSize().height);

    // A box is the content size; long text wraps to its width.
    auto boxed = Label::create("one two three four five six seven eight", "Arial", 24, {150, 200},
                               HAlign::Left, VAlign::Top);
    EXPECT_EQ(boxed->contentSize(), (Size{150, 200}));
    one->setString("888");
    // Three digits at size 24 against one at 48: roughly 72 to 48, so the new string must have
    // been measured.
    EXPECT_GT(one->contentSizeNow().width, 2 * bigger->contentSize().width / 2);
    auto empty = Label::create("", "Arial", 24);
    EXPECT_EQ(empty->contentSize(), (Size{0, 0}));
}

TEST_F(LabelTest, SystemNamesMapToLiberationSans) {
    auto& fonts = FontCache::shared();
    EXPECT_EQ(fonts.resolve("Arial"), fonts.resolve("ARIAL"));
    // Only the file name is compared, so the folder the font was found in does not matter.
    EXPECT_NE(fonts.resolve("Arial").find("LiberationSans-Regular.ttf"), std::string::npos);
    EXPECT_NE(fonts.resolve("ARIAL BLACK").find("LiberationSans-Bold.ttf"), std::string::npos);
    // The bold face is wider for the same text.
    EXPECT_GT(Label::create("abcdefgh", "ARIAL BLACK", 24)->contentSize().width,
              Label::create("abcdefgh", "Arial", 24)->contentSize().width);
}

TEST_F(LabelTest, MissingFontIsLoggedOnceAndFallsBack) {
    testing::internal::CaptureStderr();
    auto a = Label::create("hello", "fonts/NoSuchFont.ttf", 20);
    auto b = Label::create("hello", "fonts/NoSuchFont.ttf", 20);
    // The whole output is compared, so a second line for the second label would fail the test.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "FONT: [fonts/NoSuchFont.ttf] not found\n");
    EXPECT_EQ(a->contentSize(), Label::create("hello", "Arial", 20)->contentSize());
}

TEST_F(LabelTest, ColourTintsTheGlyphs) {
    auto back = Node::make<Node>();
    auto l = Label::create("||||||||", "ARIAL BLACK", 80);
    l->setColor({0, 255, 0});
    l->setPosition(512, 300);
    back->addChild(l);
    draw(*back);
    int green = 0, red = 0;
    // The label is centred on the 1024 x 600 surface, so row 300 cuts through the bars and 224
    // columns around x = 512 are sampled. Untinted white glyphs would show up in the red count,
    // while the black background adds to neither.
    for (int x = 400; x < 624; ++x) {
        Color4 c = surface_->pixel(x, 300);
        if (c.g > 200 && c.r < 30 && c.b < 30) ++green;
        if (c.r > 30) ++red;
    }
    EXPECT_GT(green, 20);
    EXPECT_EQ(red, 0);
}

}  // namespace
}  // namespace fen
