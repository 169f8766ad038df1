#include "core/loading_3.h"

#include "platform/audio/audio.h"
#include "platform/scene/director.h"

namespace fen::core {

namespace {
// The one place that names what follows the splash. Until the profile screen exists this
// is an empty scene carrying its class name.
ScenePtr sceneAfterSplash() {
    auto scene = Scene::create();
    scene->setClassName("ProfileSelect");
    return scene;
}
}  // namespace

std::shared_ptr<Loading_3> Loading_3::create() {
    auto layer = Node::make<Loading_3>();
    layer->init();
    return layer;
}

ScenePtr Loading_3::scene() { return splashScene<Loading_3>("Loading_3"); }

void Loading_3::init() {
    setClassName("Loading_3");
    plotScreen("VorlaWarn.png");
    schedule(&Loading_3::gotoNextScene, kShowSeconds);
}

void Loading_3::gotoNextScene(float) {
    unschedule(&Loading_3::gotoNextScene);
    // The game manager's isLogout is set to true here once the manager exists, so the
    // profile screen opens as after a log-out.
    Audio::shared().playEffect("Sounds/menu_button.mp3");
    Director::instance().replaceScene(sceneAfterSplash());
}

}  // namespace fen::core
