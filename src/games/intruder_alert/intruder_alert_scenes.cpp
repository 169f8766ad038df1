#include "games/intruder_alert/intruder_alert_scenes.h"

#include "games/intruder_alert/di_ingame_scene.h"

namespace fen::games::intruder_alert {

// The game manager sets no mode for this game: the round sets its own.
void registerScenes() {
    registerGame<DI_InGameScene>(3);
}

}  // namespace fen::games::intruder_alert
