/*
 * Shows the second splash picture for kShowSeconds, then fades to Loading_3.
 */
#include "core/loading_2.h"

#include "core/loading_3.h"
#include "platform/director/director.h"

namespace fen::core {

std::shared_ptr<Loading_2> Loading_2::create() {
    auto layer = Node::make<Loading_2>();
    layer->init();
    return layer;
}

void Loading_2::init() {
    setClassName(kClassName);
    plotScreen("MathSplash.png");
    schedule(&Loading_2::gotoNextScene, kShowSeconds);
}

void Loading_2::gotoNextScene(float) {
    // The timer repeats, so a tick left running could replace the scene a second time during the
    // fade.
    unschedule(&Loading_2::gotoNextScene);
    Director::instance().replaceScene(sceneWith<Loading_3>(), kFadeSeconds, colors::black);
}

}  // namespace fen::core
