#include "app/game_scenes.h"

#include "assessment/assessment_scenes.h"
#include "dashboard/dashboard_scenes.h"
#include "games/breakout_wreck/ud_ingame_scene.h"
#include "hub/hub_scenes.h"
#include "profiles/avatar_scenes.h"
#include "profiles/profile_scenes.h"
#include "progress/progress_scenes.h"

namespace fen::app {

void registerGameScenes() {
    // The other folders add their registration here as they arrive.
    registerProfileScenes();
    registerAvatarScenes();
    registerHubScenes();
    registerProgressScenes();
    registerAssessmentScenes();
    registerDashboardScenes();
    UDIngameScene::registerScene();
}

}  // namespace fen::app
