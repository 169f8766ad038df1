/*
 * Runs particle emitters for a fixed number of 1/60 second frames and checks particle counts,
 * removal, drawn pixels and batching, then checks the parser for text descriptions of emitters.
 * The fixture puts a running scene in the director, and an emitter advances once it is a child of
 * that scene and frames are ticked. Expected values follow from frame counts, so changing the step
 * or the rate of the shared emitter changes them. The parser tests need neither surface nor scene.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/director/director.h"
#include "platform/render/particle_system.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"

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
    // The scene and the cached textures are released before the surface whose renderer they were
    // used with.
    void TearDown() override {
        scene_.reset();
        Director::instance().reset();
        TextureCache::shared().removeAll();
        surface_.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().tick(1.0f / 60.0f);
    }
    // At 60 a second and half a second of life, about 30 particles are alive at once, below the
    // cap of 50. Tests that need the cap must lengthen the life or lower the total.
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
    // With the short life the count would level off near 30 and never meet the cap. At 10 seconds
    // nothing new dies within these 100 frames, so emission is stopped by the total of 50.
    e->life = 10;
    frames(100);
    EXPECT_EQ(e->particleCount(), 50);
}

TEST_F(ParticlesTest, FinishedEmitterRemovesItselfWhenAsked) {
    auto e = emitter();
    e->duration = 0.25f;
    e->autoRemoveOnFinish = true;
    scene_->addChild(e);
    // 20 frames are 0.33 seconds: past the 0.25 of emission but short of the 0.5 a particle lives.
    // The emitter is finished yet must stay in the scene while its particles are still showing.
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
    // A solid white picture leaves the particle's own colour unaltered in the pixels read back.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(white, nullptr, 0xffffffff);
    e->setTexture(TextureCache::fromSurface(white, "white"));
    SDL_FreeSurface(white);
    e->setPosition(500, 300);
    // One particle at most, so the first frame emits it and no later one can overlap it.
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
    // Pixel rows run downwards while positions run upwards, hence 600 - y. The particle is at 500
    // + 31 = 531 and 300 - 16.5 = 283.5. Red stays 1 and is scaled by alpha alone: 255 x 0.48 =
    // 123. Green and blue fade as well as being blended: 255 x 0.48 x 0.48 = 59.
    const Color4 c = surface_->pixel(531, 600 - 283);
    EXPECT_NEAR(c.r, 123, 6);
    EXPECT_NEAR(c.g, 59, 6);
    EXPECT_NEAR(c.b, 59, 6);
    // Half of 20.3 is about 10, so 13 to the right of the centre is background and 8 is still
    // inside.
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
        // Emitter and batch must hold the very same texture, which is what lets them be drawn
        // together.
        EXPECT_EQ(e->texture(), batch->texture());
    }
    scene_->addChild(batch);
    frames(10);
    RenderContext& ctx = surface_->context();
    ctx.setRectFastPath(false);
    ctx.resetStats();
    Director::instance().draw(ctx);
    // Three emitters with one particle a frame for 10 frames: 3 x 10 = 30 quads, all in a single
    // batch.
    EXPECT_EQ(ctx.stats().quads, 30);
    EXPECT_EQ(ctx.stats().batches, 1);
    EXPECT_EQ(ctx.stats().breaks, 0);
}

TEST_F(ParticlesTest, BatchRefusesEmittersBeyondItsCapacity) {
    auto batch = Node::make<ParticleBatchNode>(TextureCache::makePlaceholder(8, 8, "dot"), 120);
    EXPECT_TRUE(batch->addEmitter(emitter()));
    EXPECT_TRUE(batch->addEmitter(emitter()));
    // Room is reserved by each emitter's total, not by live particles: 50 + 50 = 100 before
    // anything has been emitted.
    EXPECT_EQ(batch->reserved(), 100);
    auto third = emitter();
    // 100 + 50 would pass 120. A refused emitter is left without a parent and can be offered
    // again.
    EXPECT_FALSE(batch->addEmitter(third));
    EXPECT_EQ(third->parent(), nullptr);
    third->totalParticles = 20;
    // 100 + 20 = 120 fills the batch exactly, so the limit itself is allowed.
    EXPECT_TRUE(batch->addEmitter(third));
    EXPECT_EQ(batch->reserved(), 120);
}

TEST(ParticleDescriptionTest, ReadsEveryFieldAndTheTextureBesideTheFile) {
    // A comment may come before the header line, colours are four numbers in the order red, green,
    // blue, alpha, and an unknown key is not an error.
    const char* text =
        "# a cloud\n"
        "fennora-particles 1\n"
        "texture puff.png\n"
        "total 5\n"
        "emission 1\n"
        "duration 5\n"
        "life 40\n"
        "life-var 2\n"
        "start-size 10\n"
        "start-size-var 3\n"
        "end-size 500\n"
        "start-color 0.1 0.9 0.2 1.0\n"
        "start-color-var 0.05 0.05 0.05 0\n"
        "end-color 0.1 0.8 0.2 0\n"
        "position-var 100 200\n"
        "gravity 0 -5\n"
        "speed 4\n"
        "angle 45\n"
        "angle-var 180\n"
        "auto-remove yes\n"
        "glow 3\n";  // a key of a later version: passed over
    ParticleDescriptionError error;
    const auto d = parseParticleDescription(text, "GarbageMenace/", &error);
    ASSERT_TRUE(d) << error.line << ": " << error.what;
    // The folder is put in front of the texture name as given, so it carries its own trailing
    // slash.
    EXPECT_EQ(d->texture, "GarbageMenace/puff.png");
    EXPECT_EQ(d->totalParticles, 5);
    EXPECT_EQ(d->emissionRate, 1);
    EXPECT_EQ(d->duration, 5);
    EXPECT_EQ(d->life, 40);
    EXPECT_EQ(d->lifeVar, 2);
    EXPECT_EQ(d->startSize, 10);
    EXPECT_EQ(d->startSizeVar, 3);
    EXPECT_EQ(d->endSize, 500);
    EXPECT_FLOAT_EQ(d->startColor.g, 0.9f);
    EXPECT_FLOAT_EQ(d->startColorVar.r, 0.05f);
    // Set because an end-color line was present; the emitter tests set this flag by hand.
    EXPECT_TRUE(d->hasEndColor);
    EXPECT_EQ(d->endColor.a, 0);
    EXPECT_EQ(d->posVar, (Vec2{100, 200}));
    EXPECT_EQ(d->gravity, (Vec2{0, -5}));
    EXPECT_EQ(d->speed, 4);
    EXPECT_EQ(d->angle, 45);
    EXPECT_EQ(d->angleVar, 180);
    EXPECT_TRUE(d->autoRemoveOnFinish);

    auto e = ParticleSystem::create(*d);
    EXPECT_EQ(e->totalParticles, 5);
    EXPECT_EQ(e->posVar, (Vec2{100, 200}));
    EXPECT_TRUE(e->autoRemoveOnFinish);
}

TEST(ParticleDescriptionTest, NamesTheFirstBadLine) {
    // Lines count from 1. A wrong header is reported at 1, and a value that cannot be read or is
    // out of range at its own line. The last two cases are found only after reading everything, so
    // they give the line after the end: a missing texture in a two-line text gives 3, a life of 0
    // in a three-line text gives 4.
    struct Case {
        const char* text;
        int line;
    } cases[] = {
        {"fennora-sheet 1\ntexture a.png\n", 1},
        {"fennora-particles 1\ntexture a.png\ntotal 2.5\n", 3},
        {"fennora-particles 1\ntexture a.png\nlife forty\n", 3},
        {"fennora-particles 1\ntexture a.png\nstart-color 1 1 1\n", 3},
        {"fennora-particles 1\ntexture a.png\nstart-color 1 1 2 1\n", 3},
        {"fennora-particles 1\ntexture a.png\nauto-remove maybe\n", 3},
        {"fennora-particles 1\ntotal 5\n", 3},  // no texture at all
        {"fennora-particles 1\ntexture a.png\nlife 0\n", 4},
    };
    for (const Case& c : cases) {
        ParticleDescriptionError error;
        EXPECT_FALSE(parseParticleDescription(c.text, "", &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text << " -> " << error.what;
    }
}

TEST_F(ParticlesTest, AMissingDescriptionGivesAnEmitterThatDrawsNothing) {
    // A missing file still gives a usable node, so the caller can add it to a scene without a
    // check.
    auto e = ParticleSystem::createFromFile("Nowhere/none.plist");
    scene_->addChild(e);
    frames(30);
    EXPECT_EQ(e->particleCount(), 0);
    NodeInfo info;
    e->inspect(info);
    // The requested path is reported as the picture, so an inspection shows which description was
    // wanted.
    EXPECT_EQ(info.picture, "Nowhere/none.plist");
}

}  // namespace
}  // namespace fen
