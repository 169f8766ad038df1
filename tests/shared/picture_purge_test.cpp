#include "shared/picture_purge.h"

#include <gtest/gtest.h>

#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/scene/node.h"

namespace fen::shared {
namespace {

constexpr const char* kLeft = "VorlaSplash.png";
constexpr const char* kNext = "VorlaWarn.png";

// A screen that, like the room and the wardrobe, asks for the purge as it is left, while its
// pictures are still on it and its scene is still held by the director.
struct Leaving : Layer {
    void onExit() override {
        Layer::onExit();
        purgeUnusedPicturesAfterFrame();
    }
};

ScenePtr sceneShowing(const char* picture, NodePtr layer) {
    auto scene = Scene::create();
    layer->addChild(Sprite::create(picture));
    scene->addChild(layer);
    return scene;
}

TEST(PicturePurge, ThePicturesOfTheScreenLeftGoOnceTheFrameIsOverAndTheNextOnesStay) {
    Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
    Director& director = Director::instance();
    director.reset();
    TextureCache::shared().removeAll();
    director.runWithScene(sceneShowing(kLeft, Node::make<Leaving>()));
    director.replaceScene(sceneShowing(kNext, Node::make<Layer>()));
    EXPECT_TRUE(TextureCache::shared().contains(kLeft));
    director.tick(1.0f / 60);  // the scene change, then the purge after it
    EXPECT_FALSE(TextureCache::shared().contains(kLeft));
    EXPECT_TRUE(TextureCache::shared().contains(kNext));
    director.reset();
}

}  // namespace
}  // namespace fen::shared
