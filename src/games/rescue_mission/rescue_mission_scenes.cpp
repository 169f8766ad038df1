#include "games/rescue_mission/rescue_mission_scenes.h"

#include "games/rescue_mission/space_rescue_ingame.h"

namespace fen::games::rescue_mission {

void registerScenes() {
    // The manager sets operation 2 and difficulty 0 in every group.
    registerGame<SpaceRescue_InGame>(8, [](int mode) {
        SpaceRescue_InGame::setOperationType(mode);
        SpaceRescue_InGame::setGameDifficulty(0);
    });
}

}  // namespace fen::games::rescue_mission
