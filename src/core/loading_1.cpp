#include "core/loading_1.h"

#include "bridge/host_bridge.h"
#include "core/loading_2.h"
#include "platform/scene/director.h"

namespace fen::core {

std::shared_ptr<Loading_1> Loading_1::create() {
    auto layer = Node::make<Loading_1>();
    layer->init();
    return layer;
}

ScenePtr Loading_1::scene() {
    return splashScene<Loading_1>("Loading_1");
}

void Loading_1::init() {
    setClassName("Loading_1");
    plotScreen("VorlaSplash.png");
    schedule(&Loading_1::gotoNextScene, kShowSeconds);
}

void Loading_1::onEnter() {
    SplashLayer::onEnter();
    downloadVideos("Addition");
}

void Loading_1::gotoNextScene(float) {
    // Unscheduled first so the scene is replaced exactly once.
    unschedule(&Loading_1::gotoNextScene);
    Director::instance().replaceScene(Loading_2::scene(), kFadeSeconds, colors::black);
}

}  // namespace fen::core
