#pragma once

namespace fen::core {

// What the host was told on its command line that the game needs to know. The host fills
// it in before the launch handler runs; the game manager reads it when it is created.
struct LaunchOptions {
    int groupOverride = 0;  // 1..4 from the host; 0 plays the built-in group

    // The operation group to play.
    int group() const;

    static LaunchOptions& shared();
};

}  // namespace fen::core
