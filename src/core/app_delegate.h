#pragma once

#include "platform/base/geometry.h"

namespace fen::core {

// The launch handler: what the host calls at launch and around the background.
class AppDelegate {
  public:
    // Once, when the rendering surface exists; `surfacePixels` is its size in pixels.
    void applicationDidFinishLaunching(Size surfacePixels);
    // Stops the frame loop and pauses the music, so a running game freezes where it is.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    static constexpr Size kDesignSize{1024, 600};
};

}  // namespace fen::core
