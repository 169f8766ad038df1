#include "core/loading_3.h"

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "platform/audio/audio.h"
#include "platform/scene/director.h"

namespace fen::core {

namespace {
constexpr const char* kSceneAfterSplash = "ProfileSelect";

// The one place that names what follows the splash. Until the profile screen has
// registered itself this is an empty scene carrying its class name.
ScenePtr sceneAfterSplash() {
    if (routes::has(kSceneAfterSplash))
        if (ScenePtr scene = routes::make(kSceneAfterSplash)) return scene;
    auto scene = Scene::create();
    scene->setClassName(kSceneAfterSplash);
    return scene;
}
}  // namespace

std::shared_ptr<Loading_3> Loading_3::create() {
    auto layer = Node::make<Loading_3>();
    layer->init();
    return layer;
}

ScenePtr Loading_3::scene() {
    return splashScene<Loading_3>("Loading_3");
}

void Loading_3::init() {
    setClassName("Loading_3");
    plotScreen("VorlaWarn.png");
    schedule(&Loading_3::gotoNextScene, kShowSeconds);
}

void Loading_3::gotoNextScene(float) {
    unschedule(&Loading_3::gotoNextScene);
    // The profile screen then opens as it does after a log-out.
    GameManager::sharedGameManager()->isLogout = true;
    Audio::shared().playEffect("Sounds/menu_button.mp3");
    Director::instance().replaceScene(sceneAfterSplash());
}

}  // namespace fen::core
