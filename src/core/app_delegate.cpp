#include "core/app_delegate.h"

#include "core/loading_1.h"
#include "platform/audio/audio.h"
#include "platform/director/director.h"

namespace fen::core {

void AppDelegate::applicationDidFinishLaunching(Size surfacePixels) {
    Director& director = Director::instance();
    director.setWindowPixels(surfacePixels);
    // The 1024 x 600 design is stretched to the surface; the aspect ratio is not kept.
    director.setDesignSize(kDesignSize);
    director.setAnimationInterval(1.0f / 60.0f);
    director.runWithScene(sceneWith<Loading_1>());
}

void AppDelegate::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
    Audio::shared().pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::instance().startAnimation();
    // Only the pause overlay stops the frame clock; its game stays paused, music included,
    // until RESUME.
    if (!Director::instance().isPaused()) Audio::shared().resumeMusic();
}

}  // namespace fen::core
