#pragma once

namespace fen::app {

// Lets every game folder register the scenes the core opens by name. Called once before
// the launch handler runs.
void registerGameScenes();

}  // namespace fen::app
