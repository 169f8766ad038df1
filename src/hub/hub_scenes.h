#pragma once

namespace fen::hub {

// Registers the hub's screens with the scene routes; the host calls it at start-up.
void registerScenes();

}  // namespace fen::hub
