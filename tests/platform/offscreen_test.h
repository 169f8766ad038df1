#pragma once
// What every drawing test starts from: the design-sized off-screen surface made current, a
// scratch resource folder of the test's own, and a scene to draw.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/director/director.h"
#include "platform/render/render_context.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/scene/node.h"

namespace fen::test {

class OffscreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests
        root_ = std::filesystem::temp_directory_path() /
                ("fennora-draw-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(root_);
        Files::shared().setRoot(root_);
        TextureCache::shared().removeAll();
        surface_ = Surface::createOffscreen(1024, 600);
        ASSERT_TRUE(surface_);
        surface_->makeCurrent();
    }
    void TearDown() override {
        scene_.reset();
        SpriteFrameCache::shared().removeAllSpriteFrames();
        TextureCache::shared().removeAll();
        TextureCache::setTrimming(true);
        Director::instance().reset();
        surface_.reset();
        std::filesystem::remove_all(root_);
    }
    // Draws `root` as the whole frame and returns the frame's figures.
    RenderStats drawFrame(Node& root, Color4 clear = {0, 0, 0, 255}) {
        RenderContext& ctx = surface_->context();
        ctx.resetStats();
        ctx.begin(clear);
        root.visit(ctx, Affine{}, 255);
        ctx.end();
        return ctx.stats();
    }
    // Every pixel of what has been drawn (ARGB, rows top-down).
    std::vector<uint32_t> pixels() {
        std::vector<uint32_t> px(1024 * 600);
        SDL_RenderReadPixels(surface_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(),
                             1024 * 4);
        return px;
    }
    // Draws the scene as the whole frame and reads it back.
    std::vector<uint32_t> frame(Color4 clear = {0, 0, 0, 255}) {
        drawFrame(*scene_, clear);
        return pixels();
    }

    std::filesystem::path root_;
    std::unique_ptr<Surface> surface_;
    NodePtr scene_ = Node::make<Node>();
};

}  // namespace fen::test
