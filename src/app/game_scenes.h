#pragma once

namespace fen::app {

// Lets every folder register the scenes the others open by name. Called once before the
// launch handler runs.
void registerGameScenes();

// Calls registerScenes() of every game in the game list (a generated file).
void registerGameFolders();

}  // namespace fen::app
