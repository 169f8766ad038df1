#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/particle_system.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/director/director.h"

namespace fen {
namespace {

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        surface_ = Surface::createOffscreen(1024, 600);
        surface_->makeCurrent();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
        Director::instance().tick(0);  // the scene starts running
    }
    void TearDown() override {
        scene_.reset();
        Director::instance().reset();
        TextureCache::shared().removeAll();
        surface_.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().tick(1.0f / 60.0f);
    }
    std::shared_ptr<ParticleSystem> emitter() {
        auto e = Node::make<ParticleSystem>();
        e->setTexture(TextureCache::makePlaceholder(8, 8, "dot"));
        e->totalParticles = 50;
        e->emissionRate = 60;  // one a frame
        e->life = 0.5f;
        return e;
    }
    std::unique_ptr<Surface> surface_;
    std::shared_ptr<Scene> scene_;
};

TEST_F(ParticlesTest, EmitsAtItsRateAndCapsAtTheTotal) {
    auto e = emitter();
    scene_->addChild(e);
    frames(10);
    EXPECT_EQ(e->particleCount(), 10);
    e->life = 10;
    frames(100);
    EXPECT_EQ(e->particleCount(), 50);
}

TEST_F(ParticlesTest, FinishedEmitterRemovesItselfWhenAsked) {
    auto e = emitter();
    e->duration = 0.25f;
    e->autoRemoveOnFinish = true;
    scene_->addChild(e);
    frames(20);
    EXPECT_FALSE(e->isActive());
    EXPECT_GT(e->particleCount(), 0);
    EXPECT_EQ(e->parent(), scene_.get());
    frames(40);  // every particle has outlived its half second
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_EQ(e->parent(), nullptr);
}

TEST_F(ParticlesTest, ParticlesMoveGrowAndFade) {
    auto e = emitter();
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(white, nullptr, 0xffffffff);
    e->setTexture(TextureCache::fromSurface(white, "white"));
    SDL_FreeSurface(white);
    e->setPosition(500, 300);
    e->totalParticles = 1;
    e->life = 1;
    e->speed = 60;
    e->angle = 0;  // to the right
    e->gravity = {0, -120};
    e->startSize = 10;
    e->endSize = 30;
    e->startColor = {1, 1, 1, 1};
    e->endColor = {1, 0, 0, 0};
    e->hasEndColor = true;
    scene_->addChild(e);
    frames(1);
    ASSERT_EQ(e->particleCount(), 1);
    frames(30);
    // 31 frames old: 31 points right, 16.5 down, 20.3 wide, colour and alpha at 0.48.
    surface_->context().resetStats();
    Director::instance().draw(surface_->context());
    EXPECT_EQ(surface_->context().stats().quads, 1);
    const Color4 c = surface_->pixel(531, 600 - 283);
    EXPECT_NEAR(c.r, 123, 6);
    EXPECT_NEAR(c.g, 59, 6);
    EXPECT_NEAR(c.b, 59, 6);
    EXPECT_EQ(surface_->pixel(531 + 13, 600 - 283).r, 0) << "wider than its size";
    EXPECT_GT(surface_->pixel(531 + 8, 600 - 283).r, 100);
    NodeInfo info;
    e->inspect(info);
    EXPECT_EQ(info.kind, "particles");
    EXPECT_EQ(info.picture, "white");
}

TEST_F(ParticlesTest, BatchDrawsEmittersSharingATextureInOneBatch) {
    auto batch = Node::make<ParticleBatchNode>(TextureCache::makePlaceholder(8, 8, "dot"));
    for (int i = 0; i < 3; ++i) {
        auto e = emitter();
        e->setPosition(100.0f + 200.0f * static_cast<float>(i), 300);
        e->speed = 40;
        e->angleVar = 180;
        batch->addEmitter(e);
        EXPECT_EQ(e->texture(), batch->texture());
    }
    scene_->addChild(batch);
    frames(10);
    RenderContext& ctx = surface_->context();
    ctx.setRectFastPath(false);
    ctx.resetStats();
    Director::instance().draw(ctx);
    EXPECT_EQ(ctx.stats().quads, 30);
    EXPECT_EQ(ctx.stats().batches, 1);
    EXPECT_EQ(ctx.stats().breaks, 0);
}

}  // namespace
}  // namespace fen
