#pragma once

namespace fen::assessment {

// Registers this folder's screens (the test screen, "PreTest") with the scene routes; the
// host calls it at start-up.
void registerScenes();

}  // namespace fen::assessment
