/*
 * Shows the first splash picture, asks the host for the "Addition" videos when the screen is
 * entered, and fades to Loading_2 once kShowSeconds have passed.
 */
#include "core/loading_1.h"

#include "bridge/host_bridge.h"
#include "core/loading_2.h"
#include "platform/director/director.h"

namespace fen::core {

std::shared_ptr<Loading_1> Loading_1::create() {
    auto layer = Node::make<Loading_1>();
    layer->init();
    return layer;
}

void Loading_1::init() {
    setClassName(kClassName);
    plotScreen("VorlaSplash.png");
    schedule(&Loading_1::gotoNextScene, kShowSeconds);
}

void Loading_1::onEnter() {
    SplashLayer::onEnter();
    bridge::downloadVideos("Addition");
}

void Loading_1::gotoNextScene(float) {
    // Unscheduled first so the scene is replaced exactly once.
    unschedule(&Loading_1::gotoNextScene);
    // Loading_2 is built only now, so its picture is not requested before this point.
    Director::instance().replaceScene(sceneWith<Loading_2>(), kFadeSeconds, colors::black);
}

}  // namespace fen::core
