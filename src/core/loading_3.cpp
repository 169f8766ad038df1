#include "core/loading_3.h"

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "platform/audio/audio.h"
#include "platform/director/director.h"
#include "platform/render/texture_cache.h"

namespace fen::core {

std::shared_ptr<Loading_3> Loading_3::create() {
    auto layer = Node::make<Loading_3>();
    layer->init();
    return layer;
}

void Loading_3::init() {
    setClassName(kClassName);
    plotScreen("VorlaWarn.png");
    schedule(&Loading_3::gotoNextScene, kShowSeconds);
}

void Loading_3::onExit() {
    SplashLayer::onExit();
    // The three splash pictures (7 MiB) are not shown again; only the cache still holds them
    // once this frame has let the splash go.
    Director::instance().runAfterFrame([] { TextureCache::shared().removeUnusedTextures(); });
}

void Loading_3::gotoNextScene(float) {
    unschedule(&Loading_3::gotoNextScene);
    // The profile screen then opens as it does after a log-out.
    GameManager::sharedGameManager()->isLogout = true;
    Audio::shared().playEffect("Sounds/menu_button.mp3");
    routes::replaceWith("ProfileSelect");
}

}  // namespace fen::core
